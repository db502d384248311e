#pragma once
// The game's words in the player's language. Texts live in string tables, one file per table and locale, and are
// addressed as "TABLE/ENTRY". A text may name variables that the caller fills in: {playerName}, or {0} for the
// first positional value. A text that is not there answers a visible marker and is reported, never an empty line.
//
// Table files: data/text/<locale>/<TABLE>.json, e.g. data/text/en/MAIN MENU.json. Each is one JSON object whose
// members are the entry keys, exactly as callers spell them (case, spaces and punctuation count), each with its
// text as a JSON string:
//
//     { "PLAY": "Play", "HELLO": "Hello, {playerName}!", "LEVEL {0}": "Level {0}" }
//
// In a text, {name} is replaced by the named variable, {0}, {1}... by the positional ones, and {{ and }} write a
// brace. A variable that the caller did not give stays as written, braces and all, so that it shows.

#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Named variables of one lookup, in order; a later one of the same name wins.
using TextVariables = std::vector<std::pair<std::string, std::string>>;

struct LocalizedText {
    std::string text;
    bool missing = false; // the entry was not found: text is the marker
};

class Localization {
public:
    /// English, Spanish, Russian, Ukrainian: the order in which a saved language index counts.
    static const std::vector<std::string>& DefaultLocales();

    explicit Localization(std::vector<std::string> locales = DefaultLocales(), std::string folder = "text");

    const std::vector<std::string>& Locales() const { return _locales; }
    int SelectedIndex() const { return _selected; }
    const std::string& SelectedLocale() const { return _locales.at(size_t(_selected)); }
    /// Changes the language and raises OnLocaleChanged with the new index. False (and no change) for an index or
    /// code that is not in the list.
    bool SelectLocale(int index);
    bool SelectLocale(std::string_view code);
    /// The index of the locale for a system language such as "ru", "ru-RU" or "pt_BR"; 0 for one not in the list.
    int IndexForLanguage(std::string_view language) const;

    Event<int> OnLocaleChanged;
    /// The path of a text that was looked up and not found; raised once per path and locale.
    mutable Event<const std::string&> OnMissingText;

    /// "TABLE/ENTRY": the table is what comes before the first '/', the entry everything after it.
    LocalizedText Lookup(std::string_view path, const TextVariables& named = {},
                         std::span<const std::string> positional = {}) const;
    LocalizedText Lookup(std::string_view table, std::string_view entry, const TextVariables& named,
                         std::span<const std::string> positional = {}) const;
    std::string Get(std::string_view path, const TextVariables& named = {}) const { return Lookup(path, named).text; }
    /// The raw entry of the selected locale, variables unfilled.
    std::optional<std::string> Find(std::string_view table, std::string_view entry) const;

    static std::string Format(std::string_view text, const TextVariables& named,
                              std::span<const std::string> positional = {});
    static std::string MissingMarker(std::string_view path);

    /// Forgets every loaded table, so that the files are read again.
    void Reload() { _tables.clear(); }

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    const Table& LoadTable(const std::string& locale, std::string_view table) const;
    LocalizedText Missing(std::string path) const;

    std::vector<std::string> _locales;
    std::string _folder;
    int _selected = 0;
    mutable std::map<std::pair<std::string, std::string>, std::shared_ptr<const Table>> _tables;
    mutable std::vector<std::pair<std::string, std::string>> _reported; // (locale, path)
};

} // namespace Engine

/*
 * Resolves paths to texts of the selected locale and fills in their variables. Lookup splits the
 * path, Find fetches the raw text through LoadTable, which caches each table on first use, and
 * Format substitutes the values. A failed lookup goes to Missing, which answers a marker instead
 * of throwing. The cache and the list of reported texts are mutable, so even const lookups change
 * them and must not run on several threads at once.
 */
#include "engine/localization/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Engine {

const std::vector<std::string>& Localization::DefaultLocales() {
    static const std::vector<std::string> locales{"en", "es", "ru", "uk"};
    return locales;
}

Localization::Localization(std::vector<std::string> locales, std::string folder)
    : _locales(std::move(locales)), _folder(std::move(folder)) {
    if (_locales.empty())
        throw std::invalid_argument("a localization needs at least one locale");
}

bool Localization::SelectLocale(int index) {
    if (index < 0 || size_t(index) >= _locales.size())
        return false;
    // Choosing the current locale again succeeds without raising the event.
    if (index == _selected)
        return true;
    // Set before the event, so that handlers already look texts up in the new locale.
    _selected = index;
    OnLocaleChanged(index);
    return true;
}

bool Localization::SelectLocale(std::string_view code) {
    auto it = std::find(_locales.begin(), _locales.end(), code);
    return it != _locales.end() && SelectLocale(int(it - _locales.begin()));
}

// Compares only the lowercased part before the first separator: "RU-ru" becomes "ru", index 2 in
// the default list. A tag without a separator is used whole. Locales in the list must be lowercase
// to match.
int Localization::IndexForLanguage(std::string_view language) const {
    // The language part of a tag: "ru-RU" and "ru_RU" are Russian.
    auto end = language.find_first_of("-_.@");
    std::string code(language.substr(0, end));
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (size_t i = 0; i < _locales.size(); ++i)
        if (_locales[i] == code)
            return int(i);
    return 0;
}

// The returned table is owned by the cache, so the reference holds only until Reload clears it.
// Find copies its text out at once for that reason.
const Localization::Table& Localization::LoadTable(const std::string& locale, std::string_view table) const {
    auto id = std::make_pair(locale, std::string(table));
    if (auto it = _tables.find(id); it != _tables.end())
        return *it->second;

    auto loaded = std::make_shared<Table>();
    const std::string key = _folder + "/" + locale + "/" + std::string(table) + ".json";
    std::optional<std::string> text;
    try {
        text = Assets::ReadText(key);
    } catch (const std::exception&) {
        // A table name that is no file name: every entry of it is missing.
    }
    if (text) {
        try {
            auto json = nlohmann::json::parse(*text);
            if (!json.is_object())
                Log::Error("{}: expected an object of entry keys and texts", key);
            else
                for (auto& [entry, value] : json.items()) {
                    // A wrong entry is skipped alone; the other entries of the table stay usable.
                    if (value.is_string())
                        loaded->emplace(entry, value.get<std::string>());
                    else
                        Log::Error("{}: the entry \"{}\" should be a text, not {}", key, entry, value.type_name());
                }
        } catch (const nlohmann::json::exception& e) {
            Log::Error("{}: not valid JSON: {}", key, e.what());
        }
    }
    // Kept even when empty or broken, so that each file is read and reported once.
    _tables[id] = loaded;
    return *loaded;
}

std::optional<std::string> Localization::Find(std::string_view table, std::string_view entry) const {
    const Table& loaded = LoadTable(SelectedLocale(), table);
    auto it = loaded.find(entry);
    if (it == loaded.end())
        return std::nullopt;
    return it->second;
}

std::string Localization::MissingMarker(std::string_view path) {
    return "[MISSING " + std::string(path) + "]";
}

// Each pair of locale and path is logged and raised once, but the marker is returned every time.
LocalizedText Localization::Missing(std::string path) const {
    auto id = std::make_pair(SelectedLocale(), path);
    if (std::find(_reported.begin(), _reported.end(), id) == _reported.end()) {
        // Recorded before the event is raised, so a handler that looks up the same path does not
        // raise it again.
        _reported.push_back(id);
        Log::Warning("no text \"{}\" in the locale {}", path, SelectedLocale());
        OnMissingText(path);
    }
    return {MissingMarker(path), true};
}

LocalizedText Localization::Lookup(std::string_view path, const TextVariables& named,
                                   std::span<const std::string> positional) const {
    auto slash = path.find('/');
    // Without a slash there is no table to search, so the whole path is reported as missing.
    if (slash == std::string_view::npos)
        return Missing(std::string(path));
    // Only the first slash splits: "A/B/C" is the entry "B/C" of table "A".
    return Lookup(path.substr(0, slash), path.substr(slash + 1), named, positional);
}

LocalizedText Localization::Lookup(std::string_view table, std::string_view entry, const TextVariables& named,
                                   std::span<const std::string> positional) const {
    auto text = Find(table, entry);
    if (!text)
        return Missing(std::string(table) + "/" + std::string(entry));
    return {Format(*text, named, positional), false};
}

// One pass from left to right; inserted values are not scanned again, so braces inside a value
// come out unchanged. "Level {0}" with the positional value "7" gives "Level 7".
std::string Localization::Format(std::string_view text, const TextVariables& named,
                                 std::span<const std::string> positional) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Tested before the placeholder case, or "{{" would be taken for the start of a name.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c; // {{ and }} are braces
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        auto close = text.find('}', i + 1);
        // An opening brace that is never closed: the rest is copied as it stands.
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        std::string_view name = text.substr(i + 1, close - i - 1);
        const std::string* value = nullptr;
        if (!name.empty() && std::all_of(name.begin(), name.end(), [](char d) { return d >= '0' && d <= '9'; })) {
            size_t index = 0;
            // The cap keeps a long run of digits from overflowing and wrapping round to a valid
            // index.
            for (char d : name)
                index = std::min<size_t>(index * 10 + size_t(d - '0'), size_t(1) << 20);
            if (index < positional.size())
                value = &positional[index];
        } else {
            // Searched from the back, so that the later of two equal names wins.
            for (auto it = named.rbegin(); it != named.rend() && !value; ++it)
                if (it->first == name)
                    value = &it->second;
        }
        if (value)
            out += *value;
        else
            out.append(text.substr(i, close - i + 1)); // left as written, so that it shows
        // Continues after the closing brace, once the loop has added its one.
        i = close;
    }
    return out;
}

} // namespace Engine

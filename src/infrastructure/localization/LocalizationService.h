#pragma once
// Turns "TABLE/ENTRY" paths into the player's language, with named variables filled in. The variables are
// shared by every lookup and kept for the run: a text that names a variable its caller did not pass shows the
// value of the last lookup that did (the player's name stays filled once a screen has set it).

#include "engine/localization/Localization.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Quillmoor {

/// The table names that callers build their paths from.
struct LocalizationConst {
    static constexpr std::string_view LEVEL = "LEVEL";
    static constexpr std::string_view MAP_MENU = "MAP MENU";
    static constexpr std::string_view MAIN_MENU = "MAIN MENU";
    static constexpr std::string_view SPAM = "SPAM";
    static constexpr std::string_view TOWER_MENU = "TOWER MENU";
    static constexpr std::string_view TOWERS = "TOWERS";
    static constexpr std::string_view DEVELOPMENT_TREE = "DEVELOPMENT TREE";
    static constexpr std::string_view MANUAL = "MANUAL";
    static constexpr std::string_view BESTIARY = "BESTIARY";
    static constexpr std::string_view CHAT = "CHAT";
    static constexpr std::string_view INTRO_FINAL = "INTRO+FINAL";
    static constexpr std::string_view ACHIEVEMENTS = "ACHIEVEMENTS";
};

class LocalizationService {
public:
    /// One element of a lookup's extra arguments: nothing, a text, or a set of named variables in order.
    using Argument = std::variant<std::monostate, std::string, Engine::TextVariables>;

    explicit LocalizationService(Engine::Localization& localization) : _localization(localization) {}

    std::string operator()(std::string_view path);
    /// With a set of named variables as the first element, each becomes a variable; otherwise the first two
    /// elements are a variable's name and its value. Any failure logs an error and answers the path itself.
    std::string operator()(std::string_view path, std::span<const Argument> additional);
    std::string operator()(std::string_view path, std::string_view variableName, std::string_view variableValue);
    std::string operator()(std::string_view path, const Engine::TextVariables& pairs);

    const Engine::TextVariables& Variables() const { return _variables; }
    Engine::Localization& Texts() { return _localization; }

private:
    void SetVariable(std::string name, std::string value);

    Engine::Localization& _localization;
    Engine::TextVariables _variables;
};

} // namespace Quillmoor

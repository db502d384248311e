/*
 * Splits a path into table and entry, stores the variables passed with it and looks the text up.
 * The shorter overloads pack their arguments and end in the span overload, which holds the logic
 * and the error handling.
 */
#include "infrastructure/localization/LocalizationService.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace Quillmoor {

void LocalizationService::SetVariable(std::string name, std::string value) {
    // Names stay unique: a known name gets its new value in its old place, a new one goes to the
    // end.
    for (auto& [n, v] : _variables)
        if (n == name) {
            v = std::move(value);
            return;
        }
    _variables.emplace_back(std::move(name), std::move(value));
}

std::string LocalizationService::operator()(std::string_view path) {
    return (*this)(path, std::span<const Argument>{});
}

std::string LocalizationService::operator()(std::string_view path, std::span<const Argument> additional) {
    try {
        auto slash = path.find('/');
        if (slash == std::string_view::npos)
            throw std::invalid_argument("the path names no entry (TABLE/ENTRY)");
        std::string_view table = path.substr(0, slash);
        std::string_view entry = path.substr(slash + 1);
        // For "TOWERS/Name/Extra" the entry becomes "Name". Without a second slash find returns
        // npos and substr keeps the whole entry.
        entry = entry.substr(0, entry.find('/')); // further pieces are not part of the key
        // Variables are stored before the lookup, so they stay set even when it fails.
        if (!additional.empty()) {
            if (auto* pairs = std::get_if<Engine::TextVariables>(&additional[0])) {
                for (const auto& [name, value] : *pairs)
                    SetVariable(name, value);
            } else {
                // Elements after the second are ignored in this form.
                if (additional.size() < 2)
                    throw std::invalid_argument("a variable needs a name and a value");
                auto* name = std::get_if<std::string>(&additional[0]);
                auto* value = std::get_if<std::string>(&additional[1]);
                if (!name || !value)
                    throw std::invalid_argument("a variable's name and value must be texts");
                SetVariable(*name, *value);
            }
        }
        return _localization.Lookup(table, entry, _variables).text;
    } catch (const std::exception& e) {
        Engine::Log::Error("Localized text \"{}\": {}", path, e.what());
        return std::string(path);
    }
}

std::string LocalizationService::operator()(std::string_view path, std::string_view variableName,
                                            std::string_view variableValue) {
    const Argument args[] = {std::string(variableName), std::string(variableValue)};
    return (*this)(path, args);
}

std::string LocalizationService::operator()(std::string_view path, const Engine::TextVariables& pairs) {
    const Argument args[] = {pairs};
    return (*this)(path, args);
}

} // namespace Quillmoor

#pragma once
// Reading saved texts field by field. A field that is absent or of the wrong kind keeps the value it already
// has, which is the fresh one, so an older or damaged save still loads; enumerations are saved as integers.

#include "engine/scene/Fields.h"

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>
#include <vector>

namespace Quillmoor {
struct UpgradableStat;
}

namespace Quillmoor::Saved {

using Json = Engine::Json;

/// A stat inside a grade's increases: {"Name", "Value", "FormatType", "Units", "Prefix"}.
bool ReadValue(const Json& j, UpgradableStat& out);
Json Write(const UpgradableStat& stat);

template <class T>
bool ReadValue(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean())
            return false;
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (!j.is_number_integer())
            return false;
        out = T(j.get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer())
            return false;
        out = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number())
            return false;
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) {
            out.clear(); // an unset text
            return true;
        }
        if (!j.is_string())
            return false;
        out = j.get<std::string>();
    } else {
        if (!j.is_object())
            return false;
        out.FromJson(j);
    }
    return true;
}

template <class T>
bool ReadValue(const Json& j, std::vector<T>& out) {
    if (!j.is_array())
        return false;
    std::vector<T> list;
    list.reserve(j.size());
    for (const auto& element : j) {
        T value{};
        if (ReadValue(element, value))
            list.push_back(std::move(value));
    }
    out = std::move(list);
    return true;
}

/// Reads j[key] into out when it is there and of the right kind.
template <class T>
void Read(const Json& j, const char* key, T& out) {
    if (!j.is_object())
        return;
    auto it = j.find(key);
    if (it != j.end())
        ReadValue(*it, out);
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return Json(std::underlying_type_t<T>(value));
    else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
        return Json(value);
    else
        return value.ToJson();
}

template <class T>
Json Write(const std::vector<T>& list) {
    Json out = Json::array();
    for (const auto& value : list)
        out.push_back(Write(value));
    return out;
}

} // namespace Quillmoor::Saved

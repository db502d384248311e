#pragma once
// A map that the saved texts keep as two parallel lists, "keyData" and "valueData", the i-th key belonging to
// the i-th value. It enumerates in insertion order; entries are replaced but never removed one by one.

#include "infrastructure/progress/SavedJson.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace Quillmoor {

template <class K, class V>
class SerializedDictionary {
public:
    using Entry = std::pair<K, V>;

    bool Contains(const K& key) const { return Find(key) != nullptr; }
    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    V* Find(const K& key) {
        for (auto& [k, v] : _entries)
            if (k == key)
                return &v;
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<SerializedDictionary*>(this)->Find(key); }

    /// The value of a key that must be there; throws std::out_of_range naming nothing else.
    V& At(const K& key) {
        if (auto* v = Find(key))
            return *v;
        throw std::out_of_range("the map has no entry for this key");
    }
    const V& At(const K& key) const { return const_cast<SerializedDictionary*>(this)->At(key); }

    /// Replaces the value of a known key in place, or appends the entry.
    V& Set(const K& key, V value) {
        if (auto* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        _entries.emplace_back(key, std::move(value));
        return _entries.back().second;
    }

    void Clear() { _entries.clear(); }
    /// Removes every entry for which keep is false, keeping the order of the rest (repairs of loaded saves).
    template <class F>
    void RemoveIf(F remove) {
        std::erase_if(_entries, [&](const Entry& e) { return remove(e.first, e.second); });
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    Saved::Json ToJson() const {
        Saved::Json keys = Saved::Json::array(), values = Saved::Json::array();
        for (const auto& [k, v] : _entries) {
            keys.push_back(Saved::Write(k));
            values.push_back(Saved::Write(v));
        }
        Saved::Json out = Saved::Json::object();
        out["keyData"] = std::move(keys);
        out["valueData"] = std::move(values);
        return out;
    }

    /// Pairs the lists up to the shorter one; a repeated key keeps its last value, in its first place.
    void FromJson(const Saved::Json& j) {
        _entries.clear();
        if (!j.is_object())
            return;
        auto keys = j.find("keyData"), values = j.find("valueData");
        if (keys == j.end() || values == j.end() || !keys->is_array() || !values->is_array())
            return;
        for (size_t i = 0; i < keys->size() && i < values->size(); ++i) {
            K key{};
            V value{};
            if (Saved::ReadValue((*keys)[i], key) && Saved::ReadValue((*values)[i], value))
                Set(key, std::move(value));
        }
    }

private:
    std::vector<Entry> _entries;
};

} // namespace Quillmoor

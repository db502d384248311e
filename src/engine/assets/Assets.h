#pragma once
// The game's files under data/, addressed by key: the path below data/ ("models/spidey.json").
// Typed loads go through loaders that each folder registers, and are cached by key until released.

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Assets {
public:
    static void SetRoot(std::filesystem::path dataDirectory);
    static const std::filesystem::path& Root();
    static std::filesystem::path PathOf(std::string_view key);

    static bool Exists(std::string_view key);
    static std::optional<std::string> ReadText(std::string_view key);
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view key);
    /// Keys below a folder ("levels/"), sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = {});

    /// How a T is made from a key. The loader throws on a missing or broken file, naming it.
    template <class T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(std::string_view key)> loader) {
        Loaders()[typeid(T)] = [loader](std::string_view key) -> std::shared_ptr<void> { return loader(key); };
    }
    template <class T>
    static bool HasLoader() {
        return Loaders().count(typeid(T)) > 0;
    }

    /// Loads once and caches; later loads of the same key share the object.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view key) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), key));
    }
    /// Puts an object made in code into the cache under a key.
    template <class T>
    static void Put(std::string_view key, std::shared_ptr<T> value) {
        PutErased(typeid(T), key, std::move(value));
    }
    static void Release(std::string_view key);
    static void ReleaseAll();
    static size_t CachedCount();

private:
    using Loader = std::function<std::shared_ptr<void>(std::string_view)>;
    static std::map<std::type_index, Loader>& Loaders();
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view key);
    static void PutErased(std::type_index type, std::string_view key, std::shared_ptr<void> value);
};

} // namespace Engine

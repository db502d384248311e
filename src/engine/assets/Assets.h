#pragma once
// The game's files under data/, addressed by key: the path below data/ ("models/spidey.json").
// Typed loads go through loaders that each folder registers, and are cached by key. An asset that a plain Load
// reads from its file stays until it is released by key. An asynchronous load answers a handle instead: the asset
// stays cached while any handle to it is held, so that a level's assets, held by one AssetGroup, leave together
// when the level ends.

#include "engine/core/Coroutine.h"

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

/// One claim on a cached asset; the cache drops the asset when its last claim is given up.
class AssetClaim {
public:
    AssetClaim(std::type_index type, std::string key, uint64_t serial)
        : _type(type), _key(std::move(key)), _serial(serial) {}
    AssetClaim(const AssetClaim&) = delete;
    ~AssetClaim() { Release(); }
    void Release();
    bool Released() const { return _released; }
    const std::string& Key() const { return _key; }
    std::type_index Type() const { return _type; }

private:
    std::type_index _type;
    std::string _key;
    uint64_t _serial; // the cache entry it was made for; a later entry of the same key is not affected
    bool _released = false;
};

/// The result of an asynchronous load: the asset and a claim that keeps it cached. Copies share the claim;
/// Release gives it up for every copy, and so does the last copy going away.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    AssetHandle(std::shared_ptr<T> value, std::shared_ptr<AssetClaim> claim)
        : _value(std::move(value)), _claim(std::move(claim)) {}

    /// The asset, or null once released. An asset already in use stays valid after its release.
    T* Get() const { return _value.get(); }
    const std::shared_ptr<T>& Shared() const { return _value; }
    T* operator->() const {
        if (!_value)
            throw std::logic_error("using an asset handle that holds nothing");
        return _value.get();
    }
    explicit operator bool() const { return _value != nullptr; }
    std::string_view Key() const { return _claim ? std::string_view(_claim->Key()) : std::string_view(); }
    const std::shared_ptr<AssetClaim>& Claim() const { return _claim; }

    void Release() {
        if (_claim)
            _claim->Release();
        _claim.reset();
        _value.reset();
    }

private:
    std::shared_ptr<T> _value;
    std::shared_ptr<AssetClaim> _claim;
};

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

    /// Loads once and caches; later loads of the same key share the object. An asset that is already cached is
    /// answered as it is: a plain Load does not keep an asset that handles hold beyond its last handle.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view key) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), key));
    }
    /// Puts an object made in code into the cache under a key.
    template <class T>
    static void Put(std::string_view key, std::shared_ptr<T> value) {
        PutErased(typeid(T), key, std::move(value));
    }
    /// Drops every asset of that key from the cache, whatever holds handles to it.
    static void Release(std::string_view key);
    static void ReleaseAll();
    static size_t CachedCount();
    /// The key an asset in the cache was loaded under; nothing for objects made in code.
    static std::optional<std::string> KeyOf(const void* asset);

    /// Loads at the next frame (at once when the asset is cached) and answers a handle that keeps it cached.
    /// Loads of one key that overlap share one read of the file. A failed load ends the task with its error.
    template <class T>
    static Task<AssetHandle<T>> LoadAsync(std::string key) {
        auto claimed = co_await LoadErasedAsync(typeid(T), std::move(key));
        co_return AssetHandle<T>(std::static_pointer_cast<T>(claimed.value), std::move(claimed.claim));
    }
    template <class T>
    static bool IsCached(std::string_view key) {
        return IsCachedErased(typeid(T), key);
    }
    /// Handles held on the cached asset.
    template <class T>
    static int HandleCount(std::string_view key) {
        return HandleCountErased(typeid(T), key);
    }

private:
    friend class AssetClaim;
    struct Claimed {
        std::shared_ptr<void> value;
        std::shared_ptr<AssetClaim> claim;
    };
    using Loader = std::function<std::shared_ptr<void>(std::string_view)>;
    static std::map<std::type_index, Loader>& Loaders();
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view key);
    static void PutErased(std::type_index type, std::string_view key, std::shared_ptr<void> value);
    static Task<Claimed> LoadErasedAsync(std::type_index type, std::string key);
    static Task<std::shared_ptr<void>> Fetch(std::type_index type, std::string key);
    static Claimed Claim(std::type_index type, const std::string& key, std::shared_ptr<void> value);
    static void GiveUp(std::type_index type, const std::string& key, uint64_t serial);
    static bool IsCachedErased(std::type_index type, std::string_view key);
    static int HandleCountErased(std::type_index type, std::string_view key);
};

/// Assets that are loaded as one set and released together: what a level needs, or what stays for the run.
/// A load that is still under way when the group is released gives its asset up as soon as it arrives.
class AssetGroup {
public:
    AssetGroup() = default;
    AssetGroup(const AssetGroup&) = delete;
    AssetGroup& operator=(const AssetGroup&) = delete;
    ~AssetGroup() { Release(); }

    template <class T>
    Task<std::shared_ptr<T>> Load(std::string key) {
        return LoadInto<T>(_state, std::move(key));
    }
    /// Gives up every asset of the group.
    void Release() {
        ++_state->generation;
        auto claims = std::move(_state->claims);
        _state->claims.clear();
        for (auto& [id, claim] : claims)
            claim->Release();
    }
    /// Different assets the group holds.
    size_t Count() const { return _state->claims.size(); }

private:
    struct State {
        std::map<std::pair<std::type_index, std::string>, std::shared_ptr<AssetClaim>> claims;
        uint64_t generation = 0;
    };
    // The state is shared so that a load finishing after the group is gone touches nothing freed.
    template <class T>
    static Task<std::shared_ptr<T>> LoadInto(std::shared_ptr<State> state, std::string key) {
        const uint64_t generation = state->generation;
        auto handle = co_await Assets::LoadAsync<T>(key);
        auto value = handle.Shared();
        auto id = std::make_pair(std::type_index(typeid(T)), std::move(key));
        if (state->generation != generation || state->claims.count(id))
            handle.Release(); // released meanwhile, or already held
        else
            state->claims.emplace(std::move(id), handle.Claim());
        co_return value;
    }
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine

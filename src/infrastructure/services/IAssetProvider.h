#pragma once
// The one way the game loads assets addressed by key: the root configuration record, window, tower, defender
// and enemy templates. What stays for the run goes into one cache, what belongs to the current level into
// another, which is released when the level's game loop ends.

#include "engine/assets/Assets.h"
#include "engine/core/Coroutine.h"

#include <memory>
#include <string>
#include <typeindex>

namespace Quillmoor {

/// A reference to an asset set in data; its GUID is the asset's key ("templates/units/troll.json").
struct AssetReference {
    std::string AssetGUID;
    bool Empty() const { return AssetGUID.empty(); }
};

class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    virtual void Initialize() = 0;

    /// The asset, from or into the run's cache when isStaticData, else the level's. A cached asset asked for as
    /// another type answers null; a load that fails ends the task with its error and caches nothing.
    template <class T>
    Engine::Task<std::shared_ptr<T>> Load(AssetReference reference, bool isStaticData) {
        return Cast<T>(
            LoadErased(typeid(T), "guid:" + reference.AssetGUID, reference.AssetGUID, isStaticData, &StartTyped<T>));
    }
    template <class T>
    Engine::Task<std::shared_ptr<T>> Load(std::string address, bool isStaticData) {
        std::string key = address;
        return Cast<T>(LoadErased(typeid(T), std::move(key), std::move(address), isStaticData, &StartTyped<T>));
    }

    /// Releases every handle the provider started and empties both caches.
    virtual void Cleanup() = 0;
    /// Releases what the level's cache holds.
    virtual void LevelContextAssetsCleanup() = 0;

protected:
    /// One completed load: the asset and the claim that keeps it loaded until it is released.
    struct Loaded {
        std::type_index type = typeid(void);
        std::shared_ptr<void> value;
        std::shared_ptr<Engine::AssetClaim> claim;
    };
    using Start = Engine::Task<Loaded> (*)(std::string assetKey);
    /// cacheKey tells a load by reference from a load by address of the same file; assetKey is the file's key.
    virtual Engine::Task<Loaded> LoadErased(std::type_index type, std::string cacheKey, std::string assetKey,
                                            bool isStaticData, Start start) = 0;

private:
    template <class T>
    static Engine::Task<Loaded> StartTyped(std::string assetKey) {
        auto handle = co_await Engine::Assets::LoadAsync<T>(std::move(assetKey));
        co_return Loaded{typeid(T), handle.Shared(), handle.Claim()};
    }
    template <class T>
    static Engine::Task<std::shared_ptr<T>> Cast(Engine::Task<Loaded> load) {
        Loaded loaded = co_await load;
        if (loaded.type != std::type_index(typeid(T)))
            co_return nullptr;
        co_return std::static_pointer_cast<T>(loaded.value);
    }
};

} // namespace Quillmoor

#include "infrastructure/assets/AssetProvider.h"

#include <algorithm>

namespace Quillmoor {

void AssetProvider::Initialize() {
    // The engine's asset system reads files as soon as the data folder is set; there is nothing to start.
}

bool AssetProvider::IsCached(const std::string& key, bool isStaticData) const {
    return (isStaticData ? _staticCache : _levelContextCache).count(key) > 0;
}

size_t AssetProvider::HandleCount(const std::string& key) const {
    auto it = _handles.find(key);
    return it == _handles.end() ? 0 : it->second.size();
}

Engine::Task<IAssetProvider::Loaded> AssetProvider::LoadErased(std::type_index, std::string cacheKey,
                                                               std::string assetKey, bool isStaticData, Start start) {
    auto& cache = isStaticData ? _staticCache : _levelContextCache;
    if (auto it = cache.find(cacheKey); it != cache.end())
        co_return *it->second;

    // Two loads of one key that overlap both miss the cache and both start a load; the one that completes last
    // is the one cached, and both are listed under the key.
    auto handle = std::make_shared<Loaded>();
    _handles[cacheKey].push_back(handle);
    auto alive = _alive;
    Loaded loaded;
    try {
        loaded = co_await start(assetKey);
    } catch (...) {
        // A failed load is not remembered: the next request tries the file again.
        if (*alive) {
            auto& list = _handles[cacheKey];
            list.erase(std::remove(list.begin(), list.end(), handle), list.end());
            if (list.empty())
                _handles.erase(cacheKey);
        }
        throw;
    }
    if (*alive) {
        *handle = loaded;
        (isStaticData ? _staticCache : _levelContextCache)[cacheKey] = handle;
    }
    co_return loaded;
}

void AssetProvider::Release(const Handle& handle) {
    if (handle && handle->claim)
        handle->claim->Release();
}

void AssetProvider::LevelContextAssetsCleanup() {
    for (auto& [key, handle] : _levelContextCache) {
        _handles.erase(key);
        Release(handle);
    }
    _levelContextCache.clear();
}

void AssetProvider::Cleanup() {
    for (auto& [key, list] : _handles)
        for (auto& handle : list)
            Release(handle);
    _staticCache.clear();
    _levelContextCache.clear();
    _handles.clear();
}

} // namespace Quillmoor

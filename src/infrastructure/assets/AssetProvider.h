#pragma once
// The asset provider of the run: loads by address or reference through the engine's asset system, answers a key
// from its cache once it has loaded, and remembers every load it started so that the level's can be released
// together at the end of a game loop.

#include "infrastructure/services/IAssetProvider.h"

#include <map>
#include <string>
#include <vector>

namespace Quillmoor {

class AssetProvider : public IAssetProvider {
public:
    AssetProvider() = default;
    ~AssetProvider() override { *_alive = false; }
    AssetProvider(const AssetProvider&) = delete;
    AssetProvider& operator=(const AssetProvider&) = delete;

    void Initialize() override;
    void Cleanup() override;
    void LevelContextAssetsCleanup() override;

    bool IsCached(const std::string& key, bool isStaticData) const;
    /// Loads started for a key and not yet released.
    size_t HandleCount(const std::string& key) const;

protected:
    Engine::Task<Loaded> LoadErased(std::type_index type, std::string cacheKey, std::string assetKey, bool isStaticData,
                                    Start start) override;

private:
    using Handle = std::shared_ptr<Loaded>;
    static void Release(const Handle& handle);

    std::map<std::string, Handle> _staticCache;
    std::map<std::string, std::vector<Handle>> _handles;
    std::map<std::string, Handle> _levelContextCache;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Quillmoor

#pragma once
// Small pieces that let one service read another through the narrow view it asks for: the static data service
// loads through the asset provider and reads the live progress; the achievements read the level and make their
// toasts. Where the level or the meta screens do not exist yet, the views answer as a menu would.

#include "infrastructure/data/StaticDataService.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/ITutorialService.h"

namespace Quillmoor {

class IAssetProvider;
class IPersistentProgressService;

class ProviderStaticDataAssets : public IStaticDataAssets {
public:
    explicit ProviderStaticDataAssets(IAssetProvider& provider) : _provider(provider) {}
    Engine::Task<std::shared_ptr<GameStaticData>> LoadRoot(std::string address) override;
    Engine::Task<void> LoadTemplate(std::string key, bool isStaticData) override;

private:
    IAssetProvider& _provider;
};

class ProgressTowersView : public ITowersProgressView {
public:
    explicit ProgressTowersView(IPersistentProgressService& progress) : _progress(progress) {}
    std::vector<TowerID> TowersSetInShop() const override;
    std::optional<int> AvailableGrades(TowerID towerID) const override;

private:
    IPersistentProgressService& _progress;
};

} // namespace Quillmoor

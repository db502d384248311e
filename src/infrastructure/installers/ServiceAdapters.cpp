/*
 * Forwards calls to the asset provider or the progress service and keeps only a reference, so each
 * answer reflects the progress at that moment.
 */
#include "infrastructure/installers/ServiceAdapters.h"

#include "engine/scene/Template.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IAssetProvider.h"
#include "infrastructure/services/IPersistentProgressService.h"

namespace Quillmoor {

Engine::Task<std::shared_ptr<GameStaticData>> ProviderStaticDataAssets::LoadRoot(std::string address) {
    co_return co_await _provider.Load<GameStaticData>(std::move(address), true);
}

Engine::Task<void> ProviderStaticDataAssets::LoadTemplate(std::string key, bool isStaticData) {
    // The loaded template is dropped here; the caller learns only that the load has ended.
    co_await _provider.Load<Engine::Template>(std::move(key), isStaticData);
}

std::vector<TowerID> ProgressTowersView::TowersSetInShop() const {
    return _progress.Progress().TowersProgress.TowersSetInShop();
}

std::optional<int> ProgressTowersView::AvailableGrades(TowerID towerID) const {
    const auto* tower = _progress.Progress().TowersProgress.Progression().Find(towerID);
    // An empty answer keeps a tower without an entry apart from one with zero grades.
    if (!tower)
        return std::nullopt;
    return tower->AvailableGrades();
}

} // namespace Quillmoor

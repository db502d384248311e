/*
 * Draws a random tower from the shop list and keeps a reference to it, so that calls on the wheel
 * can be passed on. CreateTower filters the shop through Candidates, picks one entry, fits the
 * grade with GradeFor and hands over to the coroutine SpawnActualTower. That coroutine waits for
 * the factory and only then fills _actualTower and _actualTowerConfig, so both stay empty while
 * the tower is being made. The wheel can be sold during that wait, so its state is checked again
 * afterwards.
 */
#include "towers/donate/FortuneTower.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/GameStaticData.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/ITowerFactory.h"
#include "world/TowerNode.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quillmoor {

void FortuneTower::Describe(Engine::Fields<FortuneTower>& fields) {
    fields.Base<TowerEntity>();
    fields("_idleVfx", &FortuneTower::_idleVfx);
    fields.Inject(&FortuneTower::Inject);
}

void FortuneTower::Inject(IStaticDataService& staticDataService, ITowerFactory& towerFactory) {
    _staticDataService = &staticDataService;
    _towerFactory = &towerFactory;
}

void FortuneTower::Init() {
    TowerEntity::Init();
    if (Engine::SceneObject* idle = _idleVfx.Get())
        idle->SetActive(true);
}

void FortuneTower::OnTowerSell() {
    // The drawn tower goes first; until it stands there is nothing but the wheel to sell.
    if (TowerEntity* actual = _actualTower.Get(); actual && !actual->Sold())
        actual->OnTowerSell();
    TowerEntity::OnTowerSell();
}

void FortuneTower::ChangeActiveStateFromVirus(bool active) {
    if (TowerEntity* actual = _actualTower.Get())
        actual->ChangeActiveStateFromVirus(active);
    TowerEntity::ChangeActiveStateFromVirus(active);
}

std::vector<TowerConfig> FortuneTower::Candidates(const std::vector<TowerConfig>& shop, TowerID own) {
    // A wheel that lands on a wheel would stand in for nothing, however often the shop lists it.
    std::vector<TowerConfig> candidates;
    for (const TowerConfig& config : shop)
        if (config.towerID != own && config.towerStaticData && !config.towerStaticData->GradesStaticData().empty())
            candidates.push_back(config);
    return candidates;
}

bool FortuneTower::CurrentTowerHas4BGrade(TowerID towerID) {
    return towerID != TowerID::Totem && towerID != TowerID::Donate;
}

// Index 4 falls back to 3 for families without that alternative, then the result is capped at the
// last grade on record. Index 4 on a tower with three grades gives 2; a config without a record or
// grades would reach -1 and ends as 0.
int FortuneTower::GradeFor(const TowerConfig& drawn, int gradeIndex) {
    int grade = gradeIndex;
    if (grade == 4 && !CurrentTowerHas4BGrade(drawn.towerID))
        grade = 3;
    const int grades = drawn.towerStaticData ? int(drawn.towerStaticData->GradesStaticData().size()) : 0;
    if (grade >= grades)
        grade = grades - 1;
    return grade < 0 ? 0 : grade;
}

Engine::Task<void> FortuneTower::CreateTower(TowerNode& currentNode, bool constructWithSound) {
    std::shared_ptr<GameStaticData> root = _staticDataService ? _staticDataService->Data() : nullptr;
    std::vector<TowerConfig> shop;
    if (root && root->ShopTowersData())
        shop = root->ShopTowersData()->TowersInShop;
    // The node's own config tells which kind to leave out of the draw; a node without one falls
    // back to Fortuna.
    const TowerID own = currentNode.CurrentTowerConfig() ? currentNode.CurrentTowerConfig()->towerID : TowerID::Fortuna;
    std::vector<TowerConfig> candidates = Candidates(shop, own);
    if (candidates.empty() || !_towerFactory) {
        // Nothing to draw: the wheel does not stay on the field standing in for nothing.
        const std::string what = DebugName();
        // The name was copied above because the message is still needed after the sale, when the
        // wheel may no longer be usable.
        OnTowerSell();
        throw std::runtime_error(fmt::format("{}: the shop offers no tower for the fortune wheel to draw", what));
    }
    // The upper bound of the range is exclusive, so with three candidates the index is 0, 1 or 2.
    // The entry is copied because the candidate list ends with this call.
    TowerConfig drawn = candidates[size_t(Engine::Random::Game().Range(0, int(candidates.size())))];
    const int grade = GradeFor(drawn, currentNode.TowerGradeIndex());
    return SpawnActualTower(Engine::Ref<FortuneTower>(*this), _towerFactory, std::move(drawn), grade,
                            GetTransform().Position(), Engine::Ref<Engine::SceneObject>(currentNode.Owner()),
                            constructWithSound);
}

// Static on purpose: the coroutine can outlast the wheel, so it holds a Ref and its own copies of
// the arguments instead of relying on this.
Engine::Task<void> FortuneTower::SpawnActualTower(Engine::Ref<FortuneTower> self, ITowerFactory* towerFactory,
                                                  TowerConfig drawn, int gradeIndex, glm::vec3 position,
                                                  Engine::Ref<Engine::SceneObject> parent, bool constructWithSound) {
    Engine::Ref<TowerEntity> created;
    try {
        created = co_await towerFactory->SpawnTower(drawn.towerID, gradeIndex, position, glm::quat(1, 0, 0, 0), parent,
                                                    constructWithSound, nullptr);
    } catch (...) {
        // The drawn tower could not be made: the wheel goes too rather than stand in for nothing.
        if (FortuneTower* wheel = self.Get(); wheel && !wheel->Sold())
            wheel->OnTowerSell();
        throw;
    }
    // The Ref has to be resolved again after the wait, since a pointer taken before it could be
    // stale by now.
    FortuneTower* wheel = self.Get();
    if (!wheel || wheel->Sold()) {
        // The wheel went while its tower was being made: the tower must not stand alone.
        if (TowerEntity* orphan = created.Get())
            orphan->OnTowerSell();
        co_return;
    }
    wheel->_actualTower = created;
    wheel->_actualTowerConfig = std::move(drawn);
}

} // namespace Quillmoor

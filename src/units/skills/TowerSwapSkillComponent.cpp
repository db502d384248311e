/*
 * Replaces one random tower in reach with a random other one from the shop. Perform finds the
 * nodes, and SwapTowers draws one, asks GetNewTowerConfig for the replacement and GetNewGradeIndex
 * for its grade, then has the node build it. The static data and the player's progress arrive
 * through Inject, which has to run before Init, because Init takes the towers' progress from
 * there.
 */
#include "units/skills/TowerSwapSkillComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/data/GameStaticData.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "world/TowerNode.h"

#include <algorithm>
#include <stdexcept>

namespace Quillmoor {

namespace {
constexpr int FourthGrade = 3;            // grade index of the fourth grade
constexpr int AlternativeFourthGrade = 4; // and of the alternative one
} // namespace

void TowerSwapSkillComponent::Describe(Engine::Fields<TowerSwapSkillComponent>& fields) {
    fields.Base<SkillComponent>();
    fields("_skillSound", &TowerSwapSkillComponent::_skillSound);
    fields("_radius", &TowerSwapSkillComponent::_radius);
    fields.Inject(&TowerSwapSkillComponent::Inject);
}

void TowerSwapSkillComponent::Inject(IStaticDataService& staticDataService,
                                     IPersistentProgressService& progressService) {
    _staticDataService = &staticDataService;
    _progressService = &progressService;
}

void TowerSwapSkillComponent::Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService) {
    SkillComponent::Init(owner, skillData, soundService);
    const auto* data = dynamic_cast<const TowerSwapSkillData*>(&skillData);
    if (!data)
        throw std::logic_error(DebugName() + ": the tower swap needs a tower-swap record");
    _radius = data->Radius();
    // Keeps a pointer into the progress object, not a copy, so that object must outlive the
    // skill's use of it. Without the service the pointer stays null and the alternative fourth
    // grade counts as closed.
    if (_progressService)
        _towersProgress = &_progressService->Progress().TowersProgress;
}

std::vector<TowerNode*> TowerSwapSkillComponent::FindTowerNodeForSwap() const {
    return TowerNodesInReach(_radius);
}

Engine::Task<void> TowerSwapSkillComponent::Perform() {
    BeginPerform(&_skillSound);
    const std::vector<TowerNode*> nodes = FindTowerNodeForSwap();
    if (!nodes.empty())
        SwapTowers(nodes);
    co_return;
}

void TowerSwapSkillComponent::SwapTowers(const std::vector<TowerNode*>& nodes) {
    TowerNode& node = *nodes.at(size_t(Engine::Random::Game().Range(0, int(nodes.size()))));
    // The node is drawn first, because the replacement depends on the tower it holds now. When
    // there is no replacement, that tower stays untouched.
    const std::optional<TowerConfig> config = GetNewTowerConfig(node);
    if (!config)
        return;
    node.BuildSpecificTower(*config, GetNewGradeIndex(*config, node));
}

std::optional<TowerConfig> TowerSwapSkillComponent::GetNewTowerConfig(const TowerNode& node) const {
    if (!_staticDataService || !_staticDataService->Data() || !_staticDataService->Data()->ShopTowersData())
        return std::nullopt;
    // A copy, so the erasing below leaves the shop's own list as it is.
    std::vector<TowerConfig> towers = _staticDataService->Data()->ShopTowersData()->TowersInShop;
    // A shop tower without a record cannot be built: the swap would leave the node empty.
    std::erase_if(towers, [](const TowerConfig& tower) { return !tower.towerStaticData; });
    // The current tower is taken out so that the swap brings a different one; an entry matches
    // when both its record and its ID agree.
    if (const std::optional<TowerConfig>& current = node.CurrentTowerConfig()) {
        auto same = std::find_if(towers.begin(), towers.end(), [&](const TowerConfig& tower) {
            return tower.towerStaticData == current->towerStaticData && tower.towerID == current->towerID;
        });
        if (same != towers.end())
            towers.erase(same);
    }
    if (towers.empty())
        return std::nullopt;
    return towers.at(size_t(Engine::Random::Game().Range(0, int(towers.size()))));
}

// Works in grade indices. From index 4, a Totem or Donate gets 3, while another tower starts from
// 4. From index 3 the result is 3, or a random pick of 3 and 4 when the new tower's alternative
// grade is open. Lower grades carry over, so 1 stays 1.
int TowerSwapSkillComponent::GetNewGradeIndex(const TowerConfig& newTower, const TowerNode& node) const {
    const int grade = node.TowerGradeIndex();
    int result = grade;
    const bool stepsDown = newTower.towerID == TowerID::Totem || newTower.towerID == TowerID::Donate;
    if (stepsDown && grade > FourthGrade)
        result = grade - 1;
    else if (grade == FourthGrade)
        result = Is4BGradeOpen(newTower.towerID) ? Engine::Random::Game().Range(FourthGrade, AlternativeFourthGrade + 1)
                                                 : FourthGrade;
    // A tower with fewer grades (the fortune tower has four) gets its highest one.
    if (newTower.towerStaticData && !newTower.towerStaticData->GradesStaticData().empty())
        result = std::min(result, int(newTower.towerStaticData->GradesStaticData().size()) - 1);
    return result;
}

bool TowerSwapSkillComponent::Is4BGradeOpen(TowerID towerID) const {
    if (!_towersProgress)
        return false;
    const TowerProgress* progress = _towersProgress->Progression().Find(towerID);
    // Index 4 is the fifth entry, so at least 5 available grades are needed. A tower without a
    // progress entry counts as closed.
    return progress && progress->AvailableGrades() > AlternativeFourthGrade;
}

} // namespace Quillmoor

/*
 * Looks up the static record of a tower grade and decides from its type what to draw around the
 * selected node: a range circle, a road highlight, both or neither. InitTowerRadius has to run
 * first, because it supplies the constructor that knows the selected node and the circle that is
 * faded; until then the other methods find no node or material and do nothing visible. The show
 * methods pass through GradeRadius or the record itself to ShowRadius and HideRadius, which share
 * one circle and one stored alpha. Road taps take a separate path to the road action of the tower
 * on the node.
 */
#include "world/TowerContext.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "towers/TowerActions.h"
#include "towers/TowerEntity.h"
#include "towers/components/DetectComponent.h"
#include "ui/level/TowerConstructor.h"
#include "world/GameFieldVisual.h"
#include "world/TowerNode.h"

namespace Quillmoor {

namespace {
// Returns a borrowed pointer that the tower's static data keeps owning. It is null for a grade
// outside the list; the negative check has to come before the cast to size_t, which would turn -1
// into a huge index.
const PrefabStaticData* FamilyRecord(const TowerStaticData& tower, int gradeIndex) {
    const auto& grades = tower.GradesStaticData();
    if (gradeIndex < 0 || gradeIndex >= int(grades.size()))
        return nullptr;
    return grades[size_t(gradeIndex)].PrefabStaticData().get();
}
bool IsFirewall(const PrefabStaticData* record) {
    return dynamic_cast<const FirewallStaticData*>(record) != nullptr;
}
bool IsModerator(const PrefabStaticData* record) {
    return dynamic_cast<const ModeratorTowerStaticData*>(record) != nullptr;
}
} // namespace

TowerContext::TowerContext(IPersistentProgressService& progressService, GameFieldVisual& gameFieldVisual)
    : _progressService(progressService), _gameFieldVisual(gameFieldVisual) {}

void TowerContext::InitTowerRadius(TowerConstructor& towerConstructor) {
    _towerConstructor = &towerConstructor;
    _circleRadius = towerConstructor.TowerRadius;
    Engine::SceneObject* circle = _circleRadius.Get();
    if (!circle)
        return;
    _circleMaterial = circle->GetComponentInChildren<Engine::MeshRenderer>(true);
    // The alpha is read before the circle is faded out. Read afterwards it would be 0, and
    // ShowRadius would then fade the circle in to nothing.
    if (auto* material = _circleMaterial.Get())
        _defaultRadiusAlfa = material->Color().a;
    FadeCircle(0, 0);
    // Activated only after the alpha is 0, so the circle does not flash up when the level starts.
    circle->SetActive(true);
}

TowerNode* TowerContext::SelectedNode() const {
    return _towerConstructor ? _towerConstructor->SelectedTowerNode() : nullptr;
}

float TowerContext::CircleAlpha() const {
    auto* material = _circleMaterial.Get();
    return material ? material->Color().a : 0;
}

// Changes the alpha alone and keeps the colour. A duration of 0 or less sets it at once, which
// callers use to get a known starting point before a timed fade.
void TowerContext::FadeCircle(float alpha, float duration) {
    Engine::MeshRenderer* material = _circleMaterial.Get();
    if (!material)
        return;
    Engine::Ref<Engine::MeshRenderer> ref = material;
    if (duration <= 0) {
        glm::vec4 color = material->Color();
        color.a = alpha;
        material->SetColor(color);
        return;
    }
    Engine::Tween::To<float>(
        material, [ref] { return ref->Color().a; },
        [ref](float a) {
            // The colour is read again at each step, so a change of red, green or blue during the
            // fade is kept. The lambdas hold the Ref and not this context.
            glm::vec4 color = ref->Color();
            color.a = a;
            ref->SetColor(color);
        },
        alpha, duration);
}

// Adds three parts: a record range of 2, a bought 0.5 and a totem boost of 0.25 give 2.75. A
// missing progress entry or detector just adds 0. With moderatorCounts false, a moderator grade
// counts as one without range.
std::optional<float> TowerContext::GradeRadius(const TowerStaticData& towerStaticData, int towerGradeIndex,
                                               bool moderatorCounts) const {
    const PrefabStaticData* record = FamilyRecord(towerStaticData, towerGradeIndex);
    const auto* rangeUser = dynamic_cast<const IRangeUser*>(record);
    if (!rangeUser || (!moderatorCounts && IsModerator(record)))
        return std::nullopt;
    float bought = 0;
    if (const TowerProgress* progress =
            _progressService.Progress().TowersProgress.Progression().Find(rangeUser->TowerID())) {
        const auto& grades = progress->GradeProgression();
        // Only the upper bound needs a check here: a negative index has already ended in a null
        // record above.
        if (towerGradeIndex < int(grades.size()))
            bought =
                StatExtensions::GetUpgradedStat(grades[size_t(towerGradeIndex)].CurrentStatsBoost(), StatName::Range);
    }
    float totem = 0;
    if (TowerNode* node = SelectedNode()) {
        TowerEntity* tower = node->CurrentTowerEntity();
        // A fortune wheel's range is its drawn tower's, boosts and all.
        if (auto* facade = dynamic_cast<IFacadeTower*>(tower))
            tower = facade->ActualTower();
        if (tower)
            if (auto* detector = tower->Owner().GetComponent<DetectComponent>())
                totem = detector->GetRangeBoost();
    }
    return rangeUser->Range() + bought + totem;
}

// Restarts the circle from invisible at the selected node, so it does not slide or resize in view
// when the player goes from one tower to another.
void TowerContext::ShowRadius(float radius) {
    Engine::SceneObject* circle = _circleRadius.Get();
    TowerNode* node = SelectedNode();
    if (!circle || !node)
        return;
    FadeCircle(0, 0);
    Engine::Transform& transform = circle->GetTransform();
    transform.SetPosition(node->GetTransform().Position() + glm::vec3(0, RadiusOffset, 0));
    const glm::vec3 scale = transform.LocalScale();
    // The multiplier turns a radius into a width: a radius of 2.5 gives a scale of 5 on x and z.
    // The height scale stays as it was.
    transform.SetLocalScale({radius * CircleVisualMultiplier, scale.y, radius * CircleVisualMultiplier});
    FadeCircle(_defaultRadiusAlfa, RadiusFadeDuration);
}

void TowerContext::HideRadius() {
    FadeCircle(0, RadiusFadeDuration);
}

// The selected node's position is the centre of the highlight, so nothing is sent to the field
// without a selected node.
void TowerContext::HighlightRoads(bool on) {
    if (TowerNode* node = SelectedNode())
        _gameFieldVisual.EnableRoadsHighlight(node->GetTransform().Position(), _firewallRange, on);
}

// Passes false for moderators, so their grades hide the circle here; ShowBuildingTowerRadius and
// ShowTowerActionRadius do show it for them.
void TowerContext::ShowTowerRadius(const TowerStaticData& towerStaticData, int towerGradeIndex) {
    if (auto radius = GradeRadius(towerStaticData, towerGradeIndex, false))
        ShowRadius(*radius);
    else
        HideRadius();
}

void TowerContext::ShowBuildingTowerRadius(const TowerStaticData& towerStaticData, int towerGradeIndex) {
    if (auto radius = GradeRadius(towerStaticData, towerGradeIndex, true))
        ShowRadius(*radius);
    else
        HideRadius();
    // Sent for other towers as well, with false, so a highlight left from a firewall looked at
    // before goes out.
    HighlightRoads(IsFirewall(FamilyRecord(towerStaticData, towerGradeIndex)));
}

void TowerContext::ShowTowerActionRadius(const TowerStaticData& towerStaticData, int towerGradeIndex) {
    const PrefabStaticData* record = FamilyRecord(towerStaticData, towerGradeIndex);
    if (!record) {
        HighlightRoads(false);
        HideRadius();
        return;
    }
    HighlightRoads(IsFirewall(record));
    if (const auto* moderator = dynamic_cast<const ModeratorTowerStaticData*>(record))
        ShowRadius(moderator->Range());
    else
        HideRadius();
}

// Undoes only what the record's type can have switched on: the circle for a range user, the roads
// for a firewall. Null data leaves everything as it is.
void TowerContext::HideTowerContext(const TowerStaticData* towerStaticData, int towerGradeIndex) {
    if (!towerStaticData)
        return;
    const PrefabStaticData* record = FamilyRecord(*towerStaticData, towerGradeIndex);
    if (!record) {
        HideRadius();
        return;
    }
    if (dynamic_cast<const IRangeUser*>(record))
        HideRadius();
    if (IsFirewall(record))
        HighlightRoads(false);
}

void TowerContext::ShowAvailableRoads() {
    HighlightRoads(true);
}

// Returns true only when the action reports Complete. Accepted also shows the positive marker but
// returns false, and Rejected shows the negative one.
bool TowerContext::CheckTowerRoadAction(RoadBehavior* roadBehavior, glm::vec3 hitPosition) {
    TowerNode* node = SelectedNode();
    if (!node)
        return false;
    TowerEntity* tower = node->CurrentTowerEntity();
    if (auto* facade = dynamic_cast<IFacadeTower*>(tower))
        tower = facade->ActualTower();
    // Checked after the facade step because both an empty node and a facade without a drawn tower
    // end up here as null.
    if (!tower)
        return false;
    IRoadAction* action = dynamic_cast<IRoadAction*>(tower);
    // The tower class itself is asked first, then the components of its object in order; the first
    // one that is a road action takes the tap.
    if (!action)
        for (size_t i = 0; i < tower->Owner().ComponentCount() && !action; ++i)
            action = dynamic_cast<IRoadAction*>(tower->Owner().ComponentAt(i));
    if (!action)
        return false;
    switch (action->TowerAction(roadBehavior, hitPosition)) {
    case int(RoadActionResult::Complete):
        // The constructor needs no null check here: SelectedNode returned a node, which it can
        // only do through a constructor.
        _towerConstructor->SpawnActionMarker(true);
        return true;
    case int(RoadActionResult::Accepted):
        _towerConstructor->SpawnActionMarker(true);
        return false;
    case int(RoadActionResult::Rejected):
        _towerConstructor->SpawnActionMarker(false);
        return false;
    default:
        return false;
    }
}

void TowerContext::ExitTowerAction() {
    TowerNode* node = SelectedNode();
    if (!node)
        return;
    if (auto* action = dynamic_cast<IRoadAction*>(node->CurrentTowerEntity()))
        action->StopAction();
}

} // namespace Quillmoor

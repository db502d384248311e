/*
 * Turns a screen position into the scene object under it, and prices a tower's refund. PickObject
 * first rejects positions while the pointer is over the interface, then casts a ray from the level
 * camera against the pickable layers. CheckRaycastHit in the header builds on it.
 */
#include "infrastructure/helpers/Utils.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "infrastructure/data/TowerStaticData.h"

namespace Quillmoor {

Engine::LayerMask Utils::RaycastLayermask() {
    static const Engine::LayerMask mask = Engine::Layers::Mask({"Default", "UI", "Node", "Road", "Background Quad"});
    return mask;
}

bool Utils::IsOverUIElement() {
    auto* ui = Engine::UiSystem::Current();
    if (!ui)
        return false;
    const auto& events = ui->Events();
    if (events.IsPointerOverUi(Engine::EventSystem::MousePointer))
        return true;
    // Only the first touch is tested; a second finger resting on the interface does not block a
    // pick.
    if (Engine::Input::TouchCount() > 0)
        return events.IsPointerOverUi(Engine::Input::GetTouch(0).fingerId);
    return false;
}

Engine::SceneObject* Utils::PickObject(glm::vec3 screenPosition) {
    if (IsOverUIElement())
        return nullptr;
    glm::vec3 origin, direction;
    if (!ScreenRay(screenPosition, origin, direction))
        return nullptr;
    auto hit =
        Engine::Physics::Raycast({origin, direction}, PickDistance, RaycastLayermask(), Engine::QueryTriggers::Ignore);
    return hit ? hit->Object() : nullptr;
}

Engine::SceneObject* Utils::FindClosestObject(std::span<Engine::Collider* const> colliders,
                                              const Engine::Transform& transform) {
    // The explicit template argument selects the header's generic search; a plain call would pick
    // this overload again and recurse.
    Engine::Collider* best = FindClosestObject<Engine::Collider>(colliders, transform);
    return best ? &best->Owner() : nullptr;
}

float Utils::GetSellCost(std::span<const GradeStaticData> gradesStaticData, int gradeIndex, bool firstWaveStarted) {
    if (gradesStaticData.empty() || gradeIndex < 0 || size_t(gradeIndex) >= gradesStaticData.size())
        return 0;
    if (firstWaveStarted)
        return float(gradesStaticData[size_t(gradeIndex)].SellCost());
    int sum = gradesStaticData[size_t(gradeIndex)].GradeCost();
    // Grade 4 skips grade 3: its refund sums the costs of grades 4, 2, 1 and 0, while grade 3 sums
    // 3, 2, 1 and 0.
    for (int below = gradeIndex == 4 ? 2 : gradeIndex - 1; below >= 0; --below)
        sum += gradesStaticData[size_t(below)].GradeCost();
    return float(sum);
}

} // namespace Quillmoor

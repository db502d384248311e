#pragma once
// The help desk's doors: they swing open for three seconds whenever a moderator comes out.

#include "towers/components/TowerParts.h"

#include "engine/core/Coroutine.h"

namespace Engine {
class Animator;
}

namespace Quillmoor {

class ModeratorTowerAnimator : public TowerAnimComponent {
public:
    static constexpr float DoorsOpenTime = 3.0f; // seconds of game time

    static void Describe(Engine::Fields<ModeratorTowerAnimator>& fields);
    static int Open();

    /// Finds the animator and opens the doors once.
    void Init();
    void OpenDoors();
    void CloseDoors();
    void OpenThenCloseDoorsCoroutineStart();

private:
    Engine::Routine OpenAndCloseDoors();

    Engine::Animator* _thisAnim = nullptr; // on this object or below it
};

} // namespace Quillmoor

/*
 * Holds an animator's Open flag true for three seconds each time the door coroutine is started,
 * first from Init and then on request.
 */
#include "towers/moderator/ModeratorTowerAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"

namespace Quillmoor {

void ModeratorTowerAnimator::Describe(Engine::Fields<ModeratorTowerAnimator>& fields) {
    fields.Base<TowerAnimComponent>();
}

int ModeratorTowerAnimator::Open() {
    // The name is hashed on the first call and the result is kept for later ones.
    static const int hash = Engine::Animator::StringToHash("Open");
    return hash;
}

void ModeratorTowerAnimator::Init() {
    // Until this runs the pointer is null, and OpenDoors and CloseDoors pass without effect, as
    // they do for an animator without a controller.
    _thisAnim = Owner().GetComponentInChildren<Engine::Animator>();
    OpenThenCloseDoorsCoroutineStart();
}

void ModeratorTowerAnimator::OpenDoors() {
    if (_thisAnim && _thisAnim->HasController())
        _thisAnim->SetBool(Open(), true);
}

void ModeratorTowerAnimator::CloseDoors() {
    if (_thisAnim && _thisAnim->HasController())
        _thisAnim->SetBool(Open(), false);
}

void ModeratorTowerAnimator::OpenThenCloseDoorsCoroutineStart() {
    StartCoroutine(OpenAndCloseDoors());
}

Engine::Routine ModeratorTowerAnimator::OpenAndCloseDoors() {
    OpenDoors();
    co_await Engine::Seconds(DoorsOpenTime);
    CloseDoors();
}

} // namespace Quillmoor

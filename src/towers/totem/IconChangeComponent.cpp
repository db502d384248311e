/*
 * Shows one icon out of a row and animates the row's parent, not the icons themselves. Awake
 * gathers the icons, and ShowIcon is the single place that switches between them. Two animations
 * compete for the parent's rotation, the endless idle spin and the timed change, and starting a
 * change kills the spin. _idleWanted remembers whether the spin should come back, so calls to
 * start or stop it during a change take effect when the change ends.
 */
#include "towers/totem/IconChangeComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Quillmoor {

namespace {
// Two whole turns, so an uninterrupted change leaves the row facing the way it did at the start.
constexpr float ChangeTurns = 720; // degrees about the vertical axis during a change
constexpr float IdleTurn = 360;    // degrees a spin loop

// Walks depth first and adds each child before its own children. The resulting order defines the
// icon ids, so an object nested under the first icon would take id 1 and push the later icons
// back.
void CollectBelow(Engine::SceneObject& object, std::vector<Engine::Ref<Engine::SceneObject>>& out) {
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::SceneObject* child = object.Child(i);
        out.emplace_back(child);
        CollectBelow(*child, out);
    }
}
} // namespace

void IconChangeComponent::Describe(Engine::Fields<IconChangeComponent>& fields) {
    fields("_iconParent", &IconChangeComponent::_iconParent);
    fields("_changeAnimationTime", &IconChangeComponent::_changeAnimationTime);
    fields("_idleAnimationTime", &IconChangeComponent::_idleAnimationTime);
}

// The ids are positions in _icons, so the objects below the parent must stand in this order:
// damage, range, crit chance, attack speed. A stat without an icon of its own falls back to the
// damage icon.
int IconChangeComponent::GetIconIdByStatName(StatName statName) {
    switch (statName) {
    case StatName::Damage:
        return 0;
    case StatName::Range:
        return 1;
    case StatName::CritChance:
        return 2;
    case StatName::AttackSpeed:
        return 3;
    default:
        return 0;
    }
}

void IconChangeComponent::Awake() {
    _icons.clear();
    if (Engine::SceneObject* parent = _iconParent.Get())
        CollectBelow(*parent, _icons);
    for (const auto& icon : _icons)
        icon->SetActive(true);
}

void IconChangeComponent::OnDestroy() {
    _modelChangeSequence.Kill();
    _idleIconTween.Kill();
}

void IconChangeComponent::InitIcons(StatName statName) {
    ShowIcon(GetIconIdByStatName(statName));
}

void IconChangeComponent::Init(StatName statName) {
    InitIcons(statName);
    DoIdleIconAnimation();
}

// Hides the whole row first, so at most one icon is left on. An id outside the row leaves all of
// them hidden, yet it is still stored as the current id.
void IconChangeComponent::ShowIcon(int iconId) {
    for (const auto& icon : _icons)
        if (icon)
            icon->SetActive(false);
    _currentIconId = iconId;
    if (iconId >= 0 && size_t(iconId) < _icons.size())
        if (Engine::SceneObject* icon = _icons[size_t(iconId)].Get())
            icon->SetActive(true);
}

void IconChangeComponent::DoIdleIconAnimation() {
    _idleWanted = true;
    if (!Changing()) // a running change turns the row itself and hands the spin back when it ends
        StartSpin();
}

// During a change there is no spin to kill; clearing the flag is what keeps the change from
// starting one at its end. The change itself runs on.
void IconChangeComponent::StopIdleIconAnimation() {
    _idleWanted = false;
    _idleIconTween.Kill();
}

// Kills the old spin first, so repeated calls do not stack turns on the parent. A time of zero or
// less means no spin at all.
void IconChangeComponent::StartSpin() {
    _idleIconTween.Kill();
    if (!_iconParent || _idleAnimationTime <= 0)
        return;
    _idleIconTween =
        Engine::Tween::LocalRotate(_iconParent, {0, IdleTurn, 0}, _idleAnimationTime, Engine::RotateMode::Euler)
            .SetRelative()
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Restart); // a full turn ends where it began
}

void IconChangeComponent::ChangeIcon(StatName statName, std::function<void()> onAnimationDone) {
    DoModelSequence(GetIconIdByStatName(statName), std::move(onAnimationDone));
}

void IconChangeComponent::DoModelSequence(int newIconId, std::function<void()> onAnimationDone) {
    // A change cut short leaves the row at whatever size it had, and the new one shrinks it from
    // there.
    _modelChangeSequence.Kill();
    // With no row to animate, the swap and the callback happen at once, inside this call, so
    // callers cannot count on the callback coming later.
    if (!_iconParent) {
        ShowIcon(newIconId);
        if (onAnimationDone)
            onAnimationDone();
        return;
    }
    // One spin on the row at a time: the change's whirl replaces the idle turn until it is over.
    _idleIconTween.Kill();
    // With a change time of 2 s, the row shrinks to nothing from 0 to 1 s, the icon is swapped at
    // 1 s while its size is zero, and the row grows back from 1 to 2 s. The whirl runs across both
    // halves at 360 degrees a second.
    const float half = _changeAnimationTime / 2;
    Engine::Sequence sequence = Engine::Sequence::Create();
    sequence
        .Append(Engine::Tween::LocalRotate(_iconParent, {0, ChangeTurns, 0}, _changeAnimationTime,
                                           Engine::RotateMode::Euler)
                    .SetRelative()
                    .SetEase(Engine::Ease::Linear))
        .Insert(0, Engine::Tween::Scale(_iconParent, 0.0f, half).SetEase(Engine::Ease::Linear))
        .InsertCallback(half, [this, newIconId] { ShowIcon(newIconId); })
        .Insert(half, Engine::Tween::Scale(_iconParent, 1.0f, half).SetEase(Engine::Ease::Linear));
    sequence.SetEase(Engine::Ease::Linear)
        .BindTo(Engine::Ref<Engine::Object>(this))
        .OnComplete([this, onAnimationDone = std::move(onAnimationDone)] {
            // The flag is read now and not when the change began, so a start or stop asked for in
            // the meantime counts. The spin is restarted before the caller's callback runs.
            if (_idleWanted)
                StartSpin();
            if (onAnimationDone)
                onAnimationDone();
        });
    _modelChangeSequence = sequence;
}

// Lets a replacement totem take over the turn its predecessor had reached, so the row does not
// jump.
void IconChangeComponent::SetUpgradeData(glm::quat rotation) {
    if (Engine::SceneObject* parent = _iconParent.Get())
        parent->GetTransform().SetLocalRotation(rotation);
}

glm::quat IconChangeComponent::CurrentIconRotation() const {
    if (Engine::SceneObject* parent = _iconParent.Get())
        return parent->GetTransform().LocalRotation();
    // The identity rotation, w first: without a row there is no turn to hand on.
    return glm::quat(1, 0, 0, 0);
}

} // namespace Quillmoor

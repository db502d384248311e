#pragma once
// The row of stat icons above a totem: one shows the stat it raises, the row spins slowly, and a change of stat
// whirls it twice round while it shrinks away, swaps the icon at the smallest and grows back.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/Enums.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class IconChangeComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<IconChangeComponent>& fields);

    static int GetIconIdByStatName(StatName statName);

    void Construct(float changeBoostAnimationTime) { _changeAnimationTime = changeBoostAnimationTime; }
    /// Hides every icon and shows the stat's.
    void InitIcons(StatName statName);
    /// The stat's icon, then the idle spin.
    void Init(StatName statName);
    void DoIdleIconAnimation();
    void StopIdleIconAnimation();
    /// Whirls to the stat's icon; onAnimationDone runs when the whole change is over. A change begun while another
    /// runs cuts that one short, and only the last one calls back.
    void ChangeIcon(StatName statName, std::function<void()> onAnimationDone);
    void SetUpgradeData(glm::quat rotation);
    glm::quat CurrentIconRotation() const;

    int CurrentIconId() const { return _currentIconId; }
    float ChangeAnimationTime() const { return _changeAnimationTime; }
    bool Changing() const { return _modelChangeSequence.IsActive(); }
    bool Idling() const { return _idleIconTween.IsActive(); }
    Engine::SceneObject* IconParent() const { return _iconParent.Get(); }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Icons() const { return _icons; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DoModelSequence(int newIconId, std::function<void()> onAnimationDone);
    void ShowIcon(int iconId);
    void StartSpin();

    Engine::Ref<Engine::SceneObject> _iconParent;
    float _changeAnimationTime = 2; // seconds; the record's value replaces it
    float _idleAnimationTime = 3;   // seconds a turn
    std::vector<Engine::Ref<Engine::SceneObject>> _icons;
    Engine::Sequence _modelChangeSequence;
    Engine::Tween _idleIconTween;
    int _currentIconId = 0;
    bool _idleWanted = false; // the spin is on, though a change may hold it for its own turn
};

} // namespace Quillmoor

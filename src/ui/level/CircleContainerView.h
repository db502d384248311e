/*
 * Keeps one button group active at a time through a state machine keyed by state type. The view
 * owns the behaviours, the states borrow them by reference, and the machine owns the states. A
 * switch runs the old state's Exit before the new state's Enter, so two groups sharing a behaviour
 * do not undo each other. Init creates all of this, and most of the view's methods rely on it
 * having run.
 */
#pragma once
// The circle of buttons around a tapped node. It owns the behaviours of its button groups and the slot highlights,
// decides by the upgrade rule which group shows, and raises every confirmed action for the menu to dispatch.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"
#include "world/input/InputStates.h"

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine {
class Image;
}

namespace Quillmoor {

class Shop;
class TowerConstructor;
class TowerNode;
class DescriptionContainerView;
class LocalizationService;
class IStaticDataService;
class PlayerProgress;
class PlayerTowersProgress;
class BehaviorData;
class BuildBehavior;
class UpgradeBehavior;
class SellBehavior;
class ReplaceBehavior;
class TotemActionBehavior;

/// A state of the circle: which button group it shows. Nothing ticks them.
class CircleMenuState : public Input::IState {
public:
    // Final for practical purposes: the states act on Enter, Exit and events, so the tick required
    // by the interface has nothing to do.
    void Tick() override {}
};

class BuildState : public CircleMenuState {
public:
    explicit BuildState(BuildBehavior& behavior) : _behavior(behavior) {}
    void Enter() override;
    void Exit() override;

private:
    BuildBehavior& _behavior;
};

class UpgradeState : public CircleMenuState {
public:
    UpgradeState(UpgradeBehavior& behavior, TowerConstructor& constructor, PlayerTowersProgress& progress)
        : _behavior(behavior), _constructor(constructor), _progress(progress) {}
    void Enter() override;
    void Exit() override;
    /// Both alternatives of the fourth grade are open to a grade-2 tower.
    bool CanPickGrade() const;

private:
    void UpgradeButtonPressed(int index);

    UpgradeBehavior& _behavior;
    TowerConstructor& _constructor;
    PlayerTowersProgress& _progress;
};

// Entered when CanUpgrade refuses. It works on the same UpgradeBehavior as UpgradeState, and both
// reset its buttons on leaving.
class NonUpgradableState : public CircleMenuState {
public:
    explicit NonUpgradableState(UpgradeBehavior& behavior) : _behavior(behavior) {}
    void Enter() override;
    void Exit() override;

private:
    UpgradeBehavior& _behavior;
};

class TotemActionState : public CircleMenuState {
public:
    explicit TotemActionState(TotemActionBehavior& behavior) : _behavior(behavior) {}
    void Enter() override;
    void Exit() override;

private:
    TotemActionBehavior& _behavior;
};

class CircleMenuStateMachine {
public:
    CircleMenuStateMachine(BuildBehavior& buildBehavior, UpgradeBehavior& upgradeBehavior,
                           TotemActionBehavior& totemActionBehavior, TowerConstructor& constructor,
                           PlayerTowersProgress& progress);

    // Entering the state that is already active is not skipped: its Exit runs and then its Enter,
    // which rebuilds the group. ActiveState already points to the new state while Enter runs.
    template <class TState>
    void Enter() {
        ChangeState<TState>();
        ActiveState->Enter();
    }
    // The cast holds because the constructor stores under each typeid an object of exactly that
    // type. An unregistered type makes at() throw std::out_of_range.
    template <class TState>
    TState& GetState() {
        return static_cast<TState&>(*_states.at(typeid(TState)));
    }

    // Points into _states without owning; null until the first Enter, which therefore has no Exit
    // to run.
    CircleMenuState* ActiveState = nullptr;

private:
    template <class TState>
    void ChangeState() {
        if (ActiveState)
            ActiveState->Exit();
        ActiveState = &GetState<TState>();
    }

    std::map<std::type_index, std::unique_ptr<CircleMenuState>> _states;
};

class CircleContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<CircleContainerView>& fields);

    CircleContainerView();
    ~CircleContainerView() override;

    // Must come before the Enable methods, CheckReplaceButtonAvailable and GetReplaceBehavior,
    // which dereference what it creates. The shop, constructor, static data and progress are kept
    // as plain pointers and must outlive their use here.
    void Init(Shop& shop, TowerConstructor& towerConstructor, DescriptionContainerView& descriptionContainer,
              LocalizationService& localizationService, IStaticDataService& staticDataService,
              PlayerProgress& progressServiceProgress);
    void EnableBuildMenu();
    void EnableUpgradeMenu(TowerNode& selectedNode);
    void EnableTotemBoostMenu();
    // Also answers false for a null node or before Init.
    bool CanUpgrade(const TowerNode* selectedTowerNode) const;
    void CheckTowerActionButtonAvailable(const TowerNode& towerNode);
    void UpdateButtonStatus();
    void ResetButtons();
    void ResetPaddings();
    void NotifyConfirmButtonClicked(NodeAction mode) { OnConfirmClicked(mode); }
    void CheckReplaceButtonAvailable(int towerGradeIndex);
    void CleanUpTotemBehavior();

    ReplaceBehavior& GetReplaceBehavior() { return *_replaceBehavior; }
    // Null until Init has run, as is Data().
    CircleMenuStateMachine* StateMachine() { return _stateMachine.get(); }
    const BehaviorData* Data() const { return _behaviorData.get(); }

    // Carries the confirmed action from any of the four confirming behaviours or from the tower
    // action button.
    Engine::Event<NodeAction> OnConfirmClicked;

protected:
    void OnDestroy() override;

private:
    void Cleanup();

    std::vector<Engine::Ref<Engine::Image>> _paddings;
    glm::vec4 _paddingPressedColor{0.03f, 0.98f, 1.0f, 1.0f};
    // Overwritten in Init with the first padding's own colour, then used by ResetPaddings.
    glm::vec4 _paddingDefaultColor{1};
    Shop* _shop = nullptr;
    std::unique_ptr<BehaviorData> _behaviorData;
    std::unique_ptr<BuildBehavior> _buildBehavior;
    std::unique_ptr<UpgradeBehavior> _upgradeBehavior;
    std::unique_ptr<SellBehavior> _sellBehavior;
    std::unique_ptr<ReplaceBehavior> _replaceBehavior;
    std::unique_ptr<CircleMenuStateMachine> _stateMachine;
    IStaticDataService* _staticDataService = nullptr;
    PlayerTowersProgress* _progress = nullptr;
    TowerConstructor* _towerConstructor = nullptr;
    std::unique_ptr<TotemActionBehavior> _totemBehavior;
};

} // namespace Quillmoor

#pragma once
// The six states of the level input. Each names the input operations it runs every frame, in their order:
// the main state pans and opens nodes, the node menu's state only follows and closes, the tower action places a
// road action, the replace state picks where a tower moves, the portal state picks a road tile.

namespace Quillmoor {

class BaseInput;
class TowerConstructor;

namespace Input {

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Tick() = 0;
    virtual void Exit() = 0;
};

class State : public IState {
public:
    explicit State(BaseInput& abstractInput) : _abstractInput(abstractInput) {}
    void Enter() override {}
    void Exit() override {}
    void Tick() override {}

protected:
    BaseInput& _abstractInput;
};

/// Paused: nothing at all.
class NoInputState : public State {
public:
    explicit NoInputState(BaseInput& input) : State(input) {}
};

class MainState : public State {
public:
    explicit MainState(BaseInput& input) : State(input) {}
    void Tick() override;
};

class NodeActionsState : public State {
public:
    NodeActionsState(BaseInput& input, TowerConstructor& constructor) : State(input), _constructor(constructor) {}
    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    TowerConstructor& _constructor;
};

class TowerActionState : public State {
public:
    TowerActionState(BaseInput& input, TowerConstructor& constructor) : State(input), _constructor(constructor) {}
    void Tick() override;
    void Exit() override;

private:
    TowerConstructor& _constructor;
};

class TowerReplaceState : public State {
public:
    TowerReplaceState(BaseInput& input, TowerConstructor& constructor) : State(input), _constructor(constructor) {}
    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    TowerConstructor& _constructor;
};

class PortalAbilityState : public State {
public:
    explicit PortalAbilityState(BaseInput& input) : State(input) {}
    void Tick() override;
};

} // namespace Input
} // namespace Quillmoor

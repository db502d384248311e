#pragma once
// Plays an object's animation state machine: parameters that game code sets, states that play clips of the
// object's children, transitions on conditions and exit times, and events that call an action of a component on
// the same object. Events fire exactly once at any frame time, drawn or not, even when one long frame crosses
// several of them or several loops of a clip.

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneObject;

class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields) {
        fields("_controllerKey", &Animator::_controllerKey);
        fields("_speed", &Animator::_speed);
        fields("_realTime", &Animator::_realTime);
    }
    ~Animator() override;

    /// The id by which a parameter can be set without its name.
    static int StringToHash(std::string_view name);

    /// Starts over in the controller's default state with every parameter at its default.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }
    bool HasController() const { return _controller != nullptr; }
    const std::vector<AnimatorParameter>& Parameters() const;
    const std::vector<AnimationClip>& Clips() const;

    void SetBool(std::string_view name, bool value) { Set(Find(name), AnimatorParameterType::Bool, value); }
    void SetBool(int id, bool value) { Set(Find(id), AnimatorParameterType::Bool, value); }
    void SetInteger(std::string_view name, int value) { Set(Find(name), AnimatorParameterType::Int, float(value)); }
    void SetInteger(int id, int value) { Set(Find(id), AnimatorParameterType::Int, float(value)); }
    void SetFloat(std::string_view name, float value) { Set(Find(name), AnimatorParameterType::Float, value); }
    void SetFloat(int id, float value) { Set(Find(id), AnimatorParameterType::Float, value); }
    /// Stays set until a transition that asks for it is taken.
    void SetTrigger(std::string_view name) { Set(Find(name), AnimatorParameterType::Trigger, 1); }
    void SetTrigger(int id) { Set(Find(id), AnimatorParameterType::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(Find(name), AnimatorParameterType::Trigger, 0); }
    bool GetBool(std::string_view name) const { return Get(Find(name)) != 0; }
    int GetInteger(std::string_view name) const { return int(Get(Find(name))); }
    float GetFloat(std::string_view name) const { return Get(Find(name)); }

    /// Multiplies the pace of every state.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Runs on real time rather than game time (a gate that opens while the game is paused).
    bool RealTime() const { return _realTime; }
    void SetRealTime(bool realTime) { _realTime = realTime; }

    /// Empty without a controller.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    /// Time in the current state in lengths of its clip: 0.5 halfway through, 2.25 a quarter into the third loop.
    float NormalizedTime() const;

    /// Advances by dt seconds (before the animator's speed); the animators' system calls it every frame.
    void Step(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int Find(std::string_view name) const;
    int Find(int id) const;
    void Set(int index, AnimatorParameterType type, float value);
    float Get(int index) const;

    const AnimationClip* Clip() const;
    float ClipLength() const;
    float StateSpeed() const;
    bool Holds(const AnimatorTransition& t) const;
    const AnimatorTransition* ReadyTransition() const;
    void Take(const AnimatorTransition& t);
    /// Fires the events of the current clip between clip times from and to; false when an event changed the
    /// animator so that this step must stop.
    bool FireEvents(float from, float to);
    void Call(const AnimationEvent& event, const AnimationClip& clip);
    void ApplyPose();
    SceneObject* Target(const std::string& path);

    std::string _controllerKey; // under data/, "animators/gate.json"
    float _speed = 1;
    bool _realTime = false;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _values; // by parameter; bools and triggers as 0 or 1
    int _state = -1;
    float _time = 0;          // seconds of clip time in the current state, loops unwrapped
    bool _fresh = false;      // an event at the state's very start is still due
    uint64_t _generation = 0; // bumped by SetController, so that a step notices
    std::unordered_map<std::string, Ref<SceneObject>> _targets;
    std::set<std::string> _reported; // events without a receiver, logged once each
    bool _listed = false;
};

} // namespace Engine

/*
 * Runs animation state machines once a frame and writes the resulting pose into the transforms of
 * the object's parts. Enabled animators sit in a shared list that a frame system walks, handing
 * over game or real time. One step takes the transitions that are ready, plays the state up to the
 * next exit time or the end of the frame, fires the clip events on the way and writes the pose
 * last. Events run game code that may swap the controller or destroy the animator, so the step
 * checks after them whether it may go on.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/FrameSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr int MaxTransitionsPerStep = 16; // a ring of states that need no time cannot hang a frame

std::vector<Ref<Animator>>& Animators() {
    static std::vector<Ref<Animator>> animators;
    return animators;
}

void StepAll() {
    // A copy: events may create or remove animators.
    std::vector<Ref<Animator>> animators = Animators();
    for (auto& ref : animators)
        if (Animator* animator = ref.Get(); animator && animator->IsActiveAndEnabled())
            animator->Step(animator->RealTime() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    std::erase_if(Animators(), [](const Ref<Animator>& a) { return a.IsNone(); });
}

FrameSystem& System() {
    static FrameSystem system(FramePhase::AfterUpdate, 30, "animators", StepAll, [] { Animators().clear(); });
    return system;
}

const std::vector<AnimatorParameter> NoParameters;
const std::vector<AnimationClip> NoClips;
} // namespace

// Each byte is mixed in by xor and then multiply, wrapping at 32 bits; the cast can make the id
// negative, which is still a valid id. Parse stores the same hash with each parameter, so the ids
// that callers keep match only while both use this function.
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u; // FNV-1a
    for (char c : name) {
        hash ^= uint8_t(c);
        hash *= 16777619u;
    }
    return int(hash);
}

Animator::~Animator() {
    if (_listed)
        std::erase_if(Animators(), [this](const Ref<Animator>& a) { return a.Get() == this; });
}

void Animator::Awake() {
    if (_controller || _controllerKey.empty())
        return;
    try {
        SetController(AnimatorController::Load(_controllerKey));
    } catch (const std::exception& e) {
        Log::Error("{}: its animator cannot be loaded: {}", DebugName(), e.what());
    }
}

void Animator::OnEnable() {
    if (!_listed) {
        Animators().push_back(Ref<Animator>(this));
        _listed = true;
    }
    System().Ensure();
}

// State, clip time and parameter values stay as they are, so enabling again resumes where the
// animation stopped.
void Animator::OnDisable() {
    _listed = false;
    std::erase_if(Animators(), [this](const Ref<Animator>& a) { return a.Get() == this; });
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // When an event sets the controller, a step is still running beneath this call; it compares
    // this number and stops before it uses the old state.
    ++_generation;
    _values.clear();
    _targets.clear();
    _state = -1;
    _time = 0;
    if (!_controller)
        return;
    for (const auto& p : _controller->parameters)
        _values.push_back(p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue);
    _state = _controller->defaultState;
    _fresh = true;
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    return _controller ? _controller->parameters : NoParameters;
}

const std::vector<AnimationClip>& Animator::Clips() const {
    return _controller ? _controller->clips : NoClips;
}

int Animator::Find(std::string_view name) const {
    int index = _controller ? _controller->FindParameter(name) : -1;
    if (index < 0)
        Log::Warning("{}: the animator has no parameter {}", DebugName(), name);
    return index;
}

int Animator::Find(int id) const {
    int index = _controller ? _controller->FindParameter(id) : -1;
    if (index < 0)
        Log::Warning("{}: the animator has no parameter with id {}", DebugName(), id);
    return index;
}

// A negative index comes from Find, which has already logged it, and is passed over. SetBool on a
// trigger logs a warning and changes nothing.
void Animator::Set(int index, AnimatorParameterType type, float value) {
    if (index < 0)
        return;
    const AnimatorParameter& p = _controller->parameters[size_t(index)];
    if (p.type != type) {
        Log::Warning("{}: the animator parameter {} is of another type", DebugName(), p.name);
        return;
    }
    _values[size_t(index)] = value;
}

float Animator::Get(int index) const {
    return index < 0 ? 0.0f : _values[size_t(index)];
}

std::string_view Animator::CurrentStateName() const {
    if (!_controller || _state < 0)
        return {};
    return _controller->states[size_t(_state)].name;
}

const AnimationClip* Animator::Clip() const {
    if (!_controller || _state < 0)
        return nullptr;
    int clip = _controller->states[size_t(_state)].clip;
    return clip < 0 ? nullptr : &_controller->clips[size_t(clip)];
}

float Animator::ClipLength() const {
    const AnimationClip* clip = Clip();
    return clip && clip->length > 0 ? clip->length : 1.0f; // a state without a clip counts in seconds
}

float Animator::NormalizedTime() const {
    return _controller ? _time / ClipLength() : 0.0f;
}

float Animator::StateSpeed() const {
    const AnimatorState& s = _controller->states[size_t(_state)];
    float speed = s.speed;
    if (s.speedParameter >= 0)
        speed *= _values[size_t(s.speedParameter)];
    return speed;
}

// Exit times count in clip lengths against unwrapped time: 0.75 of a 2 second clip is reached at
// 1.5 seconds and stays reached in later loops. All conditions must hold, and a transition with
// only an exit time needs none.
bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.from < 0 && t.to == _state)
        return false; // any state leads elsewhere
    if (t.exitTime && _time < *t.exitTime * ClipLength())
        return false;
    using Mode = AnimatorCondition::Mode;
    for (const AnimatorCondition& c : t.conditions) {
        float v = _values[size_t(c.parameter)];
        bool ok = false;
        switch (c.mode) {
        case Mode::If:
            ok = v != 0;
            break;
        case Mode::IfNot:
            ok = v == 0;
            break;
        case Mode::Greater:
            ok = v > c.threshold;
            break;
        case Mode::Less:
            ok = v < c.threshold;
            break;
        case Mode::Equals:
            ok = v == c.threshold;
            break;
        case Mode::NotEquals:
            ok = v != c.threshold;
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

const AnimatorTransition* Animator::ReadyTransition() const {
    // Transitions from any state come first, then the current state's own, each in the order written.
    for (const auto& t : _controller->transitions)
        if (t.from < 0 && Holds(t))
            return &t;
    for (const auto& t : _controller->transitions)
        if (t.from == _state && Holds(t))
            return &t;
    return nullptr;
}

// Clears just the triggers this transition asked for; others wait for theirs. Clip time restarts
// at 0, since Step carries the rest of the frame over in its own count of seconds.
void Animator::Take(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (_controller->parameters[size_t(c.parameter)].type == AnimatorParameterType::Trigger)
            _values[size_t(c.parameter)] = 0; // used up
    _state = t.to;
    _time = 0;
    _fresh = true;
}

// A step with dt 0 still takes ready transitions and writes the pose, but it plays no time and so
// fires no events.
void Animator::Step(float dt) {
    if (!_controller || _state < 0)
        return;
    Ref<Animator> self(this);
    const uint64_t generation = _generation;
    // A negative speed stands still rather than playing backwards.
    float remaining = std::max(0.0f, dt * _speed);
    for (int taken = 0; taken <= MaxTransitionsPerStep;) {
        if (const AnimatorTransition* t = ReadyTransition()) {
            Take(*t);
            ++taken;
            continue;
        }
        const float speed = StateSpeed();
        if (remaining <= 0 || speed <= 0)
            break;
        // Run up to the next exit time that would be taken, so that the rest of the frame plays in the next state.
        float target = _time + remaining * speed;
        float stop = target;
        for (const auto& t : _controller->transitions) {
            if (!t.exitTime || (t.from != _state && t.from >= 0))
                continue;
            float at = *t.exitTime * ClipLength();
            if (at > _time && at < stop) {
                // Holds reads _time, so it is moved to the candidate exit time for the question
                // and put back afterwards.
                float saved = _time;
                _time = at;
                bool holds = Holds(t);
                _time = saved;
                if (holds)
                    stop = at;
            }
        }
        const float from = _time;
        _time = stop;
        // Clip seconds are turned back into frame seconds by the speed. At speed 2 from 0.8 with
        // 0.3 left, the target is 1.4; an exit at 1.0 uses 0.2 / 2 = 0.1 and leaves 0.2 for the
        // next state.
        remaining = stop >= target ? 0.0f : remaining - (stop - from) / speed;
        if (!FireEvents(from, stop) || !self || self->_generation != generation)
            return;
    }
    // Written once, for the state and time in which the step ends; states passed through on the
    // way fire their events but move nothing.
    ApplyPose();
}

// Takes the events after from, up to and including to, so that consecutive stretches neither
// repeat nor miss one on their border.
bool Animator::FireEvents(float from, float to) {
    const AnimationClip* clip = Clip();
    const bool includeStart = _fresh;
    // Cleared before the calls, because an event that sets a new controller raises it again for
    // the new state.
    _fresh = false;
    if (!clip || clip->events.empty())
        return true;
    struct Due {
        float at;
        size_t index;
    };
    std::vector<Due> due;
    const float length = clip->length;
    if (clip->loop && length > 0) {
        // k is the loop number. From 2.5 to 4.2 with length 1 it runs 2, 3, 4, and an event at 0.5
        // falls due once, at 3.5: 2.5 belonged to the stretch before and 4.5 is still to come.
        for (float k = std::floor(from / length); k * length <= to; ++k)
            for (size_t i = 0; i < clip->events.size(); ++i) {
                float at = clip->events[i].time + k * length;
                if ((at > from || (includeStart && at == from)) && at <= to)
                    due.push_back({at, i});
            }
    } else {
        for (size_t i = 0; i < clip->events.size(); ++i) {
            float at = clip->events[i].time;
            if ((at > from || (includeStart && at == from)) && at <= to)
                due.push_back({at, i});
        }
    }
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.index < b.index; });
    Ref<Animator> self(this);
    const uint64_t generation = _generation;
    const int state = _state;
    for (const Due& d : due) {
        Call(clip->events[d.index], *clip);
        // An event may have destroyed or disabled the animator, set a controller or stepped it
        // into another state. The remaining events belong to what was playing before, so they are
        // dropped.
        if (!self || _generation != generation || _state != state || !IsActiveAndEnabled())
            return false;
    }
    return true;
}

// Each enabled component that has the action gets the call, not just the first. The count is read
// afresh on every round, because an action may add or remove components.
void Animator::Call(const AnimationEvent& event, const AnimationClip& clip) {
    SceneObject& owner = Owner();
    bool received = false;
    for (size_t i = 0; i < owner.ComponentCount(); ++i) {
        Component* c = owner.ComponentAt(i);
        if (!c->IsActiveAndEnabled())
            continue;
        const TypeDescription* type = ComponentRegistry::Instance().FindFor(*c);
        const ActionDescription* action = type ? type->FindAction(event.action) : nullptr;
        if (!action)
            continue;
        received = true;
        Ref<Component> alive(c);
        try {
            action->invoke(*c, event.argument);
        } catch (const OperationCanceled&) {
        } catch (const std::exception& e) {
            Log::Error("{}: the animation event {} failed: {}", alive ? c->DebugName() : owner.Path(), event.action,
                       e.what());
        }
        if (i >= owner.ComponentCount())
            break;
    }
    if (!received && _reported.insert(event.action).second)
        Log::Error("{}: no component here has the action {} that the clip {} calls", owner.Path(), event.action,
                   clip.name);
}

// Found parts are kept by path. A part that was destroyed or not there yet is searched for again
// on each use, so one added later is picked up. An empty path is the animator's own object.
SceneObject* Animator::Target(const std::string& path) {
    auto it = _targets.find(path);
    if (it != _targets.end())
        if (SceneObject* o = it->second.Get())
            return o;
    SceneObject* found = path.empty() ? &Owner() : Owner().Find(path);
    _targets[path] = Ref<SceneObject>(found);
    return found;
}

void Animator::ApplyPose() {
    const AnimationClip* clip = Clip();
    if (!clip || clip->curves.empty())
        return;
    // At 2.5 seconds a looping 1 second clip samples 0.5, and one that does not loop holds its
    // pose at 1.
    float t = _time;
    if (clip->loop && clip->length > 0)
        t = std::fmod(t, clip->length);
    else
        t = std::min(t, clip->length);
    for (const AnimationCurve& curve : clip->curves) {
        SceneObject* target = Target(curve.path);
        if (!target)
            continue; // a part that this copy of the object lacks
        glm::vec3 v = curve.Sample(t);
        Transform& transform = target->GetTransform();
        switch (curve.property) {
        case AnimationCurve::Property::Position:
            transform.SetLocalPosition(v);
            break;
        case AnimationCurve::Property::Rotation:
            transform.SetLocalEulerAngles(v);
            break;
        case AnimationCurve::Property::Scale:
            transform.SetLocalScale(v);
            break;
        }
    }
}

} // namespace Engine

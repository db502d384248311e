#pragma once
// Tweens: a value that runs from where it stands to a given end over some seconds, on game time unless asked for
// real time, and sequences that lay tweens and callbacks out on one timeline. A tween holds its target by Ref and
// ends silently when the target is gone; it reads its start value when it begins, not when it is built.
//
//     Tween::LocalMoveY(_mesh, -0.1f, 0.15f).SetEase(Ease::Linear).OnComplete([this] { Settle(); });
//     Tween::To<float>(camera, [c] { return c->FieldOfView(); }, [c](float v) { c->SetFieldOfView(v); }, 60, 2);

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

class SceneObject;

enum class LoopType {
    Restart,     // every loop runs from the start to the end again
    Yoyo,        // every second loop runs back from the end to the start
    Incremental, // every loop goes on from where the last one ended, by the same change
};

enum class RotateMode {
    Shortest, // the shortest turn to the end rotation
    Euler,    // each Euler angle runs to its end value, so that a turn of 360 or 720 degrees is a full turn or two
};

namespace TweenDetail {

/// What every tween and sequence shares: its settings, its clock and its callbacks. Owned by the tween runner
/// while it stands alone, by its sequence once it is added to one.
class Core : public std::enable_shared_from_this<Core> {
public:
    virtual ~Core();

    // settings
    float duration = 0; // seconds of one loop
    float delay = 0;    // seconds before the first loop
    int loops = 1;      // plays in all; -1 endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    float timeScale = 1;
    bool autoKill = true;
    bool relative = false;
    std::function<void()> onComplete, onUpdate, onKill;

    // state
    bool begun = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;
    bool lost = false;   // its target went away or its setter failed: it writes nothing any more
    double position = 0; // seconds since the start, delay included
    uint64_t createdFrame = 0;
    Core* parent = nullptr; // the sequence that owns it

    void SetTarget(const Object* target);
    bool TargetGone() const;
    std::string Describe() const;

    double FullDuration() const;
    /// Shows the tween at p seconds from its start (delay included), beginning it first if it has to.
    virtual void Render(double p);
    /// Back to the start values (a restarting loop of a sequence, or Restart).
    virtual void Rewind();

    /// A stand-alone tween's frame.
    void Advance(double dt);
    void Complete();
    void Kill(bool complete);
    void Restart();
    void DropCallbacks();

    /// Runs a callback; an error is logged and the frame goes on.
    void Call(const std::function<void()>& callback, const char* what);

protected:
    /// Reads the start values.
    virtual void Begin() {}
    /// Writes the value at eased progress e of loop number `increments` (counted only by incremental loops).
    virtual void Apply(float, int) {}
    /// Runs Begin or Apply; a gone target or a failure marks the tween lost.
    template <class F>
    void Guarded(F&& f);

private:
    bool _hasTarget = false;
    uint32_t _targetSlot = 0, _targetGeneration = 0;
};

/// A tween of any value that can be added and scaled: float, glm vectors, colours.
template <class T>
class ValueCore : public Core {
public:
    ValueCore(std::function<T()> get, std::function<void(T)> set, T end)
        : _get(std::move(get)), _set(std::move(set)), _end(end) {}

protected:
    void Begin() override {
        _from = _get();
        _to = relative ? _from + _end : _end;
    }
    void Apply(float e, int increments) override {
        T change = _to - _from;
        _set(_from + change * (e + float(increments)));
    }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _end, _from{}, _to{};
};

void Launch(const std::shared_ptr<Core>& core);

} // namespace TweenDetail

/// A handle to a tween or a sequence. It does not keep the tween alive: once the tween is killed, every call on
/// the handle does nothing and IsActive is false. Controls on a tween inside a sequence do nothing either; the
/// sequence runs it.
class Tween {
public:
    Tween() = default;

    /// From getter() to end over duration seconds, writing through setter. Ends silently when target is gone
    /// (pass nullptr for a value that belongs to nothing).
    template <class T>
    static Tween To(Ref<Object> target, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        auto core = std::make_shared<TweenDetail::ValueCore<T>>(std::move(getter), std::move(setter), end);
        return Launch(std::move(core), target.Get(), duration);
    }

    static Tween Move(Ref<SceneObject> object, glm::vec3 end, float duration);
    static Tween MoveY(Ref<SceneObject> object, float end, float duration);
    static Tween LocalMove(Ref<SceneObject> object, glm::vec3 end, float duration);
    static Tween LocalMoveY(Ref<SceneObject> object, float end, float duration);
    /// To end in `jumps` hops of `height` above the straight way.
    static Tween Jump(Ref<SceneObject> object, glm::vec3 end, float height, int jumps, float duration);
    static Tween Scale(Ref<SceneObject> object, glm::vec3 end, float duration);
    static Tween Scale(Ref<SceneObject> object, float end, float duration);
    static Tween ScaleZ(Ref<SceneObject> object, float end, float duration);
    /// World Euler angles in degrees.
    static Tween Rotate(Ref<SceneObject> object, glm::vec3 endEuler, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Ref<SceneObject> object, glm::vec3 endEuler, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Ref<SceneObject> object, glm::quat end, float duration);
    /// Turns the object's forward toward point (where it is when the tween begins).
    static Tween LookAt(Ref<SceneObject> object, glm::vec3 point, float duration);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// loops plays in all (-1 endless).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs on real time: on while the game is paused, at its own pace at double speed.
    Tween& SetRealTime(bool realTime = true);
    Tween& SetTimeScale(float scale);
    /// Off: a finished tween stays, to be restarted, until it is killed.
    Tween& SetAutoKill(bool autoKill);
    /// The end is a change from the start value rather than a value.
    Tween& SetRelative(bool relative = true);
    /// Also ends silently when this object is gone (a sequence that belongs to an object).
    Tween& BindTo(Ref<Object> owner);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Play();
    void Pause();
    /// From the beginning, with the start values it read when it first began.
    void Restart();
    /// Jumps to the end and completes.
    void Complete();
    /// Stops where it stands (or at its end, with complete).
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds of one loop.
    float Duration() const;
    explicit operator bool() const { return IsActive(); }

protected:
    friend class Sequence;
    explicit Tween(std::shared_ptr<TweenDetail::Core> core) : _core(core) {}
    static Tween Launch(std::shared_ptr<TweenDetail::Core> core, const Object* target, float duration);
    std::shared_ptr<TweenDetail::Core> Lock() const { return _core.lock(); }
    /// The core, when this handle may control it (alive and not inside a sequence).
    std::shared_ptr<TweenDetail::Core> Controllable() const;

    std::weak_ptr<TweenDetail::Core> _core;
};

/// Tweens and callbacks on one timeline, eased linearly unless told otherwise. Its tweens begin (and read their
/// start values) when the timeline reaches them.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// At the same time as the last appended tween.
    Sequence& Join(const Tween& tween);
    /// At `at` seconds from the start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<TweenDetail::Core> core) : Tween(std::move(core)) {}
    void Add(float at, const Tween& tween);
};

/// Every running tween; for tests and measurements.
size_t RunningTweenCount();

} // namespace Engine

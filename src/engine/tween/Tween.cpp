/*
 * Steps tweens and sequences through time. A single Runner owns the launched cores, while Tween
 * handles only lock them, so a handle may outlive its tween. Each frame the Runner calls Advance,
 * which moves the position and calls Render; Render turns that position into a loop number and an
 * eased value for Apply. A sequence is itself a core whose Render places its children on its own
 * timeline, and a child that has a parent is no longer stepped by the Runner. Killing only marks a
 * core; the Runner's next sweep releases it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/FrameSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace TweenDetail {
namespace {

/// Runs the stand-alone tweens once a frame, after Update and the routines.
class Runner {
public:
    static Runner& Instance() {
        static Runner runner;
        return runner;
    }

    // Ensure is called on every add because the world may have changed since the last one; it does
    // nothing when the system is already installed in the current world.
    void Add(std::shared_ptr<Core> core) {
        core->createdFrame = Time::FrameCount();
        _tweens.push_back(std::move(core));
        _system.Ensure();
    }

    // Killed and adopted cores stay in the list until the next sweep, so they are filtered out
    // here. Paused tweens and finished ones that are kept still count.
    size_t Count() const {
        return size_t(
            std::count_if(_tweens.begin(), _tweens.end(), [](const auto& c) { return !c->killed && !c->parent; }));
    }

private:
    Runner() : _system(FramePhase::AfterUpdate, 10, "tweens", [this] { Update(); }, [this] { Clear(); }) {}

    void Update() {
        // Tweens made during this walk wait for the next frame.
        const size_t count = _tweens.size();
        // Callbacks can add tweens and make the vector reallocate, so the walk uses an index and
        // never an iterator.
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Core> core = _tweens[i]; // kept alive through its own callbacks
            if (core->killed || core->parent)
                continue;
            // Checked before the pause test, so that a paused tween of a destroyed object is
            // dropped as well instead of staying in the list.
            if (core->TargetGone() || core->lost) {
                core->killed = true; // silently: nothing is left to tell
                core->DropCallbacks();
                continue;
            }
            if (core->paused || core->complete)
                continue;
            // A tween made earlier in this frame starts now; the frame's time passed before it existed.
            double dt = core->createdFrame == Time::FrameCount()
                            ? 0.0
                            : (core->realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
            // A step of 0 still renders, so a tween without a delay that was made before this walk
            // reads its start value in the same frame.
            core->Advance(dt * core->timeScale);
        }
        // Removal waits until the walk is over, so the indices above stay valid. Children of a
        // sequence leave the list here and live on through their sequence's entry.
        std::erase_if(_tweens, [](const auto& c) { return c->killed || c->parent; });
    }

    void Clear() {
        // The list is emptied before the callbacks are dropped, because freeing what they captured
        // can run other code that reaches the Runner. OnKill does not run for these tweens.
        auto tweens = std::move(_tweens);
        _tweens.clear();
        for (auto& core : tweens) {
            core->killed = true;
            core->DropCallbacks();
        }
    }

    std::vector<std::shared_ptr<Core>> _tweens;
    FrameSystem _system;
};

/// A callback on a sequence's timeline.
struct Entry {
    // Seconds from the start of the sequence, not counting the sequence's own delay.
    double at = 0;
    std::shared_ptr<Core> tween; // or none for a callback
    std::function<void()> callback;
    bool done = false; // in the current pass: the callback ran, or the tween completed
};

} // namespace

class SequenceCore : public Core {
public:
    SequenceCore() { ease = Ease::Linear; }
    ~SequenceCore() override = default;

    std::vector<Entry> entries;
    // Where the latest appended tween begins; Join places its tween there.
    double lastStart = 0;
    double stoppedAt = -1; // where a callback paused the sequence in this pass, from its start; else -1

    void Render(double p) override {
        if (p < delay && !begun)
            return;
        begun = true;
        const double t = std::max(0.0, p - delay);
        int loop = 0;
        double u = 1;
        if (duration > 0) {
            loop = int(std::floor(t / duration));
            u = t / duration - loop;
            // The exact end belongs to the last loop: with duration 2 and 3 loops, t = 6 gives
            // loop 3 and u = 0, which becomes loop 2 and u = 1. Otherwise the sequence would
            // finish on the start of a loop that does not exist.
            if (loops >= 0 && loop >= loops) {
                loop = loops - 1;
                u = 1;
            }
        }
        // Finish each loop that this step leaves before starting the next one.
        while (_loop < loop) {
            // A long step can leave several loops behind. Each is played to its own end, which is
            // time 0 for a backward yoyo loop, so its entries are not skipped; the children are
            // then rewound, except in a yoyo, where the next loop plays back from here.
            Goto(LoopBackward(_loop) ? 0 : duration, !LoopBackward(_loop));
            if (killed)
                return;
            ++_loop;
            if (loopType != LoopType::Yoyo)
                Rewind(false);
        }
        const bool backward = LoopBackward(loop);
        // Remembered so that only a pause made during this render holds the sequence. Completing a
        // sequence that was already paused must still run through to its end.
        _pausedBefore = paused;
        _stopped = -1;
        Goto(Evaluate(ease, float(backward ? 1 - u : u)) * duration, !backward);
        // Converted to a position that counts the delay and the earlier loops: with delay 1,
        // duration 4, loop 1 and a stop at 2.5, this is 7.5.
        if (_stopped >= 0)
            stoppedAt = double(delay) + double(loop) * duration + _stopped;
    }

    void Rewind() override { Rewind(true); }

private:
    bool LoopBackward(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    void Rewind(bool all) {
        // Last to first, so that when several children change the same value, the earliest one
        // writes last and leaves the value as it was before the sequence.
        for (size_t i = entries.size(); i-- > 0;) {
            Entry& e = entries[i];
            e.done = false;
            if (e.tween)
                e.tween->Rewind();
        }
        if (all)
            _loop = 0;
    }

    void Goto(double at, bool forward) {
        const size_t n = entries.size();
        for (size_t k = 0; k < n && !killed; ++k) {
            // Entries stand in the order they were added, not sorted by time. Going backward
            // reverses that order, so that an earlier child has the last word on a value it shares
            // with a later one.
            Entry& e = entries[forward ? k : n - 1 - k];
            if (!e.tween) {
                // Compared with >= because a frame rarely lands exactly on the time; a callback
                // that was stepped over still runs, once in a pass and only when moving forward.
                if (forward && !e.done && at >= e.at) {
                    e.done = true;
                    Call(e.callback, "a sequence callback");
                    // A callback that pauses its sequence holds it there: what comes after it waits for Play.
                    if (paused && !_pausedBefore && ease == Ease::Linear) {
                        // The entry's time can serve as the place to resume only because the ease
                        // is linear; with another ease, timeline time and played time differ.
                        _stopped = e.at;
                        return;
                    }
                }
                continue;
            }
            Core& child = *e.tween;
            if (at < e.at) {
                // Moving backward past a child's start puts its value back to where it began; a
                // child that never began has no start value to restore.
                if (!forward && child.begun)
                    child.Rewind();
                continue;
            }
            // A child past its end is held there: an entry at 2 lasting 1 second gets 0.4 at time
            // 2.4, and 1 at time 5.
            const double local = std::min(at - e.at, child.FullDuration());
            child.Render(local);
            Call(child.onUpdate, "OnUpdate");
            if (forward && !e.done && local >= child.FullDuration()) {
                e.done = true;
                Call(child.onComplete, "OnComplete");
            }
        }
    }

    int _loop = 0;
    bool _pausedBefore = false;
    double _stopped = -1;
};

Core::~Core() = default;

// Slot and generation are stored instead of the pointer, so a destroyed target can be detected
// without touching its memory. A null target unties the tween, and TargetGone then answers false.
void Core::SetTarget(const Object* target) {
    _hasTarget = target != nullptr;
    if (target) {
        _targetSlot = target->SlotIndex();
        _targetGeneration = target->SlotGeneration();
    }
}

bool Core::TargetGone() const {
    return _hasTarget && !ObjectTable::Lookup(_targetSlot, _targetGeneration);
}

std::string Core::Describe() const {
    if (const Object* target = _hasTarget ? ObjectTable::Lookup(_targetSlot, _targetGeneration) : nullptr)
        return "tween of " + target->DebugName();
    return "tween";
}

double Core::FullDuration() const {
    // Infinity keeps the test position >= full in Advance false, so an endless tween does not
    // finish by itself. Otherwise the delay counts once: delay 0.5 and 3 loops of 2 seconds make
    // 6.5.
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return double(delay) + double(duration) * std::max(loops, 1);
}

template <class F>
void Core::Guarded(F&& f) {
    // After one failure nothing more is applied, so an error is logged once and not every frame.
    // The Runner ends a lost tween at its next walk; a lost child just stops changing its value
    // while its sequence plays on.
    if (lost)
        return;
    try {
        f();
    } catch (const MissingObject&) {
        lost = true; // the value belonged to an object that is gone
    } catch (const std::exception& e) {
        lost = true;
        Log::Error("{} failed: {}", Describe(), e.what());
    }
}

void Core::Render(double p) {
    if (TargetGone())
        lost = true;
    // Before the delay is over the value is left alone. Once begun, a position inside the delay is
    // drawn as the start value instead, as happens after Restart.
    if (p < delay && !begun)
        return;
    if (!begun) {
        begun = true;
        // Begin runs once, at the first render past the delay, so the start value is the one found
        // at that moment.
        Guarded([this] { Begin(); });
    }
    const double t = std::max(0.0, p - delay);
    int loop = 0;
    double u = 1;
    if (duration > 0) {
        loop = int(std::floor(t / duration));
        u = t / duration - loop;
        if (loops >= 0 && loop >= std::max(loops, 1)) {
            loop = std::max(loops, 1) - 1;
            u = 1;
        }
    } else if (loops > 0) {
        // A tween without a duration goes straight to the end of its last loop; a yoyo of 2 loops
        // therefore ends back at its start value.
        loop = loops - 1;
    }
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float e = Evaluate(ease, float(backward ? 1 - u : u));
    const int increments = loopType == LoopType::Incremental ? loop : 0;
    Guarded([&] { Apply(e, increments); });
}

// Writes the start value but leaves position and begun alone, so the captured start stays in use.
void Core::Rewind() {
    if (begun)
        Guarded([this] { Apply(0, 0); });
}

void Core::Advance(double dt) {
    position += dt;
    const double full = FullDuration();
    bool reached = position >= full;
    if (reached)
        position = full;
    Render(position);
    if (killed)
        return;
    // A callback that paused the sequence pulls the position back to its own time, so Play resumes
    // there and not at the end of the frame's step. Whether the end was reached is judged again: a
    // pause halfway must not complete the sequence.
    if (auto* sequence = dynamic_cast<SequenceCore*>(this); sequence && sequence->stoppedAt >= 0) {
        position = sequence->stoppedAt;
        sequence->stoppedAt = -1;
        reached = position >= full;
    }
    Call(onUpdate, "OnUpdate");
    if (reached && !killed && !complete) {
        // Set before the callback, so that OnComplete already sees a finished tween.
        complete = true;
        Call(onComplete, "OnComplete");
        if (autoKill && !killed)
            Kill(false);
    }
}

void Core::Complete() {
    if (killed || complete)
        return;
    if (loops < 0) {
        // An endless tween stops at the end of the loop that it is in.
        const double t = std::max(0.0, position - delay);
        const double loopEnd = duration > 0 ? (std::floor(t / duration) + 1) * duration : 0;
        position = delay + loopEnd;
    } else {
        position = FullDuration();
    }
    Render(position);
    if (killed)
        return;
    Call(onUpdate, "OnUpdate");
    complete = true;
    Call(onComplete, "OnComplete");
    if (autoKill && !killed)
        Kill(false);
}

void Core::Kill(bool completeFirst) {
    if (killed)
        return;
    if (completeFirst && !complete) {
        const bool keep = autoKill;
        // Complete would otherwise kill the tween itself. Its callbacks may still do so, hence the
        // check before going on; either way OnKill runs only once.
        autoKill = false; // kill once, below
        Complete();
        autoKill = keep;
        if (killed)
            return;
    }
    killed = true;
    // Moved out first because DropCallbacks clears it. As killed is already set, a Kill call made
    // from inside OnKill does nothing.
    auto onKilled = std::move(onKill);
    DropCallbacks();
    Call(onKilled, "OnKill");
}

void Core::Restart() {
    if (killed)
        return;
    Rewind();
    position = 0;
    complete = false;
    paused = false;
}

void Core::DropCallbacks() {
    // Callbacks may hold handles to this tween; dropping them breaks the loop.
    onComplete = nullptr;
    onUpdate = nullptr;
    onKill = nullptr;
    // A sequence's callbacks and those of its children can hold handles as well, so the clearing
    // goes down through all entries.
    if (auto* sequence = dynamic_cast<SequenceCore*>(this))
        for (auto& e : sequence->entries) {
            e.callback = nullptr;
            if (e.tween)
                e.tween->DropCallbacks();
        }
}

void Core::Call(const std::function<void()>& callback, const char* what) {
    if (!callback)
        return;
    // Killing the tween from its own callback also clears the stored function; running a copy
    // keeps the captured data alive until the call returns. Exceptions stop here so that one
    // failing callback does not end the walk over the other tweens.
    std::function<void()> copy = callback; // the callback may replace itself
    try {
        copy();
    } catch (const OperationCanceled&) {
    } catch (const std::exception& e) {
        Log::Error("{}: {} failed: {}", Describe(), what, e.what());
    } catch (...) {
        Log::Error("{}: {} failed", Describe(), what);
    }
}

void Launch(const std::shared_ptr<Core>& core) {
    Runner::Instance().Add(core);
}

} // namespace TweenDetail

using TweenDetail::Core;
using TweenDetail::SequenceCore;

Tween Tween::Launch(std::shared_ptr<Core> core, const Object* target, float duration) {
    core->duration = std::max(duration, 0.0f);
    core->SetTarget(target);
    TweenDetail::Launch(core);
    return Tween(core);
}

// Null for a child of a sequence, so Play, Pause, Restart, Complete and Kill on it do nothing:
// only the sequence moves it. The setters use Lock instead.
std::shared_ptr<Core> Tween::Controllable() const {
    auto core = _core.lock();
    if (!core || core->killed || core->parent)
        return nullptr;
    return core;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Lock())
        core->ease = ease;
    return *this;
}
// Ignored once the tween has begun. For a tween meant for a sequence, set delay and loops before
// adding it, because Add measures its length at that moment.
Tween& Tween::SetDelay(float seconds) {
    if (auto core = Lock(); core && !core->begun)
        core->delay = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto core = Lock()) {
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetRealTime(bool realTime) {
    if (auto core = Lock())
        core->realTime = realTime;
    return *this;
}
// A scale of 0 freezes the tween without marking it paused, and negative values become 0. The
// Runner applies this factor, so it has no effect on a child of a sequence.
Tween& Tween::SetTimeScale(float scale) {
    if (auto core = Lock())
        core->timeScale = std::max(scale, 0.0f);
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto core = Lock())
        core->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (auto core = Lock(); core && !core->begun)
        core->relative = relative;
    return *this;
}
Tween& Tween::BindTo(Ref<Object> owner) {
    if (auto core = Lock())
        core->SetTarget(owner.Get());
    return *this;
}
// Replaces the earlier callback. A killed tween takes none, since its callbacks were already
// dropped and a new one could hold resources again.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Lock(); core && !core->killed)
        core->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = Lock(); core && !core->killed)
        core->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto core = Lock(); core && !core->killed)
        core->onKill = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (auto core = Controllable())
        core->paused = false;
}
void Tween::Pause() {
    if (auto core = Controllable())
        core->paused = true;
}
void Tween::Restart() {
    if (auto core = Controllable())
        core->Restart();
}
void Tween::Complete() {
    if (auto core = Controllable())
        core->Complete();
}
void Tween::Kill(bool complete) {
    if (auto core = Controllable())
        core->Kill(complete);
}

bool Tween::IsActive() const {
    auto core = _core.lock();
    return core && !core->killed;
}
bool Tween::IsPlaying() const {
    auto core = _core.lock();
    return core && !core->killed && !core->paused && !core->complete;
}
bool Tween::IsComplete() const {
    auto core = _core.lock();
    return core && core->complete;
}
float Tween::Duration() const {
    auto core = _core.lock();
    return core ? core->duration : 0.0f;
}

// The sequence is launched at once with a length of 0 and would complete on its first step, so it
// has to be filled before the Runner next walks its list.
Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    TweenDetail::Launch(core);
    return Sequence(core);
}

void Sequence::Add(float at, const Tween& tween) {
    auto self = std::dynamic_pointer_cast<SequenceCore>(Lock());
    auto child = tween.Lock();
    if (!self || self->killed || !child || child->killed || child == self)
        return;
    if (child->parent) {
        Log::Warning("a tween is already part of a sequence; it stays there");
        return;
    }
    if (child->loops < 0) {
        Log::Warning("an endless tween inside a sequence plays once");
        child->loops = 1;
    }
    // From here on the Runner skips the child and lets go of it; the entry below is what keeps it
    // alive.
    child->parent = self.get();
    TweenDetail::Entry entry;
    entry.at = std::max(at, 0.0f);
    entry.tween = child;
    self->entries.push_back(std::move(entry));
    // The sequence grows only when the child ends later than everything so far: at length 3, a
    // child of 2.5 seconds placed at 2 makes it 4.5.
    self->duration = std::max(self->duration, float(std::max(at, 0.0f) + child->FullDuration()));
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto self = std::dynamic_pointer_cast<SequenceCore>(Lock())) {
        // Taken before Add, which moves the end. After appending 2 seconds and then 1 second,
        // lastStart is 2, and a joined tween starts at 2 as well.
        self->lastStart = self->duration;
        Add(self->duration, tween);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto self = std::dynamic_pointer_cast<SequenceCore>(Lock()))
        Add(float(self->lastStart), tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Add(at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves. lastStart stays, so a Join after an interval still runs beside the last
    // appended tween.
    if (auto self = std::dynamic_pointer_cast<SequenceCore>(Lock()))
        self->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto self = std::dynamic_pointer_cast<SequenceCore>(Lock()))
        InsertCallback(self->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    auto self = std::dynamic_pointer_cast<SequenceCore>(Lock());
    if (!self || self->killed)
        return *this;
    TweenDetail::Entry entry;
    entry.at = std::max(at, 0.0f);
    entry.callback = std::move(callback);
    self->entries.push_back(std::move(entry));
    // Stretches the sequence when the callback lies past its end, as the timeline would otherwise
    // stop before reaching it.
    self->duration = std::max(self->duration, float(entry.at));
    return *this;
}

size_t RunningTweenCount() {
    return TweenDetail::Runner::Instance().Count();
}

} // namespace Engine

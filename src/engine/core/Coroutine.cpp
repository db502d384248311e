/*
 * Drives waits, cancellation, task completion and started routines through two global lists with
 * no locking. A suspended coroutine stays in the sleeper list until Tick finds its wait due and
 * resumes it, or finds its guard dead and abandons it. A task that ends resumes or abandons its
 * awaiters, and its reference count decides when its frame is destroyed. Started routines sit in a
 * second list that owns their frames: stopping one clears its shared life flag, and Collect
 * destroys the frame later.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

// A token without a source can never be cancelled, so f is dropped unrun.
void CancellationToken::Register(std::function<void()> f) const {
    if (!_state)
        return;
    if (_state->cancelled)
        f();
    else
        _state->callbacks.push_back(std::move(f));
}

void CancellationSource::Cancel() {
    if (_state->cancelled)
        return;
    // Set before the callbacks run, so a nested Cancel returns at once and a Register made by a
    // callback runs its function immediately instead of growing the list.
    _state->cancelled = true;
    auto callbacks = std::move(_state->callbacks);
    for (auto& f : callbacks)
        f();
}

// ---- scheduler ----

namespace {
struct Sleeper {
    std::coroutine_handle<> handle;
    WaitSpec spec;
    Guard guard;
    Scheduler::Abandon abandon = nullptr;
    uint64_t frame = 0;
    uint64_t fixedStep = 0;
    double wakeAt = 0;
    bool gone = false;
};
std::vector<Sleeper> sleepers;
uint64_t fixedSteps = 0;

bool Due(const Sleeper& s, bool fixed) {
    // A cancelled wait is due on either kind of tick; the resumed awaiter then throws
    // OperationCanceled.
    if (s.spec.token.IsCancellationRequested())
        return true;
    switch (s.spec.kind) {
    case WaitKind::FixedStep:
        // Tick raises the counter before scanning, so a wait begun during step 7 wakes in step 8.
        return fixed && fixedSteps > s.fixedStep;
    case WaitKind::Frame:
        return !fixed && Time::FrameCount() > s.frame;
    case WaitKind::GameSeconds:
        // The frame test holds back even a zero-second wait: begun in frame 10, it wakes in frame
        // 11 at the earliest.
        return !fixed && Time::FrameCount() > s.frame && Time::GameTime() >= s.wakeAt;
    case WaitKind::RealSeconds:
        return !fixed && Time::FrameCount() > s.frame && Time::RealTime() >= s.wakeAt;
    case WaitKind::Condition:
        return !fixed && Time::FrameCount() > s.frame && (!s.spec.condition || s.spec.condition());
    }
    return false;
}
} // namespace

void Scheduler::Sleep(std::coroutine_handle<> handle, const WaitSpec& wait, Guard guard, Abandon abandon) {
    Sleeper s;
    s.handle = handle;
    s.spec = wait;
    s.guard = std::move(guard);
    s.abandon = abandon;
    s.frame = Time::FrameCount();
    s.fixedStep = fixedSteps;
    if (wait.kind == WaitKind::GameSeconds)
        s.wakeAt = Time::GameTime() + wait.seconds;
    else if (wait.kind == WaitKind::RealSeconds)
        s.wakeAt = Time::RealTime() + wait.seconds;
    sleepers.push_back(std::move(s));
}

void Scheduler::Tick(bool fixed) {
    if (fixed)
        ++fixedSteps;
    // Resumed coroutines may append sleepers, which wait for a later tick and can reallocate the
    // vector, hence indices. The second bound covers a Clear made during a resume.
    const size_t count = sleepers.size();
    for (size_t i = 0; i < count && i < sleepers.size(); ++i) {
        if (sleepers[i].gone)
            continue;
        // Tested before Due, so a condition is not called once its owner is gone.
        if (!sleepers[i].guard.Alive()) {
            sleepers[i].gone = true;
            if (auto abandon = sleepers[i].abandon)
                abandon(sleepers[i].handle);
            continue;
        }
        bool due = false;
        try {
            due = Due(sleepers[i], fixed);
        } catch (const std::exception& e) {
            Log::Error("a wait condition failed: {}", e.what());
            // A throwing condition counts as met; otherwise it would throw and log again each
            // frame.
            due = true;
        }
        if (!due)
            continue;
        sleepers[i].gone = true;
        auto h = sleepers[i].handle;
        h.resume();
    }
    std::erase_if(sleepers, [](const Sleeper& s) { return s.gone; });
}

size_t Scheduler::SleeperCount() {
    return sleepers.size();
}

void Scheduler::Clear() {
    // Abandoning a task can resume its awaiters, which may sleep again; they must not append to
    // the list being walked.
    auto all = std::move(sleepers);
    sleepers.clear();
    for (auto& s : all)
        if (!s.gone && s.abandon)
            s.abandon(s.handle);
}

// ---- tasks ----

void ReportUnobserved(std::exception_ptr error, const std::string& owner) {
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& e) {
        Log::Error("{}{}{}", owner, owner.empty() ? "" : ": ", e.what());
    } catch (...) {
        Log::Error("{}{}unknown error in a task", owner, owner.empty() ? "" : ": ");
    }
}

void TaskPromiseBase::Release() {
    if (--_refs > 0)
        return;
    if (_error && !_observed && !_awaited)
        ReportUnobserved(_error, _ownerName);
    _self.destroy();
}

std::coroutine_handle<> TaskPromiseBase::Complete(std::coroutine_handle<> self) {
    _self = self;
    AddRef(); // hold the frame while the continuation runs
    _finished = true;
    auto continuations = std::move(_continuations);
    _continuations.clear();
    for (auto& c : continuations) {
        if (c.guard.Alive())
            c.handle.resume();
        else if (c.abandon)
            c.abandon(c.handle);
    }
    // The hold keeps this from reaching zero. If the Task was already dropped, the count goes 1,
    // 2, 1, 0 and Release destroys the frame, so no member may be touched afterwards.
    --_refs;   // the running coroutine's own reference
    Release(); // the hold
    return std::noop_coroutine();
}

void TaskPromiseBase::Cancel(std::coroutine_handle<> self) {
    if (_finished)
        return;
    _self = self;
    // Stored before Complete, because awaiters read the error as they resume.
    if (!_error)
        _error = std::make_exception_ptr(OperationCanceled());
    Complete(self);
}

// The tasks already run, so awaiting them in turn lasts only as long as the slowest: 3 s and 1 s
// take 3 s. The error kept is the first in list order, not in time.
Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

// ---- routines ----

namespace {
struct RoutineEntry {
    RoutineRunner::Id id = 0;
    Routine routine;
    Guard owner;
    std::string ownerName;
    std::shared_ptr<bool> life;
    bool done = false;
};
std::vector<RoutineEntry> routines;
RoutineRunner::Id nextRoutine = 1;

// The pointer holds only until the list changes. Ids start at 1, so 0 finds nothing.
RoutineEntry* Find(RoutineRunner::Id id) {
    for (auto& e : routines)
        if (e.id == id)
            return &e;
    return nullptr;
}
} // namespace

RoutineRunner::Id RoutineRunner::Start(Routine r, const Object* owner, std::string ownerName) {
    if (!r.Valid())
        return 0;
    const Id id = nextRoutine++;
    auto handle = r.GetHandle();
    auto& promise = handle.promise();
    promise.life = std::make_shared<bool>(true);
    promise.onDone = [id](std::exception_ptr error) {
        if (auto* e = Find(id)) {
            e->done = true;
            *e->life = false;
            if (error)
                ReportUnobserved(error, e->ownerName);
        }
    };
    RoutineEntry entry;
    entry.id = id;
    entry.life = promise.life;
    entry.owner = Guard::For(owner);
    entry.ownerName = !ownerName.empty() ? std::move(ownerName) : owner ? owner->DebugName() : std::string();
    entry.routine = std::move(r);
    // Listed before the first resume, since a routine that never waits calls onDone at once and
    // must find its entry.
    routines.push_back(std::move(entry));
    handle.resume();
    return id;
}

// Only marks the entry, so a routine can stop itself while its frame is executing.
void RoutineRunner::Stop(Id id) {
    if (auto* e = Find(id)) {
        e->done = true;
        *e->life = false;
    }
}

bool RoutineRunner::IsRunning(Id id) {
    auto* e = Find(id);
    return e && !e->done;
}

void RoutineRunner::StopOwnedBy(const Object* owner) {
    if (!owner)
        return;
    // Comparing the generation too spares routines of another object that used the same slot.
    for (auto& e : routines)
        if (e.owner.slot == owner->SlotIndex() && e.owner.generation == owner->SlotGeneration()) {
            e.done = true;
            *e.life = false;
        }
}

void RoutineRunner::Collect() {
    for (auto& e : routines)
        if (!e.done && !e.owner.Alive()) {
            e.done = true;
            *e.life = false;
        }
    if (std::none_of(routines.begin(), routines.end(), [](const RoutineEntry& e) { return e.done; }))
        return;
    std::vector<RoutineEntry> finished;
    std::vector<RoutineEntry> running;
    for (auto& e : routines)
        (e.done ? finished : running).push_back(std::move(e));
    routines = std::move(running);
    // Destructors of a routine's locals may call back into the runner, so the list must be whole
    // again by now.
    finished.clear(); // frames are destroyed here, outside the list
}

size_t RoutineRunner::Count() {
    return size_t(std::count_if(routines.begin(), routines.end(), [](const RoutineEntry& e) { return !e.done; }));
}

void RoutineRunner::Clear() {
    for (auto& e : routines) {
        e.done = true;
        *e.life = false;
    }
    // Sleepers share the life flags cleared above, so Tick drops them without touching the
    // destroyed frames.
    auto all = std::move(routines);
    routines.clear();
    all.clear();
}

} // namespace Engine

#pragma once
// Coroutines of the game: Routine (a frame-stepped flow owned by a component) and Task<T> (an eager
// asynchronous operation with a result or an error). Both wait on the same things: the next frame, seconds of
// game or real time, the next physics step, a condition, or each other. Nothing is ever resumed on behalf of an
// owner that is gone: a routine stops with its object, and a task that is a member of a component stops with it.

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// The error a cancelled wait or an abandoned task ends with. It is never logged as a failure.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("operation cancelled") {}
};

/// Tells a coroutine's resumption whether its owner is still there.
struct Guard {
    uint32_t slot = 0, generation = 0; // an owner Object, or 0
    std::shared_ptr<bool> life;        // a routine's life, or null
    bool Alive() const {
        if (life && !*life)
            return false;
        if (generation != 0 && !ObjectTable::Lookup(slot, generation))
            return false;
        return true;
    }
    static Guard For(const Object* owner) {
        Guard g;
        if (owner) {
            g.slot = owner->SlotIndex();
            g.generation = owner->SlotGeneration();
        }
        return g;
    }
};

// ---- cancellation ----

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested())
            throw OperationCanceled();
    }
    bool CanBeCanceled() const { return _state != nullptr; }

private:
    friend class CancellationSource;
    struct State {
        bool cancelled = false;
        std::vector<std::function<void()>> callbacks;
    };
    explicit CancellationToken(std::shared_ptr<State> s) : _state(std::move(s)) {}
    std::shared_ptr<State> _state;
    friend struct WaitSpec;
    friend class CancellationRegistration;

public:
    /// Runs f at cancellation (at once if already cancelled).
    void Register(std::function<void()> f) const;
};

class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<CancellationToken::State>()) {}
    CancellationToken Token() const { return CancellationToken(_state); }
    void Cancel();
    bool IsCancellationRequested() const { return _state->cancelled; }

private:
    std::shared_ptr<CancellationToken::State> _state;
};

// ---- waits ----

enum class WaitKind { Frame, GameSeconds, RealSeconds, FixedStep, Condition };

struct WaitSpec {
    WaitKind kind = WaitKind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
    CancellationToken token;
};

class Scheduler {
public:
    using Abandon = void (*)(std::coroutine_handle<>);
    static void Sleep(std::coroutine_handle<> handle, const WaitSpec& wait, Guard guard, Abandon abandon);
    /// Wakes what is due. Called once a frame, and once for each physics step with fixed = true.
    static void Tick(bool fixed);
    static size_t SleeperCount();
    /// Drops every sleeper (the world is being torn down); abandoned tasks are cancelled.
    static void Clear();
};

/// The awaitable behind NextFrame, Seconds and the rest.
struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Scheduler::Sleep(h, spec, h.promise().MakeGuard(), P::AbandonHandle);
    }
    void await_resume() const { spec.token.ThrowIfCancellationRequested(); }
};

inline WaitAwaiter NextFrame(CancellationToken token = {}) {
    return {{WaitKind::Frame, 0, {}, token}};
}
/// Game time: stands still while paused and runs twice as fast at double speed.
inline WaitAwaiter Seconds(double s, CancellationToken token = {}) {
    return {{WaitKind::GameSeconds, s, {}, token}};
}
inline WaitAwaiter RealSeconds(double s, CancellationToken token = {}) {
    return {{WaitKind::RealSeconds, s, {}, token}};
}
inline WaitAwaiter FixedStep(CancellationToken token = {}) {
    return {{WaitKind::FixedStep, 0, {}, token}};
}
inline WaitAwaiter Until(std::function<bool()> condition, CancellationToken token = {}) {
    return {{WaitKind::Condition, 0, std::move(condition), token}};
}

// ---- promise plumbing shared by tasks ----

class TaskPromiseBase {
public:
    void AddRef() { ++_refs; }
    void Release();

    bool Finished() const { return _finished; }
    std::exception_ptr Error() const { return _error; }
    void MarkObserved() { _observed = true; }
    Guard MakeGuard() const { return _guard; }

    void SetOwner(const Object* owner) {
        _guard = Guard::For(owner);
        if (owner)
            _ownerName = owner->DebugName();
    }
    void SetContinuation(std::coroutine_handle<> h, Guard guard, Scheduler::Abandon abandon) {
        _continuations.push_back({h, std::move(guard), abandon});
        _awaited = true;
    }
    void unhandled_exception() { _error = std::current_exception(); }

    /// At the end: resumes the awaiting coroutine if its owner lives, else abandons it.
    std::coroutine_handle<> Complete(std::coroutine_handle<> self);
    /// Ends a suspended task without resuming it: its awaiter sees OperationCanceled.
    void Cancel(std::coroutine_handle<> self);

protected:
    std::coroutine_handle<> _self;
    int _refs = 2; // the running coroutine until it completes, and the Task it returned
    bool _finished = false;
    bool _observed = false;
    std::exception_ptr _error;
    Guard _guard;
    std::string _ownerName;
    struct Continuation {
        std::coroutine_handle<> handle;
        Guard guard;
        Scheduler::Abandon abandon = nullptr;
    };
    std::vector<Continuation> _continuations; // every coroutine awaiting this task
    bool _awaited = false;
};

/// Logs an error that left a coroutine nobody awaited, with the owner's name.
void ReportUnobserved(std::exception_ptr error, const std::string& owner);

template <class T>
class Task;

template <class T>
struct TaskPromise;

template <class Derived>
struct TaskPromiseCommon : TaskPromiseBase {
    TaskPromiseCommon() = default;
    // A member coroutine of an engine object is guarded by that object.
    template <class Self, class... A>
    explicit TaskPromiseCommon(Self& self, A&&...) {
        using S = std::remove_cvref_t<Self>;
        if constexpr (std::is_base_of_v<Object, S>)
            SetOwner(&self);
        else if constexpr (std::is_polymorphic_v<S>)
            SetOwner(dynamic_cast<const Object*>(&self));
    }

    std::suspend_never initial_suspend() noexcept {
        _self = std::coroutine_handle<Derived>::from_promise(static_cast<Derived&>(*this));
        return {};
    }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Derived> h) noexcept {
            return h.promise().Complete(h);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    static void AbandonHandle(std::coroutine_handle<> h) {
        auto& promise = std::coroutine_handle<Derived>::from_address(h.address()).promise();
        promise.Cancel(h);
    }
};

template <class T>
struct TaskPromise : TaskPromiseCommon<TaskPromise<T>> {
    using TaskPromiseCommon<TaskPromise<T>>::TaskPromiseCommon;
    std::optional<T> value;
    Task<T> get_return_object();
    template <class V>
    void return_value(V&& v) {
        value.emplace(std::forward<V>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseCommon<TaskPromise<void>> {
    using TaskPromiseCommon<TaskPromise<void>>::TaskPromiseCommon;
    Task<void> get_return_object();
    void return_void() {}
};

/// An eager asynchronous operation. Copies share it. Awaiting it from a task or routine continues on the main
/// thread when it ends; an error is rethrown to the awaiter. An error that nobody awaits is logged.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : _h(h) {}
    Task(const Task& o) : _h(o._h) {
        if (_h)
            _h.promise().AddRef();
    }
    Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Task& operator=(Task o) noexcept {
        std::swap(_h, o._h);
        return *this;
    }
    ~Task() {
        if (_h)
            _h.promise().Release();
    }

    bool Valid() const { return bool(_h); }
    bool IsDone() const { return !_h || _h.promise().Finished(); }
    bool IsFaulted() const { return _h && _h.promise().Finished() && _h.promise().Error(); }
    bool IsCanceled() const;
    bool IsCompletedSuccessfully() const { return _h && _h.promise().Finished() && !_h.promise().Error(); }
    std::exception_ptr Error() const { return _h ? _h.promise().Error() : nullptr; }

    /// The result of a finished task; rethrows its error.
    decltype(auto) Result() const {
        if (!_h || !_h.promise().Finished())
            throw std::logic_error("Task::Result before the task finished");
        _h.promise().MarkObserved();
        if (auto e = _h.promise().Error())
            std::rethrow_exception(e);
        if constexpr (!std::is_void_v<T>)
            return *_h.promise().value;
    }

    /// Fire and forget: a later error is logged rather than lost.
    void Forget() {
        Task dropped = std::move(*this);
        (void)dropped;
    }

    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.promise().Finished(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting) {
            h.promise().SetContinuation(awaiting, awaiting.promise().MakeGuard(), P::AbandonHandle);
        }
        decltype(auto) await_resume() const {
            if (!h)
                throw std::logic_error("awaiting an empty task");
            h.promise().MarkObserved();
            if (auto e = h.promise().Error())
                std::rethrow_exception(e);
            if constexpr (!std::is_void_v<T>)
                return std::move(*h.promise().value);
        }
    };
    Awaiter operator co_await() const& { return Awaiter{_h}; }

    /// A task that has already finished with this value.
    template <class V>
    static Task FromResult(V&& v);
    static Task FromError(std::exception_ptr e);

private:
    Handle _h;
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

template <class T>
bool Task<T>::IsCanceled() const {
    if (!IsFaulted())
        return false;
    try {
        std::rethrow_exception(Error());
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

namespace Detail {
template <class T>
Task<T> Ready(T v) {
    co_return v;
}
inline Task<void> ReadyVoid() {
    co_return;
}
template <class T>
Task<T> Failed(std::exception_ptr e) {
    std::rethrow_exception(e);
    if constexpr (std::is_void_v<T>)
        co_return;
    else
        co_return T{};
}
} // namespace Detail

template <class T>
template <class V>
Task<T> Task<T>::FromResult(V&& v) {
    return Detail::Ready<T>(T(std::forward<V>(v)));
}
template <class T>
Task<T> Task<T>::FromError(std::exception_ptr e) {
    return Detail::Failed<T>(e);
}
inline Task<void> CompletedTask() {
    return Detail::ReadyVoid();
}

/// A task finished from outside: by a callback, a window closing, a scene loading.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<State>()) {}

    Task<T> GetTask() const { return Wait(_state); }
    bool IsDone() const { return _state->done; }

    template <class... V>
    bool TrySetResult(V&&... v) {
        if (_state->done)
            return false;
        if constexpr (!std::is_void_v<T>)
            _state->value.emplace(std::forward<V>(v)...);
        Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (_state->done)
            return false;
        _state->error = e;
        Finish();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

private:
    struct Waiter {
        std::coroutine_handle<> h;
        Guard guard;
        Scheduler::Abandon abandon;
    };
    struct State {
        bool done = false;
        std::conditional_t<std::is_void_v<T>, char, std::optional<T>> value{};
        std::exception_ptr error;
        std::vector<Waiter> waiters;
    };
    struct StateAwaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            state->waiters.push_back({h, h.promise().MakeGuard(), P::AbandonHandle});
        }
        void await_resume() const {}
    };
    static Task<T> Wait(std::shared_ptr<State> state) {
        co_await StateAwaiter{state};
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>)
            co_return *state->value;
    }
    void Finish() {
        _state->done = true;
        auto keep = _state;
        auto waiters = std::move(keep->waiters);
        for (auto& w : waiters) {
            if (w.guard.Alive())
                w.h.resume();
            else if (w.abandon)
                w.abandon(w.h);
        }
    }
    std::shared_ptr<State> _state;
};

/// Waits for every task; the first error is rethrown after all have ended.
Task<void> WhenAll(std::vector<Task<void>> tasks);

// ---- routines ----

/// A frame-stepped flow owned by a component (Component::StartCoroutine). It runs to its first wait at once,
/// and stops when its object is deactivated or destroyed. A routine may await another routine or a task.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<bool> life; // shared by the nested routines of one started routine
        std::coroutine_handle<> parent;
        std::exception_ptr error;
        bool done = false;
        std::function<void(std::exception_ptr)> onDone; // set for a started routine only

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                p.done = true;
                if (p.parent)
                    return p.parent;
                if (p.onDone)
                    p.onDone(p.error);
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        Guard MakeGuard() const {
            Guard g;
            g.life = life;
            return g;
        }
        static constexpr Scheduler::Abandon AbandonHandle = nullptr; // the owner destroys a stopped routine
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return bool(_h); }
    bool Done() const { return !_h || _h.promise().done; }
    Handle GetHandle() const { return _h; }

    /// Awaiting a routine runs it to its first wait now; the awaiter goes on when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.promise().done; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
            auto& c = child.promise();
            c.parent = parent;
            if constexpr (std::is_same_v<P, promise_type>)
                c.life = parent.promise().life;
            else
                c.life = std::make_shared<bool>(true);
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error)
                std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() const& { return Awaiter{_h}; }

private:
    void Destroy() {
        if (_h) {
            if (_h.promise().life && !_h.promise().parent)
                *_h.promise().life = false;
            _h.destroy();
            _h = {};
        }
    }
    Handle _h;
};

/// Starts a routine that belongs to no component: it runs until it ends or Stop is called on its handle.
/// The game's coroutine runner uses this; components use Component::StartCoroutine.
class RoutineRunner {
public:
    using Id = uint64_t;
    /// Runs r to its first wait. owner may be null; its name goes into the log on failure.
    static Id Start(Routine r, const Object* owner, std::string ownerName = {});
    static void Stop(Id id);
    static bool IsRunning(Id id);
    /// Stops every routine whose owner is this object.
    static void StopOwnedBy(const Object* owner);
    /// Removes finished routines; called once a frame.
    static void Collect();
    static size_t Count();
    static void Clear();
};

} // namespace Engine

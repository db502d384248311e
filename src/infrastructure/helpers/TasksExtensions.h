#pragma once
// Plumbing for asynchronous flows: waiting frame by frame for a condition, and logging the failure of a task
// that nobody awaits (a cancelled one is not a failure).

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"

#include <exception>
#include <functional>

namespace Quillmoor {

class TasksExtensions {
public:
    /// Completes when the predicate holds, testing it at once and then once a frame. A throwing predicate
    /// faults the task.
    static Engine::Task<> WaitUntil(std::function<bool()> predicate);

    template <class T>
    static void HandleExceptions(Engine::Task<T> task) {
        Observe(std::move(task)).Forget();
    }

private:
    template <class T>
    static Engine::Task<> Observe(Engine::Task<T> task) {
        try {
            co_await task;
        } catch (const Engine::OperationCanceled&) {
        } catch (...) {
            HandleFinishedTask(std::current_exception());
        }
    }
    static void HandleFinishedTask(std::exception_ptr error);
};

} // namespace Quillmoor

/*
 * Suspends for a frame between tests of a condition, and turns a task's stored exception into a
 * log line.
 */
#include "infrastructure/helpers/TasksExtensions.h"

namespace Quillmoor {

Engine::Task<> TasksExtensions::WaitUntil(std::function<bool()> predicate) {
    while (!predicate())
        co_await Engine::NextFrame();
}

void TasksExtensions::HandleFinishedTask(std::exception_ptr error) {
    try {
        // Rethrowing is how the catch clauses get at the stored exception's type and message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Engine::Log::Error("A task failed: {}", e.what());
    } catch (...) {
        Engine::Log::Error("A task failed with an unknown error");
    }
}

} // namespace Quillmoor

#pragma once
// Runs routines that must outlive the scene that started them (the achievement pop-up queue).

#include "engine/core/Coroutine.h"

namespace Quillmoor {

class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual Engine::RoutineRunner::Id StartCoroutine(Engine::Routine routine) = 0;
};

} // namespace Quillmoor

#pragma once
// The configuration of the run: the root record, loaded once at start-up, and the window templates kept for it.

#include "engine/core/Coroutine.h"

namespace Quillmoor {

class IStaticDataService {
public:
    virtual ~IStaticDataService() = default;
    virtual Engine::Task<void> Load() = 0;
    virtual Engine::Task<void> PreloadUI() = 0;
};

} // namespace Quillmoor

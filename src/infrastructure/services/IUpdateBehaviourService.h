#pragma once
// The update hub: plain objects that need the frame (units, road tiles, the back key) subscribe here instead of
// being components. Raised once a frame, once a physics step and once after every frame's updates.

#include "engine/core/Event.h"

namespace Quillmoor {

class IUpdateBehaviourService {
public:
    virtual ~IUpdateBehaviourService() = default;
    Engine::Event<> UpdateEvent;
    Engine::Event<> FixedUpdateEvent;
    Engine::Event<> LateUpdateEvent;
};

} // namespace Quillmoor

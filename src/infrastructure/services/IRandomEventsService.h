#pragma once
// The random events of a level: the magic kick and the random call.

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class IRandomEventsService {
public:
    virtual ~IRandomEventsService() = default;
    /// A magic kick has started.
    Engine::Event<> OnMagicKickEventStarted;
    /// A random call has started; its window opens next.
    Engine::Event<> OnRandomCallEventStarted;
    virtual void CleanUp() = 0;
    /// Entering a level: arms the events that the current level has reached.
    virtual void CheckRandomEvents() {}
    /// The random-call window while it is open; the level camera holds still meanwhile.
    virtual Engine::Ref<Engine::SceneObject> RandomCallWindow() const { return {}; }
};

} // namespace Quillmoor

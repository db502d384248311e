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
    virtual void CleanUp() = 0;
    /// Entering a level: arms the events that the current level has reached.
    virtual void CheckRandomEvents() {}
    /// The random-call window while it is open; the level camera holds still meanwhile.
    virtual Engine::Ref<Engine::SceneObject> RandomCallWindow() const { return {}; }

    /// Each time a magic kick starts speeding the enemies up.
    Engine::Event<> OnMagicKickEventStarted;
    /// Each time a random call starts, before its window opens.
    Engine::Event<> OnRandomCallEventStarted;
};

} // namespace Quillmoor

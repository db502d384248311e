#pragma once
// The random events of a level: wind, calls and gifts.

namespace Quillmoor {

class IRandomEventsService {
public:
    virtual ~IRandomEventsService() = default;
    virtual void CleanUp() = 0;
    /// Entering a level: arms the events that the current level has reached.
    virtual void CheckRandomEvents() {}
};

} // namespace Quillmoor

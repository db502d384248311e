#pragma once
// The random events of a level: wind, calls and gifts.

namespace Quillmoor {

class IRandomEventsService {
public:
    virtual ~IRandomEventsService() = default;
    virtual void CleanUp() = 0;
};

} // namespace Quillmoor

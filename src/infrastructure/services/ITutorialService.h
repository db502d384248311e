#pragma once
// Opens the tutorials a level asks for, each once.

namespace Quillmoor {

class ITutorialService {
public:
    virtual ~ITutorialService() = default;
    virtual void CheckLevelEndTutorial() = 0;
    /// At every start of a level that names a start tutorial: opens it once the loading screen is gone.
    virtual void CheckLevelStartTutorial() {}
    /// Waits for the event of the level's event tutorial, when it has not been shown yet.
    virtual void CheckEventTutorial() {}
    /// Leaving a level: stops waiting for the event tutorial's event.
    virtual void Cleanup() {}
};

} // namespace Quillmoor

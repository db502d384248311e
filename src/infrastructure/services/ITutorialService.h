#pragma once
// Opens the tutorials a level asks for, each once.

namespace Quillmoor {

class ITutorialService {
public:
    virtual ~ITutorialService() = default;
    virtual void CheckLevelEndTutorial() = 0;
};

} // namespace Quillmoor

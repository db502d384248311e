#pragma once
// The scene switches that windows and buttons ask for (the main menu, the map, a level, a restart) and the pause
// that only stops the clock. Every switch puts the game back to normal speed first; a resume goes back to the
// speed the player chose.

#include "infrastructure/data/Enums.h"

namespace Quillmoor {

class IGameStateMachine;
class IStaticDataService;

class SystemActions {
public:
    SystemActions(IGameStateMachine& gameStateMachine, IStaticDataService& staticDataService);
    virtual ~SystemActions() = default;

    virtual void Restart();
    virtual void LoadLevelByID(LevelID levelID);
    virtual void LoadLevelSelectMenu();
    virtual void LoadMainMenu();
    virtual void PauseGame();
    virtual void ResumeGame();

protected:
    SystemActions() = default; // for doubles in tests

private:
    IGameStateMachine* _gameStateMachine = nullptr;
    IStaticDataService* _staticDataService = nullptr;
};

} // namespace Quillmoor

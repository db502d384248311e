#pragma once
// The main menu: loaded at once from start-up, or behind the loading screen from a level or the map. Leaving it
// clears the menu's windows.

#include "infrastructure/states/IState.h"

namespace Quillmoor {

class ISceneLoader;
class IUIFactory;
class ISoundService;

class LoadMainMenuState : public IState, public IPayloadedState<bool> {
public:
    LoadMainMenuState(ISceneLoader& sceneLoader, IUIFactory& uiFactory, ISoundService& soundService);

    void Enter() override;
    void Exit() override;
    /// At once, without the loading screen; the flag is not read.
    void Enter(bool payload) override;

private:
    void OnLoaded();

    ISceneLoader& _sceneLoader;
    IUIFactory& _uiFactory;
    ISoundService& _soundService;
};

} // namespace Quillmoor

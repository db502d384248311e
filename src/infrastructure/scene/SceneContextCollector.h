#pragma once
// On the map scene: when it is enabled, while the map loads, it empties the scene context and registers the map
// root, which the map state then sets up.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/services/ISceneContextService.h"

namespace Quillmoor {

class SceneContextCollector : public Engine::Component {
public:
    static void Describe(Engine::Fields<SceneContextCollector>& fields) {
        fields("_levelSelectMenu", &SceneContextCollector::_levelSelectMenu);
        fields.Inject(&SceneContextCollector::Construct);
    }

    void Construct(ISceneContextService& sceneContextService) { _sceneContextService = &sceneContextService; }

protected:
    void OnEnable() override {
        if (!_sceneContextService) // a scene made without the game's services, as a data check makes it
            return;
        _sceneContextService->InitMapContext();
        if (_levelSelectMenu)
            _sceneContextService->SetObjectFromScene(*_levelSelectMenu);
    }

private:
    Engine::Ref<Engine::Component> _levelSelectMenu;      // the map root
    ISceneContextService* _sceneContextService = nullptr; // services outlive every scene
};

} // namespace Quillmoor

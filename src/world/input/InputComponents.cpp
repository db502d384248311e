/*
 * Describes the camera settings and the input components to the engine, so that scenes can create
 * them by name and fill their fields. Each Describe pairs a field's text name with its member, and
 * the two device inputs add their own speeds to what BaseInput describes. RegisterInputComponents
 * ties this together and names the pick layers first.
 */
#include "world/input/InputComponents.h"

#include "engine/physics/Layers.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "ui/level/NodeActionsView.h"
#include "ui/level/TowerConstructor.h"
#include "world/TowerContext.h"
#include "world/input/IPortalAbility.h"
#include "world/input/MainCameraSettings.h"
#include "world/input/PCInput.h"
#include "world/input/PickLayers.h"
#include "world/input/TouchInput.h"

#include <utility>

namespace Quillmoor {

// A layer is named only if its name is unknown, which NameToLayer reports as a negative number,
// and its slot is still unnamed. If slot 12 already had another name, "Node" would not replace it.
// A second call changes nothing.
void PickLayers::Define() {
    for (auto [layer, name] : {std::pair{Node, "Node"}, {BackgroundQuad, "Background Quad"}})
        if (Engine::Layers::NameToLayer(name) < 0 && Engine::Layers::LayerToName(layer).empty())
            Engine::Layers::Define(layer, name);
}

void MainCameraSettings::Describe(Engine::Fields<MainCameraSettings>& fields) {
    fields("_cameraTarget", &MainCameraSettings::_cameraTarget);
    fields("_minZoom", &MainCameraSettings::_minZoom);
    fields("_maxZoom", &MainCameraSettings::_maxZoom);
    fields("_androidFOV", &MainCameraSettings::_androidFOV);
    fields("_pcFOV", &MainCameraSettings::_pcFOV);
    fields("_camPositionOffset", &MainCameraSettings::_camPositionOffset);
    fields("_raycastLayermask", &MainCameraSettings::_raycastLayermask);
    fields("_cameraBorders", &MainCameraSettings::_cameraBorders);
}

void BaseInput::Describe(Engine::Fields<BaseInput>& fields) {
    fields("_cameraTargetSpeed", &BaseInput::_cameraTargetSpeed);
    fields("_cameraTranslateSpeed", &BaseInput::_cameraTranslateSpeed);
    // Hands over Construct as the method that receives the services; without it the pointers the
    // click methods use would not be filled.
    fields.Inject(&BaseInput::Construct);
}

void TouchInput::Describe(Engine::Fields<TouchInput>& fields) {
    // Brings in BaseInput's description, so the shared speeds need no second listing.
    fields.Base<BaseInput>();
    fields("_zoomSpeed", &TouchInput::_zoomSpeed);
}

void PCInput::Describe(Engine::Fields<PCInput>& fields) {
    fields.Base<BaseInput>();
    fields("_keyboardCameraSpeed", &PCInput::_keyboardCameraSpeed);
    fields("_zoomSpeed", &PCInput::_zoomSpeed);
}

void RegisterInputComponents() {
    PickLayers::Define();
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<MainCameraSettings>("MainCameraSettings");
    registry.Register<BaseInput>("BaseInput");
    registry.Register<TouchInput>("TouchInput");
    registry.Register<PCInput>("PCInput");
}

} // namespace Quillmoor

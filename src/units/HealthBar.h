#pragma once
// The bar that floats above every unit and shows how much health it has left. It lives under the field's bar
// container, follows its unit, turns its face to the camera and goes when its unit does.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/vec3.hpp>

namespace Engine {
class Camera;
class MeshRenderer;
} // namespace Engine

namespace Quillmoor {

class BasicUnit;
class IUpdateBehaviourService;

class HealthBar : public Engine::Component {
public:
    static void Describe(Engine::Fields<HealthBar>& fields);
    static constexpr const char* Fill = "_Fill"; // the bar shader's share of health, 0..1

    void Init(BasicUnit& owner, IUpdateBehaviourService& updateService);
    void Tick();
    /// The share it shows now.
    float ShownFill() const { return _shownFill; }

protected:
    void OnDestroy() override;

private:
    glm::vec3 _offset{0, 1, 0}; // above the unit's origin
    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<BasicUnit> _owner;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    IUpdateBehaviourService* _updateService = nullptr;
    float _shownFill = 1;
};

} // namespace Quillmoor

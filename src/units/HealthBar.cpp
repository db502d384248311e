/*
 * Keeps a bar placed over its unit, facing the camera and filled to the share of health left. Init
 * ties it to a unit and to the update service, whose event then calls Tick. The bar ends itself:
 * the first Tick that finds the unit gone, dead or being destroyed unsubscribes and destroys the
 * bar.
 */
#include "units/HealthBar.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "units/BasicUnit.h"
#include "units/HealthComponent.h"
#include "world/GameFieldVisual.h"

#include <glm/geometric.hpp>

namespace Quillmoor {

void HealthBar::Describe(Engine::Fields<HealthBar>& fields) {
    fields("_offset", &HealthBar::_offset);
    fields("_meshRenderer", &HealthBar::_meshRenderer);
}

void HealthBar::Init(BasicUnit& owner, IUpdateBehaviourService& updateService) {
    _mainCamera = Engine::Camera::Main();
    _owner = owner;
    if (Engine::MeshRenderer* renderer = _meshRenderer.Get())
        renderer->SetEnabled(true);
    _updateService = &updateService;
    _updateService->UpdateEvent.Add(this, &HealthBar::Tick);
    if (Engine::SceneObject* container = GameFieldVisual::UnitsHpBarsContainer.Get())
        Owner().SetParent(container, false);
    Owner().SetActive(true);
    // Places and fills the bar right away, so it doesn't show at its template position until the
    // next update.
    Tick();
}

void HealthBar::Tick() {
    BasicUnit* owner = _owner.Get();
    if (!owner || owner->CurrentState() == EAiState::Dead || owner->Owner().IsBeingDestroyed()) {
        if (_updateService) {
            _updateService->UpdateEvent.Remove(this, &HealthBar::Tick);
            // Cleared so that OnDestroy doesn't remove the handler a second time.
            _updateService = nullptr;
        }
        GetWorld().Destroy(&Owner());
        return;
    }
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(owner->GetTransform().Position() + _offset);
    if (!_mainCamera)
        _mainCamera = Engine::Camera::Main();
    if (Engine::Camera* camera = _mainCamera.Get()) {
        const Engine::Transform& eye = camera->GetTransform();
        glm::vec3 forward = transform.Position() - eye.Position();
        forward = glm::length(forward) < 0.00001f ? glm::vec3(0) : glm::normalize(forward);
        // Up is taken square to both the line of sight and the camera's right: looking along (0,
        // 0, 1) with right at (1, 0, 0) gives (0, 1, 0). If either vector comes out as zero, the
        // bar keeps its last rotation.
        const glm::vec3 up = glm::cross(forward, eye.Right());
        if (glm::length(forward) > 0 && glm::length(up) > 0)
            transform.SetRotation(Engine::Transform::LookRotation(forward, up));
    }
    // A maximum of 0 would mean dividing by zero, so the bar then keeps the share it last showed,
    // which is full at the start.
    if (HealthComponent* health = owner->GetHealthComponent(); health && health->MaxHealth() != 0)
        _shownFill = health->CurrentHealth() / health->MaxHealth();
    if (Engine::MeshRenderer* renderer = _meshRenderer.Get())
        renderer->SetShaderValue(Engine::ShaderValue::Fill, _shownFill);
}

// Covers a bar destroyed by something other than its own Tick, which would otherwise leave its
// handler on the update event.
void HealthBar::OnDestroy() {
    if (_updateService)
        _updateService->UpdateEvent.Remove(this, &HealthBar::Tick);
    _updateService = nullptr;
}

} // namespace Quillmoor

#pragma once
// The level's pointer input: it pans and zooms the camera over the field and turns presses and releases into
// clicks on tower nodes and road tiles. The input state machine decides each frame which of its operations run;
// the touch and the mouse-and-keyboard variants differ only in how they read panning and zooming.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/helpers/Utils.h"

#include <glm/glm.hpp>

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Quillmoor {

class IGameInputStateMachine;
class IPortalAbility;
class IRandomEventsService;
class MainCameraSettings;
class NodeActionsView;
class TowerConstructor;
class TowerContext;
class TowerNode;

class BaseInput : public Engine::Component {
public:
    static void Describe(Engine::Fields<BaseInput>& fields);

    void Construct(TowerContext& towerContext, NodeActionsView& nodeActionsView, TowerConstructor& towerConstructor,
                   IPortalAbility& portalAbilityButton, IRandomEventsService& randomEventsService);

    /// Raised when Escape is released; the back key itself is the global input's.
    Engine::Event<> OnEscapeButtonPressed;

    Engine::Camera* CameraMain() const;
    TowerConstructor& Constructor() const { return *_towerConstructor; }
    MainCameraSettings* CameraSettings() const;

    /// Follows the camera target, then pans it by this frame's input.
    void UpdateCameraMovement();
    void MoveCameraToTargetPosition();
    /// Puts the camera target over a node, within the borders and at its own height.
    void SetNewCameraTargetPosition(Engine::Transform* towerNode);
    /// Starts tracking a press that lands on a T (Engine::Collider: anything the pick mask hits).
    template <class T>
    void UpdateClickOnObject() {
        if (PressStartsThisFrame() && RaycastHitObject<T>())
            StartClickRoutine();
    }
    void UpdateNodeClick();
    void UpdateNodeActionsClick();
    void UpdateTowerAction();
    void UpdateTowerReplaceClick();
    void UpdatePortalAbility();
    void UpdateEscapeButton();
    /// Back to the main state from the node menu or the tower action only.
    void SwitchToMainState();
    void StopClickRoutine();
    void ExitTowerActionState();
    virtual void UpdateZoom() = 0;

    bool PressTracked() const { return _validateClickRoutine != 0; }
    glm::vec2 CurrentInput() const { return _currentInput; }
    IGameInputStateMachine* StateMachine() const { return _stateMachine; }

protected:
    void Awake() override;

    virtual glm::vec2 ReadCurrentInput() = 0;
    virtual float GetMinInputToMove() const = 0;

    /// Clamps a field of view into the settings' zoom limits and applies it.
    void SetFieldOfView(float degrees);

    float _cameraTargetSpeed = 0.3f;
    float _cameraTranslateSpeed = 5;

private:
    void SetupCameraCache();
    void SetDefaultPositions();
    void AttachStateMachine();
    /// The camera's ray through the pointer; false without a camera.
    bool PointerRay(glm::vec3& origin, glm::vec3& direction) const;
    void SetCameraTargetPosition();
    glm::vec3 ClampTargetPosition(glm::vec3 newPosition) const;
    template <class T>
    T* RaycastHitObject() const {
        return Utils::CheckRaycastHit<T>(PointerPosition());
    }
    static glm::vec3 PointerPosition();
    bool PressStartsThisFrame() const;
    void StartClickRoutine();
    Engine::Routine WhileClickPressedRoutine();
    bool CheckClickRoutineEndConditions();
    bool PlayerMovedMouse() const;
    void TryActivateNode(TowerNode* towerNodeTarget);

    TowerContext* _towerContext = nullptr;
    NodeActionsView* _nodeActionsView = nullptr;
    TowerConstructor* _towerConstructor = nullptr;
    IPortalAbility* _abilityButton = nullptr;
    IRandomEventsService* _randomEventsService = nullptr;
    Engine::RoutineRunner::Id _validateClickRoutine = 0;
    IGameInputStateMachine* _stateMachine = nullptr;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<MainCameraSettings> _cameraSettings;
    glm::vec2 _currentInput{0};
};

} // namespace Quillmoor

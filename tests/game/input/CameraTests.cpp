// The level camera: zoom limits, panning by drag, keys and fingers, following its target, the border box and
// centring over a node.
#include "support/TestWorld.h"

#include "engine/input/Input.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/scene/SceneContextService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "ui/level/NodeActionsView.h"
#include "ui/level/TowerConstructor.h"
#include "world/GameFieldVisual.h"
#include "world/TowerContext.h"
#include "world/input/IPortalAbility.h"
#include "world/input/InputComponents.h"
#include "world/input/MainCameraSettings.h"
#include "world/input/PCInput.h"
#include "world/input/TouchInput.h"

#include <gtest/gtest.h>

using namespace Quillmoor;
using Engine::InputEvent;

namespace {

/// A level where nothing is placed on the roads.
struct NoPortal : IPortalAbility {
    void DoAbilityAction(glm::vec3) override {}
};

/// A camera above a field 20 wide and 10 deep, with its target at the origin.
struct CameraWorld : TestWorld {
    // Components are registered before the scene is parsed and made, as the template names them by
    // string, and the touch setting is in place before the input wakes. Screen and input state is
    // static and outlives a world, so input is reset here and again in the destructor.
    explicit CameraWorld(bool touch) {
        Engine::RegisterRenderComponents();
        Engine::RegisterPhysicsComponents();
        RegisterInputComponents();
        Engine::Screen::SetSize(1280, 720);
        Engine::Input::Reset();
        Engine::Input::SetTouchScreen(touch);
        Engine::Input::Install(*this);
        // The box is 20 wide and 10 deep around the origin, so the target may go from -10 to 10 in
        // x and from -5 to 5 in z. It starts at z -15, outside that box, so tests that pan put it
        // at z 0 first.
        auto scene = Engine::Template::Parse(std::string(R"({ "objects": [
            { "name": "Camera", "tag": "MainCamera", "position": [0, 20, -15], "rotation": [55, 0, 0],
              "components": { "Camera": { "fieldOfView": 60 } } },
            { "name": "Target", "position": [0, 20, -15] },
            { "name": "Borders", "position": [0, 3, 0], "scale": [20, 1, 10] },
            { "name": "Input", "components": {
                "MainCameraSettings": { "_cameraTarget": "Target", "_cameraBorders": "Borders",
                                        "_camPositionOffset": [1, 7, -2] },
                ")") + (touch ? "TouchInput" : "PCInput") +
                                                 R"(": {} } }
        ] })",
                                             "scenes/tests/camera.json");
        scene->InstantiateScene(*this);
        input = Find("Input")->GetComponent<BaseInput>();
        camera = Find("Camera")->GetComponent<Engine::Camera>();
        target = &Find("Target")->GetTransform();
        Frames(1);
    }
    ~CameraWorld() {
        Engine::Input::Reset();
        Engine::Input::SetTouchScreen(false);
    }
    /// One frame of the main state's camera work.
    void Tick(int frames = 1, float frame = Frame) {
        // Step comes first so that queued events reach the input before it reads them; zoom and
        // movement then follow in that order, once a frame.
        for (int i = 0; i < frames; ++i) {
            Step(frame);
            input->UpdateZoom();
            input->UpdateCameraMovement();
        }
    }
    // Only queues the event; the input sees nothing of it until the next Tick steps the world.
    static void Send(InputEvent::Type type, glm::vec2 position = {}, glm::vec2 delta = {}, int64_t finger = 1,
                     Engine::Key key = Engine::Key::Unknown) {
        InputEvent e;
        e.type = type;
        e.position = position;
        e.delta = delta;
        e.fingerId = finger;
        e.key = key;
        Engine::Input::Queue(e);
    }

    BaseInput* input = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Transform* target = nullptr;
};

using T = InputEvent::Type;

struct CallWindow : IRandomEventsService {
    void CleanUp() override {}
    Engine::Ref<Engine::SceneObject> RandomCallWindow() const override { return window; }
    Engine::Ref<Engine::SceneObject> window;
};

struct OneProgress : IPersistentProgressService {
    PlayerProgress& Progress() override { return *progress; }
    const std::shared_ptr<PlayerProgress>& ProgressPtr() const override { return progress; }
    void SetProgress(std::shared_ptr<PlayerProgress> p) override { progress = std::move(p); }
    std::shared_ptr<PlayerProgress> progress = std::make_shared<PlayerProgress>();
};

} // namespace

TEST(LevelCamera, StartsAtItsDefaultViewAndZoomsOnlyWithinItsLimits) {
    {
        CameraWorld pc(false);
        EXPECT_FLOAT_EQ(pc.camera->FieldOfView(), 40) << "the view set when the input wakes";
        // Ten wheel events of 5 notches each push far past either limit: the view widens from 40
        // to 51 and stops, then narrows to 20 and stops.
        for (auto [notches, fov] : {std::pair{-50.0f, 51.0f}, {50.0f, 20.0f}}) {
            for (int i = 0; i < 10; ++i) {
                CameraWorld::Send(T::Wheel, {640, 360}, {0, notches / 10});
                pc.Tick();
            }
            EXPECT_FLOAT_EQ(pc.camera->FieldOfView(), fov);
        }
    }

    // The mouse world is gone by now. Both worlds use the same static input state, and the
    // destructor of the first would switch the touch screen off under this one.
    CameraWorld touch(true);
    const float start = touch.camera->FieldOfView();
    CameraWorld::Send(T::TouchDown, {500, 360}, {}, 1);
    CameraWorld::Send(T::TouchDown, {780, 360}, {}, 2);
    touch.Tick();
    for (int i = 1; i <= 5; ++i) { // the fingers spread 40 pixels a frame
        CameraWorld::Send(T::TouchMove, {500.0f - 20 * i, 360}, {-20, 0}, 1);
        CameraWorld::Send(T::TouchMove, {780.0f + 20 * i, 360}, {20, 0}, 2);
        touch.Tick();
    }
    // Five frames of 40 pixels at 0.02 degrees a pixel narrow the view by 4 degrees.
    EXPECT_NEAR(touch.camera->FieldOfView(), start - 5 * 40 * 0.02f, 1e-3) << "spreading zooms in";
    EXPECT_EQ(touch.target->Position(), glm::vec3(0, 20, -15)) << "two fingers do not pan";
}

TEST(LevelCamera, DragsMoveTheFieldWithThePointerAndKeysMoveTheViewTheirWay) {
    {
        CameraWorld pc(false);
        pc.target->SetPosition({0, 20, 0});
        CameraWorld::Send(T::MouseMove, {640, 360}, {640, 360});
        pc.Tick();
        // Puts the target back, so a shift caused by bringing the pointer to the middle does not
        // count in the drag measured below.
        pc.target->SetPosition({0, 20, 0});
        CameraWorld::Send(T::MouseDown, {640, 360});
        pc.Tick();
        CameraWorld::Send(T::MouseMove, {740, 360}, {100, 0}); // 100 pixels right: axis 10
        pc.Tick();
        // 10 * 0.3 * 0.02 is 0.06 to the left: the target goes against the drag, so the field
        // seems to follow the pointer.
        EXPECT_NEAR(pc.target->Position().x, -10 * 0.3f * 0.02f, 1e-5);
        CameraWorld::Send(T::MouseUp, {740, 360});
        pc.Tick();

        const float before = pc.target->Position().x;
        CameraWorld::Send(T::KeyDown, {}, {}, 1, Engine::Key::D);
        pc.Tick(10);
        EXPECT_NEAR(pc.target->Position().x - before, 10 * 3 * 0.3f * TestWorld::Frame, 1e-4)
            << "the target goes right";
        CameraWorld::Send(T::KeyUp, {}, {}, 1, Engine::Key::D);
        pc.Tick();
    }

    CameraWorld touch(true);
    touch.target->SetPosition({0, 20, 0});
    CameraWorld::Send(T::TouchDown, {640, 360}, {}, 1);
    touch.Tick();
    CameraWorld::Send(T::TouchMove, {643, 360}, {3, 0}, 1);
    touch.Tick();
    EXPECT_EQ(touch.target->Position().x, 0) << "3 pixels are below a finger's minimum";
    CameraWorld::Send(T::TouchMove, {643, 400}, {0, 40}, 1);
    touch.Tick();
    // A finger's pixels count in full, so 40 of them move the target 40 * 0.3 * 0.02, or 0.24,
    // towards negative z, while the mouse's 100 pixels counted as 10.
    EXPECT_NEAR(touch.target->Position().z, -40 * 0.3f * 0.02f, 1e-5);
}

TEST(LevelCamera, TheTargetStaysInsideItsBoxAtItsOwnHeightAndTheCameraFollowsIt) {
    CameraWorld pc(false);
    pc.target->SetPosition({0, 20, 0});
    CameraWorld::Send(T::KeyDown, {}, {}, 1, Engine::Key::A);
    CameraWorld::Send(T::KeyDown, {}, {}, 1, Engine::Key::W);
    // Keys move the target 3 * 0.3, or 0.9 units a second, so 10 units along one axis take about
    // 11 seconds; the run is long enough to press the target into the corner.
    pc.Tick(2000);
    EXPECT_NEAR(pc.target->Position().x, -10, 1e-4);
    EXPECT_NEAR(pc.target->Position().z, 5, 1e-4);
    EXPECT_EQ(pc.target->Position().y, 20);
    EXPECT_LE(glm::distance(pc.camera->GetTransform().Position(), pc.target->Position()), 0.025f + 1e-4f)
        << "the camera has caught up";

    // Over a node near the corner: the offset's X and Z count, the target keeps its height.
    Engine::Transform& node = pc.CreateObject("Node")->GetTransform();
    node.SetPosition({8, 1, 1});
    pc.input->SetNewCameraTargetPosition(&node);
    // 8 + 1 gives 9 and 1 - 2 gives -1, both inside the box. The offset's 7 is not used: the
    // height stays 20.
    EXPECT_EQ(pc.target->Position(), glm::vec3(9, 20, -1));
    node.SetPosition({30, 1, 30});
    pc.input->SetNewCameraTargetPosition(&node);
    // 30 + 1 and 30 - 2 lie outside the box, so x is cut to 10 and z to 5.
    EXPECT_EQ(pc.target->Position(), glm::vec3(10, 20, 5));
    pc.input->SetNewCameraTargetPosition(nullptr);
    EXPECT_EQ(pc.target->Position(), glm::vec3(10, 20, 5));
}

TEST(LevelCamera, TheSceneContextFindsEitherInputVariantAsTheLevelInput) {
    for (bool touch : {true, false}) {
        CameraWorld world(touch);
        world.CreateObject("SpawnPointsParent");
        SceneContextService context;
        context.InitializeSceneContext();
        // The context answers to the base class, so code that asks for BaseInput gets a PCInput or
        // a TouchInput alike.
        EXPECT_EQ(context.GetObjectFromScene<BaseInput>(), world.input);
        EXPECT_EQ(context.GetObjectFromScene<MainCameraSettings>(),
                  world.Find("Input")->GetComponent<MainCameraSettings>());
    }
}

TEST(LevelCamera, KeysAndTheWheelMoveAndZoomAlikeAtAnyFrameRate) {
    for (int fps : {30, 144}) {
        CameraWorld pc(false);
        pc.target->SetPosition({0, 20, 0});
        CameraWorld::Send(T::KeyDown, {}, {}, 1, Engine::Key::D);
        pc.Tick(fps, 1.0f / float(fps));
        CameraWorld::Send(T::KeyUp, {}, {}, 1, Engine::Key::D);
        pc.Tick(1, 1.0f / float(fps));
        // As many frames as fit in a second should carry the target 0.9. The tolerance of 0.02 is
        // below one frame's travel at 30 frames a second, 0.03, so one frame too many would fail
        // there.
        EXPECT_NEAR(pc.target->Position().x, 3 * 0.3f, 0.02f) << fps << " frames a second: a second of key";

        CameraWorld::Send(T::Wheel, {640, 360}, {0, 1});
        pc.Tick(1, 1.0f / float(fps));
        // One notch is 8 degrees, from 40 to 32, at both rates: the wheel is not scaled by the
        // frame time.
        EXPECT_NEAR(pc.camera->FieldOfView(), 40 - 0.1f * 1000 * 4 * 0.02f, 1e-3) << fps << ": one notch";
    }
}

TEST(LevelCamera, HoldsStillWhileARandomCallIsOpenButStillZooms) {
    CameraWorld pc(false);
    OneProgress progress;
    TowerContext towerContext(progress, *pc.Make<GameFieldVisual>("Field"));
    NoPortal portal;
    CallWindow calls;
    pc.input->Construct(towerContext, *pc.Make<NodeActionsView>("Menu"), *pc.Make<TowerConstructor>("Constructor"),
                        portal, calls);
    pc.target->SetPosition({0, 20, 0});
    // The call opens after Construct, so the input has to ask the service while it runs and not
    // once at the start.
    calls.window = pc.CreateObject("Call");
    const glm::vec3 camera = pc.camera->GetTransform().Position();
    CameraWorld::Send(T::KeyDown, {}, {}, 1, Engine::Key::D);
    CameraWorld::Send(T::Wheel, {640, 360}, {0, 1});
    pc.Tick(30);
    EXPECT_EQ(pc.target->Position(), glm::vec3(0, 20, 0));
    EXPECT_EQ(pc.camera->GetTransform().Position(), camera) << "no follow either";
    EXPECT_LT(pc.camera->FieldOfView(), 40);

    // Destroying the object empties the reference that RandomCallWindow hands out, which ends the
    // call. D was never released, so the held key moves the target again without a new event.
    pc.DestroyImmediate(calls.window.Get());
    pc.Tick(30);
    EXPECT_GT(pc.target->Position().x, 0) << "the call is over";
    EXPECT_NE(pc.camera->GetTransform().Position(), camera);
}

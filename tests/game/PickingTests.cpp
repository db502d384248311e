// Picking reads the camera and the colliders from templates: the camera's and the physics' ray types do not
// meet in one file.
#include "support/TestWorld.h"

#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Screen.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Template.h"
#include "infrastructure/helpers/Utils.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {
// A marker without fields: it lets a template tag an object and serves as the type the raycast
// looks for.
struct Pickable : Engine::Component {
    static void Describe(Engine::Fields<Pickable>&) {}
};
} // namespace

TEST(Utils, TapsPickTheFirstSolidColliderWithinReach) {
    TestWorld world;
    Engine::RegisterRenderComponents();
    Engine::RegisterPhysicsComponents();
    // Has to come before the scene is instantiated, as the template refers to the component by
    // this name.
    Engine::ComponentRegistry::Instance().Register<Pickable>("Pickable");
    Engine::Screen::SetSize(200, 100);
    auto scene = Engine::Template::Parse(R"({ "objects": [
        { "name": "Camera", "components": { "Camera": {} } },
        { "name": "Mist", "position": [0, 0, 3], "components": { "BoxCollider": { "_isTrigger": true }, "Pickable": {} } },
        { "name": "Node", "position": [0, 0, 6], "components": { "BoxCollider": {}, "Pickable": {} } },
        { "name": "Far", "position": [3, 0, 160], "components": { "BoxCollider": { "_size": [20, 20, 1] }, "Pickable": {} } },
        { "name": "Plain", "position": [0, 5, 6], "components": { "BoxCollider": {} } }
    ] })",
                                         "scenes/tests/picking.json");
    scene->InstantiateScene(world);
    world.Frames(1);
    EXPECT_EQ(Utils::CheckRaycastHit<Pickable>({100, 50, 0}), nullptr) << "no level camera yet";

    Utils::SetLevelCamera(world.Find("Camera")->GetComponent<Engine::Camera>());
    // The middle of the 200 by 100 screen, so the ray runs straight ahead from the camera, through
    // Mist at 3 and on to Node at 6.
    auto* node = Utils::CheckRaycastHit<Pickable>({100, 50, 0});
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Owner().Name(), "Node") << "triggers are not picked";
    world.Find("Node")->SetActive(false);
    // Far is still on the ray, since its box spans x from -7 to 13, but its front face lies at
    // 159.5.
    EXPECT_EQ(Utils::CheckRaycastHit<Pickable>({100, 50, 0}), nullptr) << "past 150 units";
    auto* camera = world.Find("Camera");
    // At height 5 the ray meets Plain, which is solid but not Pickable.
    camera->GetTransform().SetPosition({0, 5, 0});
    EXPECT_EQ(Utils::CheckRaycastHit<Pickable>({100, 50, 0}), nullptr) << "hit, but without the component";
    // Utils holds the camera statically, so it is cleared before the world that owns it goes.
    Utils::SetLevelCamera(nullptr);
}

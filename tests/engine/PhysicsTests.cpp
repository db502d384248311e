/*
 * Places colliders in a fresh TestWorld and checks what the static Physics queries report about
 * them. Rays are tested for what they skip and for the distance, point and normal where they enter
 * a shape, and sphere overlaps for shapes that only touch the border. Most expected numbers follow
 * from default collider sizes, such as a box one unit wide, so changing those defaults moves the
 * results. Layer names are global state, which is why the test that uses masks resets them first.
 */
#include "support/TestWorld.h"

#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
template <class C>
C* Place(TestWorld& world, const char* name, glm::vec3 position) {
    // The object is moved before the collider is added, so the component starts out in its final
    // place.
    SceneObject* object = world.CreateObject(name);
    object->GetTransform().SetPosition(position);
    return object->AddComponent<C>();
}

const Ray AlongX{{-10, 0, 0}, {1, 0, 0}};
} // namespace

TEST(Physics, RaysSkipWhatTheyCannotSee) {
    Layers::Reset();
    // The name must belong to layer 8, the number the Far box is given below, or the Road mask
    // would not find it.
    Layers::Define(8, "Road");
    struct Row {
        const char* what;
        glm::vec3 origin;
        LayerMask mask;
        QueryTriggers triggers;
        const char* expected; // the first object hit, or "" for none
    };
    const LayerMask road = Layers::Mask({"Road"});
    // Along X stand Trigger at -4, Disabled at -3, Inactive at -2, Near at 0 and Far at 5. A plain
    // ray from -10 passes the first three and reports Near; from x = 0 it starts inside Near,
    // which then does not count, and reports Far.
    for (auto [what, origin, mask, triggers, expected] : {
             Row{"plain", {-10, 0, 0}, Layers::Everything, QueryTriggers::Ignore, "Near"},
             Row{"starting inside the near box", {0, 0, 0}, Layers::Everything, QueryTriggers::Ignore, "Far"},
             Row{"triggers asked for", {-10, 0, 0}, Layers::Everything, QueryTriggers::Hit, "Trigger"},
             Row{"by mask", {-10, 0, 0}, road, QueryTriggers::Ignore, "Far"},
             Row{"a mask that nothing is on", {-10, 0, 0}, Layers::Mask({"UI"}), QueryTriggers::Ignore, ""},
         }) {
        TestWorld world;
        auto* trigger = Place<SphereCollider>(world, "Trigger", {-4, 0, 0});
        trigger->SetTrigger(true);
        auto* disabled = Place<BoxCollider>(world, "Disabled", {-3, 0, 0});
        disabled->SetEnabled(false);
        Place<BoxCollider>(world, "Inactive", {-2, 0, 0})->Owner().SetActive(false);
        Place<BoxCollider>(world, "Near", {0, 0, 0});
        Place<BoxCollider>(world, "Far", {5, 0, 0})->Owner().SetLayer(8);

        auto hit = Physics::Raycast({origin, {1, 0, 0}}, Physics::Unlimited, mask, triggers);
        EXPECT_EQ(hit ? hit->Object()->Name() : std::string(), expected) << what;
    }
}

TEST(Physics, ShapesReportWhereTheRayEnters) {
    TestWorld world;
    auto* box = Place<BoxCollider>(world, "Box", {0, 0, 0});
    box->SetSize({2, 2, 2});
    // Half the diagonal of a 2 by 2 square is about 1.414, so a ray from x = -10 enters after
    // about 8.586.
    box->GetTransform().SetEulerAngles({0, 45, 0}); // an edge now faces the ray
    auto* sphere = Place<SphereCollider>(world, "Sphere", {10, 0, 0});
    sphere->SetRadius(1);
    // The surface facing the ray is at x = 10 - 2 = 8, which is 18 from the origin of the ray.
    sphere->GetTransform().SetLocalScale(glm::vec3(2)); // radius 2 in the world
    auto* capsule = Place<CapsuleCollider>(world, "Capsule", {20, 0, 0});
    // Its near end is at x = 19, one unit before its centre, hence the distance of 29.
    capsule->GetTransform().SetEulerAngles({0, 0, 90}); // lying along X: its cap faces the ray

    auto hits = Physics::RaycastAll(AlongX);
    // The checks below read the hits by index, so RaycastAll must return them nearest first.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 10 - std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(hits[1].distance, 18, 1e-4);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-4);
    EXPECT_NEAR(hits[2].distance, 29, 1e-4);
    EXPECT_NEAR(hits[2].point.x, 19, 1e-4);

    // The first surface is about 8.586 away, beyond the limit of 8.
    EXPECT_FALSE(Physics::Raycast(AlongX, 8)); // too short to reach
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {1, 0, 0}}));
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {0, 0, 0}})); // no direction

    // The box is 2 high, so its top is now at y = 6, and a ray down from y = 10 travels 4.
    box->GetTransform().SetPosition({0, 5, 0}); // a moved object is found where it is now
    auto moved = Physics::Raycast({{0, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Object()->Name(), "Box");
    EXPECT_NEAR(moved->distance, 4, 1e-4);
}

TEST(Physics, OverlapSphereCountsTheBorder) {
    TestWorld world;
    Place<BoxCollider>(world, "Box", {2, 0, 0});          // face at x = 1.5
    Place<SphereCollider>(world, "Sphere", {0, 0, 2.5f}); // surface at z = 2
    auto* capsule = Place<CapsuleCollider>(world, "Capsule", {0, 0, -3});
    capsule->SetTrigger(true);

    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found)
            out.push_back(c->Owner().Name());
        // Sorting by name keeps the test from depending on the order in which colliders are found.
        std::sort(out.begin(), out.end());
        return out;
    };
    // Each radius equals the distance to the next surface, so a shape that is merely touched must
    // count: the box at 1.5, the sphere at 2 and the capsule at 2.5, the last only when triggers
    // are asked for.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.5f)), (std::vector<std::string>{"Box"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 2)), (std::vector<std::string>{"Box", "Sphere"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 2.5f, Layers::Everything, QueryTriggers::Hit)),
              (std::vector<std::string>{"Box", "Capsule", "Sphere"}));
}

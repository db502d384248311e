// Projectiles: the homing shot and the climbing rocket, what they report, and pooled reuse.
#include "TowerRig.h"

#include "engine/core/Log.h"
#include "engine/scene/Pool.h"
#include "towers/projectiles/Projectile.h"
#include "units/IDamageable.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quillmoor;

namespace {
// Collects hits in the order they arrive. The handler captures this object's address, so a Reports
// must stay in place for as long as a shot may still call it.
struct Reports {
    std::vector<ProjectileHitDetails> hits;
    ProjectileHitHandler Handler() {
        return [this](ProjectileHitDetails details) { hits.push_back(details); };
    }
};
// Takes a shot from the pool, without a parent and unrotated. It may be an object used before,
// which the reuse test relies on.
Engine::SceneObject* Shot(glm::vec3 at) {
    return Engine::Pool::Spawn(Engine::AssetKey<Engine::Template>("towers/SpamShot"),
                               Engine::Placement{nullptr, at, glm::quat(1, 0, 0, 0)});
}
} // namespace

TEST(BasicProjectile, HitsInTheFrameItWouldReachItsTargetAndReportsNoPosition) {
    TowerRig rig;
    EnemyUnit* enemy = rig.Enemy({0, 0, 1});
    Engine::SceneObject* shot = Shot({0, 0, 0});
    auto* projectile = shot->GetComponent<Projectile>();
    Reports reports;
    projectile->SeekTarget(&enemy->Owner(), reports.Handler());

    // 15 units a second: 0.25 a frame at 60 frames a second, so the fourth frame arrives (1 - 0.75 <= 0.25).
    rig.world.Frames(3);
    EXPECT_TRUE(reports.hits.empty());
    EXPECT_NEAR(shot->GetTransform().Position().z, 0.75f, 1e-4f);
    rig.world.Frames(1);
    ASSERT_EQ(reports.hits.size(), 1u);
    // The cast turns the component's address into that of its IDamageable part, the type in which
    // the hit names its target.
    EXPECT_EQ(reports.hits[0].Target, static_cast<IDamageable*>(enemy->Owner().GetComponent<HealthComponent>()));
    EXPECT_EQ(reports.hits[0].ProjectilePosition, glm::vec3(0));
    EXPECT_LE(shot->GetTransform().Position().z, 1.0f); // never past the target
    EXPECT_FALSE(shot->ActiveSelf());                   // back in the pool
}

TEST(BasicProjectile, ReusedFromThePoolReportsOnlyToItsNewShooter) {
    TowerRig rig;
    EnemyUnit* near = rig.Enemy({0, 0, 0.5f});
    Reports first, second;
    Engine::SceneObject* shot = Shot({0, 0, 0});
    shot->GetComponent<Projectile>()->SeekTarget(&near->Owner(), first.Handler());
    // At 0.25 a frame, a target 0.5 away is hit on the second frame; the third is to spare.
    rig.world.Frames(3);
    ASSERT_EQ(first.hits.size(), 1u);

    Engine::SceneObject* again = Shot({0, 0, 0});
    // Without this the test could pass on a fresh object and say nothing about reuse.
    ASSERT_EQ(again, shot);
    again->GetComponent<Projectile>()->SeekTarget(&near->Owner(), second.Handler());
    rig.world.Frames(3);
    // Still 1: the second flight must not call the handler left from the first.
    EXPECT_EQ(first.hits.size(), 1u);
    EXPECT_EQ(second.hits.size(), 1u);

    // A target gone in flight: reported at once, without a target.
    Engine::SceneObject* third = Shot({0, 0, 0});
    // At 0.25 a frame this target is 40 frames away, so a report within two frames can only come
    // from its loss.
    EnemyUnit* far = rig.Enemy({0, 0, 10});
    third->GetComponent<Projectile>()->SeekTarget(&far->Owner(), second.Handler());
    rig.world.Destroy(&far->Owner());
    rig.world.Frames(2);
    ASSERT_EQ(second.hits.size(), 2u);
    EXPECT_EQ(second.hits[1].Target, nullptr);
}

TEST(HeavyProjectile, FinishesItsFlightToWhereItsTargetDiedAndReportsOnce) {
    TowerRig rig;
    EnemyUnit* enemy = rig.Enemy({0, 0, 4});
    auto* rocket = rig.world.Make<HeavyProjectile>("Rocket");
    rocket->GetTransform().SetRotation(Engine::Transform::FromEuler({-90, 0, 0})); // the fire point looks up
    Reports reports;
    rocket->SeekTarget(&enemy->Owner(), reports.Handler());
    EXPECT_EQ(rocket->CurrentState(), HeavyProjectile::State::GainHeight);
    // Two frames of flight with a living target come first, so the rocket has had the chance to
    // note where it stands.
    rig.world.Frames(2);
    rig.world.Destroy(&enemy->Owner());

    rig.world.Run(0.5f);
    EXPECT_GT(rocket->GetTransform().Position().y, 0.8f); // still climbing
    EXPECT_TRUE(reports.hits.empty());
    // Unlike the basic shot, the rocket does not report at the loss. It flies on to about (0, 0,
    // 4) and gives that position, with no target.
    rig.world.Run(3.0f);
    ASSERT_EQ(reports.hits.size(), 1u);
    EXPECT_EQ(reports.hits[0].Target, nullptr);
    EXPECT_NEAR(reports.hits[0].ProjectilePosition.z, 4, 0.3f);
    EXPECT_NEAR(reports.hits[0].ProjectilePosition.y, 0, 0.3f);
}

TEST(BasicProjectile, GoesBackToThePoolEvenWhenItsShooterFailsOnTheHit) {
    TowerRig rig;
    // Closer than one frame's step of 0.25, so the first frame hits. The two frames after it would
    // show a second call if the shot were still flying.
    EnemyUnit* enemy = rig.Enemy({0, 0, 0.2f});
    Engine::SceneObject* shot = Shot({0, 0, 0});
    int calls = 0;
    shot->GetComponent<Projectile>()->SeekTarget(&enemy->Owner(), [&calls](ProjectileHitDetails) {
        ++calls;
        throw std::runtime_error("boom");
    });
    // Announced before the frames run, since the handler's exception is expected to end up in the
    // log during them.
    Engine::Log::ExpectError("boom");
    rig.world.Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shot->ActiveSelf());
}

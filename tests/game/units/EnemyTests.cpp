/*
 * Puts single enemies and defenders into a small simulated world and checks what their lives leave
 * behind: player health, money, achievements, despawns and damage taken. The usual course is to
 * build a rig, lay a road, spawn the unit on it, and then mix direct calls on the unit's
 * components with stretches of simulated time. Time moves on through world.Run, in seconds, and
 * world.Frames, in frames, so calls written one after another fall within the same frame. Event
 * handlers collect what was raised into local vectors, which lets a test check how often something
 * happened as well as its value.
 */
#include "game/units/UnitRig.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/setup/EngineTypes.h"
#include "infrastructure/helpers/Utils.h"
#include "units/HealthBar.h"
#include "units/MoodUpdaterComponent.h"
#include "units/UnitComponents.h"
#include "units/ai/AttackNodes.h"
#include "units/effects/UnitSpeedController.h"
#include "world/collectors/UnitCollector.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

// The road runs three cells along the bottom row and then two cells up to the gate, so with legs
// of 4.5 and 3 units a cell measures 1.5.
TEST(Enemy, WalksItsRoadAndAtTheGateCostsThePlayerHealthOnceWithoutReward) {
    UnitRig rig;
    rig.Roads({"...@", "...#", "####"});
    SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90, true, SpideyRecord(3, 20, 8, 2));
    ASSERT_EQ(rig.spawned.size(), 1u);
    // 4.5 along and 3 up at 3 units a second, a little over 2.5 s; not there half-way.
    rig.world.Run(1.2f);
    EXPECT_EQ(rig.PlayerHealth(), 20);
    // After 1.2 s at 3 units a second the spidey has come 3.6 units at most. That is short of the
    // 4.5 where the road turns, so z must still be 0.
    EXPECT_NEAR(spidey->GetTransform().Position().z, 0, 1e-4f);
    EXPECT_GT(spidey->GetTransform().Position().x, 2.5f);
    rig.world.Run(1.6f);
    EXPECT_EQ(rig.PlayerHealth(), 18);
    EXPECT_EQ(rig.Money(), 0);
    EXPECT_EQ(rig.despawned.size(), 1u);
    EXPECT_TRUE(rig.achievements.advanced.empty());
}

// Whichever ending comes first decides the outcome, and later ones in the same frame must change
// nothing. A kill first gives 8 money and leaves the player at 20; the gate first gives no money
// and leaves 18.
TEST(Enemy, AKillPaysItsRewardAndAUnitLeavesTheFieldOnceHoweverManyThingsFinishIt) {
    struct Row {
        const char* what;
        bool killFirst, thenEndPath, thenHitAgain;
        int money, health;
    };
    for (const Row& row : {Row{"a kill", true, false, false, 8, 20},
                           Row{"a kill, then the gate in the same frame", true, true, true, 8, 20},
                           Row{"the gate, then a projectile in the same frame", false, true, true, 0, 18}}) {
        SCOPED_TRACE(row.what);
        // Each row gets its own rig, because the expected totals count from no money and 20 player
        // health.
        UnitRig rig;
        rig.Roads({"#####@"});
        SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90);
        HealthComponent* health = spidey->GetHealthComponent();
        // No frame runs between these three steps, so the second and third ending reach a unit
        // that has already finished but has not yet been through another frame.
        if (row.killFirst)
            health->TakeDamage({100, 0, DamageType::Physical, nullptr});
        if (row.thenEndPath)
            spidey->EndPath();
        if (row.thenHitAgain)
            health->TakeDamage({100, 0, DamageType::Physical, nullptr});
        rig.world.Frames(2);
        EXPECT_EQ(rig.Money(), row.money);
        EXPECT_FLOAT_EQ(Stats::DopaminePoints(), 0.05f * float(row.money)); // the drop rate of a new level
        EXPECT_EQ(rig.PlayerHealth(), row.health);
        // A second despawn here would mean that two endings were both carried out for one unit.
        EXPECT_EQ(rig.despawned.size(), 1u);
        const auto junk =
            std::count(rig.achievements.advanced.begin(), rig.achievements.advanced.end(), AchievementID::MOVE_TO_JUNK);
        // The achievement goes with the kill alone: a spidey that reached the gate first does not
        // count, even though a deadly hit follows.
        EXPECT_EQ(junk, row.killFirst ? 1 : 0);
    }
}

TEST(Enemy, ACritOnAnEnemyShowsItsMarkerAndItsBarFollowsItsHealth) {
    UnitRig rig;
    rig.Roads({"#####@"});
    SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90);
    std::vector<glm::vec3> crits;
    EventHub::OnUnitCrit.Add([&crits](glm::vec3 at) { crits.push_back(at); });
    // The second value is the crit chance in percent, so 100 makes the crit certain. The hit of 5
    // doubles to 10 and leaves 10 of the spidey's 20 health.
    spidey->GetHealthComponent()->TakeDamage({5, 100, DamageType::Physical, nullptr});
    ASSERT_EQ(crits.size(), 1u);
    EXPECT_NEAR(glm::distance(crits[0], UnitRig::At(0, 0)), 0, 1e-4f);
    EXPECT_FLOAT_EQ(spidey->GetHealthComponent()->CurrentHealth(), 10);
}

// Holding is done by handing the defender to the spidey's combat component. From there the spidey
// has to leave its walk, reach its place, bite on its own rhythm, and take up the road again when
// the target is gone.
TEST(Enemy, ASpideyHeldByADefenderWalksToItsPlaceAndBitesAtOnceThenOncePerCooldown) {
    UnitRig rig;
    rig.Roads({"#######@"});
    SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90);
    DefenderUnit* defender = rig.Defender(UnitRig::At(3, 0) + glm::vec3(0, 0, 1));
    spidey->CombatComponent()->TakeTarget(defender);
    // Held by reference, so the loop below sees each new AttackStartTime as the spidey writes it.
    AttackData& attack = *spidey->GetAttackData();

    // The place is the defender's own spot here; 1 above the road on the ground plane counts as reached.
    float firstBite = -1;
    // A bite is counted whenever AttackStartTime changes between two frames. With the first at
    // about 2.25 s, 1.75 s remain, which is three full half seconds, so 1 + 3 = 4 bites are
    // expected. The tolerance of one covers a bite that falls on the edge of the window.
    int bites = 0;
    float lastStart = attack.AttackStartTime;
    for (int frame = 0; frame < 240; ++frame) {
        rig.world.Frames(1);
        if (attack.AttackStartTime != lastStart) {
            ++bites;
            lastStart = attack.AttackStartTime;
            if (firstBite < 0)
                firstBite = float(Engine::Time::GameTime());
        }
    }
    ASSERT_GT(firstBite, 0);
    EXPECT_LT(Utils::HorizontalDistanceToTarget(spidey->GetTransform().Position(), defender->GetTransform().Position()),
              CloseRangeEnemyAttackNode::PlaceReachedRange);
    // Four seconds in all, about 2.25 of walking, then a bite every half second (attack speed 2).
    EXPECT_NEAR(bites, 1 + int((4 - firstBite) / 0.5f), 1);
    EXPECT_EQ(rig.PlayerHealth(), 20); // it stood and fought rather than walking on

    // The bite itself lands at the clip's hit.
    spidey->DealDamage();
    // Several bites have started by now, yet 30 - 6 allows for just one. Starting a bite takes no
    // health here; the direct DealDamage call does.
    EXPECT_FLOAT_EQ(defender->GetHealthComponent()->CurrentHealth(), 30 - 6);

    // Once the defender is gone the spidey resumes its road.
    rig.world.Destroy(&defender->Owner());
    // The defender stood 4.5 units along and the gate is at 10.5. The remaining 6 units take about
    // 3 s at 2 units a second, so 4 s are enough.
    rig.world.Run(4);
    EXPECT_EQ(rig.PlayerHealth(), 18);
}

// Agent speed is the base speed times the kind's own factor, the slow, the wind and the stun. The
// animation takes the same product without the base speed and the kind's factor.
TEST(Enemy, SpeedFactorsMultiplyAndTheAnimationFollowsStunSlowAndWindOnly) {
    UnitRig rig;
    rig.Roads({"#######@"});
    SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90, true, SpideyRecord(2));
    auto* animator = spidey->Owner().AddComponent<Engine::Animator>();
    UnitSpeedController controller(*spidey->Agent(), *spidey->GetStunComponent(), *spidey, animator);
    StunComponent& stun = *spidey->GetStunComponent();

    // The wind factor of 1.25 lasts 3 s and the slow of 0.5 lasts 2 s. At a base speed of 2 the
    // agent gets 2 x 1.25 x 0.5 = 1.25, and the animation 1.25 x 0.5 = 0.625.
    controller.UpdateSpeedBoostRatio(1.25f, 3);
    stun.SlowForce(2, 0.5f);
    EXPECT_FLOAT_EQ(controller.AgentSpeed(), 1.25f);
    EXPECT_FLOAT_EQ(animator->Speed(), 0.625f);
    stun.Stun(100, 1);
    EXPECT_FLOAT_EQ(controller.AgentSpeed(), 0);
    EXPECT_FLOAT_EQ(animator->Speed(), 0);
    controller.UpdateDefaultSpeedRatio(0.25f); // the kind's own factor leaves the animation alone
    // Just past the 1 s stun, while slow and wind still run. The stun must give back the other
    // factors as they were, including the one changed while it held the unit.
    rig.world.Run(1.05f);
    EXPECT_FLOAT_EQ(controller.AgentSpeed(), 2 * 0.25f * 0.5f * 1.25f);
    EXPECT_FLOAT_EQ(animator->Speed(), 0.625f);
    // At 3.05 s the wind has ended too, which leaves 2 x 0.25 for the agent and 1 for the
    // animation.
    rig.world.Run(2);
    EXPECT_FLOAT_EQ(controller.AgentSpeed(), 0.5f); // slow and wind are over
    EXPECT_FLOAT_EQ(animator->Speed(), 1);
    const auto stuns =
        std::count(rig.achievements.advanced.begin(), rig.achievements.advanced.end(), AchievementID::NOBODY_MOVE);
    EXPECT_EQ(stuns, 1);
}

// Both ratios are speed multipliers: StunRatio is 0 while stunned and 1 otherwise, and SlowRatio
// is 1 when nothing slows the unit.
TEST(Enemy, StunRollsItsChanceAndANewStunOrForcedSlowRestartsTheTime) {
    UnitRig rig;
    rig.Roads({"#######@"});
    SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90);
    StunComponent& stun = *spidey->GetStunComponent();
    for (int i = 0; i < 50; ++i)
        stun.Stun(0, 1);
    EXPECT_EQ(stun.StunRatio, 1);

    stun.Stun(100, 1);
    rig.world.Run(0.5f);
    stun.Stun(100, 1);
    rig.world.Run(0.8f);
    EXPECT_EQ(stun.StunRatio, 0); // 1.3 s after the first, 0.8 after the second
    // Now 1.1 s after the second stun, so its full second has passed.
    rig.world.Run(0.3f);
    EXPECT_EQ(stun.StunRatio, 1);

    stun.Slow(1, 0.5f);
    stun.Slow(1, 0.1f); // ignored while the first runs
    EXPECT_EQ(stun.SlowRatio, 0.5f);
    rig.world.Run(0.5f);
    // Unlike Slow, the forced one replaces a running slow, both its ratio and its time. The check
    // 0.8 s later is 1.3 s after the first slow began, when that one would have been over.
    stun.SlowForce(1, 0.3f);
    EXPECT_EQ(stun.SlowRatio, 0.3f);
    rig.world.Run(0.8f);
    EXPECT_EQ(stun.SlowRatio, 0.3f);
    rig.world.Run(0.3f);
    EXPECT_EQ(stun.SlowRatio, 1);
}

// A burn deals a quarter of its amount per tick and the first tick comes at once. A burn of 8 over
// 1 s makes four ticks of 2, while one of 0.1 s gets no further than its first tick.
TEST(Enemy, ABurnTicksAQuarterEveryQuarterSecondAndANewBurnReplacesIt) {
    struct Row {
        float burnTime;
        std::vector<float> ticksAt;
    };
    for (const Row& row : {Row{1, {0, 0.25f, 0.5f, 0.75f}}, Row{0.1f, {0}}}) {
        UnitRig rig;
        rig.Roads({"#######@"});
        // At a speed of 0.01 the spidey stays far from the gate, and 100 health outlasts the burn,
        // so nothing else ends the unit while ticks are counted.
        SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90, true, SpideyRecord(0.01f, 100));
        std::vector<float> ticks;
        const double start = Engine::Time::GameTime();
        spidey->GetHealthComponent()->ReceivedDamage.Add([&](AttackDetails d) {
            EXPECT_FLOAT_EQ(d.DamageAmount, 2);
            ticks.push_back(float(Engine::Time::GameTime() - start));
        });
        spidey->GetBurnComponent()->StartBurning({8, 0, DamageType::Physical, nullptr}, row.burnTime);
        rig.world.Run(2);
        // Must stop the test on a mismatch, since the loop below indexes both vectors by the same
        // position.
        ASSERT_EQ(ticks.size(), row.ticksAt.size());
        for (size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], row.ticksAt[i], TestWorld::Frame + 1e-4f);
        EXPECT_FALSE(spidey->GetBurnComponent()->IsBurning());
    }

    UnitRig rig;
    rig.Roads({"#######@"});
    SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90, true, SpideyRecord(0.01f, 100));
    BurnComponent& burn = *spidey->GetBurnComponent();
    burn.StartBurning({8, 0, DamageType::Physical, nullptr}, 1);
    rig.world.Run(0.4f); // two ticks of 2
    burn.StartBurning({4, 0, DamageType::Fire, nullptr}, 0.5f);
    rig.world.Run(2); // two of 1 x 1.2
    // Had the first burn gone on beside the second, its ticks at 0.5 and 0.75 s would have taken
    // another 4.
    EXPECT_NEAR(spidey->GetHealthComponent()->CurrentHealth(), 100 - 4 - 2.4f, 1e-4f);
}

TEST(Enemy, TurningTowardAFoeAboveOrBelowTurnsOnlyAboutTheVerticalAxis) {
    UnitRig rig;
    rig.Roads({"#######@"});
    SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90, false);
    const glm::vec3 foe = spidey->GetTransform().Position() + glm::vec3(0, 3, 2); // straight ahead of yaw 0, high up
    float lastYaw = 90;
    for (int frame = 0; frame < 180; ++frame) {
        rig.world.Frames(1);
        spidey->LookAt(foe);
        const glm::vec3 euler = spidey->GetTransform().EulerAngles();
        // Adding 360 before the remainder lets 0 and 360 both count as no tilt.
        EXPECT_NEAR(std::fmod(euler.x + 360, 360), 0, 1e-3f);
        EXPECT_NEAR(std::fmod(euler.z + 360, 360), 0, 1e-3f);
        EXPECT_LE(euler.y, lastYaw + 1e-3f); // smoothly, never past the foe
        lastYaw = euler.y;
    }
    EXPECT_NEAR(lastYaw, 0, 1);
}

// The upgrades are added to the record's values: 30 + 12 gives 42 health, and -2 shortens the
// respawn delay by two.
TEST(Defender, ItsHealthGainsTheTowersUpgradeAndItsFallTellsTheTowerOnce) {
    UnitRig rig;
    UnitRig::MeleeRecord record(30);
    auto* object = rig.world.CreateObject("Moderator");
    object->AddComponent<Engine::NavAgent>();
    object->AddComponent<HealthComponent>();
    auto* defender = object->AddComponent<DefenderUnit>();
    defender->Inject(rig.achievements, rig.sceneContext, *rig.hub);
    defender->Init();
    defender->Construct(record, {UpgradableStat(StatName::Health, 12), UpgradableStat(StatName::RespawnTime, -2)},
                        rig.sound, rig.talents);
    defender->OnSpawn();
    EXPECT_FLOAT_EQ(defender->GetHealthComponent()->MaxHealth(), 42);
    EXPECT_FLOAT_EQ(defender->RespawnDelay(), record.RespawnDelay() - 2);
    EXPECT_EQ(defender->GetAttackDetails().DamageSender, nullptr);

    std::vector<float> falls;
    defender->OnDeath.Add([&falls](BasicUnit*, float delay) { falls.push_back(delay); });
    defender->GetHealthComponent()->TakeDamage({100, 0, DamageType::Physical, nullptr});
    defender->KilledInBattle(); // the tower removing its defenders in the same frame
    rig.world.Frames(1);
    // Comparing with a one-element vector checks the count and the delay together.
    EXPECT_EQ(falls, std::vector<float>{record.RespawnDelay() - 2});
    EXPECT_EQ(rig.despawned.size(), 1u);
    EXPECT_EQ(Stats::Money(), 0); // no reward for a defender
}

// The registry is initialised before the spidey spawns, and its lists are read through static
// calls.
TEST(Enemy, TheUnitRegistryListsASpideyAsAnEnemyFromItsSpawnToItsEnd) {
    RegisterUnitComponents();
    UnitRig rig;
    UnitCollector registry;
    auto* enemies = rig.world.CreateObject("Enemies");
    registry.Init(enemies);
    rig.Roads({"#####@"});
    SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90);
    ASSERT_EQ(UnitCollector::AliveEnemies().size(), 1u);
    EXPECT_EQ(UnitCollector::AliveEnemies()[0], spidey);
    EXPECT_TRUE(UnitCollector::AliveDefenders().empty());
    // Registering also places the spidey under the object given to Init.
    EXPECT_TRUE(spidey->Owner().IsChildOf(enemies));
    spidey->DeleteEnemy();
    rig.world.Frames(1);
    EXPECT_TRUE(UnitCollector::AliveEnemies().empty());
    EXPECT_TRUE(UnitCollector::AliveUnits().empty());
    registry.Cleanup();
}

TEST(Enemy, ItsFaceSulksForTwoSecondsAfterAHitButLeavesEffectsAndIgnoredLayersAlone) {
    Engine::RegisterEngineTypes();
    RegisterUnitComponents();
    TestWorld world;
    // The ignored layers are a bit mask: 32 is 1 << 5, which covers Glow on layer 5. Sparks is
    // left out for its particle system instead.
    auto face = Engine::Template::Parse(R"({
      "name": "Unit",
      "components": {
        "MeshRenderer": {},
        "MoodUpdaterComponent": {
          "_goodMaterial": { "color": [1, 1, 1, 1], "emission": [1, 1, 1, 1] },
          "_badMaterial": { "color": [1, 0.5, 0.5, 1], "emission": [2, 1, 1, 1] },
          "_objectsToHideShow": ["Smile"],
          "_ignoreLayers": 32
        }
      },
      "children": [
        { "name": "Sparks", "components": { "MeshRenderer": {}, "ParticleSystem": { "playOnAwake": false } } },
        { "name": "Glow", "layer": 5, "components": { "MeshRenderer": {} } },
        { "name": "Smile" }
      ]
    })",
                                        "units/face");
    Engine::SceneObject* unit = face->Instantiate(world);
    auto* mood = unit->GetComponent<MoodUpdaterComponent>();
    auto colour = [unit](const char* child) {
        Engine::SceneObject* o = child ? unit->Find(child) : unit;
        return o->GetComponent<Engine::MeshRenderer>()->Color();
    };
    // The same hit time goes into each Tick, so the mood changes through the age of the hit and
    // the state passed in, not through a new hit.
    const float hitAt = float(Engine::Time::GameTime());
    mood->Tick(EAiState::Move, hitAt);
    EXPECT_FALSE(mood->IsGoodMood());
    EXPECT_EQ(colour(nullptr), glm::vec4(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(colour("Sparks"), glm::vec4(1)); // an effect keeps its own look
    EXPECT_EQ(colour("Glow"), glm::vec4(1));   // so does a renderer on an ignored layer
    EXPECT_FALSE(unit->Find("Smile")->ActiveSelf());
    world.Run(2.05f);
    mood->Tick(EAiState::Move, hitAt);
    EXPECT_TRUE(mood->IsGoodMood());
    EXPECT_EQ(colour(nullptr), glm::vec4(1));
    EXPECT_TRUE(unit->Find("Smile")->ActiveSelf());
    mood->Tick(EAiState::Attack, hitAt); // only a walking unit is cheerful
    EXPECT_FALSE(mood->IsGoodMood());
}

/*
 * Drives defender units through a small test world and checks what they do to enemies and to
 * themselves. Each test builds a DefenderRig, places units on the ground plane, lets time pass
 * with Frames or Run, and then reads health, targets, agent offsets or animator parameters. Where
 * exact timing matters, a test skips the unit's own behaviour and calls a node's Process, a
 * component method or KilledInBattle by hand. Loops that wait for a state carry an upper limit, so
 * a unit that never reaches it fails a check instead of hanging the run.
 */
#include "game/units/DefenderRig.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "units/MoodUpdaterComponent.h"
#include "units/ai/AiData.h"
#include "units/ai/DefenderNodes.h"
#include "units/defenders/Explosion.h"
#include "units/defenders/ExplosionComponent.h"
#include "units/defenders/ModeratorDetectComponent.h"
#include "units/defenders/RangeModeratorShootComponent.h"
#include "units/effects/HealComponent.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <set>

using namespace Quillmoor;

namespace {
constexpr float Frame = TestWorld::Frame;
// Places a point at height -0.5, the ground level the units stand on, so a test gives just the x
// distance and, where needed, z.
glm::vec3 At(float x, float z = 0) {
    return {x, -0.5f, z};
}
// Hands out the health component as IDamageable, the type that takes hits and that also names the
// sender inside a hit.
IDamageable* DamageableOf(BasicUnit* unit) {
    return unit->GetHealthComponent();
}
} // namespace

TEST(Defender, TakesItsHitAndRespawnDelayFromTheRecordAndTheGradesBoughtStats) {
    DefenderRig f;
    // Grade stats are added to the record's values: 10 + 2 damage, 10 - 2 seconds of respawn, 50 +
    // 5 health. A negative stat therefore shortens the delay, and the crit chance, which no stat
    // touches, stays at 5.
    auto* moderator = f.Defender("units/Moderator_1", At(0), DefenderRecord(50, 10).Crit(5).Respawn(10),
                                 {UpgradableStat(StatName::Damage, 2), UpgradableStat(StatName::RespawnTime, -2),
                                  UpgradableStat(StatName::Health, 5)});
    EXPECT_FLOAT_EQ(moderator->GetAttackDetails().DamageAmount, 12);
    EXPECT_FLOAT_EQ(moderator->GetAttackDetails().CritChance, 5);
    EXPECT_EQ(moderator->GetAttackDetails().DamageSender, nullptr);
    EXPECT_FLOAT_EQ(moderator->RespawnDelay(), 8);
    EXPECT_FLOAT_EQ(moderator->GetHealthComponent()->MaxHealth(), 55);
}

TEST(Defender, HealsAShareOfItsMaximumAtOnceAndEverySecondUntilWhole) {
    DefenderRig f;
    // A share of 0.1 of 50 health makes each healing step 5.
    auto* moderator = f.Defender("units/Moderator_3", At(0), DefenderRecord(50).Heal(0.1f));
    ASSERT_TRUE(moderator->GetHealComponent());
    std::vector<float> raised;
    // Subscribed before the first hit, because the first step is raised inside TakeDamage and
    // would otherwise be missed.
    moderator->GetHealthComponent()->Heal.Add([&](float amount) { raised.push_back(amount); });

    // 50 - 20 leaves 30, and the immediate step of 5 brings it to 35.
    DamageableOf(moderator)->TakeDamage({20, 0, DamageType::Physical, nullptr});
    EXPECT_FLOAT_EQ(DefenderRig::Health(moderator), 35);                        // the first step comes with the hit
    DamageableOf(moderator)->TakeDamage({0, 0, DamageType::Physical, nullptr}); // a hit while healing changes nothing
    for (float expected : {40.0f, 45.0f, 50.0f}) {
        f.rig.world.Run(1);
        EXPECT_FLOAT_EQ(DefenderRig::Health(moderator), expected);
    }
    // Longer than one healing interval, so a step taken after reaching full health would show up
    // in the list.
    f.rig.world.Run(1.5f);
    EXPECT_FALSE(moderator->GetHealComponent()->Healing());
    // One step came with the hit and three with the seconds after it. The zero-damage hit added
    // none, so hits during healing neither restart it nor stack.
    EXPECT_EQ(raised, (std::vector<float>{5, 5, 5, 5}));

    // 50 - 2 = 48, and a step of 5 would reach 53.
    DamageableOf(moderator)->TakeDamage({2, 0, DamageType::Physical, nullptr});
    EXPECT_FLOAT_EQ(DefenderRig::Health(moderator), 50); // clipped at the maximum, the event carries the full step
    EXPECT_FLOAT_EQ(raised.back(), 5);
}

TEST(Defender, PairsWithTheFirstFreeEnemyNearItsWaitPointAndBothLetGoWhenItLeaves) {
    DefenderRig f;
    auto* moderator = f.Defender("units/Moderator_1", At(0));
    // Three enemies are close enough to be candidates. The one created first is taken, and the
    // others must stay without a target.
    EnemyUnit* first = f.Enemy(At(1));
    EnemyUnit* second = f.Enemy(At(1.2f));
    f.Enemy(At(1.4f));
    f.rig.world.Frames(1);
    ASSERT_EQ(moderator->GetModeratorCombatComponent()->TargetEnemy(), first);
    EXPECT_EQ(first->CombatComponent()->TargetUnit(), moderator);
    EXPECT_EQ(second->CombatComponent()->TargetUnit(), nullptr);

    f.rig.world.Frames(30); // the pair holds while the enemy stays in range of the wait point
    EXPECT_EQ(moderator->GetModeratorCombatComponent()->TargetEnemy(), first);

    first->GetTransform().SetPosition(At(9));        // beyond the range around the wait point
    // The two end up 0.5 apart, but the enemy is 9 from the wait point, which stayed at 0. The
    // range is measured from that point, not from the moderator, so the pair breaks on both sides
    // within one frame.
    moderator->GetTransform().SetPosition(At(8.5f)); // however near the moderator itself is
    f.rig.world.Frames(1);
    EXPECT_EQ(moderator->GetModeratorCombatComponent()->TargetEnemy(), nullptr);
    EXPECT_EQ(first->CombatComponent()->TargetUnit(), nullptr);
}

TEST(Defender, ASecondModeratorLeavesAnEnemyWithTheOneItFightsAndMovesOnToTheNextCandidate) {
    DefenderRig f;
    auto* one = f.Defender("units/Moderator_1", At(0));
    EnemyUnit* enemy = f.Enemy(At(0.5f));
    f.rig.world.Frames(1);
    ASSERT_EQ(enemy->CombatComponent()->TargetUnit(), one);

    // Created after the first pair has formed. Both enemies are 0.5 away from it, so distance does
    // not decide which one it tries first.
    auto* two = f.Defender("units/Moderator_1", At(1));
    EnemyUnit* other = f.Enemy(At(1.5f));
    f.rig.world.Frames(1); // two draws the first candidate: the enemy that fights one
    // For this one frame the link is one-sided: two points at the enemy while the enemy still
    // points at one. An enemy that already has an opponent is not taken over.
    EXPECT_EQ(two->GetModeratorCombatComponent()->TargetEnemy(), enemy);
    EXPECT_EQ(enemy->CombatComponent()->TargetUnit(), one);
    f.rig.world.Frames(1); // and the next one the frame after
    EXPECT_EQ(two->GetModeratorCombatComponent()->TargetEnemy(), other);
    EXPECT_EQ(other->CombatComponent()->TargetUnit(), two);
    EXPECT_EQ(one->GetModeratorCombatComponent()->TargetEnemy(), enemy);
}

TEST(Defender, AScaredModeratorDropsItsEnemyWhileTheEnemyKeepsIt) {
    DefenderRig f;
    auto* moderator = f.Defender("units/Moderator_1", At(0));
    EnemyUnit* enemy = f.Enemy(At(0.5f));
    f.rig.world.Frames(1);
    // The scare clears the moderator's side of the pair alone. Code that reads the enemy's target
    // must therefore expect a defender that no longer fights back.
    moderator->ScareData()->GetScared(3);
    f.rig.world.Frames(1);
    EXPECT_EQ(moderator->GetModeratorCombatComponent()->TargetEnemy(), nullptr);
    EXPECT_EQ(enemy->CombatComponent()->TargetUnit(), moderator);
}

TEST(Defender, StrikesOnlyInsideItsStoppingDistanceAndOncePerCooldown) {
    DefenderRig f;
    auto* moderator = f.Defender("units/Moderator_1", At(0), DefenderRecord(50, 10, 1));
    // The enemy stands exactly on the limit, which shows that the distance must be strictly
    // smaller before a strike starts.
    EnemyUnit* enemy = f.Enemy(At(moderator->StoppingDistance()));
    // The target is set by hand, so the test does not depend on detection having found the enemy.
    moderator->GetModeratorCombatComponent()->TakeTarget(enemy);
    auto* attackData = moderator->GetAttackData();
    ModeratorAttackNode node(*attackData, moderator->DetectComponent(), *moderator->GetModeratorCombatComponent());
    node.Init(*moderator);
    moderator->Agent()->SetBaseOffset(0);

    node.Process(); // exactly at the stopping distance: it walks on
    EXPECT_FALSE(moderator->Agent()->IsStopped());
    // The start time still holds -10, the value from before the first strike, which lies far
    // enough back for a strike at time 0 to pass the cooldown.
    EXPECT_EQ(attackData->AttackStartTime, -10);

    enemy->GetTransform().SetPosition(At(moderator->StoppingDistance() - 0.01f));
    node.Process();
    EXPECT_TRUE(moderator->Agent()->IsStopped());
    const float struck = attackData->AttackStartTime;
    EXPECT_GE(struck, 0);
    // The node also picks one of three swing animations, numbered from 1, through the animator's
    // Attack parameter.
    const int variant = moderator->GetAnimator()->GetInteger("Attack");
    EXPECT_TRUE(variant >= 1 && variant <= 3) << variant;
    f.rig.world.Run(0.5f);
    node.Process();
    EXPECT_EQ(attackData->AttackStartTime, struck); // the cooldown of 1 s has not passed
    // Together with the half second above this makes 1.1 s since the strike, just past the
    // cooldown.
    f.rig.world.Run(0.6f);
    node.Process();
    EXPECT_GT(attackData->AttackStartTime, struck);
}

TEST(Defender, TheHammerLandsOnItsEnemyAtTheHitOfTheShippedSwing) {
    DefenderRig f;
    auto* moderator = f.Defender("units/Moderator_1", At(0), DefenderRecord(50, 7, 1));
    EnemyUnit* enemy = f.Enemy(At(0.6f), 100);
    // The test calls no DealDamage here: the hits have to come from the unit's own swings while
    // the world runs.
    f.rig.world.Run(3);
    const float taken = 100 - DefenderRig::Health(enemy);
    EXPECT_GT(taken, 0);
    EXPECT_EQ(std::fmod(taken, 7.0f), 0); // whole hits only
    // DealDamage works on the target held at the moment of the call, so a swing whose enemy has
    // gone must pass without effect.
    moderator->GetModeratorCombatComponent()->TakeTarget(nullptr);
    moderator->DealDamage(); // without an enemy nothing happens
    EXPECT_EQ(100 - DefenderRig::Health(enemy), taken);
}

TEST(Defender, CounterStrikesWhoeverHitsItWhileItStandsAndOnlyWithTheTalent) {
    // One row: whether the talent is present, whether the hit names a sender, the size of the hit,
    // and the damage expected back, with 0 meaning no answer at all.
    struct Case {
        bool talent;
        bool sender;
        float hit;
        float answered;
    };
    for (auto c : {Case{true, true, 6, 3}, Case{false, true, 6, 0}, Case{true, false, 6, 0},
                   Case{true, true, 50, 0},            // left at 0: not answered
                   Case{true, true, 49.5f, 24.75f}}) { // left between 0 and 1: killed, and still answered
        DefenderRig f;
        // Half of the hit goes back: 6 gives 3, and 49.5 gives 24.75.
        CounterStrikeTalent counter(0.5f);
        if (c.talent)
            f.talents = &counter;
        auto* moderator = f.Defender("units/Moderator_1", At(0), DefenderRecord(50));
        EnemyUnit* troll = f.Enemy(At(5), 100);
        std::vector<AttackDetails> received;
        // No frame runs after this point, so whatever lands in the list was sent from inside the
        // TakeDamage call below and not by an ordinary attack.
        troll->GetHealthComponent()->ReceivedDamage.Add([&](AttackDetails d) { received.push_back(d); });
        DamageableOf(moderator)->TakeDamage({c.hit, 20, DamageType::Laser, c.sender ? DamageableOf(troll) : nullptr});
        SCOPED_TRACE(testing::Message() << c.talent << c.sender << c.hit);
        if (c.answered == 0) {
            EXPECT_TRUE(received.empty());
            continue;
        }
        ASSERT_EQ(received.size(), 1u);
        EXPECT_FLOAT_EQ(received[0].DamageAmount, c.answered);
        // Just the amount is scaled. The crit chance of 20 and the damage type are those of the
        // hit being answered.
        EXPECT_FLOAT_EQ(received[0].CritChance, 20);
        EXPECT_EQ(received[0].DamageType, DamageType::Laser);
    }
}

TEST(Defender, AModeratorWithMoreAttackThanDieClipsOnlyPlaysTheFirstFew) {
    DefenderRig f;
    // A variant of the stock moderator with four attack clips but two death clips. The number of
    // death clips limits the choice, so the third and fourth attack clips are never picked.
    auto voices = Engine::Template::Parse(R"({
        "extends": "units/Moderator_1",
        "set": {
            "ModeratorUnit._attackSounds": [
                {"Clip": "sounds/moderator_hit_a.wav"}, {"Clip": "sounds/moderator_hit_b.wav"},
                {"Clip": "sounds/moderator_shot.wav"}, {"Clip": "sounds/moderator_blast.wav"}],
            "ModeratorUnit._dieSounds": [{"Clip": "sounds/moderator_die_a.wav"}, {"Clip": "sounds/moderator_die_b.wav"}]
        } })",
                                          "templates/tests/moderator_voices.json");
    DefenderRecord record;
    std::set<std::string> picked;
    for (int seed = 1; seed < 60; ++seed) {
        // Seeded before the unit is made, because its attack sound is drawn during setup. Another
        // seed per round gives another draw, and with 59 rounds a reachable later clip would
        // almost surely turn up.
        Engine::Random::Cosmetic().Seed(uint64_t(seed));
        auto* moderator = voices->Instantiate(f.rig.world)->GetComponent<ModeratorUnit>();
        moderator->Inject(f.rig.achievements, f.rig.sceneContext, *f.rig.hub);
        moderator->Init();
        ASSERT_TRUE(moderator->AttackSound() && moderator->AttackSound()->Clip);
        picked.insert(
            moderator->AttackSound()->Clip == Engine::Assets::Load<Engine::AudioClip>("sounds/moderator_hit_a.wav")
                ? "a"
            : moderator->AttackSound()->Clip == Engine::Assets::Load<Engine::AudioClip>("sounds/moderator_hit_b.wav")
                ? "b"
                : "later");
    }
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b"}));
}

TEST(Defender, AScareEndsOnTheFrameItsTimeIsUpAndTheFlyerLandsNearHomeAndClimbsAgain) {
    DefenderRig f;
    auto* flyer = f.Defender<RangeModeratorUnit>("units/Moderator_4B", At(0, -2.5f));
    const float flyingHeight = flyer->DefaultBaseOffset();
    // The descent can be observed only if the flying height lies above the home height.
    ASSERT_GT(flyingHeight, ScaryNode::IN_HOME_OFFSET);
    f.rig.world.Run(1); // it climbs from home height to its flying height
    // The climb goes on until the height has been passed, so the offset ends slightly above it
    // rather than on it.
    EXPECT_GT(flyer->Agent()->BaseOffset(), flyingHeight);

    flyer->ScareData()->GetScared(3);
    float seconds = 0;
    float lowest = flyer->Agent()->BaseOffset();
    while (flyer->ScareData()->IsScaried && seconds < 10) {
        f.rig.world.Frames(1);
        seconds += Frame;
        lowest = std::min(lowest, flyer->Agent()->BaseOffset());
    }
    // The end of the scare falls on a frame boundary, so the measured time may be off by about one
    // frame.
    EXPECT_NEAR(seconds, 3, Frame * 1.5f);
    EXPECT_LE(lowest, ScaryNode::IN_HOME_OFFSET);                      // home is 0.5 away: it came down
    EXPECT_GT(lowest, ScaryNode::IN_HOME_OFFSET - 10 * Frame - 1e-4f); // at 10 a second, not below one frame's step
    f.rig.world.Run(0.5f);
    EXPECT_GT(flyer->Agent()->BaseOffset(), flyingHeight);
}

TEST(Defender, TheFlyerShootsWhenItsCountdownHasRunOutAndThenWaitsOneOverItsAttackSpeed) {
    DefenderRig f;
    // An attack speed of 2 gives a countdown of 1 / 2 = 0.5 s.
    auto* flyer = f.Defender<RangeModeratorUnit>("units/Moderator_4B", At(0), DefenderRecord(50, 5, 2, 3));
    RangeModeratorShootComponent* shooter = flyer->ShootComponent();
    EXPECT_TRUE(shooter->CanAttack());
    shooter->ShootProjectile(nullptr, 0); // no target: only the countdown restarts
    EXPECT_FLOAT_EQ(shooter->FireCountdown(), 0.5f);
    EXPECT_FALSE(shooter->CanAttack());
    f.rig.world.Run(0.5f);
    EXPECT_TRUE(shooter->CanAttack());

    EnemyUnit* enemy = f.Enemy(At(1.5f), 100);
    f.rig.world.Run(3);
    const float taken = 100 - DefenderRig::Health(enemy);
    EXPECT_GT(taken, 0);
    // Three seconds at two shots each, plus one fired at once because the countdown had already
    // run out: 7 shots, or 35 damage.
    EXPECT_LE(taken, 5 * (3 * 2 + 1)); // at most one shot per half second
    EXPECT_GE(taken, 5 * 4);           // and each swing reaches its shot: the next swing never cuts it short
    EXPECT_EQ(std::fmod(taken, 5.0f), 0);
}

TEST(Defender, TheTerminatorBlowsUpOnceWhenItFallsButNotWhenInfected) {
    for (bool infected : {false, true}) {
        DefenderRig f;
        auto record = std::dynamic_pointer_cast<ExplodeModeratorStaticData>(StaticRecords::Load("units/Moderator_4A"));
        ASSERT_TRUE(record);
        auto* terminator = f.Defender<TerminatorModeratorUnit>("units/Moderator_4A", At(0),
                                                               static_cast<const BaseUnitStaticData&>(*record));
        const float range = terminator->GetExplosionComponent()->AoeRange();
        // An enemy exactly at the radius is hit and one 0.05 further out is not, so the edge
        // belongs to the blast.
        EnemyUnit* border = f.Enemy(At(range), 100);
        EnemyUnit* beyond = f.Enemy(At(range + 0.05f), 100);
        // Well inside the radius but moved off the enemies' layer: the blast chooses its victims
        // by layer as well as by distance.
        EnemyUnit* otherLayer = f.Enemy(At(0.2f), 100);
        otherLayer->Owner().SetLayer(UnitLayers::Defender);
        int deaths = 0;
        terminator->OnDeath.Add([&](BasicUnit*, float) { ++deaths; });

        terminator->KilledInBattle(infected);
        // A second blast would take the damage from the border enemy twice and fail the health
        // check below.
        terminator->KilledInBattle(); // a second death neither explodes nor is reported again
        SCOPED_TRACE(infected);
        EXPECT_EQ(deaths, 1);
        EXPECT_FLOAT_EQ(DefenderRig::Health(border), infected ? 100 : 100 - record->ExplodeDamage());
        EXPECT_FLOAT_EQ(DefenderRig::Health(beyond), 100);
        EXPECT_FLOAT_EQ(DefenderRig::Health(otherLayer), 100);
    }
}

TEST(Defender, TheBlastRingThinsToNothingAtTheBlastRadiusAndGoesBackToThePool) {
    DefenderRig f;
    auto* ring = Engine::Pool::Spawn<Explosion>(Engine::AssetKey<Engine::Template>("units/BlastRing"));
    ASSERT_TRUE(ring);
    auto* line = ring->Owner().GetComponentInChildren<Engine::LineRenderer>();
    ring->Init(1.5f);
    // Draw takes the ring's current radius. The line is widest at the start and has no width left
    // at the radius given to Init.
    ring->Draw(0);
    const float startWidth = line->WidthMultiplier();
    EXPECT_GT(startWidth, 0);
    ring->Draw(1.5f);
    EXPECT_FLOAT_EQ(line->WidthMultiplier(), 0);
    EXPECT_NEAR(glm::length(line->GetPosition(0) - line->GetPosition(line->PositionCount() - 1)), 0, 1e-5f); // closed
    EXPECT_NEAR(glm::length(line->GetPosition(3)), 1.5f, 1e-5f);

    // From here the ring grows by itself as frames pass and switches its object off when done,
    // which is what the loop waits for.
    ring->Explode();
    float seconds = 0;
    while (ring->Owner().ActiveSelf() && seconds < 5) {
        f.rig.world.Frames(1);
        seconds += Frame;
    }
    EXPECT_FALSE(ring->Growing());
    EXPECT_FALSE(ring->Owner().ActiveSelf()); // back in the pool
    EXPECT_LT(seconds, 1.5f);
}

TEST(Defender, ItsLeavesAnswerOnTheRightFrames) {
    DefenderRig f;
    // The scare node: RUNNING while the scare's time is short of its duration, SUCCESS on the frame it reaches it.
    auto* moderator = f.Defender("units/Moderator_1", At(0));
    ScaryNode scary(*moderator->ScareData());
    scary.Init(*moderator);
    f.rig.world.Frames(1); // every Process below counts one frame's time
    moderator->ScareData()->GetScared(0.5f);
    int frames = 0;
    while (scary.Process() == Node::Status::RUNNING && frames < 100)
        ++frames;
    EXPECT_GE(moderator->ScareData()->TimePassed, 0.5f);
    // One frame earlier the time was still short, so the node ended on the first frame that
    // reached the duration.
    EXPECT_LT(moderator->ScareData()->TimePassed - Frame, 0.5f);
    EXPECT_FALSE(moderator->ScareData()->IsScaried);

    // The flyer's shot node pulls "CanAttack" on every frame its shooter may fire, and not after the shot.
    auto* flyer = f.Defender<RangeModeratorUnit>("units/Moderator_4B", At(5), DefenderRecord(50, 5, 2));
    RangeModeratorAttackNode shot(*flyer->GetAttackData(), flyer->DetectComponent(), *flyer->ShootComponent());
    shot.Init(*flyer);
    Engine::Animator* animator = flyer->GetAnimator();
    // Process asks for a shot without restarting the countdown, so the second round must set the
    // trigger again. Resetting it first keeps a leftover from the previous round from counting.
    for (int frame = 0; frame < 2; ++frame) {
        animator->ResetTrigger("CanAttack");
        shot.Process();
        EXPECT_TRUE(animator->GetBool("CanAttack"));
        const int variant = animator->GetInteger("Attack");
        EXPECT_TRUE(variant == 1 || variant == 2) << variant;
    }
    // The shot itself restarts the countdown, and from then on the node must leave the trigger
    // alone.
    flyer->Shoot(0);
    animator->ResetTrigger("CanAttack");
    shot.Process();
    EXPECT_FALSE(animator->GetBool("CanAttack"));
}

TEST(Defender, LooksCrossForAWhileAfterAHit) {
    DefenderRig f;
    auto* moderator = f.Defender("units/Moderator_2", At(0));
    auto* face = moderator->Owner().GetComponent<MoodUpdaterComponent>();
    ASSERT_TRUE(face);
    f.rig.world.Frames(1);
    EXPECT_TRUE(face->IsGoodMood());
    DamageableOf(moderator)->TakeDamage({1, 0, DamageType::Physical, nullptr});
    f.rig.world.Frames(1);
    EXPECT_FALSE(face->IsGoodMood());
    // The bad mood wears off without any further event, in less than these 2.5 s.
    f.rig.world.Run(2.5f);
    EXPECT_TRUE(face->IsGoodMood());
}

TEST(Defender, FollowsItsWaitPointWhenTheTowerMovesIt) {
    DefenderRig f;
    auto* moderator = f.Defender("units/Moderator_1", At(0));
    f.rig.world.Run(1); // standing at its wait point
    Engine::SceneObject* point = moderator->GetGuardData()->GuardPoint.Get();
    ASSERT_TRUE(point);
    point->GetTransform().SetPosition(At(1.5f)); // the player sets the collection point a little further on
    f.rig.world.Run(2);
    const glm::vec3 now = moderator->GetTransform().Position();
    // The agent halts near its goal rather than exactly on it, hence the wide tolerance.
    EXPECT_NEAR(now.x, 1.5f, 0.2f);
    EXPECT_NEAR(now.z, 0, 0.2f);
}

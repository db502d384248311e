// The skill loop of a boss: its cooldown, use and stand-still, pausing and stopping, a loop that fails, the
// records each skill accepts, and the minions of the spawn skill on the boss's road.
#include "SkillRig.h"
#include "UnitRig.h"

#include "engine/core/Log.h"
#include "infrastructure/helpers/TasksExtensions.h"
#include "infrastructure/services/IUnitFactory.h"
#include "units/effects/UnitSpeedController.h"
#include "units/skills/RatingReducerSkillComponent.h"
#include "units/skills/TowerDeactivationSkillComponent.h"
#include "units/skills/TowerDowngradeSkillComponent.h"
#include "units/skills/TowerSwapSkillComponent.h"
#include "units/skills/VirusMinionSpawnSkillComponent.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

// The unit of the timing tolerances below, so that they follow the test world's step instead of a
// fixed number of seconds.
constexpr float Frame = TestWorld::Frame;

/// A spidey that walks a long road slowly, standing in for a boss.
struct BossRig : UnitRig {
    SpiderUnit* boss = nullptr;
    BossRig() {
        Roads({"############@"});
        // A yaw of 90 faces the boss along the row, towards the gate at x = 12.
        boss = Spidey(At(0, 0), 90, true, SpideyRecord(0.2f, 1000));
    }
    // Adds the skill to the unit's own object, so it goes when the unit goes. Nothing is injected
    // here, which is why the spawn tests below add their skill by hand and set its UnitFactory
    // before Init. A record of the wrong kind makes this throw once the component is already on
    // the object.
    template <class T>
    T* Skill(const SkillData& record, SpiderUnit* owner = nullptr) {
        // No owner given means the rig's own boss.
        owner = owner ? owner : boss;
        auto* skill = owner->Owner().AddComponent<T>();
        skill->Init(*owner, record, sound);
        return skill;
    }
    // The factor skills put on the boss's pace: 0 while it is held, 1 when it walks freely.
    float SkillSpeed() const { return boss->SpeedController()->SpeedSkillRation(); }
};

/// A use that fails.
class BrokenSkill : public SkillComponent {
public:
    Engine::Task<void> Perform() override {
        BeginPerform(nullptr);
        // Thrown after BeginPerform, so the failure falls inside a use that has already begun.
        throw std::runtime_error("the mask slipped");
        // Never reached, but the keyword makes the body a coroutine: the exception goes to the
        // task's promise instead of leaving the call to Perform.
        co_return;
    }
};

} // namespace

TEST(Skill, WaitsItsCooldownIsUsedAndHoldsTheBossForTheDelayThenAgain) {
    BossRig rig;
    // What the skill reduces is the player's money: 100 - 7 = 93 after the first use, 93 - 7 = 86
    // after the second.
    Stats::IncreaseMoney(100);
    auto record = SkillRecord<RatingReduceSkillData>(R"({"_cooldown": 1, "_delayAfterUse": 0.5, "_reduceAmount": 7})");
    auto* skill = rig.Skill<RatingReducerSkillComponent>(record);
    TasksExtensions::HandleExceptions(skill->Execute());

    // The bounds run from half a frame short of the cooldown to two and a half frames past it.
    EXPECT_NEAR(rig.world.SecondsUntil(skill->OnSkillUse), 1 + Frame, 1.5f * Frame);
    EXPECT_EQ(UnitRig::Money(), 93);
    EXPECT_EQ(skill->Status(), ESkillStatus::Cooldown); // the use is over within the frame: the delay runs
    EXPECT_EQ(rig.SkillSpeed(), 0);
    // 0.45 s and then 0.55 s after the use lie on either side of the 0.5 s delay: still held at
    // the first, let go by the second.
    rig.world.Run(0.45f);
    EXPECT_EQ(rig.SkillSpeed(), 0);
    rig.world.Run(0.1f);
    EXPECT_EQ(rig.SkillSpeed(), 1); // walking again
    // The next cooldown starts when the delay ends, a little before this measurement, so the wait
    // seen here may fall short of 1 s; the wider tolerance takes that in.
    EXPECT_NEAR(rig.world.SecondsUntil(skill->OnSkillUse), 1, 3 * Frame);
    EXPECT_EQ(UnitRig::Money(), 86);

    // Stop comes right after the second use, while the delay holds the boss. The 3 s that follow
    // are longer than delay and cooldown together, so another use would show in the money, and a
    // speed of 1 shows that the hold was lifted too.
    skill->Stop();
    rig.world.Run(3);
    EXPECT_EQ(skill->Status(), ESkillStatus::Stopped);
    EXPECT_EQ(UnitRig::Money(), 86);
    EXPECT_EQ(rig.SkillSpeed(), 1);
}

// With no cooldown and no delay in the record, the loop must still give up a frame between uses,
// or it would never hand control back. The upper bound of 30 uses in 30 frames checks that; the
// lower one leaves room for a single frame without a use.
TEST(Skill, WithoutWaitsIsUsedEveryFrame) {
    BossRig rig;
    auto record = SkillRecord<RatingReduceSkillData>(R"({"_reduceAmount": 0})");
    auto* skill = rig.Skill<RatingReducerSkillComponent>(record);
    int uses = 0;
    skill->OnSkillUse.Add([&uses] { ++uses; });
    TasksExtensions::HandleExceptions(skill->Execute());
    rig.world.Frames(30);
    EXPECT_GE(uses, 29);
    EXPECT_LE(uses, 30);
}

TEST(Skill, APauseFreezesTheWaitAndHoldsOffStopUntilUnpaused) {
    BossRig rig;
    auto record = SkillRecord<RatingReduceSkillData>(R"({"_cooldown": 1, "_delayAfterUse": 1})");
    auto* skill = rig.Skill<RatingReducerSkillComponent>(record);

    // Nothing to pause or resume while it is stopped.
    skill->Unpause();
    skill->Pause();
    EXPECT_EQ(skill->Status(), ESkillStatus::Stopped);

    int uses = 0;
    skill->OnSkillUse.Add([&uses] { ++uses; });
    TasksExtensions::HandleExceptions(skill->Execute());
    rig.world.Run(0.6f);
    skill->Pause();
    EXPECT_EQ(skill->Status(), ESkillStatus::Paused);
    EXPECT_EQ(skill->PreviousStatus(), ESkillStatus::Cooldown);
    // Far longer than the 0.4 s left of the cooldown, so a wait that kept running would end in
    // here and count a use.
    rig.world.Run(3);
    EXPECT_EQ(uses, 0);
    // Unpause goes back to the status kept in PreviousStatus.
    skill->Unpause();
    EXPECT_EQ(skill->Status(), ESkillStatus::Cooldown);
    rig.world.Run(0.3f);
    EXPECT_EQ(uses, 0);
    rig.world.Run(0.2f);
    EXPECT_EQ(uses, 1); // the 0.4 s that were left

    // Paused in its delay, Stop waits for the unpause.
    skill->Pause();
    skill->Stop();
    rig.world.Run(2);
    EXPECT_EQ(skill->Status(), ESkillStatus::Paused);
    skill->Unpause();
    // Stop was asked for during the pause and takes effect only now, when the resumed loop gets
    // frames to notice it.
    rig.world.Frames(2);
    EXPECT_EQ(skill->Status(), ESkillStatus::Stopped);
    // Delay and cooldown add up to 2 s, so a loop that was still alive would be used again within
    // these 3 s.
    rig.world.Run(3);
    EXPECT_EQ(uses, 1);
}

TEST(Skill, APausedSkillEndsWithItsOwner) {
    BossRig rig;
    // The skill stands on an object of its own, so only its wait can notice that the boss is gone.
    auto record = SkillRecord<RatingReduceSkillData>(R"({"_cooldown": 5})");
    auto* skill = rig.world.Make<RatingReducerSkillComponent>("Skill");
    skill->Init(*rig.boss, record, rig.sound);
    Engine::Task<Node::Status> run = skill->Execute();
    rig.world.Run(1);
    skill->Pause();
    rig.boss->DeleteEnemy();
    // About 4 s of the cooldown are left and the skill is paused, so only the loss of the owner
    // can end the run in three frames.
    rig.world.Frames(3);
    EXPECT_EQ(skill->Status(), ESkillStatus::Stopped);
    // Losing the owner is an ordinary end of the run, neither a fault nor a cancellation.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST(Skill, AFailureInsideTheLoopFailsTheRunAndIsLogged) {
    BossRig rig;
    // The cooldown puts the failure in a later frame, after Execute has returned its task to the
    // test.
    auto record = SkillRecord<RatingReduceSkillData>(R"({"_cooldown": 0.5})");
    auto* skill = rig.Skill<BrokenSkill>(record);
    Engine::Log::ExpectError("the mask slipped");
    int logged = 0;
    Engine::Log::SetListener([&logged](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error && line.find("the mask slipped") != std::string_view::npos)
            ++logged;
    });
    // The task is kept, since the failure has to show in two places: as a fault on the run and as
    // exactly one error line through HandleExceptions.
    Engine::Task<Node::Status> run = skill->Execute();
    TasksExtensions::HandleExceptions(run);
    rig.world.Run(1);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_FALSE(run.IsCanceled());
    Engine::Log::SetListener({});
    EXPECT_EQ(logged, 1);
}

TEST(Skill, EachSkillTakesItsOwnRecordAndRefusesAnother) {
    BossRig rig;
    const auto rating = SkillRecord<RatingReduceSkillData>(R"({"_reduceAmount": 9})");
    const auto deactivation = SkillRecord<TowerDeactivationSkillData>(R"({"_duration": 2.9995, "_radius": 4})");
    const auto spawn = SkillRecord<VirusMinionSpawnSkillData>(R"({"_spawnCount": 4, "_spawnDelay": 1.5})");
    const auto downgrade = SkillRecord<TowerDowngradeSkillData>(R"({"_radius": 6})");
    const auto swap = SkillRecord<TowerSwapSkillData>(R"({"_radius": 7})");

    EXPECT_EQ(rig.Skill<RatingReducerSkillComponent>(rating)->ReduceAmount(), 9);
    auto* switchOff = rig.Skill<TowerDeactivationSkillComponent>(deactivation);
    // 2.9995 s are 2999.5 ms, which rounding would have made 3000.
    EXPECT_EQ(switchOff->DurationMilliseconds(), 2999); // cut, not rounded
    EXPECT_EQ(switchOff->Radius(), 4);
    auto* minions = rig.Skill<VirusMinionSpawnSkillComponent>(spawn);
    EXPECT_EQ(minions->SpawnCount(), 4);
    EXPECT_EQ(minions->SpawnDelay(), 1.5f);
    // The record names no offset, so this is the default; the spawn test below relies on it.
    EXPECT_EQ(minions->SpawnOffsetRate(), 0.25f);
    EXPECT_EQ(rig.Skill<TowerDowngradeSkillComponent>(downgrade)->Radius(), 6);
    EXPECT_EQ(rig.Skill<TowerSwapSkillComponent>(swap)->Radius(), 7);

    EXPECT_THROW(rig.Skill<RatingReducerSkillComponent>(swap), std::logic_error);
    EXPECT_THROW(rig.Skill<TowerDeactivationSkillComponent>(rating), std::logic_error);
    EXPECT_THROW(rig.Skill<VirusMinionSpawnSkillComponent>(deactivation), std::logic_error);
    // Both records here hold just a radius, so the refusal rests on the record's type and not on
    // its fields.
    EXPECT_THROW(rig.Skill<TowerDowngradeSkillComponent>(swap), std::logic_error);
    EXPECT_THROW(rig.Skill<TowerSwapSkillComponent>(downgrade), std::logic_error);
}

namespace {

/// Makes minions as spideys where it is asked to, after a wait of its own.
struct MinionFactory : IUnitFactory {
    MinionFactory(BossRig& rig, float wait) : rig(rig), wait(wait) {}
    Engine::Task<Engine::Ref<BasicUnit>> SpawnEnemy(UnitType type, glm::vec3 position, glm::quat,
                                                    bool autoPathCalculate) override {
        // Noted before the wait, so the time is that of the request and not of the finished
        // minion.
        asked.push_back({type, float(Engine::Time::GameTime()), position, autoPathCalculate});
        if (wait > 0)
            co_await Engine::Seconds(wait);
        // The minion gets no path of its own, whatever was asked, so any path found on it later
        // came from the skill. Its pace of 0.01 keeps it from reaching the next waypoint before
        // the index is compared.
        SpiderUnit* minion = rig.Spidey(position, 0, false, SpideyRecord(0.01f));
        made.push_back(minion);
        co_return Engine::Ref<BasicUnit>(minion);
    }
    Engine::Task<Engine::Ref<DefenderUnit>> SpawnDefender(UnitType, glm::vec3, glm::quat, Engine::SceneObject*,
                                                          std::vector<UpgradableStat>) override {
        co_return Engine::Ref<DefenderUnit>();
    }
    struct Ask {
        UnitType type;
        float time;
        glm::vec3 position;
        bool autoPath;
    };
    BossRig& rig;
    float wait;
    std::vector<Ask> asked;
    // Filled as minions are finished. The wait is the same for each, so entry i here answers entry
    // i of asked.
    std::vector<SpiderUnit*> made;
};

} // namespace

TEST(MinionSpawn, LetsOutItsMinionsOneDelayApartAheadOfTheBossOnTheBossRoad) {
    BossRig rig;
    MinionFactory factory(rig, 0);
    // Count and interval are left to their defaults, 3 minions 2 s apart: they are due at 2, 4 and
    // 6 s, and the 6.1 s run below takes in all three.
    auto record = SkillRecord<VirusMinionSpawnSkillData>(R"({"_delayAfterUse": 1})");
    auto* skill = rig.boss->Owner().AddComponent<VirusMinionSpawnSkillComponent>();
    skill->UnitFactory = &factory;
    skill->Init(*rig.boss, record, rig.sound);
    rig.world.Run(2); // the boss is on its way
    const float start = float(Engine::Time::GameTime());
    // Called directly, without Execute, so no cooldown comes first.
    skill->Perform().Forget();
    EXPECT_EQ(rig.SkillSpeed(), 0);
    rig.world.Run(6.1f);

    ASSERT_EQ(factory.asked.size(), 3u);
    const glm::vec3 ahead = rig.boss->GetTransform().Position() + rig.boss->GetTransform().Forward() * 0.25f;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(factory.asked[i].type, UnitType::VirusMinion);
        EXPECT_FALSE(factory.asked[i].autoPath);
        EXPECT_NEAR(factory.asked[i].time - start, 2.0f * float(i + 1), 2 * Frame);
        EXPECT_NEAR(glm::distance(factory.asked[i].position, ahead), 0, 1e-3f); // the boss stood still
        MoveData* minion = factory.made[i]->GetMoveData();
        EXPECT_EQ(minion->EnemyPath, rig.boss->GetMoveData()->EnemyPath);
        EXPECT_EQ(minion->WaypointIndex, rig.boss->GetMoveData()->WaypointIndex);
    }
    // Perform by itself leaves the status at Running; the change to Cooldown is seen when Execute
    // drives the skill.
    EXPECT_EQ(skill->Status(), ESkillStatus::Running);
}

TEST(MinionSpawn, AMinionMadeAfterTheBossIsGoneStillGetsTheBossRoad) {
    BossRig rig;
    MinionFactory slow(rig, 1);
    auto record = SkillRecord<VirusMinionSpawnSkillData>(R"({"_spawnCount": 1, "_spawnDelay": 0.5})");
    auto* skill = rig.boss->Owner().AddComponent<VirusMinionSpawnSkillComponent>();
    skill->UnitFactory = &slow;
    skill->Init(*rig.boss, record, rig.sound);
    rig.world.Run(1);
    // Copied while the boss is alive, as its MoveData is not to be read after its death.
    const UnitPath path = rig.boss->GetMoveData()->EnemyPath;
    const int waypoint = rig.boss->GetMoveData()->WaypointIndex;
    skill->Perform().Forget();
    // The request goes out at 0.5 s and the minion is ready 1 s later, at 1.5 s. The boss dies at
    // 0.55 s, between the two, and the next run reaches 2.05 s.
    rig.world.Run(0.55f);
    ASSERT_EQ(slow.asked.size(), 1u);
    rig.boss->KilledInBattle(); // gone before its minion exists
    rig.world.Run(1.5f);
    ASSERT_EQ(slow.made.size(), 1u);
    EXPECT_EQ(slow.made[0]->GetMoveData()->EnemyPath, path);
    EXPECT_EQ(slow.made[0]->GetMoveData()->WaypointIndex, waypoint);
}

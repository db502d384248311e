/*
 * Runs the ex and virus bosses along short roads and checks what their death, their arrival at the
 * base and their skills leave behind. Where a boss needs a spirit or skill components, the rig's
 * prepare hook is set first and hangs them on the object before the boss component joins it. The
 * test then moves time with Run or Frames and reads money, player health, time scale, achievements
 * or spawn requests. Spirits are held by Ref, which tests false once the object is gone.
 */
#include "game/units/ContactRig.h"

#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/setup/EngineTypes.h"
#include "units/bosses/ExUnitSpirit.h"
#include "units/collision/CollisionDestroySystem.h"
#include "units/skills/RatingReducerSkillComponent.h"
#include "units/skills/TowerDeactivationSkillComponent.h"
#include "units/skills/VirusMinionSpawnSkillComponent.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

using ExRecord = ContactRecord<Ex1StaticData>;

/// An ex boss whose spirit rises to height 4 over a second, or swells, or does neither.
struct ExField : ContactRig {
    // The hook captures this, so the field has to stay where it was built, and it is set before
    // Make, which calls it. The braces added after spiritFields close the components object and
    // the template itself. The record's health is 40, so the 100 damage a test deals kills in one
    // blow.
    explicit ExField(const char* spiritFields) {
        Engine::RegisterEngineTypes();
        RegisterUnitComponents();
        spirit = Engine::Template::Parse(std::string(R"({ "name": "Spirit", "components": { "ExUnitSpirit": )") +
                                             spiritFields + "} }",
                                         "units/test_spirit");
        prepare = [this](Engine::SceneObject& boss) {
            Engine::SceneObject* child = spirit->Instantiate(world);
            child->SetParent(&boss, false);
            child->GetTransform().SetLocalPosition({0, 1, 0});
        };
        Roads({"####@"});
        boss = Make<ExUnit>(ExRecord(0.6f, 1, 2, 40), UnitRig::At(0, 0));
    }
    std::shared_ptr<Engine::Template> spirit;
    ExUnit* boss = nullptr;
};

constexpr const char* Rises = R"({ "_affectYPos": true, "_targetYValue": 4, "_duration": 1, "_deathDelay": 0.5 })";

} // namespace

TEST(Boss, AnExKilledAtDoubleSpeedReleasesItsSpiritAndTheGameRunsAtNormalSpeedAgain) {
    ExField field(Rises);
    Stats::SpeedUpGame();
    Engine::Ref<ExUnitSpirit> spirit = *field.boss->Spirit();
    ASSERT_TRUE(spirit);
    EXPECT_FALSE(spirit->Owner().ActiveSelf()) << "it waits switched off under the boss";
    field.world.Run(0.5f);
    const glm::vec3 diedAt = field.boss->GetTransform().Position();
    field.boss->GetHealthComponent()->TakeDamage({100, 0, DamageType::Physical, nullptr});
    field.boss->KilledInBattle(); // a second finishing blow in the same frame releases nothing more
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(field.Money(), 12);
    field.world.Frames(2);
    ASSERT_TRUE(spirit) << "the spirit outlives its boss";
    EXPECT_EQ(spirit->Owner().Parent(), nullptr);
    EXPECT_NEAR(spirit->GetTransform().Position().x, diedAt.x, 1e-4f);
    // The rise takes 1 second and the death delay 0.5, so the spirit is at height 4 and still
    // there after 1.1 seconds, and gone after 1.7.
    field.world.Run(1.1f);
    EXPECT_NEAR(spirit->GetTransform().Position().y, 4, 1e-3f);
    field.world.Run(0.6f);
    EXPECT_FALSE(spirit) << "gone half a second after its rise";
}

TEST(Boss, AnExThatReachesTheBaseReleasesNoSpiritAndLeavesTheGameSpeedAlone) {
    ExField field(Rises);
    Stats::SpeedUpGame();
    Engine::Ref<ExUnitSpirit> spirit = *field.boss->Spirit();
    field.world.Run(2.5f);
    EXPECT_EQ(field.PlayerHealth(), 18);
    EXPECT_FALSE(spirit);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 2);
    // The time scale is static and no kill has reset it here, so the test puts it back for those
    // that follow.
    Stats::DefaultGameSpeed();
}

TEST(Boss, ASpiritThatNeitherRisesNorSwellsStaysWhereTheBossDied) {
    ExField field(R"({ "_deathDelay": 0.1 })");
    Engine::Ref<ExUnitSpirit> spirit = *field.boss->Spirit();
    field.boss->GetHealthComponent()->TakeDamage({100, 0, DamageType::Physical, nullptr});
    // The delay of 0.1 seconds removes nothing by itself: with no movement to end, the spirit is
    // still there and active after 10 seconds.
    field.world.Run(10);
    ASSERT_TRUE(spirit);
    EXPECT_TRUE(spirit->Owner().ActiveSelf());
}

TEST(Boss, ASpiritThatRisesAndSwellsIsGoneWhenTheShorterMovementEnds) {
    ExField field(R"({ "_affectYPos": true, "_targetYValue": 9, "_duration": 1, "_affectScale": true,
                       "_scaleCoef": 2, "_deathDelay": 0.2 })");
    Engine::Ref<ExUnitSpirit> spirit = *field.boss->Spirit();
    field.boss->GetHealthComponent()->TakeDamage({100, 0, DamageType::Physical, nullptr});
    // At 1.1 seconds the swell has reached its factor of 2 and the spirit still exists; by 1.3
    // seconds the rise's 1 second and the delay's 0.2 are both over.
    field.world.Run(1.1f);
    ASSERT_TRUE(spirit);
    EXPECT_NEAR(spirit->GetTransform().LocalScale().x, 2, 1e-3f);
    field.world.Run(0.2f);
    EXPECT_FALSE(spirit);
}

TEST(Boss, AnExCrushesTheDefenderItTouchesButNeverStrikesThroughItsTree) {
    ExField field(Rises);
    int shockWaves = 0;
    field.boss->DestroySystem()->OnUnitKilled.Add([&shockWaves] { ++shockWaves; });
    Engine::Ref<DefenderUnit> onTheRoad = *field.Guard(UnitRig::At(1, 0), 500);
    // Whatever its combat component holds, the tree only walks: it never goes after a foe off the road.
    Engine::Ref<DefenderUnit> foe = *field.Guard(UnitRig::At(2, 3), 500);
    field.boss->CombatComponent()->TakeTarget(foe.Get());
    ASSERT_EQ(field.boss->CombatComponent()->TargetDefender(), foe.Get());
    // Contact comes within this half second, but the defender falls only when the stop of 1 second
    // is over. Its 500 health does not save it.
    field.world.Run(0.5f);
    EXPECT_FALSE(ContactRig::Gone(onTheRoad));
    field.world.Run(1.1f);
    EXPECT_TRUE(ContactRig::Gone(onTheRoad));
    EXPECT_EQ(shockWaves, 1);
    EXPECT_NEAR(field.boss->GetTransform().Position().z, 0, 1e-4f);
    field.world.Run(3);
    EXPECT_EQ(field.PlayerHealth(), 18);
    EXPECT_FLOAT_EQ(foe->GetHealthComponent()->CurrentHealth(), 500);
}

TEST(Boss, TheVirusBossKilledCountsTowardTheVaccineAfterTheKill) {
    ContactRig rig;
    rig.Roads({"####@"});
    auto* virus = rig.Make<VirusBoss>(VirusRecord<VirusBossStaticData>(0, 0.1f), UnitRig::At(0, 0));
    virus->GetHealthComponent()->TakeDamage({100, 0, DamageType::Physical, nullptr});
    virus->KilledInBattle();
    EXPECT_EQ(rig.achievements.advanced.back(), AchievementID::BOOSTER_VACCINE);
    // Counting finds a second advance that back() would miss, since KilledInBattle is called once
    // more after the fatal damage.
    EXPECT_EQ(
        std::count(rig.achievements.advanced.begin(), rig.achievements.advanced.end(), AchievementID::BOOSTER_VACCINE),
        1);
    EXPECT_EQ(rig.Money(), 12);
}

TEST(Boss, AnExUsesItsSkillFromItsSpawnUntilItIsGone) {
    // The record's own skill entry has no cooldown: the ex takes rating every few frames while it lives.
    ContactRig rig;
    rig.Roads({"####@"});
    rig.prepare = [](Engine::SceneObject& object) { object.AddComponent<RatingReducerSkillComponent>(); };
    Stats::IncreaseMoney(1000);
    auto* ex = rig.Make<ExUnit>(ExRecord(), UnitRig::At(0, 0));
    ASSERT_NE(ex->Skill(), nullptr);
    int uses = 0;
    ex->Skill()->OnSkillUse.Add([&uses] { ++uses; });
    rig.world.Run(0.5f);
    EXPECT_GT(uses, 0);
    EXPECT_LT(rig.Money(), 1000);
    ex->DeleteEnemy();
    // Two frames let the deletion go through before the money is read, so a last use during them
    // is not taken for one after the boss's end.
    rig.world.Frames(2);
    const int left = rig.Money();
    rig.world.Run(0.5f);
    EXPECT_EQ(rig.Money(), left) << "the skill ends with its boss";
}

TEST(Boss, TheVirusBossThrowsMinionsOntoItsOwnRoad) {
    ContactRig rig;
    // At speed 2 the boss covers at most 12.4 units in the 6.2 seconds before it is deleted, so
    // the long road keeps it from reaching the gate during the throws.
    rig.Roads({"################@"});
    rig.prepare = [](Engine::SceneObject& object) {
        object.AddComponent<VirusMinionSpawnSkillComponent>();
        object.AddComponent<TowerDeactivationSkillComponent>();
    };
    auto* virus = rig.Make<VirusBoss>(VirusRecord<VirusBossStaticData>(0, 0.1f), UnitRig::At(0, 0));
    // Default minion skill: no cooldown, three minions two seconds apart.
    rig.world.Run(2.1f);
    ASSERT_EQ(rig.raiser.requests.size(), 1u);
    EXPECT_EQ(rig.raiser.requests[0].type, UnitType::VirusMinion);
    EXPECT_FALSE(rig.raiser.requests[0].autoPathCalculate);
    EXPECT_NEAR(rig.raiser.requests[0].position.z, 0, 1e-3f);
    EXPECT_GE(rig.raiser.requests[0].position.x, 0.25f - 1e-3f) << "ahead of the boss, which walked from 0";
    ASSERT_TRUE(rig.raiser.raised[0]);
    // The request carries no road and asks for no path search, so the minion has to be given the
    // boss's path once it is raised.
    EXPECT_EQ(rig.raiser.raised[0]->GetMoveData()->EnemyPath, virus->GetMoveData()->EnemyPath);
    rig.world.Run(4.1f);
    EXPECT_EQ(rig.raiser.requests.size(), 3u);
    virus->DeleteEnemy();
    rig.world.Run(5);
    EXPECT_EQ(rig.raiser.requests.size(), 3u) << "no minion after its end";
}

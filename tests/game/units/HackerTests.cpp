// The shipped hacker: its masks strip off as its health drops, a ready mask turns to the front and glows while
// its skill is used with the boss halted, and the boss without masks walks faster.
#include "SkillRig.h"
#include "UnitRig.h"

#include "engine/device/HeadlessDevice.h"
#include "engine/scene/Template.h"
#include "infrastructure/data/StaticRecord.h"
#include "support/GameData.h"
#include "towers/TowerComponents.h"
#include "units/UnitComponents.h"
#include "units/bosses/HackerBoss.h"
#include "units/bosses/HackerBossSkillsProcessor.h"
#include "units/effects/UnitSpeedController.h"
#include "units/skills/TowerDowngradeSkillComponent.h"
#include "units/skills/TowerSwapSkillComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Quillmoor;

namespace {

struct HackerRig : UnitRig {
    std::shared_ptr<HackerBossStaticData> record;
    PersistentProgressService progress;
    StaticDataFixture staticData;
    Engine::HeadlessDevice device;
    HackerBoss* hacker = nullptr;
    HackerBossSkillsProcessor* masks = nullptr;

    HackerRig() {
        UseGameData();
        RegisterStaticDataRecords();
        RegisterUnitComponents();
        RegisterTowerComponents();
        record = std::dynamic_pointer_cast<HackerBossStaticData>(StaticRecords::Load("units/Hacker"));
        Roads({"##############@"});
        Engine::SceneObject* object =
            Engine::Template::Load(record->PrefabReference().Key())
                ->Instantiate(world, {nullptr, At(0, 0), Engine::Transform::FromEuler({0, 90, 0})},
                              [&](Engine::SceneObject& root) {
                                  auto* unit = root.GetComponent<HackerBoss>();
                                  unit->Inject(achievements, sceneContext, *hub);
                                  unit->GetProgressService(progress);
                                  unit->GetDevice(device);
                                  root.GetComponent<TowerSwapSkillComponent>()->Inject(staticData, progress);
                              });
        hacker = object->GetComponent<HackerBoss>();
        hacker->Init();
        hacker->Construct(*record, sound);
        hacker->OnSpawn();
        hacker->GetMoveData()->CalculatePath();
        masks = hacker->SkillsProcessor();
    }
    HealthComponent& Health() { return *hacker->GetHealthComponent(); }
    /// A hit that leaves the boss at that share of its health.
    void HitTo(float percent) {
        const float loss = Health().CurrentHealth() - Health().MaxHealth() * percent / 100;
        Health().TakeDamage({loss / 0.8f, 0, DamageType::Physical, nullptr}); // physical hurts it at 0.8
    }
    float SkillSpeed() const { return hacker->SpeedController()->SpeedSkillRation(); }
    /// Angle in degrees between the boss's forward and the way to a mask from the ring's centre.
    float Facing(const char* mask) const {
        Engine::SceneObject* root = masks->MasksRoot();
        Engine::SceneObject* object = root->GetWorld().Find(std::string("Hacker/Model/MasksRoot/") + mask);
        glm::vec3 way = object->GetTransform().Position() - root->GetTransform().Position();
        way.y = 0;
        return glm::degrees(
            std::acos(std::clamp(glm::dot(glm::normalize(way), hacker->GetTransform().Forward()), -1.0f, 1.0f)));
    }
};

} // namespace

TEST(Hacker, LosesAMaskPerHitBelowHalfHealthAndTheLastBelowAQuarter) {
    HackerRig rig;
    ASSERT_EQ(rig.masks->Masks().size(), 2u);
    std::vector<glm::vec3> fell;
    rig.masks->MaskRemoved.Add([&fell](glm::vec3 at) { fell.push_back(at); });
    Engine::SceneObject* downgradeMask = rig.masks->Masks()[0].ObjTransform.Get();

    rig.HitTo(60);
    EXPECT_EQ(rig.masks->Masks().size(), 2u);
    rig.HitTo(40);
    EXPECT_EQ(rig.masks->Masks().size(), 1u);
    EXPECT_FALSE(downgradeMask->ActiveSelf());
    ASSERT_EQ(fell.size(), 1u);
    EXPECT_LT(glm::distance(fell[0], rig.hacker->GetTransform().Position()), 1.0f);
    rig.HitTo(35);
    EXPECT_EQ(rig.masks->Masks().size(), 1u);
    rig.HitTo(20);
    EXPECT_TRUE(rig.masks->Masks().empty());
    EXPECT_EQ(fell.size(), 2u);

    rig.world.Frames(2);
    EXPECT_EQ(rig.SkillSpeed(), rig.record->SpeedBoost());

    // Far below a quarter with both masks on, each hit takes one.
    HackerRig low;
    low.Health().SetCurrentHealth(low.Health().MaxHealth() * 0.2f);
    low.HitTo(19);
    EXPECT_EQ(low.masks->Masks().size(), 1u);
    low.HitTo(18);
    EXPECT_TRUE(low.masks->Masks().empty());
}

TEST(Hacker, PlaysAReadyMaskAtTheFrontWithTheBossHaltedThenTurnsBackAndWalksOn) {
    HackerRig rig;
    auto* downgrade = rig.hacker->DowngradeSkill();
    auto* swap = rig.hacker->SwapSkill();
    rig.world.Run(1); // grown in
    EXPECT_LT(rig.Facing("MaskFace"), 1);
    const float cooldown = rig.record->SkillsData()[0]->Cooldown();
    ASSERT_LT(cooldown, rig.record->SkillsData()[1]->Cooldown());

    const float used = rig.world.SecondsUntil(downgrade->OnSkillUse);
    EXPECT_GT(used + 1, cooldown);
    EXPECT_LT(used + 1, cooldown + 2); // a frame or two, and the turn of the ring
    EXPECT_EQ(rig.SkillSpeed(), 0);
    EXPECT_LT(rig.Facing("MaskDowngrade"), 5);
    EXPECT_EQ(swap->Status(), ESkillStatus::Paused); // its cooldown waits
    const float swapLeft = swap->CooldownEndTime() - swap->CooldownCurrentTime();

    rig.world.Run(rig.record->SkillsData()[0]->DelayAfterUse() + 0.1f);
    EXPECT_EQ(rig.SkillSpeed(), 0); // turning back, then the pause between skills
    rig.world.Run(2.5f);
    EXPECT_LT(rig.Facing("MaskFace"), 5);
    EXPECT_EQ(rig.SkillSpeed(), 1);
    EXPECT_EQ(swap->Status(), ESkillStatus::Cooldown);
    EXPECT_LT(swap->CooldownEndTime() - swap->CooldownCurrentTime(), swapLeft);
    EXPECT_GT(swap->CooldownEndTime() - swap->CooldownCurrentTime(), swapLeft - 2.6f);
    EXPECT_EQ(downgrade->Status(), ESkillStatus::Cooldown); // its next round has begun
}

TEST(Hacker, CountsItsPauseBetweenSkillsInWholeSecondsAndIsCountedOnceWhenKilled) {
    HackerRig rig;
    UnitSpeedController& speed = *rig.hacker->SpeedController();
    for (auto [seconds, milliseconds] : {std::pair{2.7f, 2000}, {1.5f, 1000}, {0.5f, 0}}) {
        rig.masks->Init(speed, rig.Health(), 1, 100, seconds, 0.3f);
        EXPECT_EQ(rig.masks->DelayBetweenSkillsMilliseconds(), milliseconds);
    }

    rig.Health().TakeDamage({1e6f, 0, DamageType::Physical, nullptr});
    rig.hacker->KilledInBattle();
    const auto hacked =
        std::count(rig.achievements.advanced.begin(), rig.achievements.advanced.end(), AchievementID::HACK_IT);
    EXPECT_EQ(hacked, 1);
    EXPECT_EQ(rig.device.VibrationRequests(), 1); // once, at its arrival: a fresh profile has vibration on
}

// The regular enemy kinds beside the spidey: the teddy's shots, the cheesy's scare, the fake's stealth, the
// piggy's price rise, the troll's splash and the troll boss, and the shipped templates that carry them.
#include "game/units/UnitRig.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/render/Model.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Template.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "support/GameData.h"
#include "towers/TowerComponents.h"
#include "towers/components/DetectComponent.h"
#include "towers/projectiles/Projectile.h"
#include "units/UnitComponents.h"
#include "units/ai/AiData.h"
#include "units/effects/SpeedAccelerationComponent.h"
#include "units/effects/StealthComponent.h"
#include "units/effects/UnitSpeedController.h"
#include "units/enemies/BearUnit.h"
#include "units/enemies/CheesyUnit.h"
#include "units/enemies/EnemyDetectComponents.h"
#include "units/enemies/FakeUnit.h"
#include "units/enemies/PiggyUnit.h"
#include "units/enemies/TrollUnit.h"
#include "units/skills/RatingReducerSkillComponent.h"
#include "world/GameFieldVisual.h"
#include "world/collectors/UnitCollector.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Quillmoor;

namespace {

// Layers are bit positions: 1 << 10 = 1024 selects the enemies, and 1 << 11 = 2048 the defenders.
// MakeEnemy, Engageable and the detect masks in the records have to agree on these numbers, or
// detection finds nobody.
constexpr int DefenderLayer = 11;
constexpr Engine::LayerMask Enemies = 1 << 10;

/// A record of kind R read from the fields a test gives it, on top of a walker's common ones.
template <class R>
R Record(const std::string& fields) {
    // The common fields come first and the caller's are laid over them, so a test that passes
    // "_movingSpeed": 0.5 replaces the 2 here. The caller writes the fields without the outer
    // braces, which are added below.
    Engine::Json json =
        Engine::Json::parse(R"({"_movingSpeed": 2, "_health": 30, "_rewardRating": 8, "_damageToBase": 2,
        "_defenceTypes": [{"DamageType": 0, "CurrentResistanceRatio": 1}]})");
    json.update(Engine::Json::parse("{" + fields + "}"));
    return Engine::FromJson<R>(json);
}
// Meant to be appended to other fields, so the string before it has to end with a comma.
const std::string Masks = R"("_detectMask": 2048)"; // the defenders' layer

// Counts the requests to stop the boss music, so a test can tell one stop from none or several.
struct CountingSound : QuietSound {
    void StopBossMusic() override { ++bossMusicStops; }
    int bossMusicStops = 0;
};

/// An enemy of kind T built in code as the unit factory builds one; `parts` adds the kind's own components.
template <class T>
T* MakeEnemy(UnitRig& rig, const BaseUnitStaticData& record, glm::vec3 at,
             const std::function<void(Engine::SceneObject&)>& parts = {}, ISoundService* sound = nullptr) {
    auto* object = rig.world.CreateObject(std::string(record.KindName()));
    object->SetLayer(10);
    // Such a high turning speed makes the agent face its way practically at once, so turning does
    // not slow the walk that tests measure.
    object->AddComponent<Engine::NavAgent>()->SetAngularSpeed(100000);
    object->AddComponent<HealthComponent>();
    object->AddComponent<StunComponent>();
    object->AddComponent<BurnComponent>();
    object->AddComponent<PathFinder>()->SetLayers(Engine::Layers::Mask({"Road", "Gates"}),
                                                  Engine::Layers::Mask({"Gates"}));
    // The kind's own parts come before the default combat component. A kind that brings its own,
    // as the teddy does, then does not receive a second one.
    if (parts)
        parts(*object);
    if (!object->GetComponent<EnemyCombatComponent>())
        object->AddComponent<EnemyCombatComponent>();
    // The unit goes on last, when the components it works with are already on the object. The
    // steps after it keep a fixed order: services, place, Init, record, spawn.
    auto* unit = object->AddComponent<T>();
    unit->Inject(rig.achievements, rig.sceneContext, *rig.hub);
    object->GetTransform().SetPosition(at);
    object->GetTransform().SetEulerAngles({0, 90, 0});
    unit->Init();
    unit->Construct(record, sound ? *sound : static_cast<ISoundService&>(rig.sound));
    unit->OnSpawn();
    // The path is worked out here, so a test has to lay its roads before it makes an enemy.
    unit->GetMoveData()->CalculatePath();
    return unit;
}

/// A melee defender on the defenders' layer, engageable at once, that every kind of damage reaches.
struct AllRoundRecord : MeleeModeratorStaticData {
    // A ratio of 1 for each of the four damage types lets the full amount through, so the health
    // checks can use plain subtraction.
    explicit AllRoundRecord(float health) {
        _health = health;
        _defenceTypes = {
            {DamageType::Physical, 1}, {DamageType::Fire, 1}, {DamageType::Lightning, 1}, {DamageType::Laser, 1}};
    }
};
DefenderUnit* Engageable(UnitRig& rig, glm::vec3 at, float health = 100) {
    // Held through pointers, so a record keeps its address when the vector grows and units made
    // earlier can go on reading theirs.
    static std::vector<std::unique_ptr<AllRoundRecord>> records; // records outlive the units that read them
    records.push_back(std::make_unique<AllRoundRecord>(health));
    auto* object = rig.world.CreateObject("Moderator");
    object->SetLayer(DefenderLayer);
    object->GetTransform().SetPosition(at);
    object->AddComponent<Engine::NavAgent>();
    object->AddComponent<HealthComponent>();
    object->AddComponent<ModeratorCombatComponent>();
    auto* defender = object->AddComponent<DefenderUnit>();
    defender->Inject(rig.achievements, rig.sceneContext, *rig.hub);
    defender->Init();
    defender->Construct(*records.back(), {}, rig.sound, rig.talents);
    defender->OnSpawn();
    // Sets by hand the flag that enemies look for before they engage a defender. Without it the
    // teddy, for one, would not aim at this unit.
    defender->GetAttackData()->CanAttacked = true;
    return defender;
}

float HealthOf(DefenderUnit* defender) {
    return defender->GetHealthComponent()->CurrentHealth();
}

// Ties the collector of living enemies to one test. It needs the rig's world and must be declared
// after the rig, so that its cleanup runs while that world still exists.
struct Registry {
    explicit Registry(UnitRig& rig) {
        RegisterUnitComponents();
        collector.Init(rig.world.CreateObject("Enemies"));
    }
    ~Registry() { collector.Cleanup(); }
    UnitCollector collector;
};

} // namespace

TEST(EnemyKinds, AFakeHidesFromTowersUntilUncoveredAndHidesAgainThreeSecondsAfterItsLastExposure) {
    // Declared ahead of the rig here and in the tests below, so the record is destroyed after the
    // units that read it.
    auto record = Record<FakeStaticData>(R"("_movingSpeed": 0.5, "_stealthResetTime": 3)"); // on the road throughout
    UnitRig rig;
    Registry registry(rig);
    rig.Roads({"########@"});
    FakeUnit* fake = MakeEnemy<FakeUnit>(rig, record, UnitRig::At(0, 0),
                                         [](Engine::SceneObject& object) { object.AddComponent<StealthComponent>(); });
    StealthComponent* stealth = fake->GetStealthComponent();
    auto* tower = rig.world.CreateObject("Tower");
    tower->GetTransform().SetPosition(UnitRig::At(0, 1));
    auto* detector = tower->AddComponent<ClosestTargetDetectComponent>();
    // A range of 20 covers the whole walk, so losing the target can come only from the stealth and
    // not from distance.
    detector->Construct(20, Enemies);

    ASSERT_TRUE(stealth->IsActive());
    // The detector is ticked by hand, which fixes the moment at which it looks.
    detector->Tick();
    EXPECT_EQ(detector->CurrentUnitTarget(), nullptr);

    // Exposed every frame for two seconds, it stays uncovered and a tower may aim at it.
    for (int frame = 0; frame < 120; ++frame) {
        // 120 frames make the two seconds. Each call starts the reset time anew, so the stealth
        // cannot return during the loop.
        stealth->DisableStealth();
        rig.world.Frames(1);
    }
    detector->Tick();
    EXPECT_FALSE(stealth->IsActive());
    EXPECT_EQ(detector->CurrentUnitTarget(), fake);

    // A hit a second after the last exposure restarts the full three seconds.
    rig.world.Run(1);
    fake->GetHealthComponent()->TakeDamage({1, 0, DamageType::Physical, nullptr});
    // 2.9 s after the hit is 3.9 s after the last exposure. Had the hit not restarted the time,
    // the fake would be hidden by now. The next 0.2 s carry it past 3 s.
    rig.world.Run(2.9f);
    EXPECT_FALSE(stealth->IsActive());
    rig.world.Run(0.2f);
    EXPECT_TRUE(stealth->IsActive());
    detector->Tick();
    EXPECT_EQ(detector->CurrentUnitTarget(), nullptr) << "a tower lets go of a fake that hides again";

    // A hit on a hidden fake leaves it hidden.
    fake->GetHealthComponent()->TakeDamage({1, 0, DamageType::Physical, nullptr});
    // Damage extends an exposure that is already running but does not begin one.
    rig.world.Frames(2);
    EXPECT_TRUE(stealth->IsActive());

    // An exposing tower uncovers every fake in its range.
    auto* exposer = rig.world.CreateObject("Exposer")->AddComponent<FakeExposeDetectComponent>();
    exposer->GetTransform().SetPosition(fake->GetTransform().Position());
    // Placed on the fake itself with a radius of 1, it uncovers the fake in a single tick.
    exposer->Construct(1, Enemies);
    exposer->Tick();
    EXPECT_FALSE(stealth->IsActive());
}

TEST(EnemyKinds, AFakeHeldByADefenderDropsItsStealthAndItsBlowsAreAnsweredByTheDefender) {
    auto record = Record<FakeStaticData>(R"("_damageToUnits": 6, "_attackSpeed": 2, "_stealthResetTime": 3)");
    UnitRig rig;
    rig.Roads({"########@"});
    FakeUnit* fake = MakeEnemy<FakeUnit>(rig, record, UnitRig::At(0, 0),
                                         [](Engine::SceneObject& object) { object.AddComponent<StealthComponent>(); });
    DefenderUnit* defender = Engageable(rig, UnitRig::At(2, 0));
    // Taking a target puts the fake in melee, and that alone has to end its stealth: nothing here
    // exposes or hits it.
    fake->CombatComponent()->TakeTarget(defender);
    rig.world.Run(2);
    EXPECT_FALSE(fake->GetStealthComponent()->IsActive());
    EXPECT_GT(fake->GetAttackData()->AttackStartTime, 0) << "it walked up and struck";
    EXPECT_EQ(fake->StoppingDistance(), 0.65f);

    fake->DealDamage();
    // The swing during the run took no health, since damage lands when DealDamage is called and
    // this unit, built in code, has no clip that calls it. The 6 missing here come from the direct
    // call.
    EXPECT_FLOAT_EQ(HealthOf(defender), 100 - 6);
    // The blow names the fake as its sender, which gives a counter-strike somebody to answer.
    EXPECT_EQ(fake->GetAttackDetails().DamageSender, fake->Damageable());
}

TEST(EnemyKinds, APiggyRaisesEveryPriceWhileItLivesAndTakesItsRiseBackHoweverItLeaves) {
    for (const char* way : {"killed", "at the gate", "deleted"}) {
        SCOPED_TRACE(way);
        auto record = Record<PiggyStaticData>(R"("_movingSpeed": 3, "_costModifierPercent": 5)");
        UnitRig rig;
        rig.Roads({"##@"});
        float modifier = 0;
        // Both events feed one sum, so the event for leaving has to carry a negative value to undo
        // the rise.
        EventHub::OnPiggySpawn.Add([&](float value) { modifier += value; });
        EventHub::OnPiggyDie.Add([&](float value) { modifier += value; });
        PiggyUnit* first = MakeEnemy<PiggyUnit>(rig, record, UnitRig::At(0, 0));
        MakeEnemy<PiggyUnit>(rig, record, UnitRig::At(0, 0));
        // Two piggies at 5 percent each: the rises add up.
        EXPECT_FLOAT_EQ(modifier, 10);
        if (std::string(way) == "killed")
            first->GetHealthComponent()->TakeDamage({100, 0, DamageType::Physical, nullptr});
        else if (std::string(way) == "at the gate")
            first->EndPath();
        else
            first->DeleteEnemy();
        rig.world.Frames(1);
        // The other piggy's 5 remains. If one departure were reported twice, for example by the
        // death and again by the removal, the sum would be 0.
        EXPECT_FLOAT_EQ(modifier, 5);
    }
}

TEST(EnemyKinds, ACheesyCreepsAndScaresTheUnscaredDefendersNearItThenWalksOnAtFullSpeed) {
    auto record = Record<CheesyStaticData>(R"("_detectRange": 1.5, "_defenderUnitScareDuration": 4, )" + Masks);
    UnitRig rig;
    Registry registry(rig);
    rig.Roads({"########@"});
    CheesyUnit* cheesy = MakeEnemy<CheesyUnit>(rig, record, UnitRig::At(0, 0), [](Engine::SceneObject& object) {
        object.AddComponent<CheesyDetectComponent>();
    });
    // The offset of 0.6 and 0.8 puts this defender exactly 1 away, inside the range of 1.5. The
    // other one is well outside it.
    DefenderUnit* near = Engageable(rig, UnitRig::At(0, 0) + glm::vec3(0.6f, 0, 0.8f));
    DefenderUnit* far = Engageable(rig, UnitRig::At(6, 0) + glm::vec3(0, 0, 4));

    rig.world.Frames(1);
    ASSERT_EQ(cheesy->DetectComponent()->DefenderUnits().size(), 1u);
    EXPECT_EQ(cheesy->DetectComponent()->DefenderUnits()[0], near);
    // With an unscared defender near, the cheesy moves at a quarter of its speed: 2 * 0.25 = 0.5.
    EXPECT_FLOAT_EQ(cheesy->SpeedController()->AgentSpeed(), 2 * 0.25f);

    // Called directly, because this cheesy is built in code and has no clip to trigger the scare.
    cheesy->TryToScare();
    EXPECT_TRUE(near->ScareData()->IsScaried);
    EXPECT_FLOAT_EQ(near->ScareData()->Duration, 4);
    EXPECT_FALSE(far->ScareData()->IsScaried);

    // A scared defender no longer counts: the cheesy walks on at full speed on the next frame.
    rig.world.Frames(1);
    EXPECT_TRUE(cheesy->DetectComponent()->DefenderUnits().empty());
    EXPECT_FLOAT_EQ(cheesy->SpeedController()->AgentSpeed(), 2);
}

TEST(EnemyKinds, ATrollsClubHitsItsFoeInFullAndSplashesEveryOtherDefenderNearItOnce) {
    auto record = Record<TrollStaticData>(
        R"("_movingSpeed": 1, "_health": 100, "_damageToUnits": 10, "_attackSpeed": 1, "_aoeDamageRange": 1.5, "_aoeDamageRatio": 0.4)");
    UnitRig rig;
    Registry registry(rig);
    rig.Roads({"########@"});
    TrollUnit* troll = MakeEnemy<TrollUnit>(rig, record, UnitRig::At(0, 0));
    // Distances are laid out from the troll's real position, so the splash edge can be tested
    // exactly.
    const glm::vec3 at = troll->GetTransform().Position();
    DefenderUnit* fought = Engageable(rig, at + glm::vec3(0.5f, 0, 0));
    DefenderUnit* beside = Engageable(rig, at + glm::vec3(0, 0, 1.5f)); // exactly at the splash's edge
    DefenderUnit* away = Engageable(rig, at + glm::vec3(0, 0, 1.6f));

    troll->CombatComponent()->TakeTarget(fought);
    troll->DealDamage();
    // This defender also stands within the splash, yet loses 10 and not 14: the foe being fought
    // is left out of the area damage.
    EXPECT_FLOAT_EQ(HealthOf(fought), 100 - 10);
    // The splash is 10 * 0.4 = 4, and a defender exactly at 1.5 still receives it.
    EXPECT_FLOAT_EQ(HealthOf(beside), 100 - 4);
    EXPECT_FLOAT_EQ(HealthOf(away), 100);
    // DealDamage itself stamps the start time, so the wait for the next attack counts from the
    // blow.
    EXPECT_FLOAT_EQ(troll->GetAttackData()->AttackStartTime, float(Engine::Time::GameTime()));

    // With nobody to fight, the splash still lands around it.
    troll->CombatComponent()->TakeTarget(nullptr);
    troll->DealDamage();
    // Without a current foe nobody is left out, so the former one now takes the splash of 4 as
    // well.
    EXPECT_FLOAT_EQ(HealthOf(fought), 100 - 10 - 4);
    EXPECT_FLOAT_EQ(HealthOf(beside), 100 - 8);
    EXPECT_FLOAT_EQ(HealthOf(away), 100);
    EXPECT_EQ(troll->GetAoeAttackDetails().DamageSender, troll->Damageable());
}

TEST(EnemyKinds, ABossWalksOneStepFasterEveryIntervalAndAZeroIntervalOrStepLeavesItAlone) {
    // One row: the seconds between steps, the size of a step, and the speed ratio expected after
    // the first and after the second interval.
    struct Row {
        float interval, step, afterOne, afterTwo;
    };
    for (const Row& row : {Row{2, 0.1f, 1.1f, 1.2f}, Row{0, 0.1f, 1, 1}, Row{2, 0, 1, 1}}) {
        SCOPED_TRACE(row.interval);
        UnitRig rig;
        rig.Roads({"########@"});
        SpiderUnit* unit = rig.Spidey(UnitRig::At(0, 0), 90);
        auto* acceleration = unit->Owner().AddComponent<SpeedAccelerationComponent>();
        acceleration->Init(row.interval, row.step, unit->SpeedController());
        // The checks fall at 1.9, 2.1 and 4.2 s, either side of the first interval and just past
        // the second.
        rig.world.Run(1.9f);
        EXPECT_FLOAT_EQ(unit->SpeedController()->SpeedAccelerationRation(), 1);
        rig.world.Run(0.2f);
        EXPECT_NEAR(unit->SpeedController()->SpeedAccelerationRation(), row.afterOne, 1e-5f);
        rig.world.Run(2.1f);
        // Steps are added, not multiplied: two of 0.1 give 1.2 rather than 1.21. The agent's speed
        // follows as 2 * 1.2 = 2.4.
        EXPECT_NEAR(unit->SpeedController()->SpeedAccelerationRation(), row.afterTwo, 1e-5f);
        EXPECT_NEAR(unit->SpeedController()->AgentSpeed(), 2 * row.afterTwo, 1e-4f);
    }
}

TEST(EnemyKinds, ATeddyAimsFromAfarOnlyAtAnEngageableDefenderInRangeAndDropsItWhenHeldInMelee) {
    auto record = Record<TeddyStaticData>(
        R"("_movingSpeed": 1, "_damageToUnits": 5, "_attackSpeed": 1, "_detectRange": 3, )" + Masks);
    UnitRig rig;
    Registry registry(rig);
    rig.Roads({"########@"});
    BearUnit* teddy = MakeEnemy<BearUnit>(rig, record, UnitRig::At(0, 0), [](Engine::SceneObject& object) {
        // The teddy needs both parts: one finds defenders in range, the other holds the far target
        // apart from the melee one.
        object.AddComponent<BearCombatComponent>();
        object.AddComponent<BearDetectComponent>();
    });
    BearCombatComponent* combat = teddy->GetBearCombatComponent();
    ASSERT_TRUE(combat);
    DefenderUnit* defender = rig.Defender(UnitRig::At(1, 0) + glm::vec3(0, 0, 1.5f));
    // The record's mask selects layer 11 alone, so the rig's defender has to be moved there to be
    // seen.
    defender->Owner().SetLayer(DefenderLayer);

    rig.world.Frames(1);
    EXPECT_EQ(combat->FarTargetDefender(), nullptr) << "not before the defender may be engaged";
    defender->GetAttackData()->CanAttacked = true;
    rig.world.Frames(1);
    EXPECT_EQ(combat->FarTargetDefender(), defender);
    const float aimedAt = teddy->GetAttackData()->AttackStartTime;
    EXPECT_GT(aimedAt, 0) << "it fires while it walks";

    // Out of range of its overlap point, the far target goes.
    defender->GetTransform().SetPosition(UnitRig::At(1, 0) + glm::vec3(0, 0, 6));
    rig.world.Frames(1);
    EXPECT_EQ(combat->FarTargetDefender(), nullptr);

    // Held in melee, it drops its far target on that frame and fights the one that holds it.
    defender->GetTransform().SetPosition(UnitRig::At(1, 0) + glm::vec3(0, 0, 1.5f));
    // The far target must be back before the melee begins, otherwise the check after it would pass
    // without proving anything.
    rig.world.Frames(1);
    ASSERT_EQ(combat->FarTargetDefender(), defender);
    combat->TakeTarget(defender);
    rig.world.Frames(1);
    EXPECT_EQ(combat->FarTargetDefender(), nullptr);

    // Its bolts carry no sender, so no counter-strike answers them.
    EXPECT_EQ(teddy->GetAttackDetails().DamageSender, nullptr);
    // A hit is delivered by hand: 30 health less the record's 5 damage. No bolt fired earlier in
    // the test has landed by now.
    teddy->OnTargetHit({defender->GetHealthComponent(), {}});
    EXPECT_FLOAT_EQ(HealthOf(defender), 30 - 5);
    // A bolt may arrive with no target. The call has to return quietly, and getting past it is the
    // whole check.
    teddy->OnTargetHit({nullptr, {}});
}

// ---- the shipped kinds ----

namespace {

// A world that runs on the game's real data. Data and component types are registered before the
// first template or record is loaded, and the roads are laid before anything is spawned, because
// Spawn works out a path at once.
struct Shipped {
    Shipped() {
        UseGameData();
        RegisterStaticDataRecords();
        RegisterUnitComponents();
        RegisterTowerComponents();
        GameFieldVisual::UnitsHpBarsContainer = rig.world.CreateObject("HpBars");
        rig.Roads({"##########@"});
    }
    // The container pointer is static and would otherwise outlast the world that owns the object.
    ~Shipped() { GameFieldVisual::UnitsHpBarsContainer = nullptr; }

    /// The kind as the unit factory makes it: its template with its services, then its record.
    EnemyUnit* Spawn(const std::string& kind) {
        // Returns null when the record is absent or is not an enemy's, so callers assert the
        // result before using it.
        auto record = std::dynamic_pointer_cast<EnemyStaticData>(StaticRecords::Load("units/" + kind));
        if (!record)
            return nullptr;
        records.push_back(record);
        // The services are handed over inside Instantiate, so the unit has them by the time Init
        // runs. The device goes to trolls alone, since the boss makes the phone vibrate on
        // arrival.
        Engine::SceneObject* object =
            Engine::Template::Load(record->PrefabReference().Key())
                ->Instantiate(rig.world, {nullptr, UnitRig::At(0, 0), Engine::Transform::FromEuler({0, 90, 0})},
                              [&](Engine::SceneObject& root) {
                                  auto* unit = root.GetComponent<EnemyUnit>();
                                  unit->Inject(rig.achievements, rig.sceneContext, *rig.hub);
                                  unit->GetProgressService(progress);
                                  if (auto* troll = dynamic_cast<TrollUnit*>(unit))
                                      troll->InjectDevice(device);
                              });
        auto* unit = object->GetComponent<EnemyUnit>();
        unit->Init();
        unit->Construct(*record, sound);
        unit->OnSpawn();
        unit->GetMoveData()->CalculatePath();
        return unit;
    }

    std::vector<std::shared_ptr<EnemyStaticData>> records; // first, so that they outlive the units
    UnitRig rig;
    Registry registry{rig};
    PersistentProgressService progress;
    Engine::HeadlessDevice device;
    CountingSound sound;
};

const char* const ShippedKinds[] = {"Teddy", "Cheesy", "Fake", "Piggy", "Troll", "TrollBoss"};

} // namespace

TEST(EnemyKinds, EveryShippedKindWalksItsRoadFromItsTemplateAndPaysItsRecordsRewardWhenKilled) {
    for (const char* kind : ShippedKinds) {
        SCOPED_TRACE(kind);
        Shipped shipped;
        EnemyUnit* enemy = shipped.Spawn(kind);
        ASSERT_TRUE(enemy);
        EXPECT_EQ(enemy->IsBoss(), std::string(kind) == "TrollBoss");
        shipped.rig.world.Run(1.5f);
        // In 1.5 s the enemy must have moved forward along x and stayed at the ground height of
        // -0.5.
        EXPECT_GT(enemy->GetTransform().Position().x, 0.5f);
        EXPECT_NEAR(enemy->GetTransform().Position().y, -0.5f, 1e-3f);
        enemy->GetHealthComponent()->TakeDamage({100000, 0, DamageType::Physical, nullptr});
        shipped.rig.world.Frames(1);
        // The purse of a new rig is empty, so the total after the kill equals this one reward.
        EXPECT_EQ(UnitRig::Money(), shipped.records.back()->RewardRating());
        EXPECT_TRUE(UnitCollector::AliveEnemies().empty());
    }
}

TEST(EnemyKinds, TheShippedKindsLandTheirBlowsShotsAndScaresAtTheEventsOfTheirClips) {
    for (const char* kind : {"Teddy", "Fake", "Troll", "TrollBoss", "Cheesy"}) {
        SCOPED_TRACE(kind);
        Shipped shipped;
        EnemyUnit* enemy = shipped.Spawn(kind);
        ASSERT_TRUE(enemy);
        // With 1000 health the defender outlives four seconds of blows, and any loss at all proves
        // a hit.
        DefenderUnit* defender = Engageable(shipped.rig, UnitRig::At(1, 0) + glm::vec3(0, 0, 0.6f), 1000);
        // The teddy and the cheesy act from a distance through their own detection. The others
        // need a melee target assigned, as no opponent picks them here.
        const bool melee = std::string(kind) != "Teddy" && std::string(kind) != "Cheesy";
        if (melee)
            enemy->CombatComponent()->TakeTarget(defender);
        shipped.rig.world.Run(4);
        if (std::string(kind) == "Cheesy")
            EXPECT_TRUE(defender->ScareData()->IsScaried) << "its scare clip frightened the defender";
        else
            EXPECT_LT(HealthOf(defender), 1000) << "its clip or its bolt reached the defender";
        // Player health is still at 20, so the enemy was held or still walking and did not reach
        // the gate.
        EXPECT_EQ(shipped.rig.PlayerHealth(), 20);
    }
}

TEST(EnemyKinds, TheTrollKingShrugsOffStunBuzzesOnArrivalAndOnlyItsKillStopsTheBossMusicAndCountsTheSlayer) {
    for (bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "at the gate");
        Shipped shipped;
        auto* boss = dynamic_cast<TrollUnit*>(shipped.Spawn("TrollBoss"));
        ASSERT_TRUE(boss);
        // The buzz comes while the boss is spawned, before any frame has run.
        EXPECT_EQ(shipped.device.VibrationRequests(), 1);
        auto* record = dynamic_cast<const TrollBossStaticData*>(boss->StaticData());
        ASSERT_TRUE(record);
        // The interval and the step on the component must come from the record and not from values
        // left in the template.
        EXPECT_EQ(boss->GetSpeedAccelerationComponent()->Interval(), record->SpeedAccelerationTimeInterval());
        EXPECT_EQ(boss->GetSpeedAccelerationComponent()->StepValue(), record->SpeedAccelerationStepValue());

        boss->GetStunComponent()->Stun(100, 1);
        boss->GetStunComponent()->SlowForce(1, 0.5f);
        // The product is 1 only if neither the stun nor the slow has lowered its ratio.
        EXPECT_FLOAT_EQ(boss->SpeedController()->StunRatio() * boss->SpeedController()->SlowRatio(), 1);

        if (killed)
            boss->GetHealthComponent()->TakeDamage({100000, 0, DamageType::Physical, nullptr});
        else
            boss->EndPath();
        // Both endings get one frame to take effect. Reaching the gate also removes the boss, yet
        // it must neither count as a slaying nor stop the music.
        shipped.rig.world.Frames(1);
        const auto& advanced = shipped.rig.achievements.advanced;
        const bool slayer = std::find(advanced.begin(), advanced.end(), AchievementID::TROLL_SLAYER) != advanced.end();
        EXPECT_EQ(slayer, killed);
        EXPECT_EQ(shipped.sound.bossMusicStops, killed ? 1 : 0);
    }
}

TEST(EnemyKinds, AQuietPhoneDoesNotBuzzForTheTrollKing) {
    Shipped shipped;
    // Set before spawning, because the setting is consulted while the boss arrives.
    shipped.progress.Progress().PlayerSettings.vibro = false;
    ASSERT_TRUE(shipped.Spawn("TrollBoss"));
    EXPECT_EQ(shipped.device.VibrationRequests(), 0);
}

TEST(EnemyKinds, EveryEnemyModelHasTheTrianglesOfACharacter) {
    Shipped shipped;
    for (const char* model : {"teddy", "cheesy", "fake", "piggy", "troll", "troll_king"}) {
        SCOPED_TRACE(model);
        auto loaded = Engine::Assets::Load<Engine::Model>(std::string("models/units/") + model + ".json");
        // The lower bound catches a model that is a mere placeholder shape, and the upper one
        // keeps a single unit cheap to draw.
        EXPECT_GE(loaded->TriangleCount(), 300u);
        EXPECT_LE(loaded->TriangleCount(), 1200u);
    }
}

TEST(EnemyKinds, TheTrollKingDrainsRatingOncePerCooldownStandsThroughTheDelayAndStopsWithItsEnd) {
    Shipped shipped;
    // Gives the player something to lose, so that a drain shows as a difference from 100.
    Stats::IncreaseMoney(100);
    auto* boss = dynamic_cast<TrollUnit*>(shipped.Spawn("TrollBoss"));
    ASSERT_TRUE(boss && boss->GetRatingReducerSkill());
    auto* record = dynamic_cast<const TrollBossStaticData*>(boss->StaticData());
    const auto* skill = dynamic_cast<const RatingReduceSkillData*>(record->SkillsData().front());
    ASSERT_TRUE(skill);

    // Stops 0.1 s short of the cooldown. The next run ends 0.1 s past it, which pins the first use
    // between the two checks.
    shipped.rig.world.Run(skill->Cooldown() - 0.1f);
    EXPECT_EQ(UnitRig::Money(), 100);
    shipped.rig.world.Run(0.2f);
    EXPECT_EQ(UnitRig::Money(), 100 - skill->ReduceAmount());
    EXPECT_FLOAT_EQ(boss->SpeedController()->AgentSpeed(), 0) << "it stands while it gloats";
    // The skill was used shortly before this run began, so a full delay from here ends just after
    // the standstill does.
    shipped.rig.world.Run(skill->DelayAfterUse());
    EXPECT_GT(boss->SpeedController()->AgentSpeed(), 0);

    boss->GetHealthComponent()->TakeDamage({100000, 0, DamageType::Physical, nullptr});
    // Long enough for another use if the skill outlived its owner. The sum below allows for one
    // drain and the reward for the kill.
    shipped.rig.world.Run(skill->Cooldown() + 1);
    EXPECT_EQ(UnitRig::Money(), 100 - skill->ReduceAmount() + record->RewardRating());
}

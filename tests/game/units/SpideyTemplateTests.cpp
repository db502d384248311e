/*
 * Puts the game's own spidey, from its shipped template and record, on a test road and checks it
 * in a fight and then through walking, being hurt and dying. Both tests go the same way: game
 * data, record kinds and unit components are registered, the record is loaded, the template it
 * names is instantiated with the services handed over in a callback, and Init, Construct, OnSpawn
 * and CalculatePath follow in that order. Damage, health and reward are read from the record, so
 * the checks hold when those numbers are retuned. Player money and health are static state in
 * Stats.
 */
#include "game/units/UnitRig.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "support/GameData.h"
#include "units/HealthBar.h"
#include "units/MoodUpdaterComponent.h"
#include "units/UnitComponents.h"
#include "world/GameFieldVisual.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {
// Searches the whole tree under each root, since a bar or a particle system may sit on a child
// object.
template <class T>
size_t CountInWorld(Engine::World& world) {
    size_t count = 0;
    for (size_t i = 0; i < world.RootCount(); ++i)
        count += world.Root(i)->GetComponentsInChildren<T>().size();
    return count;
}
/// The shipped spidey, made as the unit factory makes one, from its shipped record.
SpiderUnit* ShippedSpidey(UnitRig& rig, const SpideyStaticData& record, PersistentProgressService& progress,
                          glm::vec3 at) {
    // The callback gives the unit its services while the object is being made, so they are in
    // place when Init, Construct and OnSpawn run.
    Engine::SceneObject* object = Engine::Template::Load(record.PrefabReference().Key())
                                      ->Instantiate(rig.world, {nullptr, at, Engine::Transform::FromEuler({0, 90, 0})},
                                                    [&](Engine::SceneObject& root) {
                                                        auto* unit = root.GetComponent<SpiderUnit>();
                                                        unit->Inject(rig.achievements, rig.sceneContext, *rig.hub);
                                                        unit->GetProgressService(progress);
                                                    });
    auto* spidey = object->GetComponent<SpiderUnit>();
    spidey->Init();
    spidey->Construct(record, rig.sound);
    spidey->OnSpawn();
    // Comes last, because the search starts from where the unit stands and the way it faces.
    spidey->GetMoveData()->CalculatePath();
    return spidey;
}

// Registers everything before loading, so that the record's kind is known when it is read. The
// cast gives null for a record of another kind, which the caller has to check.
std::shared_ptr<SpideyStaticData> ShippedRecord() {
    UseGameData();
    RegisterStaticDataRecords();
    RegisterUnitComponents();
    return std::dynamic_pointer_cast<SpideyStaticData>(StaticRecords::Load("units/Spidey"));
}
} // namespace

TEST(SpideyTemplate, ItsBiteLandsOnTheDefenderAtTheHitOfItsAttackClip) {
    auto record = ShippedRecord();
    ASSERT_TRUE(record);
    UnitRig rig;
    rig.Roads({"########@"});
    PersistentProgressService progress;
    SpiderUnit* spidey = ShippedSpidey(rig, *record, progress, UnitRig::At(0, 0));
    DefenderUnit* defender = rig.Defender(UnitRig::At(2, 0), 100);
    // The target is handed over directly, so the test does not depend on the spidey noticing the
    // defender by itself.
    spidey->CombatComponent()->TakeTarget(defender);
    rig.world.Run(3);
    EXPECT_TRUE(spidey->GetAttackData()->AttackStartTime > 0);
    const float bitten = 100 - defender->GetHealthComponent()->CurrentHealth();
    EXPECT_GT(bitten, 0);
    // Were the damage 4, two bites would take 8 and leave a remainder of 0, while a loss of 6
    // would leave 2 and fail. The check above is needed with it, as no bite at all would also give
    // 0.
    EXPECT_EQ(std::fmod(bitten, record->DamageToUnits()), 0); // whole bites only
    // The player's health is untouched: the spidey has not got through the gate.
    EXPECT_EQ(Stats::HealthPoints(), 20);
}

TEST(SpideyTemplate, TheShippedSpideyWalksWearsItsBarSulksWhenHitAndBurstsIntoPixels) {
    UseGameData();
    RegisterStaticDataRecords();
    RegisterUnitComponents();
    UnitRig rig;
    rig.Roads({"########@"});
    auto* bars = rig.world.CreateObject("HpBars");
    // Set before the spidey is made, because its bar is placed under this object and not under the
    // unit.
    GameFieldVisual::UnitsHpBarsContainer = bars;

    auto record = std::dynamic_pointer_cast<SpideyStaticData>(StaticRecords::Load("units/Spidey"));
    ASSERT_TRUE(record);
    PersistentProgressService progress;
    // The same steps as in ShippedSpidey, written out here to keep the object, on which the mood
    // component is looked up later.
    Engine::SceneObject* object =
        Engine::Template::Load(record->PrefabReference().Key())
            ->Instantiate(rig.world, {nullptr, UnitRig::At(0, 0), Engine::Transform::FromEuler({0, 90, 0})},
                          [&](Engine::SceneObject& root) {
                              auto* unit = root.GetComponent<SpiderUnit>();
                              unit->Inject(rig.achievements, rig.sceneContext, *rig.hub);
                              unit->GetProgressService(progress);
                          });
    auto* spidey = object->GetComponent<SpiderUnit>();
    ASSERT_TRUE(spidey);
    spidey->Init();
    spidey->Construct(*record, rig.sound);
    spidey->OnSpawn();
    spidey->GetMoveData()->CalculatePath();
    // The road is straight, so the path is just the start and the gate at x = 8.
    ASSERT_EQ(spidey->GetMoveData()->Path().size(), 2u);

    rig.world.Run(1);
    HealthBar* bar = spidey->GetHealthBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->Owner().IsChildOf(bars));
    EXPECT_EQ(bar->GetTransform().LocalScale(), glm::vec3(3.5f, 5, 1)); // as authored: the spidey is no boss
    EXPECT_GT(spidey->GetTransform().Position().x, 1.0f);               // walking, at the record's pace
    EXPECT_TRUE(spidey->GetAnimator()->IsInState("Walk"));
    EXPECT_GT(bar->GetTransform().Position().y, spidey->GetTransform().Position().y);
    auto* mood = object->GetComponent<MoodUpdaterComponent>();
    ASSERT_TRUE(mood);
    EXPECT_TRUE(mood->IsGoodMood());

    // Half the health leaves half the bar, and one frame is enough for both the bar and the mood
    // to follow.
    spidey->GetHealthComponent()->TakeDamage({record->Health() / 2, 0, DamageType::Physical, nullptr});
    rig.world.Frames(1);
    EXPECT_FLOAT_EQ(bar->ShownFill(), 0.5f);
    EXPECT_FALSE(mood->IsGoodMood());
    // The bad mood passes by itself within these 2.1 s, with no healing.
    rig.world.Run(2.1f);
    EXPECT_TRUE(mood->IsGoodMood());

    // Taken while the spidey and its own particles still exist. At the end the burst must make up
    // for what left with the unit: a lower count would mean no burst, a higher one that the sparks
    // stayed behind.
    const size_t effectsBefore = CountInWorld<Engine::ParticleSystem>(rig.world);
    // The full health again, twice what is left, so the blow surely kills. The reward is checked
    // before a frame runs, since it is paid within the call.
    spidey->GetHealthComponent()->TakeDamage({record->Health(), 0, DamageType::Physical, nullptr});
    EXPECT_EQ(Stats::Money(), record->RewardRating());
    rig.world.Frames(2);
    EXPECT_EQ(rig.despawned.size(), 1u);
    // The bar hangs under the container, so it does not go with the spidey's object and has to be
    // removed separately.
    EXPECT_EQ(CountInWorld<HealthBar>(rig.world), 0u);
    // The spidey's own sparks went with it; the burst of pixels stays a moment.
    EXPECT_EQ(CountInWorld<Engine::ParticleSystem>(rig.world), effectsBefore);
    // The container belongs to this test's world while the static outlives it; a pointer left here
    // would dangle in the next test.
    GameFieldVisual::UnitsHpBarsContainer = nullptr;
}

/*
 * Follows a contact from touch to outcome: the enemy stops, and when its stop time is over the
 * defender is crushed, wounded or replaced by a fake. All but the terminator case use ContactRig,
 * whose Guard puts defenders on the layer contact can reach and whose raiser records the fakes
 * asked for. The terminator case builds its enemy on a DefenderRig to get a shipped defender. Many
 * checks depend on timing and look shortly before or after a stop should end.
 */
#include "game/units/ContactRig.h"
#include "game/units/DefenderRig.h"

#include "engine/core/Time.h"
#include "units/collision/CollisionDestroySystem.h"
#include "units/collision/CollisionInfectSystem.h"
#include "units/effects/UnitSpeedController.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

using SmileRecord = ContactRecord<SmileStaticData>;
using MinionRecord = VirusRecord<VirusMinionStaticData>;

TEST(Collision, ASmileStandsForItsStopTimeThenTheDefenderFallsAndOnlyDefendersInReachAreTouched) {
    ContactRig rig;
    rig.Roads({"########@"});
    // A defender a cell ahead on the road, one beside it on another layer, one far off.
    Engine::Ref<DefenderUnit> ahead = *rig.Guard(UnitRig::At(1, 0));
    // Defender does not set the Defender layer as Guard does, and that layer is the only one in
    // the record's collision mask.
    DefenderUnit* otherLayer = rig.Defender(UnitRig::At(1, 0));
    Engine::Ref<DefenderUnit> far = *rig.Guard(UnitRig::At(1, 4));
    SmileUnit* smile = rig.Make<SmileUnit>(SmileRecord(0.6f, 1), UnitRig::At(0, 0));
    int killed = 0;
    smile->DestroySystem()->OnUnitKilled.Add([&killed] { ++killed; });

    rig.world.Run(0.5f); // 0.9 at 2 a second brings it within 0.6 of the defender
    ASSERT_TRUE(smile->DestroySystem()->InContact(ahead.Get()));
    EXPECT_EQ(smile->SpeedController()->DefaultSpeedRatio(), 0);
    const float stoppedAt = smile->GetTransform().Position().x;
    // Contact comes about 0.45 seconds in and the stop lasts 1, so it ends near 1.45: the defender
    // still stands at 1.3 seconds and is gone at 1.6.
    rig.world.Run(0.8f);
    EXPECT_NEAR(smile->GetTransform().Position().x, stoppedAt, 1e-4f) << "it stands during the stop";
    EXPECT_FALSE(ContactRig::Gone(ahead));
    rig.world.Run(0.3f);
    EXPECT_TRUE(ContactRig::Gone(ahead));
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(smile->SpeedController()->DefaultSpeedRatio(), 1);
    rig.world.Run(0.5f);
    EXPECT_GT(smile->GetTransform().Position().x, stoppedAt + 0.5f) << "and walks on";
    EXPECT_FALSE(otherLayer->Owner().IsBeingDestroyed());
    EXPECT_FALSE(ContactRig::Gone(far));
}

TEST(Collision, TwoContactsASecondApartLetTheEnemyWalkWhenTheFirstStopEnds) {
    ContactRig rig;
    rig.Roads({"########@"});
    // Without a path search the smile stays where it is, so both defenders are put right on it and
    // the test alone decides when each contact starts.
    SmileUnit* smile = rig.Make<SmileUnit>(SmileRecord(0.6f, 2), UnitRig::At(0, 0), 90, false);
    CollisionDestroySystem& system = *smile->DestroySystem();
    Engine::Ref<DefenderUnit> first = *rig.Guard(UnitRig::At(0, 0));
    rig.world.Frames(1);
    ASSERT_TRUE(system.InContact(first.Get()));
    rig.world.Run(1.0f);
    Engine::Ref<DefenderUnit> second = *rig.Guard(UnitRig::At(0, 0));
    rig.world.Frames(1);
    ASSERT_TRUE(system.InContact(second.Get()));
    // The first stop of 2 seconds ends about here, while the second, begun a second later, has
    // about one more to go.
    rig.world.Run(1.0f);
    EXPECT_TRUE(ContactRig::Gone(first));
    EXPECT_EQ(smile->SpeedController()->DefaultSpeedRatio(), 1) << "the first stop's end frees it";
    // The ratio is already 1, so a mark of 0.5 is set by hand; only a fresh write at the end of
    // the second stop can turn it back to 1.
    smile->SpeedController()->UpdateDefaultSpeedRatio(0.5f);
    rig.world.Run(1.05f);
    EXPECT_TRUE(ContactRig::Gone(second));
    EXPECT_EQ(smile->SpeedController()->DefaultSpeedRatio(), 1) << "the second stop's end sets it once more";
}

TEST(Collision, AContactWhoseEnemyIsGoneWhenTheStopEndsDoesNothingMore) {
    ContactRig rig;
    rig.Roads({"####@"});
    SmileUnit* smile = rig.Make<SmileUnit>(SmileRecord(0.6f, 1), UnitRig::At(0, 0), 90, false);
    int killed = 0;
    smile->DestroySystem()->OnUnitKilled.Add([&killed] { ++killed; });
    Engine::Ref<DefenderUnit> defender = *rig.Guard(UnitRig::At(0, 0));
    rig.world.Frames(1);
    // The contact has begun, but the enemy is deleted well before its stop of 1 second is over;
    // the 1.5 seconds that follow run past the moment the defender would have fallen.
    smile->DeleteEnemy();
    rig.world.Run(1.5f);
    EXPECT_FALSE(ContactRig::Gone(defender));
    EXPECT_EQ(killed, 0);
}

TEST(Collision, AVirusInfectsOrWoundsByItsChanceAndAWoundedDefenderInReachIsHitAfterEachStop) {
    struct Row {
        const char* what;
        float chance;
        int fakes;
        float healthAfterTwoStops;
    };
    // The wound is a share of full health, not of what is left: 30 loses 7.5 twice and ends at 15,
    // where a share of the remainder would leave 16.875. The first row's health is not read,
    // because its defender is gone.
    for (const Row& row : {Row{"always infects", 1, 1, 0}, Row{"never infects", 0, 0, 30 - 2 * 0.25f * 30}}) {
        SCOPED_TRACE(row.what);
        ContactRig rig;
        rig.Roads({"####@"});
        auto* virus = rig.Make<VirusBoss>(VirusRecord<VirusBossStaticData>(row.chance, 0.25f), UnitRig::At(0, 0));
        int collisions = 0;
        Engine::Ref<DefenderUnit> defender = *rig.Guard(UnitRig::At(0, 0), 30);
        virus->InfectSystem()->OnInfection.Add([&collisions] { ++collisions; });
        rig.world.Run(2.1f);
        EXPECT_EQ(int(rig.raiser.requests.size()), row.fakes);
        if (row.fakes) {
            EXPECT_TRUE(ContactRig::Gone(defender));
            EXPECT_EQ(collisions, 1);
            EXPECT_EQ(rig.raiser.requests[0].type, UnitType::Fake);
            EXPECT_FALSE(rig.raiser.requests[0].autoPathCalculate);
            EXPECT_NEAR(glm::distance(rig.raiser.requests[0].position, UnitRig::At(0, 0)), 0, 1e-4f);
        } else {
            ASSERT_FALSE(ContactRig::Gone(defender));
            EXPECT_FLOAT_EQ(defender->GetHealthComponent()->CurrentHealth(), row.healthAfterTwoStops);
        }
    }
}

TEST(Collision, AnInfectedDefendersFakeWalksTheVirusRoadEvenWhenTheVirusIsGoneBeforeTheFakeExists) {
    for (bool virusGoneFirst : {false, true}) {
        SCOPED_TRACE(virusGoneFirst ? "the virus is gone first" : "the virus is still there");
        ContactRig rig;
        rig.Roads({"...@", "...#", "####"});
        // Has to be on before the stop ends, since the raiser looks at it when the request comes
        // in.
        rig.raiser.holdBack = true;
        auto* minion = rig.Make<VirusMinion>(MinionRecord(1, 0), UnitRig::At(1, 0), 90);
        // Taken now because the minion may be gone by the time the fake is compared with it.
        const UnitPath road = minion->GetMoveData()->EnemyPath;
        const int waypoint = minion->GetMoveData()->WaypointIndex;
        rig.Guard(UnitRig::At(1, 0));
        rig.world.Run(1.05f);
        ASSERT_EQ(rig.raiser.requests.size(), 1u);
        if (virusGoneFirst)
            rig.world.Frames(2); // the minion has spent itself on the contact
        rig.raiser.ReleaseAll();
        // No frame runs after ReleaseAll, so the held spawn has to finish inside that call, and
        // the fake must have its road at once.
        ASSERT_EQ(rig.raiser.raised.size(), 1u);
        BasicUnit* fake = rig.raiser.raised[0].Get();
        ASSERT_NE(fake, nullptr);
        EXPECT_EQ(fake->GetMoveData()->EnemyPath, road);
        EXPECT_EQ(fake->GetMoveData()->WaypointIndex, waypoint);
        rig.world.Run(4);
        EXPECT_EQ(rig.PlayerHealth(), 18) << "the fake reaches the gate along the virus's road";
    }
}

TEST(Collision, AVirusMinionDiesAfterItsFirstContactAndPaysItsReward) {
    for (float chance : {0.0f, 1.0f}) {
        SCOPED_TRACE(chance);
        ContactRig rig;
        rig.Roads({"#####@"});
        auto* minion = rig.Make<VirusMinion>(MinionRecord(chance, 0.1f), UnitRig::At(1, 0));
        Engine::Ref<VirusMinion> alive = *minion;
        int infections = 0;
        minion->InfectSystem()->OnInfection.Add([&infections] { ++infections; });
        rig.Guard(UnitRig::At(1, 0));
        // The stop takes 1 second, after which the minion is spent whether or not it infected, and
        // the reward of 12 is paid with either chance.
        rig.world.Run(1.1f);
        EXPECT_FALSE(alive);
        EXPECT_EQ(rig.Money(), 12);
        EXPECT_EQ(infections, chance > 0 ? 1 : 0);
    }
}

TEST(Collision, ATerminatorCrushedByASmileExplodesButOneInfectedByAVirusFallsQuietlyIntoAFake) {
    // Indexed by the loop's bool: false, crushed, is 0 and true, infected, is 1.
    float taken[2] = {0, 0}, explodeDamage = 0; // what the toucher lost, crushed and infected
    for (bool infected : {false, true}) {
        SCOPED_TRACE(infected ? "infected" : "crushed");
        DefenderRig field;
        field.rig.Roads({"#####@"});
        FakeRaiser raiser;
        raiser.rig = &field.rig;
        Engine::HeadlessDevice device;
        auto blast = std::dynamic_pointer_cast<ExplodeModeratorStaticData>(StaticRecords::Load("units/Moderator_4A"));
        ASSERT_TRUE(blast);
        Engine::Ref<DefenderUnit> terminator = *field.Defender<TerminatorModeratorUnit>(
            "units/Moderator_4A", UnitRig::At(1, 0), static_cast<const BaseUnitStaticData&>(*blast));
        // Radius, stop and speed are the same for both, so the touchers stand under the
        // terminator's blows equally long. Their different health, 100 and 40, does not matter, as
        // only the losses are compared.
        const SmileRecord smile(0.6f, 0.5f, 2, 100);
        const VirusRecord<VirusBossStaticData> virus(1, 0, 0.6f, 0.5f);
        // A conditional needs one type for both branches, and the two unit pointers do not convert
        // to each other, so one is cast to the shared base.
        EnemyUnit* toucher =
            infected ? static_cast<EnemyUnit*>(MakeContactUnit<VirusBoss>(field.rig, raiser, device, virus,
                                                                          UnitRig::At(0, 0), 90, true, {}))
                     : MakeContactUnit<SmileUnit>(field.rig, raiser, device, smile, UnitRig::At(0, 0), 90, true, {});
        const float before = toucher->GetHealthComponent()->CurrentHealth();
        field.rig.world.Run(1.5f);
        EXPECT_TRUE(ContactRig::Gone(terminator));
        taken[infected] = before - toucher->GetHealthComponent()->CurrentHealth();
        explodeDamage = blast->ExplodeDamage();
        EXPECT_EQ(raiser.requests.size(), infected ? 1u : 0u);
    }
    // Both touchers take the terminator's blows during the stop; only the one that crushed it takes the blast.
    EXPECT_FLOAT_EQ(taken[0] - taken[1], explodeDamage);
}

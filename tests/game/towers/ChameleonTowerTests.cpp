// The chameleon's tongue: its flight, hit, retraction and interval, and the head that opens and closes.

#include "TowerRig.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "infrastructure/services/IUnitFactory.h"
#include "towers/chameleon/ChameleonTower.h"
#include "units/effects/StunComponent.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadCollector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quillmoor {
namespace {

// Ignores which clip is asked for and only counts, so a test can tell that one flight made one
// sound.
struct CountingSound : QuietSound {
    void PlaySound(const SoundClip&) override { ++played; }
    int played = 0;
};

// Lets the tower find, aim and strike by itself as the world's frames run, with a tongue set to 10
// damage and one attack a second. The counting sound belongs to the rig because the tongue is
// given it by reference.
struct ChameleonRig : TowerRig {
    CountingSound counting;
    std::shared_ptr<ChameleonBaseStaticData> record;
    ChameleonTower* tower = nullptr;
    ChameleonDamageComponent* tongue = nullptr;

    explicit ChameleonRig(int grade = 0) {
        Bind();
        record = Record<ChameleonBaseStaticData>("towers/Chameleon_" + std::to_string(grade));
        tower = Tower<ChameleonTower>("towers/Chameleon_" + std::to_string(grade), *record);
        tongue = tower->Tongue();
        // no crits, so every hit deals exactly the damage
        tongue->InitComponent(10, 0, DamageType::Physical, 1, 0, 0, counting);
        tower->Detector()->Construct(6, record->WhatCanBeDetected()); // room for every flight below
    }
    // The tip hangs directly under the tower's root and not under the head, so it is read in world
    // space to compare it with enemies.
    glm::vec3 Tip() const { return tower->Owner().Find("TongueTip")->GetTransform().Position(); }
    // The length is the tongue's z scale: 1 at rest, more while it is stretched.
    float TongueLength() const { return tower->Owner().Find("Body/Head/Tongue")->GetTransform().LocalScale().z; }
};

// Follows one whole cycle: flight, hit, retraction, cooldown and the next flight. Attacking stays
// true through flight and retraction, while TongueIsDecreasing marks the moment between them.
TEST(Chameleon, TongueFliesHitsRetractsAndLeavesAgainOneIntervalAfterRetracting) {
    ChameleonRig rig;
    const glm::vec3 rest = rig.Tip();
    // Placed straight along z from the resting tip, so the distance to fly is exactly 2.2.
    EnemyUnit* enemy = rig.Enemy(rest + glm::vec3(0, 0, 2.2f), 1000);

    rig.world.Frames(1);
    EXPECT_TRUE(rig.tongue->Attacking());
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 1000); // still on its way: 2.2 away, 27 a second
    float elapsed = 0;
    // The limit of one second ends the loop if the tongue does not arrive, so the test fails
    // instead of hanging.
    while (!rig.tongue->TongueIsDecreasing() && elapsed < 1) {
        rig.world.Frames(1);
        elapsed += TestWorld::Frame;
    }
    // The flight ends as soon as the tip is within MIN_HIT_VALUE, so that stretch is not flown;
    // the full 2.2 would take about 0.081 s. Two frames of tolerance cover the frame run before
    // the count began and the rounding to whole frames.
    EXPECT_NEAR(elapsed, (2.2f - ChameleonDamageComponent::MIN_HIT_VALUE) / 27, 2 * TestWorld::Frame);
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 990);
    EXPECT_EQ(rig.counting.played, 1);
    EXPECT_LE(glm::distance(rig.Tip(), enemy->GetTransform().Position()), ChameleonDamageComponent::MIN_HIT_VALUE);

    // The next flight starts 1 s after the retraction began: 0.075 s back, then 0.925 s of cooldown.
    float sinceRetraction = 0;
    // Attacking is still true when the loop starts, because the tongue is retracting. Only after
    // it has been seen false does a true value mean the next flight.
    bool retracted = false;
    while (!(retracted && rig.tongue->Attacking()) && sinceRetraction < 2) {
        rig.world.Frames(1);
        sinceRetraction += TestWorld::Frame;
        if (!rig.tongue->Attacking() && !retracted) {
            retracted = true;
            EXPECT_NEAR(sinceRetraction, ChameleonDamageComponent::TONGUE_DECREASE_TIME, 2 * TestWorld::Frame);
            EXPECT_NEAR(glm::distance(rig.Tip(), rest), 0, 1e-4f); // the tip is home again
        }
    }
    EXPECT_NEAR(sinceRetraction, 1.0f, 2 * TestWorld::Frame);
}

TEST(Chameleon, ATargetWithinReachIsHitInTheFirstStep) {
    ChameleonRig rig;
    EnemyUnit* enemy = rig.Enemy(rig.Tip() + glm::vec3(0, 0, 1.0f), 1000);
    // A single frame has to cover the start of the attack, the hit and the turn to retraction.
    rig.world.Frames(1);
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 990);
    EXPECT_TRUE(rig.tongue->TongueIsDecreasing());
    rig.world.Run(0.2f); // the tongue is not left stretched by a growth begun after the hit
    EXPECT_FLOAT_EQ(rig.TongueLength(), 1);
}

TEST(Chameleon, ATargetGoneInFlightCostsASoundAndACooldownButNoHit) {
    // The target is lost in one of two ways: the enemy is destroyed, or the tower is switched off
    // while the enemy lives on.
    for (bool byVirus : {false, true}) {
        SCOPED_TRACE(byVirus);
        ChameleonRig rig;
        EnemyUnit* enemy = rig.Enemy(rig.Tip() + glm::vec3(0, 0, 2.5f), 1000);
        // At 27 a second, two frames carry the tip at most 0.9 of the 2.5, so the tongue is still
        // under way when the target is lost.
        rig.world.Frames(2);
        ASSERT_TRUE(rig.tongue->Attacking());
        EXPECT_GT(rig.TongueLength(), 1); // it grows while the tip flies
        if (byVirus)
            rig.tower->ChangeActiveStateFromVirus(false);
        else
            rig.world.Destroy(&enemy->Owner());
        // Of these 0.2 s the retraction takes 0.075 and the cooldown the other 0.125, which leaves
        // 0.925 - 0.125 = 0.8. Under a virus the tongue still retracts, but the whole 0.925
        // remains.
        rig.world.Run(0.2f);
        EXPECT_FALSE(rig.tongue->Attacking());
        EXPECT_EQ(rig.counting.played, 1);
        // The health can be read only in this case, since in the other the enemy has been
        // destroyed.
        if (byVirus)
            EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 1000);
        // a tower that a virus holds does not count its cooldown down
        EXPECT_NEAR(rig.tongue->AttackCooldown(), byVirus ? 0.925f : 0.925f - 0.2f + 0.075f, 3 * TestWorld::Frame);
        EXPECT_FLOAT_EQ(rig.TongueLength(), 1);
    }
}

/// For the transforming grade, which asks for a unit factory; nothing here is transformed.
struct NoUnits : IUnitFactory {
    Engine::Task<Engine::Ref<BasicUnit>> SpawnEnemy(UnitType, glm::vec3, glm::quat, bool) override {
        co_return Engine::Ref<BasicUnit>();
    }
    Engine::Task<Engine::Ref<DefenderUnit>> SpawnDefender(UnitType, glm::vec3, glm::quat, Engine::SceneObject*,
                                                          std::vector<UpgradableStat>) override {
        co_return Engine::Ref<DefenderUnit>();
    }
};

TEST(Chameleon, TurnsToItsRoadWithTheTongueTipRestingAtItsMouth) {
    for (int grade = 0; grade < 5; ++grade) {
        for (glm::vec3 road : {glm::vec3(1.5f, -1, 0), glm::vec3(0, -1, -1.5f), glm::vec3(-1.5f, -1, 0)}) {
            // Gives each case its own number: grade 2 with the road at x = -1.5 is traced as 185,
            // and with the road at z = -1.5 as 198.5.
            SCOPED_TRACE(grade * 100 + road.x * 10 + road.z);
            TowerRig rig;
            NoUnits units;
            rig.container.Bind<IUnitFactory>().FromInstance(units);
            rig.Bind();
            // The road and its collector are set up before the tower, which must already face the
            // road when it is made: no frame is run before the checks.
            auto* tile = rig.world.CreateObject("Road");
            tile->GetTransform().SetPosition(road);
            tile->AddComponent<RoadBehavior>()->Construct(*rig.hub);
            rig.world.CreateObject("Slab", tile)->AddComponent<Engine::MeshRenderer>()->GetMaterial(1);
            RoadCollector collector;
            auto record = rig.Record<ChameleonBaseStaticData>("towers/Chameleon_" + std::to_string(grade));
            auto* tower = rig.Tower<ChameleonTower>("towers/Chameleon_" + std::to_string(grade), *record);

            const glm::vec3 mouth = tower->Owner().Find("Body/Head/Tongue")->GetTransform().Position();
            const glm::vec3 tip = tower->Owner().Find("TongueTip")->GetTransform().Position();
            // Drops the height, since the head sits above the road and the comparison is about
            // direction only.
            const auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
            // A mouth nearer to the road than the tower's own centre means that the head faces the
            // road.
            EXPECT_LT(glm::distance(flat(mouth), flat(road)),
                      glm::distance(flat(tower->GetTransform().Position()), flat(road)));
            // The tip is not a child of the head, so turning the head alone would leave it behind;
            // this catches a tip that was not moved along.
            EXPECT_LT(glm::distance(tip, mouth), 0.2f);
        }
    }
}

TEST(Chameleon, TongueLengthStaysBetweenNothingAndItsLimit) {
    ChameleonRig rig;
    // The argument is a change, not a new length. Steps far too large in both directions show that
    // the result is clamped, and that it does not turn into a negative scale, which would mirror
    // the tongue.
    rig.tongue->IncreaseTongueSize(1000);
    EXPECT_FLOAT_EQ(rig.TongueLength(), ChameleonDamageComponent::MAX_TONGUE_SIZE);
    rig.tongue->IncreaseTongueSize(-1000);
    EXPECT_FLOAT_EQ(rig.TongueLength(), 0);
}

TEST(Chameleon, HeadClosesAfterLosingItsTargetWhicheverWayItWasTurned) {
    for (float turn : {40.0f, -40.0f, 0.0f}) { // 0: the target stood straight ahead of the head's rest
        SCOPED_TRACE(turn);
        ChameleonRig rig;
        Engine::Transform& head = rig.tower->Owner().Find("Body/Head")->GetTransform();
        Engine::Transform& jaw = rig.tower->Owner().Find("Body/Head/Jaw")->GetTransform();
        // Read before an enemy appears, so the turns below are measured from the head's true rest.
        const float rest = head.LocalEulerAngles().y;
        // Enough health to outlast the hits, so the enemy goes only when the test destroys it.
        EnemyUnit* enemy = rig.Enemy(rig.Tip() + glm::vec3(0, 0, 1.8f), 1e6f);
        rig.world.Run(0.3f);
        EXPECT_NEAR(jaw.LocalEulerAngles().x, ChameleonHeadAnimatorComponent::OPEN_HEAD_ANGLE, 0.5f);

        rig.world.Destroy(&enemy->Owner());
        rig.world.Frames(1);
        // Set by hand once the target is gone, so each case starts from a known angle whatever the
        // aiming did before.
        head.SetLocalEulerAngles({0, rest + turn, 0});
        // A second after the loss the mouth is still open and the return only pending, so the head
        // does not snap shut between two targets.
        rig.world.Run(1.0f);
        EXPECT_TRUE(rig.tower->Head()->ReturnPending());
        EXPECT_NEAR(jaw.LocalEulerAngles().x, ChameleonHeadAnimatorComponent::OPEN_HEAD_ANGLE, 0.5f);
        // The return needs 0.775 s more in all; the last 0.05 is margin.
        rig.world.Run(0.25f + 0.175f + 0.35f + 0.05f);
        // A closed jaw may be read back as 360 as well as 0; adding a full turn and taking the
        // remainder brings both to 0.
        EXPECT_NEAR(std::fmod(jaw.LocalEulerAngles().x + 360, 360.0f), 0, 0.5f);
        // With a turn of 0 the head has no way to swing back, so the closing must not depend on
        // that swing.
        EXPECT_TRUE(rig.tower->Head()->InDefaultPosition());
        EXPECT_FALSE(rig.tower->Head()->ReturnPending());
    }
}

TEST(Chameleon, EachGradePerchesHigherInTheLooksBudgetWithTheTongueAtItsMouth) {
    TowerRig rig;
    // Starting from 0 makes the first grade pass the same check, so it must be taller than 0.2
    // itself.
    float lastHeight = 0;
    for (int grade = 0; grade < 5; ++grade) {
        SCOPED_TRACE(grade);
        const std::string name = "chameleon_" + std::to_string(grade);
        auto model = Engine::Assets::Load<Engine::Model>("models/towers/" + name + ".json");
        EXPECT_GE(model->TriangleCount(), 300u);
        EXPECT_LE(model->TriangleCount(), 1200u);
        const float height = model->ModelBounds().max.y;
        EXPECT_GT(height, lastHeight + 0.2f);
        lastHeight = height;

        // The head and jaw turn about the points where the template puts them, and the tip rests at the mouth's
        // height, so a taller perch lifts the whole head together.
        auto made = Engine::Template::Load("towers/Chameleon_" + std::to_string(grade))->Instantiate(rig.world);
        const glm::vec3 head = made->Find("Body/Head")->GetTransform().LocalPosition();
        const glm::vec3 jaw = made->Find("Body/Head/Jaw")->GetTransform().LocalPosition();
        const glm::vec3 tongue = made->Find("Body/Head/Tongue")->GetTransform().LocalPosition();
        // Model and template are separate assets that must agree: if a pivot and its object's
        // position differ, the part swings about the wrong point.
        EXPECT_LT(glm::distance(model->FindPart("head")->pivot, head), 1e-5f);
        // The jaw is a child of the head, so its offset is added to the head's before it is
        // compared with a pivot given for the whole model.
        EXPECT_LT(glm::distance(model->FindPart("jaw")->pivot, head + jaw), 1e-5f);
        // The tongue hangs under the head and the tip under the root, so the tongue's height has
        // to be summed first.
        EXPECT_NEAR(made->Find("TongueTip")->GetTransform().LocalPosition().y, head.y + tongue.y, 1e-5f);
    }
}

} // namespace
} // namespace Quillmoor

namespace Quillmoor {
namespace {

/// Answers INTERFERENCE_ON_THE_LINE as bought: a 30 % chance to slow to 0.6 for 2 s.
struct InterferenceTalent : QuietTalents {
    // The record already exists here although it is declared last, because member initialisers run
    // before the constructor's body.
    InterferenceTalent() {
        record->TalentValue = 0.6f;
        record->TriggerChance = 0.3f;
        record->Duration = 2;
    }
    // For other talents it returns false and leaves the output untouched.
    bool HasTalentRecord(TalentID id, std::shared_ptr<TalentStaticData>& out) const override {
        if (id != TalentID::INTERFERENCE_ON_THE_LINE)
            return false;
        out = record;
        return true;
    }
    std::shared_ptr<DurationChanceTalentData> record = std::make_shared<DurationChanceTalentData>();
};

TEST(Chameleon, InterferenceOnTheLineSlowsAboutAThirdOfTheHits) {
    InterferenceTalent talent;
    ChameleonRig rig;
    rig.tongue->Construct(talent, rig.achievements);
    // No damage, since 400 hits of 10 would take 4000 from an enemy of 1000.
    rig.tongue->InitComponent(0, 0, DamageType::Physical, 1, 0, 0, rig.counting);
    rig.tower->ChangeActiveStateFromVirus(false);
    EnemyUnit* enemy = rig.Enemy({0, 5, 0}, 1000);
    enemy->Owner().AddComponent<Engine::NavAgent>();
    auto* stun = enemy->Owner().AddComponent<StunComponent>();
    enemy->Init();
    int slowed = 0;
    constexpr int Hits = 400;
    for (int hit = 0; hit < Hits; ++hit) {
        rig.tongue->UpdateAttack(enemy);
        rig.tongue->DealDamage();
        if (stun->SlowRatio != 1)
            ++slowed;
        // Slows must not multiply: two at once would give 0.36, which fails here.
        EXPECT_TRUE(stun->SlowRatio == 1 || std::fabs(stun->SlowRatio - 0.6f) < 1e-6f);
        // The slow lasts 2 s, so without this wait a leftover one would be counted again at the
        // next hit.
        rig.world.Run(2.05f); // each slow ends before the next hit
    }
    // Accepts 92 to 148 slowed hits around the expected 120. That is about three standard
    // deviations, so chance alone seldom fails it.
    EXPECT_NEAR(float(slowed) / Hits, 0.3f, 0.07f);
}

} // namespace
} // namespace Quillmoor

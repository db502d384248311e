// The beam grade of the spam-control family: quarter hits four times a second after the aiming delay, crits and
// totem boosts on those quarters, FIRE_EYE rolled per hit, the virus, and the head's idle patrol.
#include "TowerRig.h"

#include "engine/assets/Assets.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Model.h"
#include "infrastructure/data/UpgradableStat.h"
#include "towers/beam/SpamBeamTower.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

struct BeamRig : TowerRig {
    std::shared_ptr<SpamBeamControlStaticData> record;
    explicit BeamRig(ITalentService* talentService = nullptr) {
        if (talentService)
            talents = talentService;
        Bind();
        record = Record<SpamBeamControlStaticData>("towers/SpamControl_3");
    }
    SpamBeamTower* Build(std::vector<UpgradableStat> boosts = {}) {
        return Tower<SpamBeamTower>("towers/SpamControl_3", *record, std::move(boosts));
    }
};

/// Counts the looped beam sound on and off.
struct CountingSound : QuietSound {
    void PlaySound(const SoundClip& clip) override { playing += clip.Type == SoundType::LaserLooped; }
    void StopSound(const SoundClip& clip) override {
        if (clip.Type == SoundType::LaserLooped && playing > 0)
            --playing;
    }
    int playing = 0;
};

struct TestBoss : EnemyUnit {
    bool IsBoss() const override { return true; }
};

} // namespace

TEST(SpamBeam, QuarterHitsFourTimesASecondAfterTheAimingDelay) {
    BeamRig rig;
    SpamBeamTower* tower = rig.Build({UpgradableStat(StatName::Damage, 4), UpgradableStat(StatName::CritChance, 2)});
    const float full = rig.record->DamageAmount() + 4;
    EXPECT_FLOAT_EQ(tower->Shooter()->BasicDamage(), full);
    EXPECT_FLOAT_EQ(tower->Shooter()->AttackDetails().DamageAmount, full * 0.25f);
    EXPECT_FLOAT_EQ(tower->Shooter()->AttackDetails().CritChance, (rig.record->CritChance() + 2) * 0.25f);

    // No crits from here on, so that the health counts hits.
    tower->Shooter()->InitComponent(8, 0, DamageType::Physical, rig.sound);
    EnemyUnit* enemy = rig.Enemy({0, -0.5f, 1.5f}, 1000);
    rig.world.Run(0.25f); // aiming: the same target frame after frame does not restart the delay
    EXPECT_TRUE(tower->IsShooting());
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 1000);
    rig.world.Run(0.1f);
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 998); // the first hit lands as the beam switches on
    rig.world.Run(0.8f);
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 992); // four hits of 2 in the beam's first second
    EXPECT_FLOAT_EQ(rig.achievements.deathRay, 8);
    Engine::LineRenderer* line = tower->Shooter()->Beam()->Line();
    ASSERT_EQ(line->PositionCount(), 2u);
    EXPECT_NEAR(line->GetPosition(1).z, 1.5f, 1e-4f);

    tower->Shooter()->ChangeDamageBoost(0.1f, true); // a tenth of the full damage on every quarter
    const float before = TowerRig::Health(enemy);
    rig.world.Run(0.25f);
    EXPECT_NEAR(before - TowerRig::Health(enemy), 2 + 0.8f, 1e-3f);
}

TEST(SpamBeam, LosingTheTargetSwitchesTheBeamOffAndTheHeadPatrols) {
    CountingSound sound;
    BeamRig rig;
    SpamBeamTower* tower = rig.Build();
    tower->Shooter()->InitComponent(8, 0, DamageType::Physical, sound); // the beam now sounds through the counter
    EnemyUnit* enemy = rig.Enemy({0, -0.5f, 1.5f}, 1000);
    rig.world.Run(0.5f);
    EXPECT_EQ(sound.playing, 1);
    EXPECT_FALSE(tower->Patrol()->Enabled());
    rig.world.Destroy(&enemy->Owner());
    rig.world.Run(0.1f);
    EXPECT_FALSE(tower->IsShooting());
    EXPECT_EQ(sound.playing, 0);
    EXPECT_FALSE(tower->Shooter()->Beam()->Owner().ActiveSelf());
    EXPECT_TRUE(tower->Patrol()->Enabled());

    // Level the head, pause a second, turn for 2.75 s to the chosen heading, and again from there.
    Engine::SceneObject* head = tower->Owner().Find("Body/Head");
    auto yawOff = [head](int heading) {
        const float d = std::fmod(head->GetTransform().EulerAngles().y - float(heading) + 720.0f, 360.0f);
        return std::min(d, 360.0f - d);
    };
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        rig.world.Run(3.0f); // mid-turn: the heading it turns to is chosen
        const int heading = tower->Patrol()->LastHeading();
        EXPECT_GE(heading, 35);
        EXPECT_LE(heading, 359);
        rig.world.Run(0.95f); // into the next pause, where the head holds still
        EXPECT_LT(yawOff(heading), 2.0f);
    }
}

TEST(SpamBeam, EveryBeamTakesTheSharedSoundLoopOnceAndGivesItBackOnce) {
    CountingSound sound;
    BeamRig rig;
    SpamBeamTower* first = rig.Build();
    SpamBeamTower* second = rig.Tower<SpamBeamTower>("towers/SpamControl_3", *rig.record, {}, {10, -1, 0});
    for (SpamBeamTower* tower : {first, second})
        tower->Shooter()->InitComponent(8, 0, DamageType::Physical, sound);
    rig.Enemy({0, -0.5f, 1.5f}, 1e6f);
    EnemyUnit* secondTarget = rig.Enemy({10, -0.5f, 1.5f}, 1e6f);
    rig.world.Run(0.5f);
    ASSERT_EQ(sound.playing, 2);

    // A beam tower set up while two beams sound: its beam goes on and off once for the set-up and takes nothing.
    rig.Tower<SpamBeamTower>("towers/SpamControl_3", *rig.record, {}, {20, -1, 0})
        ->Shooter()
        ->InitComponent(8, 0, DamageType::Physical, sound);
    EXPECT_EQ(sound.playing, 2);

    // The second beam's target goes: the beam notices, then the tower switches it off; the first beam still sounds.
    rig.world.Destroy(&secondTarget->Owner());
    rig.world.Run(0.1f);
    EXPECT_FALSE(second->IsShooting());
    EXPECT_EQ(sound.playing, 1);

    // A virus silences the first beam at once, and it sounds again when it beams again.
    first->ChangeActiveStateFromVirus(false);
    EXPECT_EQ(sound.playing, 0);
    first->ChangeActiveStateFromVirus(true);
    rig.world.Run(0.5f);
    EXPECT_EQ(sound.playing, 1);
}

TEST(SpamBeam, AVirusStopsTheBeamAtOnceAndHoldsThePatrolUntilItEnds) {
    BeamRig rig;
    SpamBeamTower* tower = rig.Build();
    EnemyUnit* enemy = rig.Enemy({0, -0.5f, 1.5f}, 1e6f);
    rig.world.Run(0.5f);
    ASSERT_TRUE(tower->Shooter()->Beam()->Owner().ActiveSelf());
    tower->ChangeActiveStateFromVirus(false);
    EXPECT_FALSE(tower->IsShooting());
    EXPECT_FALSE(tower->Shooter()->Beam()->Owner().ActiveSelf());
    EXPECT_EQ(tower->Shooter()->Beam()->Line()->PositionCount(), 0u);
    EXPECT_FALSE(tower->Patrol()->Enabled());
    const float held = TowerRig::Health(enemy);
    rig.world.Run(1.0f);
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), held);
    EXPECT_FALSE(tower->Patrol()->Enabled());
    tower->ChangeActiveStateFromVirus(true);
    EXPECT_TRUE(tower->Patrol()->Enabled());
    rig.world.Run(0.5f);
    EXPECT_LT(TowerRig::Health(enemy), held);
}

TEST(SpamBeam, FireEyeRollsAQuarterOfItsChanceOnEachHitAndSparesBosses) {
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss);
        TowerRigFireEye talent;
        talent.record->TriggerChance = 0.4f;
        BeamRig rig(&talent);
        rig.Build();
        if (boss)
            rig.Enemy<TestBoss>({0, -0.5f, 1.0f}, 1e9f);
        else
            rig.Enemy({0, -0.5f, 1.0f}, 1e9f);
        rig.world.Run(0.3f + 400 * 0.25f); // about 400 hits
        const int burns = rig.achievements.increased[AchievementID::PLAYING_FIRE];
        if (boss)
            EXPECT_EQ(burns, 0);
        else
            EXPECT_NEAR(burns, 40, 20); // one in ten
    }
}

TEST(SpamBeam, TheBeamGradeStandsTallerThanTheLastBurstGradeWithinTheLooksBudget) {
    TowerRig rig;
    auto below = Engine::Assets::Load<Engine::Model>("models/towers/spam_control_2.json");
    auto model = Engine::Assets::Load<Engine::Model>("models/towers/spam_beam_3.json");
    EXPECT_GE(model->TriangleCount(), 300u);
    EXPECT_LE(model->TriangleCount(), 1200u);
    EXPECT_GT(model->ModelBounds().max.y, below->ModelBounds().max.y + 0.3f);
    EXPECT_LE(std::max(model->ModelBounds().max.x, -model->ModelBounds().min.x), 0.8f);
    auto record = rig.Record<SpamBeamControlStaticData>("towers/SpamControl_3");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GradeLevelsList().size(), 3u);
    auto* made = Engine::Template::Load(record->PrefabReference().Key())->Instantiate(rig.world);
    EXPECT_TRUE(made->GetComponent<SpamBeamTowerShootComponent>()->Beam());
}

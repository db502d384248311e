// The top beam grade: its head opens while it shoots, and its flash sends enemies near it back along their road
// for a while: the radius, who is spared, the roll against the chance, the virus, and a tower that goes mid-flash.
#include "TowerRig.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/render/Model.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/data/UpgradableStat.h"
#include "towers/beam/FlashComponent.h"
#include "towers/beam/SpamBeamTower.h"
#include "units/ai/MoveData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Quillmoor;

namespace {

/// An enemy on a straight road of five points, heading for the fourth; it only walks when told to.
struct Walker : EnemyUnit {
    void OnRoad() {
        _moveData = std::make_unique<MoveData>(*this, 1.0f);
        auto path = std::make_shared<const std::vector<glm::vec3>>(
            std::vector<glm::vec3>{{-6, -0.5f, 4}, {-3, -0.5f, 4}, {0, -0.5f, 4}, {3, -0.5f, 4}, {6, -0.5f, 4}});
        _moveData->SetPath(path, 3);
    }
    bool Flashed() const { return GetMoveData()->Flashed; }
    int Waypoint() const { return GetMoveData()->WaypointIndex; }
};

struct WalkingBoss : Walker {
    bool IsBoss() const override { return true; }
};

struct FlashRig : TowerRig {
    SpamBeamFlashStaticData record;

    /// A flash that goes off at every check, every two seconds, for three, over half the tower's range of 3.
    explicit FlashRig(float chance = 100) {
        Bind();
        Engine::LoadContext context("test", "");
        Engine::ReadRecord(Engine::DescriptionOf<SpamBeamFlashStaticData>(), &record,
                           Engine::Json::parse(R"({"_range": 3, "_critChance": 0, "_damageAmount": 8,
                               "_whatCanBeDetected": 1024, "_whatIsFlashable": 1024, "_flashCheckDelay": 2,
                               "_flashDuration": 3, "_flashRangeRate": 0.5, "_flashChance": )" +
                                               std::to_string(chance) + "}"),
                           context);
    }
    SpamBeamAnimatedTower* Build(std::vector<UpgradableStat> boosts = {}) {
        return Tower<SpamBeamAnimatedTower>("towers/SpamControl_4", record, std::move(boosts));
    }
    template <class T = Walker>
    T* Walk(glm::vec3 position, int layer = EnemyLayer) {
        T* walker = Enemy<T>(position, 1e6f, layer);
        walker->OnRoad();
        return walker;
    }
};

/// How far a local yaw is from a heading, either way round.
float YawOff(const Engine::SceneObject& part, float heading) {
    const float d = std::fmod(part.GetTransform().LocalEulerAngles().y - heading + 720.0f, 360.0f);
    return std::min(d, 360.0f - d);
}

} // namespace

TEST(SpamBeamFlash, SendsEnemiesInItsRadiusBackForItsDurationAndSparesBossesAndTheAlreadyFlashed) {
    FlashRig rig;
    // Range bought in the tower menu widens the beam's reach, not the flash's.
    SpamBeamAnimatedTower* tower = rig.Build({UpgradableStat(StatName::Range, 5)});
    ASSERT_TRUE(tower->Flash());
    EXPECT_FLOAT_EQ(tower->Flash()->Range(), 1.5f);

    Walker* near = rig.Walk({1, -0.5f, 0});
    Walker* far = rig.Walk({0, -0.5f, 2}); // inside the beam's range, outside the flash
    Walker* boss = rig.Walk<WalkingBoss>({-1, -0.5f, 0});
    Walker* defender = rig.Walk({0, -0.5f, -1}, DefenderLayer);
    Walker* walkingBack = rig.Walk({0.5f, -0.5f, 0.5f});
    walkingBack->GetMoveData()->ReverseWaypoints(); // another tower's flash

    Engine::SceneObject* flashEffect = tower->Owner().Find("Flash");
    ASSERT_TRUE(flashEffect);
    rig.world.Run(1.9f);
    EXPECT_FALSE(near->Flashed()); // the first check comes after the delay
    EXPECT_FALSE(flashEffect->ActiveSelf());
    rig.world.Run(0.2f);
    EXPECT_TRUE(near->Flashed());
    EXPECT_EQ(near->Waypoint(), 2); // it turns back to the point it passed
    EXPECT_TRUE(flashEffect->ActiveSelf());
    for (Walker* spared : {far, boss, defender}) {
        EXPECT_FALSE(spared->Flashed());
        EXPECT_EQ(spared->Waypoint(), 3);
    }
    EXPECT_EQ(walkingBack->Waypoint(), 2);

    rig.world.Run(2.8f); // 4.9 s: a check at 4 s found it still walking back and left it alone
    EXPECT_TRUE(near->Flashed());
    rig.world.Run(0.2f); // three seconds after the flash it walks on
    EXPECT_FALSE(near->Flashed());
    EXPECT_EQ(near->Waypoint(), 3);
    EXPECT_TRUE(walkingBack->Flashed()); // not this tower's to end
    EXPECT_EQ(walkingBack->Waypoint(), 2);
}

TEST(SpamBeamFlash, GoesOffOnlyWhenTheRollIsBelowTheChance) {
    for (float chance : {0.0f, 20.0f, 100.0f}) {
        SCOPED_TRACE(chance);
        FlashRig rig(chance);
        FlashComponent* flash = rig.Build()->Flash();
        Walker* near = rig.Walk({1, -0.5f, 0});
        // The rolls the checks will draw, read ahead from the same seed.
        Engine::Random::Game().Seed(7);
        std::vector<int> rolls(1000);
        for (int& roll : rolls)
            roll = Engine::Random::Game().Range(0, FlashComponent::RollCount);
        ASSERT_NE(std::find(rolls.begin(), rolls.end(), 19), rolls.end());
        ASSERT_NE(std::find(rolls.begin(), rolls.end(), 20), rolls.end());
        Engine::Random::Game().Seed(7);
        int wrong = 0;
        for (int roll : rolls) {
            flash->TryFlash();
            wrong += near->Flashed() != (chance > float(roll));
            EXPECT_FLOAT_EQ(flash->FlashCheckTimer(), 2);
            near->GetMoveData()->CancelFlash();
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(SpamBeamFlash, TheHeadOpensWhileItShootsAndAVirusStopsTheChecksButNotARunningFlash) {
    FlashRig rig;
    SpamBeamAnimatedTower* tower = rig.Build();
    Engine::Animator* animator = tower->Owner().GetComponent<Engine::Animator>();
    Engine::SceneObject* shell = tower->Owner().Find("Body/Head/ShellL");
    ASSERT_TRUE(animator && shell);
    EXPECT_FALSE(animator->GetBool("Open"));
    Walker* near = rig.Walk({1, -0.5f, 0});
    rig.world.Run(0.6f);
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_LT(YawOff(*shell, 100), 2.0f); // the visor stands open
    EXPECT_LT(TowerRig::Health(near), 1e6f);

    rig.world.Run(1.5f); // 2.1 s: flashed
    ASSERT_TRUE(near->Flashed());
    tower->ChangeActiveStateFromVirus(false);
    EXPECT_FALSE(tower->Flash()->Ticking());
    EXPECT_FALSE(tower->IsShooting());
    EXPECT_TRUE(animator->GetBool("Open")); // only the tower's own tick moves the head
    rig.world.Run(3.0f);
    EXPECT_FALSE(near->Flashed()); // the flash under way still ends on time
    rig.world.Run(4.0f);
    EXPECT_FALSE(near->Flashed()); // and no check comes while the tower is off
    tower->ChangeActiveStateFromVirus(true);
    rig.world.Run(2.1f);
    EXPECT_TRUE(near->Flashed());

    rig.world.Destroy(&near->Owner());
    rig.world.Run(0.6f);
    EXPECT_FALSE(animator->GetBool("Open"));
    EXPECT_LT(YawOff(*shell, 0), 2.0f);
}

TEST(SpamBeamFlash, ATowerThatGoesMidFlashLetsTheEnemiesItSentBackWalkOn) {
    FlashRig rig;
    SpamBeamAnimatedTower* tower = rig.Build();
    Walker* near = rig.Walk({1, -0.5f, 0});
    rig.world.Run(2.1f);
    ASSERT_TRUE(near->Flashed());
    tower->OnTowerSell();
    rig.world.Frames(1);
    EXPECT_FALSE(near->Flashed());
    EXPECT_EQ(near->Waypoint(), 3);
}

TEST(SpamBeamFlash, TheTopGradeStandsTallerThanTheBeamGradeWithItsVisorAndFlashLamp) {
    TowerRig rig;
    auto below = Engine::Assets::Load<Engine::Model>("models/towers/spam_beam_3.json");
    auto model = Engine::Assets::Load<Engine::Model>("models/towers/spam_beam_4.json");
    EXPECT_GE(model->TriangleCount(), 300u);
    EXPECT_LE(model->TriangleCount(), 1200u);
    EXPECT_GT(model->ModelBounds().max.y, below->ModelBounds().max.y + 0.3f);
    EXPECT_LE(std::max(model->ModelBounds().max.x, -model->ModelBounds().min.x), 0.8f);
    EXPECT_GT(model->parts.size(), below->parts.size());

    auto family = rig.Record<TowerStaticData>("towers/SpamControl");
    ASSERT_EQ(family->GradesStaticData().size(), 5u);
    auto record = rig.Record<SpamBeamFlashStaticData>("towers/SpamControl_4");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GradeLevelsList().size(), 3u);
    EXPECT_GT(record->FlashChance(), 0);
    auto* made = Engine::Template::Load(record->PrefabReference().Key())->Instantiate(rig.world);
    EXPECT_TRUE(made->GetComponent<SpamBeamAnimatedTower>());
    EXPECT_TRUE(made->GetComponent<FlashComponent>());
    EXPECT_TRUE(made->GetComponent<Engine::Animator>()->HasController());
    EXPECT_TRUE(made->GetComponent<SpamBeamTowerShootComponent>()->Beam());
}

// Tower nodes and the tower factory: building, upgrading, selling and moving with their prices and waits, what
// enemy skills do to a node, a build that fails, and what the factory hands from an old tower to a new one.
#include "TowerRig.h"

#include "../StaticDataFixture.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "infrastructure/assets/AssetProvider.h"
#include "infrastructure/factories/ContainerFactory.h"
#include "infrastructure/factories/TowerFactory.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "towers/UpgradeHandOver.h"
#include "towers/components/DetectComponent.h"
#include "towers/spam/SpamControlTower.h"
#include "ui/level/NodeActionsView.h"
#include "ui/level/TowerConstructor.h"
#include "world/GameFieldVisual.h"
#include "world/Stats.h"
#include "world/TowerContext.h"
#include "world/TowerNode.h"
#include "world/input/IGameInputStateMachine.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

/// The real factory over the game's spam-control record, its templates and a fresh progress.
struct NodeRig : TowerRig {
    // The two factories below are built over these members. Members are destroyed in reverse
    // order, so the tower factory goes first, then the container factory, and the data they were
    // given goes last; keep that order when adding a member.
    StaticDataFixture staticData;
    AssetProvider assets;
    PersistentProgressService progress;
    std::unique_ptr<ContainerFactory> containerFactory;
    std::unique_ptr<TowerFactory> factory;
    TowerConstructor* constructor = nullptr;
    TowerNode* node = nullptr;
    TowerConfig spam;

    // Does nothing when asked to change state except count it, so a test can see that a node
    // closed the open menu without a real state machine behind it.
    struct QuietInput : IGameInputStateMachine {
        void Init() override {}
        void CleanUp() override {}
        Input::IState* ActiveState() const override { return nullptr; }
        void Switch(std::type_index) override { ++switches; }
        int switches = 0;
    } input;

    NodeRig() {
        // Has to run before the first spawn: what the container injects into a tower comes from
        // these bindings.
        Bind();
        assets.Initialize();
        spam = {Record<TowerStaticData>("towers/SpamControl"), TowerID::SpamControl};
        // SpamControl is the single record registered here. The factory test counts on that when
        // it asks for a Totem and expects a failure.
        staticData.towers[TowerID::SpamControl] = spam.towerStaticData;
        progress.Progress().TowersProgress.Progression().Set(TowerID::SpamControl, TowerProgress(3));
        containerFactory = std::make_unique<ContainerFactory>(assets, container);
        factory = std::make_unique<TowerFactory>(staticData, *containerFactory, progress, sound);
        constructor = world.Make<TowerConstructor>("Constructor");
        node = world.Make<TowerNode>("Node");
        node->GetTransform().SetPosition({0, -1, 0});
        node->Construct(*constructor, *factory, sound, achievements, input);
        // Stats is static and outlives a rig, so it is cleared before each test's money is paid
        // in. The other way round the reset would wipe the 1000 that the price checks start from.
        Stats::Reset();
        Stats::IncreaseMoney(1000);
        world.Frames(1);
    }
    // Selecting costs nothing by itself; the node takes the price when BuildTower is called.
    void Choose(int grade) { constructor->SelectTowerToBuild(spam, grade); }
    // Reads the price from the same record the constructor is given. The index is not
    // range-checked, so the grade must be one the record has, 0 to 2.
    int Cost(int grade) const { return spam.towerStaticData->GradesStaticData()[size_t(grade)].GradeCost(); }
};

/// The real factory, slow to load: the node's tower may leave while its replacement is being made.
struct SlowFactory : ITowerFactory {
    explicit SlowFactory(ITowerFactory& real) : real(real) {}
    Engine::Task<Engine::Ref<TowerEntity>> SpawnTower(TowerID towerID, int towerGradeIndex, glm::vec3 position,
                                                      glm::quat rotation, Engine::Ref<Engine::SceneObject> parent,
                                                      bool constructWihSound,
                                                      Engine::Ref<TowerEntity> currentTower) override {
        // The arguments are taken by value, so they live in the coroutine's frame through this
        // wait. The factory object itself is not copied and must outlive a pending spawn. The
        // current tower is a Ref, which reads as null if that tower is destroyed meanwhile.
        co_await Engine::Seconds(0.5);
        co_return co_await real.SpawnTower(towerID, towerGradeIndex, position, rotation, parent, constructWihSound,
                                           currentTower);
    }
    ITowerFactory& real;
};

} // namespace

TEST(TowerNode, BuildChargesAtOnceAndTheTowerStandsAfterTheWaitInGameTime) {
    // A wait in game time shrinks as the time scale grows. The test brackets it: at speed 2 it
    // runs 0.425 s, which is 0.85 s of game time, and finds no tower, then 0.05 s more, 0.95 s in
    // all, and finds one.
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        NodeRig rig;
        rig.world.SetTimeScale(speed);
        rig.Choose(0);
        rig.node->BuildTower();
        EXPECT_EQ(Stats::Money(), 1000 - rig.Cost(0));
        // The node is locked from the call until the tower stands, so a second order cannot be
        // given while the first is pending.
        EXPECT_FALSE(rig.node->CanBeInteracted());
        rig.world.Run(0.85f / speed);
        EXPECT_EQ(rig.node->CurrentTowerEntity(), nullptr);
        rig.world.Run(0.1f / speed);
        ASSERT_NE(rig.node->CurrentTowerEntity(), nullptr);
        EXPECT_TRUE(rig.node->CanBeInteracted());
        EXPECT_EQ(TowerCollector::AliveTowers().size(), 1u);
        // The rig is new for each speed, so this count starts at 0 and a build reports itself
        // exactly once.
        EXPECT_EQ(rig.achievements.wasteOfMoney, 1);
    }
}

TEST(TowerNode, UpgradeKeepsTheOldTowerWorkingUntilTheNewOneReplacesIt) {
    NodeRig rig;
    rig.Choose(0);
    rig.node->BuildTower();
    rig.world.Run(1);
    // Held as a Ref rather than a raw pointer, because the test asks below whether the tower has
    // been destroyed.
    Engine::Ref<TowerEntity> old = rig.node->CurrentTowerEntity();
    rig.Choose(1);
    rig.node->UpgradeTower();
    // The index moves to the new grade at once, although the tower standing on the node is still
    // the old one. Code that reads the index during the wait gets the grade to come.
    EXPECT_EQ(rig.node->TowerGradeIndex(), 1);
    rig.world.Run(0.5f);
    EXPECT_TRUE(old && old->Ticking());
    rig.world.Run(0.5f);
    EXPECT_FALSE(old);
    ASSERT_NE(rig.node->CurrentTowerEntity(), nullptr);
    // Barrels are numbered from 0 and a grade has one more than its number, so a second fire point
    // proves that a grade 1 tower was built and not another grade 0.
    EXPECT_EQ(rig.node->CurrentTowerEntity()->Owner().Find("Body/Head/Gun/FirePoint 1") != nullptr, true);
    EXPECT_EQ(TowerCollector::AliveTowers().size(), 1u);
}

TEST(TowerNode, SellingRefundsAtOnceAndClearsTheNodeTheNextFrame) {
    NodeRig rig;
    rig.Choose(0);
    rig.node->BuildTower();
    rig.world.Run(1);
    Engine::Ref<TowerEntity> tower = rig.node->CurrentTowerEntity();
    const int before = Stats::Money();
    rig.node->SellTower();
    // The cast drops any fraction of the sell cost, so the refund is compared in whole money.
    EXPECT_EQ(Stats::Money(), before + int(rig.constructor->CurrentSellCost()));
    // Guards the check above, which a sell cost of 0 would satisfy with no refund at all.
    EXPECT_GT(Stats::Money(), before);
    // Money comes back inside the call, but the tower, the config and the grade index are cleared
    // as frames pass, so they are checked after some have run.
    rig.world.Frames(2);
    EXPECT_FALSE(tower);
    EXPECT_EQ(rig.node->CurrentTowerEntity(), nullptr);
    EXPECT_FALSE(rig.node->CurrentTowerConfig().has_value());
    EXPECT_EQ(rig.node->TowerGradeIndex(), 0);
    EXPECT_TRUE(rig.node->CanBeInteracted());
}

TEST(TowerNode, AMovedTowerArrivesAGradeLowerAndTheOldNodeEmptiesWithoutRefund) {
    // The grade is lowered by one and then capped at the last grade, 2: from 3 comes 2, and from 4
    // comes 3, which is cut to 2.
    for (auto [from, to] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 2}}) {
        SCOPED_TRACE(from);
        NodeRig rig;
        rig.Choose(0);
        // Index and money are read straight after the call, before any frame runs: the lower grade
        // is set at once and the move is free.
        rig.node->ReplaceTower(from);
        EXPECT_EQ(rig.node->TowerGradeIndex(), to);
        EXPECT_EQ(Stats::Money(), 1000);
    }
    NodeRig rig;
    rig.Choose(0);
    rig.node->BuildTower();
    rig.world.Run(1);
    // Taken after the build, so the price already paid does not hide a refund.
    const int money = Stats::Money();
    rig.node->RemoveTurret();
    // The removal has the same wait as a build: at 0.85 s the tower still stands and by 0.95 s it
    // is gone.
    rig.world.Run(0.85f);
    EXPECT_NE(rig.node->CurrentTowerEntity(), nullptr);
    rig.world.Run(0.1f);
    EXPECT_EQ(rig.node->CurrentTowerEntity(), nullptr);
    EXPECT_EQ(Stats::Money(), money);
}

TEST(TowerNode, AFailedBuildGivesThePriceBackAndFreesTheNode) {
    NodeRig rig;
    rig.staticData.towers.clear(); // the factory finds no record
    // The choice still works with the factory's table empty, because the rig's config holds its
    // own pointer to the record and so knows the price.
    rig.Choose(0);
    // Announced before the build, since the error is logged while the world runs below.
    Engine::Log::ExpectError("could not be built");
    rig.node->BuildTower();
    rig.world.Run(1);
    // The price was taken when BuildTower was called, so a full 1000 here means it was paid back
    // after the factory failed.
    EXPECT_EQ(Stats::Money(), 1000);
    EXPECT_TRUE(rig.node->CanBeInteracted());
    EXPECT_EQ(rig.node->CurrentTowerEntity(), nullptr);
    EXPECT_FALSE(rig.node->CurrentTowerConfig().has_value());
}

TEST(TowerNode, AVirusSwitchesTheTowerOffForItsDurationOnce) {
    NodeRig rig;
    rig.Choose(0);
    rig.node->BuildTower();
    rig.world.Run(1);
    TowerEntity* tower = rig.node->CurrentTowerEntity();
    // The duration is in milliseconds: 3000 is three seconds of the world's time.
    rig.node->DeactivateByVirus(3000);
    EXPECT_FALSE(tower->Ticking());
    EXPECT_FALSE(rig.node->CanBeInteracted());
    rig.world.Run(2);
    rig.node->DeactivateByVirus(3000); // ignored, not extended
    // The clock now stands at 3.05 s. Had the second call at 2 s restarted the period, the tower
    // would stay off until 5 s.
    rig.world.Run(1.05f);
    EXPECT_TRUE(tower->Ticking());
    EXPECT_TRUE(rig.node->CanBeInteracted());
}

TEST(TowerNode, SkillsThatMeetATowerSoldMeanwhileLeaveTheNodeAlone) {
    // A virus whose tower is sold: the end of the period switches nothing on.
    NodeRig rig;
    rig.Choose(0);
    rig.node->BuildTower();
    rig.world.Run(1);
    // Counted while the tower ticks, so its handler is included; one fewer later means that
    // exactly this tick has gone.
    const size_t handlers = rig.hub->UpdateEvent.Count();
    rig.node->DeactivateByVirus(1000);
    rig.node->CurrentTowerEntity()->OnTowerSell(); // as the factory does for a replaced tower
    rig.world.Run(1.1f);
    // The virus ended at 1 s. Had its end switched the sold tower back on, the tick would be
    // subscribed again and the count would equal the first one.
    EXPECT_EQ(rig.hub->UpdateEvent.Count(), handlers - 1);

    // A downgrade whose tower is sold during the wait builds nothing.
    NodeRig second;
    second.node->BuildSpecificTower(second.spam, 1);
    second.world.Run(1);
    ASSERT_EQ(second.node->TowerGradeIndex(), 1);
    // BuildSpecificTower was given its config directly, so until now nothing has been chosen in
    // this rig's constructor.
    second.Choose(1);
    second.node->DowngradeTower();
    EXPECT_EQ(second.node->TowerGradeIndex(), 0);
    // The downgrade is still waiting here. When its wait ends it must find the tower gone and
    // build nothing, which the empty list of living towers confirms.
    second.node->SellTower();
    second.world.Run(1);
    EXPECT_EQ(second.node->CurrentTowerEntity(), nullptr);
    EXPECT_TRUE(TowerCollector::AliveTowers().empty());
    EXPECT_EQ(second.node->TowerGradeIndex(), 0);

    // A downgrade still being made when the move takes its tower away leaves the old node empty.
    NodeRig third;
    SlowFactory slow(*third.factory);
    // Constructing the node a second time swaps the real factory for the slow one; everything else
    // is passed as before.
    third.node->Construct(*third.constructor, slow, third.sound, third.achievements, third.input);
    third.node->BuildSpecificTower(third.spam, 1);
    // Covers the node's wait of 0.9 s and the slow factory's 0.5 s, 1.4 s together.
    third.world.Run(1.5f);
    ASSERT_NE(third.node->CurrentTowerEntity(), nullptr);
    third.node->DowngradeTower(); // made from 0.9 s to 1.4 s
    third.world.Run(0.3f);
    third.node->RemoveTurret(); // takes the tower at 1.2 s
    // Ends at 1.8 s, past the 1.4 s at which the replacement is finished. By then the old tower
    // has left, so the finished one must be discarded rather than placed.
    third.world.Run(1.5f);
    EXPECT_EQ(third.node->CurrentTowerEntity(), nullptr);
    EXPECT_TRUE(TowerCollector::AliveTowers().empty());
    EXPECT_EQ(third.node->TowerGradeIndex(), 0);
    EXPECT_TRUE(third.node->CanBeInteracted());
}

TEST(TowerNode, ADowngradeRebuildsAGradeLowerForFreeAndClosesTheMenuOpenOnTheNode) {
    NodeRig rig;
    auto* nodeActions = rig.world.Make<NodeActionsView>("NodeActions");
    auto* field = rig.world.Make<GameFieldVisual>("Field");
    TowerContext context(rig.progress, *field);
    // The rig leaves the constructor without a menu; this gives it the one whose selected node is
    // compared when the downgrade happens.
    rig.constructor->Construct(*nodeActions, context);
    rig.node->BuildSpecificTower(rig.spam, 2); // as the swap skill does: free, at that grade
    EXPECT_EQ(rig.node->TowerGradeIndex(), 2);
    rig.world.Run(1);
    const int money = Stats::Money();
    EXPECT_EQ(money, 1000);
    // Makes the menu count as open on this node. The single input switch expected below comes from
    // the downgrade closing it.
    nodeActions->SelectedTowerNode = rig.node;
    rig.node->DowngradeTower();
    EXPECT_EQ(rig.input.switches, 1);
    rig.world.Run(1);
    EXPECT_EQ(rig.node->TowerGradeIndex(), 1);
    EXPECT_EQ(Stats::Money(), money);
    ASSERT_NE(rig.node->CurrentTowerEntity(), nullptr);
    // Grade 1 has two barrels, so the count shows that the tower was really rebuilt and not just
    // renumbered.
    EXPECT_EQ(rig.node->CurrentTowerEntity()->Owner().GetComponent<BurstShootComponent>()->FirePointCount(), 2u);
    EXPECT_EQ(TowerCollector::AliveTowers().size(), 1u);
}

TEST(TowerFactory, BuildsTheGradeWithTheBoughtIncrementsAndFaultsWithoutIt) {
    NodeRig rig;
    auto& grades = rig.progress.Progress().TowersProgress.Progression().At(TowerID::SpamControl).GradeProgression();
    // Increments as a player would have bought them for grade 0. They are flat amounts added to
    // the record's values: 2 damage and 0.5 range.
    grades[0].LevelUpGrade({UpgradableStat(StatName::Damage, 2), UpgradableStat(StatName::Range, 0.5f)});
    auto task = rig.factory->SpawnTower(TowerID::SpamControl, 0, {1, -1, 2}, glm::quat(1, 0, 0, 0), rig.node->Owner(),
                                        false, {});
    // Called directly, the factory has none of the node's wait, and one frame completes the task.
    rig.world.Frames(1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    auto* tower = dynamic_cast<SpamControlTower*>(task.Result().Get());
    ASSERT_NE(tower, nullptr);
    auto record = rig.Record<SpamControlStaticData>("towers/SpamControl_0");
    EXPECT_FLOAT_EQ(tower->Shooter()->AttackDetails().DamageAmount, record->DamageAmount() + 2);
    EXPECT_FLOAT_EQ(tower->Detector()->DetectRange(), record->Range() + 0.5f);
    EXPECT_EQ(tower->Owner().Parent(), &rig.node->Owner());
    EXPECT_EQ(tower->GetTransform().Position(), glm::vec3(1, -1, 2));

    // The grades just outside the valid 0 to 2. The call itself does not throw: the error is kept
    // in the task and comes out when Result is read.
    for (int grade : {-1, 3}) {
        auto failed = rig.factory->SpawnTower(TowerID::SpamControl, grade, {}, glm::quat(1, 0, 0, 0), {}, false, {});
        rig.world.Frames(1);
        EXPECT_THROW(failed.Result(), std::out_of_range);
    }
    // A tower without a record fails with another exception type than a bad grade does.
    auto noRecord = rig.factory->SpawnTower(TowerID::Totem, 0, {}, glm::quat(1, 0, 0, 0), {}, false, {});
    rig.world.Frames(1);
    EXPECT_THROW(noRecord.Result(), std::runtime_error);
    // Only the first tower is alive, so the three failed spawns left nothing behind.
    EXPECT_EQ(TowerCollector::AliveTowers().size(), 1u);
}

TEST(TowerFactory, HandsATotemsChoiceOnlyToATotem) {
    TowerRig rig;
    rig.Bind();
    auto record = rig.Record<TotemStaticData>("towers/Totem_0");
    auto* old = rig.Tower<TotemTower>("towers/Totem_0", *record);
    auto* next = rig.Tower<TotemTower>("towers/Totem_0", *record, {}, {3, -1, 0});
    auto* other = rig.world.Make<TowerEntity>("Other");
    old->CurrentStat = StatName::AttackSpeed;
    // HandOver is static, so no factory is needed. It passes on the chosen stat and also sells the
    // old tower.
    TowerFactory::HandOver(*old, *next);
    EXPECT_EQ(next->CurrentStat, StatName::AttackSpeed);
    EXPECT_TRUE(old->Sold());

    auto* second = rig.Tower<TotemTower>("towers/Totem_0", *record, {}, {6, -1, 0});
    // The new tower is not a totem, so there is nowhere to put the choice; the old one must be
    // sold all the same.
    TowerFactory::HandOver(*second, *other);
    EXPECT_TRUE(second->Sold());
}

TEST(TowerContext, ShowsTheRangeOfTheGradeWithWhatWasBoughtAndTheTotemsBoostOrHidesIt) {
    NodeRig rig;
    auto* nodeActions = rig.world.Make<NodeActionsView>("NodeActions");
    auto* field = rig.world.Make<GameFieldVisual>("Field");
    TowerContext context(rig.progress, *field);
    rig.constructor->Construct(*nodeActions, context);
    auto* circle = rig.world.CreateObject("Circle");
    // The alpha of 0.4 set here is what the circle fades up to when shown; InitTowerRadius then
    // hides it by bringing the alpha to 0.
    circle->AddComponent<Engine::MeshRenderer>()->SetColor({0.03f, 0.98f, 1, 0.4f});
    rig.constructor->TowerRadius = circle;
    context.InitTowerRadius(*rig.constructor);
    EXPECT_FLOAT_EQ(context.CircleAlpha(), 0);

    auto& grades = rig.progress.Progress().TowersProgress.Progression().At(TowerID::SpamControl).GradeProgression();
    grades[0].LevelUpGrade({UpgradableStat(StatName::Damage, 1), UpgradableStat(StatName::Range, 0.5f)});
    rig.Choose(0);
    rig.node->BuildTower();
    rig.world.Run(1);
    // The context is handed no node when it shows the range; the selected one supplies the
    // circle's position and the standing tower's boost.
    nodeActions->SelectedTowerNode = rig.node;
    rig.node->CurrentTowerEntity()->Owner().GetComponent<DetectComponent>()->ChangeStatBoost(0.1f, true);

    const TowerStaticData& spam = *rig.spam.towerStaticData;
    const float range = rig.Record<SpamControlStaticData>("towers/SpamControl_0")->Range();
    context.ShowTowerRadius(spam, 0);
    rig.world.Run(0.35f);
    // The scale is a diameter. Bought range is added before the totem's share is applied: a record
    // range of 3 would give 2 * 3.5 * 1.1 = 7.7.
    EXPECT_NEAR(circle->GetTransform().LocalScale().x, 2 * (range + 0.5f) * 1.1f, 1e-4f);
    EXPECT_NEAR(context.CircleAlpha(), 0.4f, 1e-3f);
    // Lifted 0.1 above the node.
    EXPECT_NEAR(circle->GetTransform().Position().y, rig.node->GetTransform().Position().y + 0.1f, 1e-5f);

    context.ShowTowerRadius(spam, 7); // a grade the tower does not have
    rig.world.Run(0.35f);
    EXPECT_NEAR(context.CircleAlpha(), 0, 1e-3f);
}

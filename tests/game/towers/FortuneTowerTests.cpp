// The fortune wheel: what it may draw and at which grade, the drawn tower reached through the wheel by sale,
// upgrade and viruses, also before it stands and when the wheel goes while it is being made, and the range its
// node shows.

#include "TowerRig.h"

#include "../StaticDataFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/assets/AssetProvider.h"
#include "infrastructure/data/GameStaticData.h"
#include "infrastructure/factories/ContainerFactory.h"
#include "infrastructure/factories/TowerFactory.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/scene/SceneContextService.h"
#include "towers/components/DetectComponent.h"
#include "towers/donate/DonutTowerEntity.h"
#include "towers/donate/FortuneTower.h"
#include "towers/spam/SpamControlTower.h"
#include "ui/level/NodeActionsView.h"
#include "ui/level/TowerConstructor.h"
#include "world/GameFieldVisual.h"
#include "world/Stats.h"
#include "world/TowerContext.h"
#include "world/TowerNode.h"
#include "world/input/IGameInputStateMachine.h"

#include <gtest/gtest.h>

#include <set>

using namespace Quillmoor;

namespace {

/// The static data with a root record whose shop the test fills.
struct ShopData : StaticDataFixture {
    // The body can fill root although it is declared further down, because its default initializer
    // has already run by then. The JSON names the shop record by key, and that is what makes
    // ShopTowersData() usable for the rig.
    ShopData() {
        Engine::LoadContext context("test", "");
        Engine::ReadRecord(Engine::DescriptionOf<GameStaticData>(), root.get(),
                           Engine::Json{{"_shopTowersData", "ShopTowersData"}}, context);
    }
    std::shared_ptr<GameStaticData> root = std::make_shared<GameStaticData>();
    const std::shared_ptr<GameStaticData>& Data() const override { return root; }
};

/// The real factory, noting every tower it is asked for; it may take its time.
struct NotingFactory : ITowerFactory {
    // The request is noted before any waiting, so a test can see what was asked for even while the
    // tower is still being made. With delay at 0 the wait is skipped and the call goes straight to
    // the real factory. All parameters are taken by value, so they stay valid in the coroutine
    // across the wait.
    Engine::Task<Engine::Ref<TowerEntity>> SpawnTower(TowerID towerID, int towerGradeIndex, glm::vec3 position,
                                                      glm::quat rotation, Engine::Ref<Engine::SceneObject> parent,
                                                      bool constructWihSound,
                                                      Engine::Ref<TowerEntity> currentTower) override {
        asked.push_back({towerID, towerGradeIndex});
        if (delay > 0)
            co_await Engine::Seconds(delay);
        co_return co_await real->SpawnTower(towerID, towerGradeIndex, position, rotation, parent, constructWihSound,
                                            currentTower);
    }
    // Not owned. WheelRig sets it before it hands this factory to the node, and nothing may ask
    // for a tower earlier than that.
    ITowerFactory* real = nullptr;
    float delay = 0;
    std::vector<std::pair<TowerID, int>> asked;
};

// A node with real factories behind it, and a shop that each test fills. The node and the
// container both get the noting factory, so the request for the wheel and the wheel's own request
// for its drawn tower end up in one list, in that order. The services are declared before the
// factories built from them, so they are also destroyed after them.
struct WheelRig : TowerRig {
    ShopData staticData;
    AssetProvider assets;
    PersistentProgressService progress;
    SceneContextService sceneContext;
    std::unique_ptr<ContainerFactory> containerFactory;
    std::unique_ptr<TowerFactory> realFactory;
    NotingFactory factory;
    TowerConstructor* constructor = nullptr;
    TowerNode* node = nullptr;
    std::map<TowerID, TowerConfig> configs;

    // The node's Construct takes an input state machine by reference; this one has no active state
    // and ignores every switch.
    struct QuietInput : IGameInputStateMachine {
        void Init() override {}
        void CleanUp() override {}
        Input::IState* ActiveState() const override { return nullptr; }
        void Switch(std::type_index) override {}
    } input;

    WheelRig() {
        Bind();
        assets.Initialize();
        const std::pair<TowerID, const char*> families[] = {{TowerID::SpamControl, "towers/SpamControl"},
                                                            {TowerID::Moderator, "towers/Moderator"},
                                                            {TowerID::Donate, "towers/Donate"},
                                                            {TowerID::Fortuna, "towers/Fortuna"}};
        // Each family is entered in three places: the configs that the shop and the node use, the
        // static data given to the real factory, and the player's progress. The test with an
        // unbuildable Chameleon makes the same three entries by hand.
        for (auto [id, key] : families) {
            configs[id] = {Record<TowerStaticData>(key), id};
            staticData.towers[id] = configs[id].towerStaticData;
            progress.Progress().TowersProgress.Progression().Set(id, TowerProgress(5));
        }
        containerFactory = std::make_unique<ContainerFactory>(assets, container);
        realFactory = std::make_unique<TowerFactory>(staticData, *containerFactory, progress, sound);
        factory.real = realFactory.get();
        // The casts make each binding hold the interface type. Binding the noting factory here,
        // and not the real one, is what lets the tests see the wheel's draws.
        container.Bind<IStaticDataService>().FromInstance(static_cast<IStaticDataService&>(staticData));
        container.Bind<ITowerFactory>().FromInstance(static_cast<ITowerFactory&>(factory));
        container.Bind<ISceneContextService>().FromInstance(static_cast<ISceneContextService&>(sceneContext));
        constructor = world.Make<TowerConstructor>("Constructor");
        node = world.Make<TowerNode>("Node");
        node->GetTransform().SetPosition({0, -1, 0});
        node->Construct(*constructor, factory, sound, achievements, input);
        // Stats is reached through static calls, so it is cleared here to keep one test's figures
        // out of the next.
        Stats::Reset();
        world.Frames(1);
    }
    // Empties the shop list before the members go, so that the shop record keeps none of this
    // rig's configs.
    ~WheelRig() { staticData.root->ShopTowersData()->TowersInShop.clear(); }

    // Replaces the whole shop. Repeated ids are kept as separate entries. An id missing from
    // configs would get an empty config from operator[], so register the family first.
    void Shop(std::initializer_list<TowerID> ids) {
        auto& shop = staticData.root->ShopTowersData()->TowersInShop;
        shop.clear();
        for (TowerID id : ids)
            shop.push_back(configs[id]);
    }
    /// A wheel of that grade on the node, standing with its drawn tower.
    FortuneTower* Wheel(int grade) {
        // On an empty node this builds; on an occupied one it replaces the standing wheel, which
        // is how the upgrade test uses it. The second that follows gives the wheel time to stand
        // and to fetch its tower. The cast gives null when the node ends up empty, and the failure
        // test relies on that.
        node->BuildSpecificTower(configs[TowerID::Fortuna], grade);
        world.Run(1);
        return dynamic_cast<FortuneTower*>(node->CurrentTowerEntity());
    }
};

} // namespace

TEST(FortuneTower, DrawsAnotherTowerOfTheShopAtItsOwnGradeAndStandsInForIt) {
    for (int grade = 0; grade < 4; ++grade) {
        SCOPED_TRACE(grade);
        WheelRig rig;
        rig.Shop({TowerID::SpamControl, TowerID::Fortuna});
        FortuneTower* wheel = rig.Wheel(grade);
        ASSERT_NE(wheel, nullptr) << "the node keeps the wheel";
        ASSERT_NE(wheel->ActualTower(), nullptr);
        ASSERT_NE(wheel->ActualTowerConfig(), nullptr);
        EXPECT_EQ(wheel->ActualTowerConfig()->towerID, TowerID::SpamControl);
        ASSERT_EQ(rig.factory.asked.size(), 2u);
        // at the wheel's grade, or the drawn tower's top one when it has fewer
        const int top = int(rig.configs[TowerID::SpamControl].towerStaticData->GradesStaticData().size()) - 1;
        // Entry 0 is the wheel, asked for by the node, and entry 1 is its draw. With a top grade
        // of 2, for example, a wheel of grade 3 must ask for min(3, 2) = 2.
        EXPECT_EQ(rig.factory.asked[1], std::make_pair(TowerID::SpamControl, std::min(grade, top)));
        // The drawn tower is a child of the node and not of the wheel, so removing the wheel's
        // object would not take it along. Sale and upgrade have to reach it explicitly, as the
        // tests below check.
        EXPECT_EQ(wheel->ActualTower()->Owner().Parent(), &rig.node->Owner()) << "the drawn tower stands on the node";
        EXPECT_EQ(wheel->ActualTower()->GetTransform().Position(), wheel->GetTransform().Position());
        EXPECT_EQ(TowerCollector::AliveTowers().size(), 2u) << "both are listed";
        EXPECT_TRUE(wheel->ActualTower()->Ticking());
    }
}

// The wheel is in the shop twice, so skipping just one entry of it would not be enough. If the two
// other towers are equally likely, 16 independent draws miss one of them with a chance of 2 /
// 2^16, about 1 in 33,000.
TEST(FortuneTower, NeverLandsOnAWheelAndDrawsEveryOtherTower) {
    WheelRig rig;
    rig.Shop({TowerID::Fortuna, TowerID::SpamControl, TowerID::Fortuna, TowerID::Donate});
    std::set<TowerID> drawn;
    for (int i = 0; i < 16; ++i) {
        FortuneTower* wheel = rig.Wheel(0);
        ASSERT_NE(wheel, nullptr);
        ASSERT_NE(wheel->ActualTowerConfig(), nullptr);
        drawn.insert(wheel->ActualTowerConfig()->towerID);
        // The sale empties the node, so the next round starts from a fresh wheel and not from an
        // upgrade.
        rig.node->SellTower();
        rig.world.Frames(2);
    }
    EXPECT_EQ(drawn, (std::set<TowerID>{TowerID::SpamControl, TowerID::Donate}));
}

TEST(FortuneTower, AsksOnlyForAGradeTheDrawnTowerHas) {
    // The grades are left at their defaults, because GradeFor is tested here on the number of
    // grades and the tower's id alone.
    auto grades = [](size_t count) {
        auto record = std::make_shared<TowerStaticData>();
        record->GradesStaticData().resize(count);
        return record;
    };
    auto five = grades(5), four = grades(4), three = grades(3);
    // The usual limit is the last index: three grades asked at 4 give 2, and four give 3. The
    // Totem is the exception: with the same five-grade record that lets SpamControl reach 4, it
    // stops at 3. The limit therefore depends on the family as well as on the count.
    const struct {
        TowerConfig drawn;
        int grade, asked;
    } cases[] = {
        {{five, TowerID::SpamControl}, 4, 4}, {{five, TowerID::Moderator}, 3, 3},  {{five, TowerID::Chameleon}, 0, 0},
        {{five, TowerID::Totem}, 4, 3},       {{five, TowerID::Totem}, 3, 3},      {{four, TowerID::Donate}, 4, 3},
        {{four, TowerID::Donate}, 2, 2},      {{three, TowerID::Chameleon}, 4, 2}, {{three, TowerID::Chameleon}, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.drawn.towerID) << " at " << c.grade);
        EXPECT_EQ(FortuneTower::GradeFor(c.drawn, c.grade), c.asked);
    }
}

TEST(FortuneTower, UpgradingSellsTheDrawnTowerAndDrawsAgainAtTheNewGrade) {
    WheelRig rig;
    rig.Shop({TowerID::SpamControl, TowerID::Donate, TowerID::Fortuna});
    FortuneTower* wheel = rig.Wheel(1);
    ASSERT_NE(wheel, nullptr);
    // These are Refs and not raw pointers because both objects are destroyed by the upgrade; a Ref
    // then tests as false, where a raw pointer would dangle.
    Engine::Ref<TowerEntity> first = wheel->ActualTower();
    Engine::Ref<TowerEntity> oldWheel = wheel;
    FortuneTower* upgraded = rig.Wheel(2);
    ASSERT_NE(upgraded, nullptr);
    EXPECT_FALSE(first) << "the first drawn tower is gone";
    EXPECT_FALSE(oldWheel);
    ASSERT_NE(upgraded->ActualTower(), nullptr);
    // The new wheel is asked for first and its draw last, so back() is the drawn tower's request.
    EXPECT_EQ(rig.factory.asked.back().second, 2);
    // The new wheel and its tower. If the old pair were still listed, this would be 4.
    EXPECT_EQ(TowerCollector::AliveTowers().size(), 2u);
}

TEST(FortuneTower, SaleAndVirusReachTheDrawnTower) {
    WheelRig rig;
    rig.Shop({TowerID::SpamControl, TowerID::Fortuna});
    FortuneTower* wheel = rig.Wheel(0);
    ASSERT_NE(wheel, nullptr);
    Engine::Ref<TowerEntity> actual = wheel->ActualTower();
    // The time is in milliseconds: 1000 has run out after the 1.05 s below. No frame passes before
    // the first check, so the drawn tower must stop within the call itself.
    rig.node->DeactivateByVirus(1000);
    EXPECT_FALSE(actual->Ticking());
    rig.world.Run(1.05f);
    EXPECT_TRUE(actual->Ticking());

    rig.node->SellTower();
    rig.world.Frames(2);
    EXPECT_FALSE(actual);
    EXPECT_EQ(rig.node->CurrentTowerEntity(), nullptr);
    EXPECT_TRUE(TowerCollector::AliveTowers().empty());
}

TEST(FortuneTower, IsSafeBeforeItsTowerStandsAndSellsOneThatArrivesTooLate) {
    WheelRig rig;
    rig.Shop({TowerID::SpamControl, TowerID::Fortuna});
    // A wheel that has drawn nothing yet: switched off and on, then sold.
    auto original = Engine::Template::Load("towers/Fortuna_0");
    // Takes a wheel through instantiation, Init, Construct and TowerReady by hand, without the
    // factory. Nothing has called CreateTower at that point, so the wheel has no drawn tower and
    // the factory's list stays empty.
    auto make = [&] {
        Engine::SceneObject* object =
            original->Instantiate(rig.world, Engine::Placement{&rig.node->Owner(), glm::vec3(0, -1, 0), {}},
                                  [&rig](Engine::SceneObject& root) { rig.container.Inject(root); });
        auto* wheel = object->GetComponent<FortuneTower>();
        wheel->Init();
        wheel->Construct(*rig.configs[TowerID::Fortuna].towerStaticData->GradesStaticData()[0].PrefabStaticData(), {},
                         rig.sound, false);
        wheel->TowerReady();
        return wheel;
    };
    FortuneTower* bare = make();
    EXPECT_EQ(bare->ActualTower(), nullptr);
    EXPECT_EQ(bare->ActualTowerConfig(), nullptr);
    // Each of these calls is passed on to the drawn tower when there is one; here they must cope
    // with its absence.
    bare->ChangeActiveStateFromVirus(false);
    bare->ChangeActiveStateFromVirus(true);
    bare->OnTowerSell();
    rig.world.Frames(1);
    EXPECT_TRUE(TowerCollector::AliveTowers().empty());

    // A wheel sold while its tower is being made: the tower that arrives is not left standing alone.
    rig.factory.delay = 0.5f;
    FortuneTower* wheel = make();
    // The sale comes at once, while the tower arrives only after the 0.5 s delay, so the running
    // task has to notice that its wheel was sold. The test holds the task itself and can still ask
    // whether it finished. Just one request is expected, since this wheel did not come from the
    // factory.
    Engine::Task<void> creating = wheel->CreateTower(*rig.node, false);
    wheel->OnTowerSell();
    rig.world.Run(0.6f);
    EXPECT_TRUE(creating.IsDone());
    ASSERT_EQ(rig.factory.asked.size(), 1u);
    EXPECT_EQ(rig.factory.asked[0].first, TowerID::SpamControl);
    rig.world.Frames(1);
    EXPECT_TRUE(TowerCollector::AliveTowers().empty());
}

TEST(FortuneTower, AWheelWhoseTowerCannotBeMadeLeavesNothingOnTheField) {
    for (bool onlyWheels : {true, false}) {
        SCOPED_TRACE(onlyWheels ? "a shop of wheels alone: nothing to draw" : "a drawn family the factory cannot make");
        WheelRig rig;
        if (onlyWheels) {
            rig.Shop({TowerID::Fortuna});
        } else {
            // The family is registered like the others and can be drawn; only its single grade
            // lacks the data to build from. The failure thus comes after the draw, unlike the shop
            // of wheels, where there is nothing to draw at all.
            auto noFamily = std::make_shared<TowerStaticData>();
            noFamily->GradesStaticData().resize(1); // a grade without its record
            rig.configs[TowerID::Chameleon] = {noFamily, TowerID::Chameleon};
            rig.staticData.towers[TowerID::Chameleon] = noFamily;
            rig.progress.Progress().TowersProgress.Progression().Set(TowerID::Chameleon, TowerProgress(5));
            rig.Shop({TowerID::Chameleon, TowerID::Fortuna});
        }
        // Announced before the build, because the error is logged while Wheel runs.
        Engine::Log::ExpectError("could not be built");
        EXPECT_EQ(rig.Wheel(0), nullptr);
        rig.world.Frames(1);
        EXPECT_TRUE(TowerCollector::AliveTowers().empty()) << "the wheel does not stay behind";
        // A failed build must also release the node, or the player could not build there again.
        EXPECT_TRUE(rig.node->CanBeInteracted());
    }
}

TEST(FortuneTower, TheRangeShownOnItsNodeIsTheDrawnTowersWithItsTotemBoost) {
    WheelRig rig;
    rig.Shop({TowerID::SpamControl, TowerID::Fortuna});
    auto* nodeActions = rig.world.Make<NodeActionsView>("NodeActions");
    auto* field = rig.world.Make<GameFieldVisual>("Field");
    TowerContext context(rig.progress, *field);
    rig.constructor->Construct(*nodeActions, context);
    auto* circle = rig.world.CreateObject("Circle");
    // The alpha of 0.4 set here is the value the circle must have reached at the end of the test.
    circle->AddComponent<Engine::MeshRenderer>()->SetColor({0.03f, 0.98f, 1, 0.4f});
    rig.constructor->TowerRadius = circle;
    context.InitTowerRadius(*rig.constructor);

    FortuneTower* wheel = rig.Wheel(0);
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(wheel->ActualTower(), nullptr);
    auto* detector = wheel->ActualTower()->Owner().GetComponent<DetectComponent>();
    ASSERT_NE(detector, nullptr);
    detector->ChangeStatBoost(0.2f, true); // a totem beside it
    // Without a boost above zero, the size check below would pass even if the boost were ignored.
    ASSERT_GT(detector->GetRangeBoost(), 0);

    nodeActions->SelectedTowerNode = rig.node;
    // The wheel's own config is selected, yet the circle must take its size from the SpamControl
    // tower standing behind it.
    rig.constructor->SelectTowerToBuild(rig.configs[TowerID::Fortuna], 0);
    rig.constructor->ShowTowerRadius();
    // Leaves time for the circle to finish appearing before its size and alpha are read.
    rig.world.Run(0.35f);
    const float range = rig.Record<SpamControlStaticData>("towers/SpamControl_0")->Range();
    // The scale is a diameter, hence the factor 2: a range of 2 with a boost of 0.5 would give 5.
    // The grade 0 record applies because a wheel of grade 0 draws at grade 0.
    EXPECT_NEAR(circle->GetTransform().LocalScale().x, 2 * (range + detector->GetRangeBoost()), 1e-4f);
    EXPECT_NEAR(context.CircleAlpha(), 0.4f, 1e-3f);
}

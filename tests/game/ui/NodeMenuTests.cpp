/*
 * Drives the tower menu that opens on a node, using the real template and a shop whose prices each
 * test sets. Selecting a node on the constructor opens the menu and fills a slot per shop tower; a
 * first tap selects a slot and a second one goes to its confirm child. Prices and usable states
 * follow the rating and the living piggies, which the tests change through the static Stats and
 * EventHub. Other tests cover the effect of a moving tower, the totem's boosts and the texts and
 * price labels. OpenLevel has to run before a test uses the menu, the constructor or the shop,
 * which are null until then.
 */
#include "LevelUiFixture.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"

#include <algorithm>

using namespace Quillmoor;

namespace {

struct NodeMenu : ::testing::Test {
    LevelUiFixture f;

    void SetUp() override {
        // The rating of 110 lies between the first grades' prices: slot 0 at 100 and slot 2 at 90
        // can be paid, slot 1 at 120 cannot. Slots follow the order of this list.
        f.OpenLevel({{TowerID::SpamControl, PricedTower({100, 140, 196})},
                     {TowerID::Trashold, PricedTower({120, 170})},
                     {TowerID::Moderator, PricedTower({90})}},
                    110);
    }

    // Reads the four build slots by index, so a slot that is on in the wrong place shows up as
    // well as a wrong count.
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (int i = 0; i < 4; ++i)
            shown.push_back(f.Build(i).Owner().ActiveSelf());
        return shown;
    }
};

} // namespace

TEST_F(NodeMenu, AnEmptyNodeOffersOneSlotPerShopTowerPricedAndCheckedAgainstTheRating) {
    TowerNode* node = f.EmptyNode();
    f.constructor->SelectNode(*node, nullptr);
    f.world.Frames(1);

    EXPECT_EQ(f.menu->SelectedTowerNode, node);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false})); // the fourth slot is never touched
    EXPECT_EQ(f.PriceOf(0), "100<sprite index=35>");
    EXPECT_EQ(f.PriceOf(1), "120<sprite index=35>");
    EXPECT_TRUE(f.Build(0).Usable());
    EXPECT_FALSE(f.Build(1).Usable()); // 120 > 110
    EXPECT_TRUE(f.Build(2).Usable());
    EXPECT_EQ(f.levelSound.nodeClips, 1);

    // Tapping the same node again changes nothing; closing forgets the node and remembers it as the last one.
    f.constructor->SelectNode(*node, nullptr);
    // The clip counts openings of the menu; still 1 means the second selection did not open it
    // again.
    EXPECT_EQ(f.levelSound.nodeClips, 1);
    f.constructor->DeselectNode();
    EXPECT_EQ(f.menu->SelectedTowerNode, nullptr);
    // This memory outlasts the closed menu, and the move test below depends on it to know whose
    // tower moves.
    EXPECT_EQ(f.constructor->LastActiveTowerNode(), node);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(NodeMenu, AFirstTapSelectsAndLightsOneSlotAnotherSlotTakesTheSelectionOver) {
    f.constructor->SelectNode(*f.EmptyNode(), nullptr);
    // The alpha of the ring piece behind a slot tells whether it is lit; the tests take 0.5 as the
    // line between lit and unlit.
    auto padding = [&](int i) {
        return f.Part<Engine::Image>(("Menu/Circle/Padding " + std::to_string(i)).c_str()).Color().a;
    };
    auto& panel = f.Part<DescriptionWindow>("Menu/Description/Window");

    // Tap chooses its target by the slot's step, so one tap per slot only selects. Another tap on
    // the same slot would go to the confirm child and build.
    f.Tap(f.Build(0));
    EXPECT_TRUE(f.Build(0).InConfirmStep());
    EXPECT_EQ(f.constructor->GetTowerConfig()->towerID, TowerID::SpamControl);
    EXPECT_FLOAT_EQ(f.constructor->CurrentGradeCost(), 100);
    EXPECT_GT(padding(0), 0.5f);

    f.Tap(f.Build(2));
    // One slot at a time holds the selection: choosing slot 2 puts slot 0 back at its first step
    // and dims it.
    EXPECT_FALSE(f.Build(0).InConfirmStep());
    EXPECT_TRUE(f.Build(2).InConfirmStep());
    EXPECT_EQ(f.constructor->GetTowerConfig()->towerID, TowerID::Moderator);
    EXPECT_LT(padding(0), 0.5f);
    EXPECT_GT(padding(2), 0.5f);
    EXPECT_TRUE(panel.Owner().ActiveSelf());
    EXPECT_EQ(panel.TitleText()->GetText(), "Build");
    EXPECT_EQ(panel.TowerNameText()->GetText(), "<b>Moderator</b> grade 1");

    // An unaffordable slot ignores its first tap, so it never reaches its confirm step.
    f.Tap(f.Build(1));
    EXPECT_FALSE(f.Build(1).InConfirmStep());
    // The refused tap also leaves the earlier selection alone.
    EXPECT_TRUE(f.Build(2).InConfirmStep());
}

TEST_F(NodeMenu, LivingPiggiesRaiseEveryPriceAndTheConfirmTapChecksThePriceAgain) {
    TowerNode* node = f.EmptyNode();
    f.constructor->SelectNode(*node, nullptr);
    f.Tap(f.Build(0)); // 100 of 110: affordable at the first tap

    // Each piggy adds its amount to every price and the amounts add up: 7 + 5 = 12, so 100 becomes
    // 112 and 90 becomes 102.
    EventHub::PiggySpawn(7);
    EventHub::PiggySpawn(5);
    EXPECT_EQ(f.PriceOf(0), "112<sprite index=35>");
    EXPECT_EQ(f.PriceOf(2), "102<sprite index=35>");
    // The slot was paid for at 100 of 110, but 112 is over the rating. The selected tower's cost
    // in the constructor rises along with the label.
    EXPECT_FALSE(f.Build(0).Usable());
    EXPECT_FLOAT_EQ(f.constructor->CurrentGradeCost(), 112);

    // The confirm child stays tappable, but a build the rating no longer covers does not happen: the menu stays
    // open on the node with the slot back at its first step.
    f.Tap(f.Build(0));
    EXPECT_EQ(f.menu->SelectedTowerNode, node);
    EXPECT_FALSE(f.Build(0).InConfirmStep());

    // The amount arrives negative and is added like the others: 12 - 7 leaves 5, so slot 0 costs
    // 105, which 110 covers again.
    EventHub::PiggyDied(-7);
    EXPECT_EQ(f.PriceOf(0), "105<sprite index=35>");
    EXPECT_TRUE(f.Build(0).Usable());
    Stats::DecreaseMoney(10); // 100 left: a money change refreshes the slots too
    EXPECT_FALSE(f.Build(0).Usable());
    EXPECT_TRUE(f.Build(2).Usable()); // 95 <= 100
}

TEST_F(NodeMenu, AMoveThatEndsWithoutATargetTakesItsEffectWithIt) {
    TowerNode* node = f.EmptyNode();
    f.constructor->SelectNode(*node, nullptr);
    f.constructor->DeselectNode(); // the node is the one whose tower moves
    ASSERT_EQ(f.constructor->LastActiveTowerNode(), node);

    // A constructor with a moving effect of its own.
    Engine::Assets::Put<Engine::Template>("test/moving",
                                          Engine::Template::Parse(R"({"name": "Moving"})", "test/moving"));
    auto made = Engine::Template::Parse(
        R"({"name": "Mover", "components": {"TowerConstructor": {"_replaceInProgressParticlePrefab": "test/moving"}}})",
        "test/mover");
    // From here the fixture's constructor is the new one, while the menu was set up with the
    // first.
    f.constructor = made->Instantiate(f.world)->GetComponent<TowerConstructor>();
    f.constructor->Construct(*f.menu);
    // The new constructor has no last node yet, so the node is selected and closed once more
    // before the move starts.
    f.constructor->SelectNode(*node, nullptr);
    f.constructor->DeselectNode();
    f.constructor->ReadyToReplace(true);
    EXPECT_TRUE(f.constructor->ReplaceEffectLive());
    f.constructor->ReadyToReplace(false);
    // The frame lets the removal take effect before the world is searched for the object by name.
    f.world.Frames(1);
    EXPECT_FALSE(f.constructor->ReplaceEffectLive());
    EXPECT_EQ(f.world.Find("Moving"), nullptr);

    // A completed move hands the effect to its jump, which ends it where the tower lands.
    f.constructor->ReadyToReplace(true);
    // The jump has to start before ReadyToReplace(false). It takes the effect over, so the call
    // that otherwise ends it leaves it alive until the landing.
    f.constructor->DoReplaceParticleJump({3, 0, 0});
    f.constructor->ReadyToReplace(false);
    EXPECT_TRUE(f.constructor->ReplaceEffectLive());
    f.world.Run(1.0f);
    EXPECT_FALSE(f.constructor->ReplaceEffectLive());
}

TEST_F(NodeMenu, TheTotemsFourBoostsAreToldApartAndTheOneInForceLooksChosenNotUnaffordable) {
    // The menu disables the boost in force by list position: damage, attack speed, crit chance, range.
    const std::vector<TotemActionButton*> boosts = f.menuObject->GetComponentsInChildren<TotemActionButton>(true);
    // An ASSERT, because the loop below indexes the four entries of order by the same position; a
    // fifth button would read past its end.
    ASSERT_EQ(boosts.size(), 4u);
    const StatName order[] = {StatName::Damage, StatName::AttackSpeed, StatName::CritChance, StatName::Range};

    Engine::Button* unaffordable = f.Build(0).GetButton();
    // A disabled build slot supplies the unaffordable look that the boosts are compared with.
    unaffordable->Owner().SetActive(true);
    unaffordable->SetInteractable(false);
    f.world.Frames(1);
    const auto unaffordableLook = unaffordable->Owner().GetComponent<Engine::Image>()->GetSprite();

    std::vector<const Engine::Sprite*> icons;
    for (size_t i = 0; i < boosts.size(); ++i) {
        SCOPED_TRACE(i);
        TotemActionButton* boost = boosts[i];
        EXPECT_EQ(boost->Stat(), order[i]);
        auto* icon = boost->Owner().Find("Icon")->GetComponent<Engine::Image>();
        ASSERT_TRUE(icon->GetSprite());
        // Sprites are compared by address, so two boosts sharing one picture would give a count of
        // 1 here.
        EXPECT_EQ(std::count(icons.begin(), icons.end(), icon->GetSprite().get()), 0); // a picture of its own
        icons.push_back(icon->GetSprite().get());
        EXPECT_FALSE(boost->Owner().Find("Label")->GetComponent<Engine::Text>()->GetText().empty());

        boost->Owner().SetActive(true);
        auto* look = boost->Owner().GetComponent<Engine::Image>();
        const auto plain = look->GetSprite();
        boost->Button->SetInteractable(false); // the boost in force
        f.world.Frames(1);
        // The look has to differ from two sprites: its own enabled one and that of a slot that
        // costs too much.
        EXPECT_NE(look->GetSprite(), plain);
        EXPECT_NE(look->GetSprite(), unaffordableLook);
        boost->Button->SetInteractable(true);
    }
}

TEST(NodeMenuShop, ASavedShopTowerWithoutAConfigurationGetsNoSlot) {
    // A fresh save lists towers this build has not configured: no record, or a record with no grade to build.
    LevelUiFixture f;
    f.OpenLevel({{TowerID::Moderator, nullptr},
                 {TowerID::SpamControl, PricedTower({80})},
                 {TowerID::Trashold, std::make_shared<TowerStaticData>()}},
                100);
    f.constructor->SelectNode(*f.EmptyNode(), nullptr);
    f.world.Frames(1);

    ASSERT_EQ(f.shop->TowersInShop().size(), 1u);
    // The configured tower stands second in the list and still gets index 0: skipped towers leave
    // no gap between the slots.
    EXPECT_EQ(f.shop->GetTowerByIndex(0), TowerID::SpamControl);
    EXPECT_TRUE(f.Build(0).Owner().ActiveSelf());
    EXPECT_FALSE(f.Build(1).Owner().ActiveSelf());
    EXPECT_EQ(f.PriceOf(0), "80<sprite index=35>");
}

TEST(NodeMenuTexts, ThePanelNamesTheActionTheTowerAndItsGradeFromTheTables) {
    LevelUiFixture f;
    auto totem = PricedTower({50, 70, 98, 137, 137});
    f.OpenLevel({{TowerID::SpamControl, PricedTower({100})}}, 0);
    // The totem is added to the static data after OpenLevel, so it has grades but no place in the
    // shop.
    f.staticData.towers[TowerID::Totem] = totem;
    auto& panel = f.Part<DescriptionContainerView>("Menu/Description");

    // Grades count from zero, so grade 0 reads as 1. Grades 3 and 4 are two branches of the same
    // step and read 4a and 4b, while their text keys go on counting with 4 and 5.
    struct Case {
        TowerID tower;
        int grade;
        NodeAction action;
        std::string title, name, description;
    } cases[] = {
        {TowerID::SpamControl, 0, NodeAction::Build, "Build", "<b>Spam Control</b> grade 1", "SPAMCONTROL TEXT 1"},
        {TowerID::SpamControl, 3, NodeAction::Upgrade, "Upgrade", "<b>Spam Control</b> grade 4a", "SPAMCONTROL TEXT 4"},
        {TowerID::SpamControl, 4, NodeAction::Upgrade, "Upgrade", "<b>Spam Control</b> grade 4b", "SPAMCONTROL TEXT 5"},
        {TowerID::Trashold, 2, NodeAction::Sell, "Sell", "<b>Trashold</b> grade 3", "LEVEL/SELL TEXT"},
        {TowerID::Trashold, 1, NodeAction::Replace, "Move", "<b>Trashold</b> grade 2", "LEVEL/REPLACE TEXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DescriptionTexts texts = panel.LocalizedTexts(c.tower, c.grade, c.action);
        EXPECT_EQ(texts.title, c.title);
        EXPECT_EQ(texts.towerName, c.name);
        // A description without a slash is a key of the towers table: "SPAMCONTROL TEXT 1" becomes
        // "TOWERS/SPAMCONTROL TEXT 1". "LEVEL/SELL TEXT" is already whole and is used as it is.
        const std::string key =
            c.description.find('/') == std::string::npos ? "TOWERS/" + c.description : c.description;
        EXPECT_EQ(texts.description, f.texts.Get(key));
    }
    // The totem's line carries its grade's boost; a grade without a totem record says 0.
    EXPECT_EQ(panel.LocalizedTexts(TowerID::Totem, 0, NodeAction::Build).description,
              f.texts.Get("TOWERS/TOTEM TEXT 1", {{"X", "0"}}));
}

TEST(NodeMenuLabels, PricesAreTheAmountThenTheRatingIconAndARefundIsSigned) {
    // Whole amounts carry no decimals and others keep theirs, as 7.5 does below.
    EXPECT_EQ(PriceLabel(120), "120<sprite index=35>");
    EXPECT_EQ(PriceLabel(7.5f), "7.5<sprite index=35>");
    EXPECT_EQ(RefundLabel(84), "+84<sprite index=35>");
}

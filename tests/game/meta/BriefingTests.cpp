/*
 * Opens the level briefing on a saved set of towers and checks what the player can then do: fill
 * slots by dragging, start the level, or close without saving. BriefingScene binds static data and
 * writes progress before it makes the window, so that the window finds both. Tests act through
 * drags, clicks and the back key, and read the result from the slots, the recorded actions and the
 * stored progress. Towers in slots are compared by number.
 */
#include "MetaFixture.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/data/TowerStaticData.h"
#include "ui/meta/briefing/LevelBriefing.h"
#include "world/level/LevelRecord.h"

using namespace Quillmoor;

namespace {

struct BriefingData : StaticDataFixture {
    std::shared_ptr<LevelStaticData> level;
    // Any name that begins with "Level_" gets the same record, so a test can open any level;
    // setting level to null makes every lookup come back empty.
    std::shared_ptr<LevelStaticData> GetLevelData(const std::string& name) const override {
        return name.starts_with("Level_") ? level : nullptr;
    }
    // A tower that is not owned yet comes two levels after its number; no level hands out Fortuna.
    int GetTowerOpenLevel(TowerID id) const override { return id == TowerID::Fortuna ? -1 : int(id) + 2; }
};

struct BriefingScene {
    MetaFixture f;
    BriefingData data;
    Engine::SceneObject* window = nullptr;

    BriefingScene() {
        // The window gets its static data from the container, so the binding has to stand before
        // Open makes a window.
        f.container.Bind<IStaticDataService>().FromInstance(data);
        data.level = LevelRecord::Parse(R"({ "map": ["1##@"], "waves": [
            { "groups": [{ "enemy": "Spidey", "amount": 1 }] }, { "groups": [{ "enemy": "Spidey", "amount": 2 }] },
            { "groups": [{ "enemy": "Spidey", "amount": 3 }] } ] })",
                                        "levels/Level_3.json");
        for (int k = 0; k < 8; ++k)
            data.towers[TowerID(k)] = std::make_shared<TowerStaticData>();
    }

    // Towers 0 to owned - 1 become owned; shop is the saved set that fills the slots from the left
    // and may be shorter than four. Progress is written before the window is made.
    LevelBriefingWindow& Open(int owned, std::vector<TowerID> shop, LevelID level = LevelID::Level_3) {
        auto& towers = f.progress.Progress().TowersProgress;
        for (int k = 0; k < owned; ++k)
            towers.Progression().Set(TowerID(k), TowerProgress(1));
        towers.SetTowersInShop(std::move(shop));
        auto& briefing = f.Make<LevelBriefingWindow>("LevelBriefing");
        briefing.Init(level);
        window = &briefing.Owner();
        f.world.Frames(2);
        return briefing;
    }

    Engine::SceneObject& Slot(int i) { return *window->Find("Panel/Loadout/Slots/Slot " + std::to_string(i)); }
    // Towers 0 to 3 stand in the left column and 4 to 7 in the right.
    Engine::SceneObject& Column(int k) {
        return *window->Find(std::string(k < 4 ? "Panel/Towers/Left/Tower " : "Panel/Towers/Right/Tower ") +
                             std::to_string(k));
    }
    /// The tower in each slot, -1 for an empty one.
    std::vector<int> Loadout() {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i) {
            auto* item = Slot(i).GetComponent<ItemSlot>()->CurrentTowerItem();
            out.push_back(item ? int(item->GetTowerID()) : -1);
        }
        return out;
    }
    Engine::Button& Start() { return *window->Find("Panel/Start")->GetComponent<Engine::Button>(); }
    std::string Text(const char* path) { return MetaFixture::At<Engine::Text>(*window, path).GetText(); }
};

// Gives each TEST_F a new scene. The BriefingOf tests build their own instead, since they open
// several briefings in a loop.
struct Briefing : ::testing::Test, BriefingScene {};

using T = TowerID;

} // namespace

TEST(BriefingOf, FewerThanFiveTowersLockTheSlotsAndStartTheSavedSet) {
    for (int owned : {3, 4}) {
        BriefingScene b;
        auto& briefing = b.Open(owned, {T::Moderator, T::SpamControl, T::Trashold});
        EXPECT_FALSE(briefing.CanSwitchSlots());
        EXPECT_TRUE(b.window->Find("Panel/Loadout/Locked")->ActiveSelf()) << owned;
        EXPECT_FALSE(b.window->Find("Panel/Loadout/Slots")->ActiveSelf());
        EXPECT_FALSE(b.Column(0).GetComponent<TowerItemDragDrop>()->Enabled());
        // Moderator is 1, SpamControl 0 and Trashold 2, so the saved order is kept. The fourth
        // slot stays empty, yet the start is open, because fewer than five towers are owned.
        EXPECT_EQ(b.Loadout(), (std::vector<int>{1, 0, 2, -1}));
        ASSERT_TRUE(b.Start().IsInteractable());

        b.Start().Click();
        EXPECT_EQ(b.f.progress.Progress().TowersProgress.TowersSetInShop(),
                  (std::vector<TowerID>{T::Moderator, T::SpamControl, T::Trashold}));
        EXPECT_EQ(b.f.Reloaded()->TowersProgress.TowersSetInShop().size(), 3u);
        EXPECT_EQ(b.f.actions.calls, (std::vector<std::string>{"Level 3"}));
        Engine::Ref<Engine::SceneObject> gone(b.window);
        b.f.world.Run(0.3f);
        EXPECT_FALSE(gone) << "the briefing fades out and goes";
    }
}

TEST_F(Briefing, WithFiveTowersTheStartWaitsForEverySlotAndActsOnce) {
    Open(5, {T::Moderator, T::SpamControl, T::Trashold});
    EXPECT_TRUE(window->Find("Panel/Loadout/Slots")->ActiveSelf());
    EXPECT_FALSE(window->Find("Panel/Loadout/Locked")->ActiveSelf());
    // Three of the four slots are filled, and with five towers to choose from that is not enough.
    EXPECT_FALSE(Start().IsInteractable());
    EXPECT_FLOAT_EQ(window->Find("Panel/Start")->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_TRUE(window->Find("Panel/Start/Hint")->ActiveSelf()) << "the disabled start says why";

    f.Drag(Column(3), Slot(3));
    EXPECT_EQ(Loadout(), (std::vector<int>{1, 0, 2, 3}));
    ASSERT_TRUE(Start().IsInteractable());
    EXPECT_FALSE(window->Find("Panel/Start/Hint")->ActiveSelf());

    Start().Click();
    Start().Click(); // two taps in one frame
    EXPECT_EQ(f.actions.calls, (std::vector<std::string>{"Level 3"}));
    EXPECT_EQ(f.Reloaded()->TowersProgress.TowersSetInShop(),
              (std::vector<TowerID>{T::Moderator, T::SpamControl, T::Trashold, T::Firewall}));
}

TEST_F(Briefing, ATowerDraggedFromOneSlotOntoAnotherReplacesItAndLeavesAGap) {
    Open(5, {T::SpamControl, T::Moderator, T::Trashold, T::Firewall});
    ASSERT_TRUE(Start().IsInteractable());
    Engine::Ref<Engine::SceneObject> replaced(&Slot(3).GetComponent<ItemSlot>()->CurrentTowerItem()->Owner());

    f.Drag(Slot(1), Slot(3));
    f.world.Run(0.2f);
    // From 0, 1, 2, 3 the drag takes 1 out of its slot and puts it over 3, which leaves 0, a gap,
    // 2 and 1.
    EXPECT_EQ(Loadout(), (std::vector<int>{0, -1, 2, 1}));
    EXPECT_FALSE(replaced) << "the tower that sat in the slot is gone";
    EXPECT_FALSE(Start().IsInteractable());
}

TEST_F(Briefing, AColumnTowerThatSitsInASlotMovesToTheNewSlot) {
    Open(5, {T::Chameleon, T::Moderator});
    f.Drag(Column(4), Slot(2));
    // The set began as 4, 1. A tower sits in one slot at most, so taking 4 from the column empties
    // slot 0 as it fills slot 2.
    EXPECT_EQ(Loadout(), (std::vector<int>{-1, 1, 4, -1}));
    EXPECT_EQ(Column(4).GetComponent<TowerItemDragDrop>()->GetTowerID(), T::Chameleon) << "the column keeps its icon";
}

TEST_F(Briefing, AnIconDroppedNowhereFadesAwayAndTheColumnKeepsItsCopy) {
    Open(5, {T::SpamControl});
    // Children are counted before the drag, so the dragged icon, added last, is the child at that
    // index.
    const size_t rootChildren = f.root->ChildCount();
    f.Drag(f.Centre(Column(2)), {40, 40});
    ASSERT_EQ(f.root->ChildCount(), rootChildren + 1) << "the dragged icon waits under the canvas while it fades";
    Engine::Ref<Engine::SceneObject> dropped(f.root->Child(rootChildren));
    // Allows 0.15 seconds for the fade and two frames more for the icon to be removed.
    f.world.Run(0.15f + 2 * TestWorld::Frame);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Loadout(), (std::vector<int>{0, -1, -1, -1}));
    EXPECT_EQ(Column(2).SiblingIndex(), 2u);
    EXPECT_TRUE(Column(2).GetComponent<TowerItemDragDrop>()->Enabled());
}

TEST_F(Briefing, ATowerNotOwnedYetIsDimmedSaysItsLevelAndCannotBeDragged) {
    Open(5, {});
    for (int k = 5; k < 8; ++k) {
        auto* item = Column(k).GetComponent<TowerItemDragDrop>();
        EXPECT_FALSE(item->Enabled()) << k;
        EXPECT_FLOAT_EQ(Column(k).GetComponent<Engine::CanvasGroup>()->Alpha(), 0.25f);
        const std::string tooltip = MetaFixture::At<Engine::Text>(Column(k), "Hint/PopUp/Text").GetText();
        // Tower 5 opens at level 7 and tower 6 at level 8, by the number plus two. Fortuna, 7,
        // answers -1 and so shows its name in place of a level.
        if (k < 7)
            EXPECT_EQ(tooltip, f.texts.Get("MAP MENU/LEVEL POP UP") + " " + std::to_string(k + 2));
        else
            EXPECT_EQ(tooltip, f.texts.Get("TOWERS/FORTUNA")) << "a tower no level hands out keeps its name";
    }
    EXPECT_EQ(MetaFixture::At<Engine::Text>(Column(4), "Hint/PopUp/Text").GetText(), f.texts.Get("TOWERS/CHAMELEON"));
    const size_t rootChildren = f.root->ChildCount();
    f.Drag(Column(6), Slot(0));
    EXPECT_EQ(Loadout(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(f.root->ChildCount(), rootChildren);
}

TEST_F(Briefing, ADropOfAnythingButATowerIconChangesNoSlot) {
    Open(5, {T::Totem});
    auto& slot = *Slot(0).GetComponent<ItemSlot>();
    int changes = 0;
    slot.OnSlotChanged.Add([&changes] { ++changes; });
    Engine::PointerEventData drop;
    // The cast gives both entries one type, which the list needs. The null one stands for a drop
    // with nothing dragged.
    for (Engine::SceneObject* dragged : {window->Find("Panel/Start"), static_cast<Engine::SceneObject*>(nullptr)}) {
        drop.pointerDrag = Engine::Ref<Engine::SceneObject>(dragged);
        slot.OnDrop(drop);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Loadout(), (std::vector<int>{5, -1, -1, -1}));
}

TEST(BriefingOf, ALevelShowsItsHourStarsAndWaves) {
    // The hour is the level's number plus seven: 1 gives 08:00, 3 gives 10:00 and 12 gives 19:00.
    for (auto [level, clock, stars] :
         {std::tuple{LevelID::Level_1, "08:00", 0}, {LevelID::Level_3, "10:00", 2}, {LevelID::Level_12, "19:00", 3}}) {
        BriefingScene b;
        // With 0 stars no progress is written, so Level_1 is shown as a level never finished.
        if (stars)
            b.f.progress.Progress().LevelsProgress.UpdateLevelProgress(level, stars);
        b.Open(3, {}, level);
        const int n = int(level);
        EXPECT_EQ(b.Text("Panel/Briefing/Clock/Time"), clock);
        EXPECT_EQ(b.Text("Panel/Briefing/Title"), b.f.texts.Get("MAP MENU/LEVEL " + std::to_string(n)));
        EXPECT_EQ(b.Text("Panel/Briefing/Narrative"),
                  b.f.texts.Get("MAP MENU/LEVEL " + std::to_string(n) + " BRIEFING"));
        EXPECT_EQ(b.Text("Panel/Briefing/Waves/Amount"), "3");
        const auto full = Engine::Assets::Load<Engine::Sprite>("sprites/icons/star");
        for (int i = 0; i < 3; ++i) {
            const std::string star = "Panel/Briefing/Stars/Star " + std::to_string(i);
            // Star i is full when i is below the stars earned: with 2, stars 0 and 1 are full and
            // star 2 is not.
            EXPECT_EQ(MetaFixture::At<Engine::Image>(*b.window, star.c_str()).GetSprite() == full, i < stars)
                << n << " " << star;
        }
    }
}

TEST_F(Briefing, TheBackKeyClosesWithoutSaving) {
    Open(5, {T::SpamControl, T::Moderator});
    f.Drag(Column(3), Slot(2));
    Engine::Ref<Engine::SceneObject> gone(window);
    f.backKey.Press();
    f.world.Run(0.3f);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(f.actions.calls.empty());
    // The drag put a third tower in a slot, but closing leaves progress with the two it had.
    EXPECT_EQ(f.progress.Progress().TowersProgress.TowersSetInShop(),
              (std::vector<TowerID>{T::SpamControl, T::Moderator}));
    EXPECT_FALSE(f.store->HasKey("PlayerProgress")) << "nothing was written";
}

TEST_F(Briefing, ALevelWithoutARecordStopsTheBriefingWithAnError) {
    data.level = nullptr;
    // Made here and not through Open, which would call Init outside the check for the exception.
    auto& briefing = f.Make<LevelBriefingWindow>("LevelBriefing");
    EXPECT_THROW(briefing.Init(LevelID::Level_2), std::runtime_error);
}

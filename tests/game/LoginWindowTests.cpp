#include "ProfileFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/windows/LoginWindow.h"

using namespace Quillmoor;

namespace {

constexpr float PageChange = 2 * LoginPageView::FADE_DURATION + 0.05f;

struct LoginFixture : ProfileFixture {
    LoginWindow* window = Open<LoginWindow>("Login");
    Engine::SceneObject& w = window->Owner();

    Engine::SceneObject& Page(const char* name) { return *w.Find(std::string("Pages/") + name); }
    Engine::Button& Tap(const char* path) {
        auto& button = At<Engine::Button>(w, path);
        button.Click();
        return button;
    }
    SnapScroller& Picker(const char* page) {
        return At<SnapScroller>(w, (std::string("Pages/") + page + "/Panel/Picker").c_str());
    }
    Engine::SceneObject& Cell(const char* page, const char* name) {
        return *w.Find(std::string("Pages/") + page + "/Panel/Picker/View/Content/" + name);
    }
    void TypeName(const char* name) {
        At<Engine::InputField>(w, "Pages/Name/Panel/NameField").SetText(name);
        Tap("Pages/Name/Panel/Next");
        world.Run(PageChange);
    }
    /// Steps the picker by arrow presses and takes the cell it rests on.
    void Choose(const char* page, int steps, const char* button) {
        std::string arrow = std::string("Pages/") + page + "/Panel/Picker/" + (steps < 0 ? "Left" : "Right");
        for (int i = 0; i < std::abs(steps); ++i)
            Tap(arrow.c_str());
        world.Frames(2);
        Tap((std::string("Pages/") + page + "/Panel/" + button).c_str());
        world.Run(PageChange);
    }
    const PlayerNarrativeProgress& Profile() { return progress.Progress().NarrativeProgress; }
};

} // namespace

TEST(LoginWindow, TheNameIsTrimmedKeptAsTypedAndGatesNext) {
    LoginFixture f;
    Engine::SceneObject& next = *f.w.Find("Pages/Name/Panel/Next");
    auto& field = ProfileFixture::At<Engine::InputField>(f.w, "Pages/Name/Panel/NameField");
    EXPECT_TRUE(f.Page("Name").ActiveSelf());
    EXPECT_FALSE(f.Page("Photo").ActiveSelf());
    EXPECT_FALSE(next.ActiveSelf());

    field.SetText("   Ada Lovelace \t");
    EXPECT_TRUE(next.ActiveSelf());
    EXPECT_EQ(f.Profile().PlayerName(), "Ada Lovelace");
    field.SetText("   ");
    EXPECT_FALSE(next.ActiveSelf());
    EXPECT_EQ(f.Profile().PlayerName(), "Ada Lovelace"); // the last name stays

    // Markup and variables are the player's letters, nothing more.
    const std::string odd = "<b>{playerName}</b> {0}";
    field.SetText(odd);
    EXPECT_EQ(f.Profile().PlayerName(), odd);
    EXPECT_TRUE(ProfileFixture::At<Engine::Text>(f.w, "Pages/Name/Panel/NameField/Text Area/Text").IsLiteral());
    EXPECT_FALSE(f.store->HasKey(SaveLoadService::PROGRESS_KEY)); // saved with the rest at the end
}

TEST(LoginWindow, TheTwoPhotosAreStoredAndTheMatchCannotWearThePlayers) {
    LoginFixture f;
    f.TypeName("Ada");
    ASSERT_TRUE(f.Page("Photo").ActiveSelf());
    EXPECT_FALSE(f.Page("Name").ActiveSelf());
    SnapScroller& mine = f.Picker("Photo");
    EXPECT_EQ(mine.Positions().size(), 8u);
    EXPECT_FLOAT_EQ(mine.Positions()[7], 1);

    f.Choose("Photo", 2, "Next"); // F3
    EXPECT_EQ(f.Profile().PlayerAvatarName(), "F3");
    ASSERT_TRUE(f.Page("Match").ActiveSelf());
    EXPECT_FALSE(f.Cell("Match", "F3").ActiveSelf());
    EXPECT_EQ(f.Picker("Match").Positions().size(), 7u);

    // Back, and another photo: the first is the match's to take again.
    f.back.Press();
    f.world.Run(PageChange);
    ASSERT_TRUE(f.Page("Photo").ActiveSelf());
    f.Choose("Photo", -2, "Next"); // F1
    EXPECT_EQ(f.Profile().PlayerAvatarName(), "F1");
    EXPECT_TRUE(f.Cell("Match", "F3").ActiveSelf());
    EXPECT_FALSE(f.Cell("Match", "F1").ActiveSelf());

    f.Choose("Match", 4, "Go"); // F2 F3 F4 M1 M2 less F1: the fifth cell
    EXPECT_EQ(f.Profile().SorvaneAvatarName(), "M2");
    auto saved = f.Reloaded();
    EXPECT_TRUE(saved->NarrativeProgress.LoginPassed());
    EXPECT_EQ(saved->NarrativeProgress.PlayerName(), "Ada");
    EXPECT_EQ(saved->NarrativeProgress.PlayerAvatarName(), "F1");
    EXPECT_EQ(saved->NarrativeProgress.SorvaneAvatarName(), "M2");
    EXPECT_EQ(f.actions.calls, (std::vector<std::string>{"Level 1"})); // the first level, not the map

    // A second tap on the last page does nothing.
    f.Tap("Pages/Match/Panel/Go");
    f.back.Press();
    f.world.Frames(2);
    EXPECT_EQ(f.actions.calls.size(), 1u);
}

TEST(LoginWindow, TheBackKeyStepsOnePageAndWaitsForTheFade) {
    LoginFixture f;
    f.back.Press(); // the first page has nothing behind it
    f.world.Frames(1);
    EXPECT_EQ(f.window->CurrentPageIndex(), 0);

    f.TypeName("Ada");
    f.Tap("Pages/Photo/Panel/Next");
    f.world.Run(LoginPageView::FADE_DURATION + 0.1f); // the match page is fading in
    ASSERT_EQ(f.window->CurrentPageIndex(), 2);
    f.back.Press();
    EXPECT_EQ(f.window->CurrentPageIndex(), 2);
    f.world.Run(PageChange);

    f.back.Press();
    EXPECT_EQ(f.window->CurrentPageIndex(), 1);
    f.back.Press(); // the page being left still fades out
    EXPECT_EQ(f.window->CurrentPageIndex(), 1);
    f.world.Run(PageChange);
    EXPECT_TRUE(f.Page("Photo").ActiveSelf());
    EXPECT_FALSE(f.Page("Match").ActiveSelf());
    f.back.Press();
    f.world.Run(PageChange);
    EXPECT_EQ(f.window->CurrentPageIndex(), 0);
    EXPECT_TRUE(f.Page("Name").ActiveSelf());
    EXPECT_FALSE(f.Page("Photo").ActiveSelf());
}

TEST(LoginWindow, ThePickerSpreadsItsCellsAndSnapsWithinHalfASpacing) {
    LoginFixture f;
    for (const char* hidden : {"M2", "M3", "M4"}) // a hidden cell drops out of the picker
        f.Cell("Photo", hidden).SetActive(false);
    f.TypeName("Ada");
    SnapScroller& picker = f.Picker("Photo");
    EXPECT_EQ(picker.Positions(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));

    picker.SetScrollPosition(0.4f);
    f.world.Frames(1);
    EXPECT_EQ(picker.SelectedIndex(), 2);
    EXPECT_EQ(picker.ChosenObject()->AvaName(), "F3");
    EXPECT_TRUE(ProfileFixture::At<Engine::Image>(f.Cell("Photo", "F3"), "Glow").Enabled());

    picker.SetScrollPosition(0.125f); // on the border of two cells: neither is selected in that frame
    f.world.Frames(1);
    for (const char* name : {"F1", "F2", "F3", "F4", "M1"})
        EXPECT_FALSE(ProfileFixture::At<Engine::Image>(f.Cell("Photo", name), "Glow").Enabled()) << name;

    picker.ChangeSelectedIndex(-1);
    EXPECT_EQ(picker.ScrollPosition(), 0.25f);
    picker.ChangeSelectedIndex(-1);
    picker.ChangeSelectedIndex(-1); // no wrap-around
    EXPECT_EQ(picker.SelectedIndex(), 0);
    for (int i = 0; i < 6; ++i)
        picker.ChangeSelectedIndex(1);
    EXPECT_EQ(picker.SelectedIndex(), 4);
    EXPECT_EQ(picker.ScrollPosition(), 1);
    // Let go, the bar snaps to the cell and the view follows it.
    f.world.Run(1);
    const std::string view = "Pages/Photo/Panel/Picker/";
    EXPECT_NEAR(ProfileFixture::At<Engine::Scrollbar>(f.w, (view + "Bar").c_str()).Value(), 1, 0.01f);
    EXPECT_LT(ProfileFixture::At<Engine::RectTransform>(f.w, (view + "View/Content").c_str()).AnchoredPosition().x,
              -900);
    // A tap on a dot picks its cell; the dots beyond the cells are hidden.
    f.Tap("Pages/Photo/Panel/Picker/Dots/Dot 1");
    EXPECT_EQ(picker.SelectedIndex(), 1);
    EXPECT_FALSE(f.w.Find("Pages/Photo/Panel/Picker/Dots/Dot 5")->ActiveSelf());
}

/*
 * Checks the windows that end a level, won or lost, by building them from their templates and
 * reading their scene objects as a player would see them. Make instantiates a template under the
 * fixture's root and hands it its services. A test then calls Init where the window takes a
 * result, lets world time run, and compares labels, sprites and recorded actions. SetUp must have
 * bound the UI factory before the first Make.
 */
#include "LevelUiFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/windows/LevelDoneWindow.h"

using namespace Quillmoor;

namespace {

// Only the LevelPassed window pays, so each 50 expected below, in the label and in the balance,
// comes from here.
struct RewardingData : StaticDataFixture {
    int GetDopamineReward(WindowID id) const override { return id == WindowID::LevelPassed ? 50 : 0; }
};

struct ResultWindows : ::testing::Test {
    LevelUiFixture f;
    RewardingData rewards;
    QuietUIFactory ui;

    void SetUp() override {
        f.container.Bind<IUIFactory>().FromInstance(ui);
        f.stats.Init(0);
        Stats::IncreaseDopamineDropRate(1); // every point of rating becomes dopamine
    }
    Engine::SceneObject* Make(const char* name) {
        // The component is asked for as LevelDoneWindow, while the tests ask the same object for
        // LevelPassedWindow or LevelLostWindow. A template without it would give a null pointer
        // here.
        Engine::SceneObject* made =
            f.factory.Instantiate(*Engine::Template::Load(std::string("windows/") + name), f.root);
        made->GetComponent<LevelDoneWindow>()->ConstructDone(f.actions, f.progress, f.windows, f.saves, rewards);
        return made;
    }
    std::string Text(Engine::SceneObject& window, const char* path) {
        return LevelUiFixture::At<Engine::Text>(window, path).GetText();
    }
};

} // namespace

TEST_F(ResultWindows, TheDopamineCountRunsWhilePausedAndEndsOnTheExactAmount) {
    Stats::IncreaseDopamine(121);
    f.world.SetTimeScale(0);
    Engine::SceneObject& window = *Make("LevelPassed");
    f.world.Frames(1);
    EXPECT_EQ(Text(window, "Panel/Dopamine"), f.texts.Get("LEVEL/COLLECTED", {{"dopamineAmount", "0"}}));

    f.world.Run(0.25f + 1.0f); // faded in, most of the count done
    // Together with the check after the next half second, this pins the end of the count between
    // 1.25 and 1.75 seconds after the first frame.
    EXPECT_NE(Text(window, "Panel/Dopamine"), f.texts.Get("LEVEL/COLLECTED", {{"dopamineAmount", "121"}}));
    f.world.Run(0.5f);
    EXPECT_EQ(Text(window, "Panel/Dopamine"), f.texts.Get("LEVEL/COLLECTED", {{"dopamineAmount", "121"}}));
    EXPECT_FLOAT_EQ(window.GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
}

TEST_F(ResultWindows, AFirstWinLightsItsStarsAndPaysTheMessageRewardOnce) {
    Engine::SceneObject& window = *Make("LevelPassed");
    auto& passed = *window.GetComponent<LevelPassedWindow>();
    passed.Init(2, true);
    f.world.Frames(1);
    auto star = [&](int i) {
        return LevelUiFixture::At<Engine::Image>(window, ("Panel/Stars/Star " + std::to_string(i)).c_str()).GetSprite();
    };
    // Two stars of three were won, so the first two share a sprite and the third differs.
    // Comparing them with each other keeps asset names out of the test.
    EXPECT_EQ(star(0), star(1));
    EXPECT_NE(star(1), star(2));
    Engine::SceneObject* read = window.Find("Panel/Read");
    ASSERT_TRUE(read->ActiveSelf());
    EXPECT_EQ(Text(window, "Panel/Read/Label"),
              f.texts.Get("LEVEL/READ") + "<color=#FC68B2> <size=120%>+50 <sprite index=0, color=#FC68B2>");

    // Read after Init and a frame, so the difference below measures the click alone.
    const int before = f.progress.Progress().Currency.DopamineAmount();
    read->GetComponent<Engine::Button>()->Click();
    EXPECT_FALSE(read->ActiveSelf());
    EXPECT_FALSE(window.Find("Panel/NewMessage")->ActiveSelf());
    EXPECT_EQ(f.progress.Progress().Currency.DopamineAmount(), before + 50);
    EXPECT_EQ(f.Reloaded()->Currency.DopamineAmount(), before + 50);

    LevelUiFixture::At<Engine::Button>(window, "Panel/ToMap").Click();
    // Comparing the whole vector fixes the order too: Resume has to come before Map, and an
    // additional call would fail.
    EXPECT_EQ(f.actions.calls, (std::vector<std::string>{"Resume", "Map"}));
}

TEST_F(ResultWindows, ALaterWinOffersNoReward) {
    Engine::SceneObject& window = *Make("LevelPassed");
    window.GetComponent<LevelPassedWindow>()->Init(3, false);
    f.world.Frames(1);
    EXPECT_FALSE(window.Find("Panel/Read")->ActiveSelf());
    EXPECT_FALSE(window.Find("Panel/NewMessage")->ActiveSelf());
}

TEST_F(ResultWindows, TheLostWindowCountsTheLeakedMessagesAndLeavesOnTheBackKeyOnce) {
    Engine::SceneObject& window = *Make("LevelLost");
    auto& lost = *window.GetComponent<LevelLostWindow>();
    f.world.Frames(1);
    const int target = lost.MessagesTarget();
    EXPECT_GE(target, 299);
    EXPECT_LT(target, 500);
    f.world.Run(3);
    const std::string shown = Text(window, "Panel/Messages");
    bool near = false;
    // The label may have run a little past the target, so six values are accepted: a target of 299
    // allows 299 to 304.
    for (int value = target; value < target + 6; ++value)
        near = near || shown == f.texts.Get("LEVEL/DEFEAT MESSAGES", {{"randomValue", std::to_string(value)}});
    EXPECT_TRUE(near) << shown << " for " << target;

    f.back.Press();
    // The second press must add nothing to the recorded calls.
    f.back.Press();
    EXPECT_EQ(f.actions.calls, (std::vector<std::string>{"Resume", "Map"}));
}

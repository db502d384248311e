/*
 * Checks the behaviour attached to buttons: the sound and actions sent on a click, the label
 * colours while a button is held, and the callbacks of small widgets. Components are added to
 * objects in a test world and driven through Click or the pointer handlers, without real input.
 * Results are read from recording doubles, from the label or from the object's active state. The
 * first test also follows a hidden press counter into the progress and the store.
 */
#include "ProfileFixture.h"
#include "engine/ui/Text.h"
#include "ui/windows/Buttons.h"
#include "ui/windows/Widgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Quillmoor;

namespace {

// Adds a count to the silent sound double, so a test can tell that a click reached the sound
// service.
struct CountingSound : QuietSound {
    int clicks = 0;
    void PlayButtonSound() override { ++clicks; }
};

Engine::Button& ButtonOn(Engine::SceneObject& object) {
    return *object.AddComponent<Engine::Button>();
}

} // namespace

TEST(ButtonActionSender, EveryClickSoundsAndTheDevelopmentFillWaitsForTheSixthPress) {
    TestWorld world;
    auto store = Engine::SettingsStore::InMemory();
    PersistentProgressService progress;
    CountingSound sound;
    RecordingActions actions;
    Engine::SceneObject* object = world.CreateObject("Dev");
    Engine::Button& button = ButtonOn(*object);
    auto* sender = object->AddComponent<ButtonActionSender>();
    // Dependencies are passed by hand here, because no container injects into this object.
    sender->Construct(actions, sound, progress, *store);

    button.Click();
    EXPECT_EQ(sound.clicks, 1);

    // Two rounds of six presses show that the count starts over after the sixth and does not fire
    // on each press from then on.
    for (int round = 0; round < 2; ++round) {
        // The address is compared because the fill replaces the whole progress object and does not
        // edit the one in place.
        const PlayerProgress* before = progress.ProgressPtr().get();
        for (int press = 0; press < 5; ++press)
            sender->GetCheatProgress();
        EXPECT_EQ(progress.ProgressPtr().get(), before) << "round " << round;
        // The number of recorded actions still equals the number of finished rounds, so the first
        // five presses send nothing.
        EXPECT_EQ(actions.calls.size(), size_t(round));

        sender->GetCheatProgress(); // the sixth, then the twelfth
        EXPECT_NE(progress.ProgressPtr().get(), before);
        EXPECT_TRUE(progress.Progress().LevelsProgress.IsLevelCompleted(LevelID::Level_12));
        EXPECT_TRUE(store->HasKey(SaveLoadService::PROGRESS_KEY));
        ASSERT_EQ(actions.calls.size(), size_t(round + 1));
        EXPECT_EQ(actions.calls.back(), "Map");
    }
}

TEST(SpriteSwapButton, HeldLabelsTurnDarkAndSwapThePriceTagsBothWays) {
    const glm::vec4 white{1, 1, 1, 1};
    struct Case {
        const char* label;
        bool interactable;
        const char* held;
    } cases[] = {
        {"Buy", true, "Buy"},
        {"<sprite index=10><color=#08FAFF>25</color> <color=#08FAFF>x2</color>", true,
         "<sprite index=10><color=#0D0441>25</color> <color=#0D0441>x2</color>"},
        {"<color=#08FAFF>25</color>", true, "<color=#08FAFF>25</color>"}, // no price sprite: tags stay
        {"<sprite index=10><color=#08FAFF>25</color>", false, "<sprite index=10><color=#08FAFF>25</color>"},
    };
    // With a price sprite, both the label colour and the colour tags change, and each tag is
    // swapped, not just the first. Without the sprite the label colour changes alone. A button
    // that is not interactable leaves both as they were.
    for (const Case& c : cases) {
        TestWorld world;
        Engine::SceneObject* object = world.CreateObject("Buy");
        Engine::Button& button = ButtonOn(*object);
        button.SetInteractable(c.interactable);
        auto* text = world.Make<Engine::Text>("Label", object);
        text->SetColor(white);
        text->SetText(c.label);
        auto* swap = object->AddComponent<SpriteSwapButton>();

        Engine::PointerEventData data;
        // The handlers are called directly, so the test does not depend on where the pointer is.
        swap->OnPointerDown(data);
        EXPECT_EQ(text->GetText(), c.held) << c.label;
        EXPECT_EQ(text->Color(), c.interactable ? SpriteSwapButton::InvertedColorBlue : white) << c.label;
        swap->OnPointerUp(data);
        // Releasing must bring back the exact source text, tags included, or a label would drift a
        // little with each press.
        EXPECT_EQ(text->GetText(), c.label);
        EXPECT_EQ(text->Color(), white) << c.label;
    }
}

TEST(Widgets, CallbackButtonsStopAfterCleanupAndAPromptWithoutCallbacksStillHides) {
    ProfileFixture f;
    Engine::Button& button = ButtonOn(*f.world.CreateObject("Button"));
    CallbackButton<int> withData(button, 7);
    CallbackButton<> plain(button);
    int got = 0, plainClicks = 0;
    withData.OnClick.Add([&got](int value) { got = value; });
    plain.OnClick.Add([&plainClicks] { ++plainClicks; });
    button.Click();
    EXPECT_EQ(got, 7);
    EXPECT_EQ(plainClicks, 1);
    withData.Cleanup();
    plain.Cleanup();
    // Cleared so that a callback surviving the cleanup would show up as 7 again.
    got = 0;
    button.Click();
    EXPECT_EQ(got, 0);
    EXPECT_EQ(plainClicks, 1);

    // A click hides the popup, so each answer gets a fresh one.
    for (bool confirm : {true, false}) {
        Engine::SceneObject* made = f.factory.Instantiate(*Engine::Template::Load("windows/TwoOptionsPopup"), f.root);
        ASSERT_NE(made, nullptr);
        auto& popup = *made->GetComponent<TwoOptionsPopup>();
        // Both callbacks are empty. Calling an empty std::function throws, so the popup has to
        // check before it calls and still hide itself.
        popup.Show("Leave?", "Sure?", {}, {});
        EXPECT_EQ(popup.LabelText->GetText(), "Leave?");
        f.world.Frames(1);
        ProfileFixture::At<Engine::Button>(*made, confirm ? "Panel/ConfirmButton" : "Panel/DenyButton").Click();
        EXPECT_FALSE(made->ActiveSelf()) << (confirm ? "confirm" : "deny");
    }
}

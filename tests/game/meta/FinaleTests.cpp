/*
 * Plays the final scene and the rate prompt in simulated time: a test clicks, runs the world for
 * some seconds and looks at which objects are active, or whether they still exist. The finale goes
 * from dialog to epilogue to credits and then removes itself. The rate prompt closes on an answer
 * and leaves a status in the progress, but a store review may finish after the prompt has gone.
 * That is why its routines live on a separate persistent object.
 */
#include "MetaFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "ui/meta/finale/Finale.h"

using namespace Quillmoor;

namespace {

// Lets a test check that opening the finale starts its music exactly once.
struct MusicSound : QuietSound {
    int finalMusic = 0;
    void PlayFinalMusic() override { ++finalMusic; }
};

struct Finale : ::testing::Test {
    MetaFixture f;
    MusicSound music;
    Engine::SceneObject* window = nullptr;

    // Both avatars are set before the window is made, so it finds them in the progress. The window
    // member is a plain pointer and is no longer valid once the finale has removed itself.
    FinalSceneWindow& Open() {
        f.progress.Progress().NarrativeProgress.SetPlayerAvatar("M2");
        f.progress.Progress().NarrativeProgress.SetSorvaneAvatar("F3");
        auto& finale = f.Make<FinalSceneWindow>("FinalScene");
        finale.Construct(f.localization, music, f.backKey);
        window = &finale.Owner();
        f.world.Frames(2);
        return finale;
    }
    // Also finds inactive objects, which the checks for hidden boxes rely on. The path must exist,
    // because the result is dereferenced unchecked.
    Engine::SceneObject& At(const char* path) { return *window->Find(path); }
    std::string Text(const char* path) { return MetaFixture::At<Engine::Text>(*window, path).GetText(); }
    void Press(const char* button) { At(button).GetComponent<Engine::Button>()->Click(); }
    // 1 is fully covered and 0 fully clear.
    float Fader() { return At("Fader").GetComponent<Engine::CanvasGroup>()->Alpha(); }
    std::string Line(int n) { return f.texts.Get("INTRO+FINAL/FINAL " + std::to_string(n)); }
};

} // namespace

TEST_F(Finale, TheDialogStepsOnAndBackAfterEachFade) {
    Open();
    EXPECT_EQ(music.finalMusic, 1);
    ASSERT_TRUE(At("Dialog/PlayerBox").ActiveSelf());
    EXPECT_FALSE(At("Dialog/MatchBox").ActiveSelf());
    EXPECT_FALSE(At("Dialog/PlayerBox/Back").ActiveSelf()) << "there is no way back from the first line";
    EXPECT_EQ(Text("Dialog/PlayerBox/Text"), Line(1));

    Press("Dialog/PlayerBox/Next");
    f.world.Run(0.25f);
    Press("Dialog/PlayerBox/Next"); // a second press during the fade takes no second step
    EXPECT_TRUE(At("Dialog/PlayerBox").ActiveSelf()) << "the box fades before the dialog moves on";
    f.world.Run(0.6f);
    ASSERT_TRUE(At("Dialog/MatchBox").ActiveSelf());
    EXPECT_FALSE(At("Dialog/PlayerBox").ActiveSelf());
    EXPECT_EQ(Text("Dialog/MatchBox/Text"), Line(2));

    Press("Dialog/MatchBox/Next");
    f.world.Run(0.6f);
    ASSERT_TRUE(At("Dialog/PlayerBox").ActiveSelf());
    EXPECT_EQ(Text("Dialog/PlayerBox/Text"), Line(3));
    EXPECT_TRUE(At("Dialog/PlayerBox/Back").ActiveSelf());

    Press("Dialog/PlayerBox/Back");
    f.world.Run(0.6f);
    EXPECT_TRUE(At("Dialog/MatchBox").ActiveSelf());
    EXPECT_EQ(Text("Dialog/MatchBox/Text"), Line(2));
}

TEST_F(Finale, TheDialogLeadsThroughTheEpilogueAndTheCreditsBackToTheMap) {
    Open();
    EXPECT_FLOAT_EQ(Fader(), 1);
    // The extra 0.05 s puts the check just past the end of the fade; the waits of 2.05 s below do
    // the same.
    f.world.Run(1 + 2 + 0.05f);
    EXPECT_FLOAT_EQ(Fader(), 0) << "a second of black, then two seconds of fading in";
    EXPECT_FALSE(At("Epilogue").ActiveSelf());
    EXPECT_FALSE(At("Credits").ActiveSelf());

    // The speakers alternate over three lines, so the third press has no further line to show and
    // starts the way to the epilogue.
    for (const char* box : {"Dialog/PlayerBox/Next", "Dialog/MatchBox/Next", "Dialog/PlayerBox/Next"}) {
        Press(box);
        f.world.Run(0.6f);
    }
    f.world.Run(2.05f);
    ASSERT_TRUE(At("Epilogue").ActiveSelf());
    EXPECT_TRUE(f.store->HasKey("PlayerProgress")) << "the progress is saved at the epilogue";

    Press("Epilogue/Continue");
    f.world.Run(2.05f);
    ASSERT_TRUE(At("Credits").ActiveSelf());
    EXPECT_FALSE(At("Epilogue").ActiveSelf());
    auto& credits = *At("Credits").GetComponent<CreditsContainer>();
    f.world.Run(2.05f);
    EXPECT_GT(credits.Progress(), 0) << "the credits roll once the fader has cleared";

    // The reference turns false when the object is destroyed, which the plain window pointer
    // cannot tell.
    Engine::Ref<Engine::SceneObject> finale(window);
    // A full roll takes 30 seconds at its normal speed of 1/30 a second; the remaining time lets
    // the ending play out.
    f.world.Run(30 + 2 + 2 + 0.2f);
    EXPECT_FALSE(finale) << "the finale removes itself";
}

// Switches the credits on directly, without the dialog, and compares three stretches of one
// second: free, held and released. Holding adds about 0.117 instead of 0.033.
TEST_F(Finale, HoldingThePointerRunsTheCreditsFaster) {
    Open();
    auto& credits = *At("Credits").GetComponent<CreditsContainer>();
    At("Credits").SetActive(true);
    Engine::Input::Install(f.world);
    credits.StartCredits();
    f.world.Run(1);
    const float normal = credits.Progress();
    EXPECT_NEAR(normal, 1.0f / 30, 0.002f);

    Engine::InputEvent press;
    press.type = Engine::InputEvent::Type::MouseDown;
    press.position = {960, 540};
    Engine::Input::Queue(press);
    f.world.Run(1);
    EXPECT_NEAR(credits.Progress() - normal, 3.5f / 30, 0.006f);

    press.type = Engine::InputEvent::Type::MouseUp;
    Engine::Input::Queue(press);
    // Read while the release is only queued, so the last stretch starts where the held one ended.
    const float held = credits.Progress();
    f.world.Run(1);
    EXPECT_NEAR(credits.Progress() - held, 1.0f / 30, 0.006f);
    // The input state is shared between tests, so it is cleared before the next one runs.
    Engine::Input::Reset();
}

namespace {

/// A device with a store whose review request the test answers when it likes.
struct StoreDevice : Engine::HeadlessDevice {
    // The task stays pending until the test sets a result, which leaves time to close the prompt
    // first.
    Engine::TaskCompletionSource<Engine::ReviewRequest> request;
    int launches = 0;
    Engine::Task<Engine::ReviewRequest> RequestReviewFlow() override { return request.GetTask(); }
    Engine::Task<Engine::ReviewError> LaunchReviewFlow(Engine::ReviewInfo) override {
        ++launches;
        return Engine::Task<Engine::ReviewError>::FromResult(Engine::ReviewError::None);
    }
};

// Kept apart from the test framework's base class so that a test can make a fresh one for each
// case in a loop; RatePrompt adds that base for the others.
struct RateScene {
    MetaFixture f;
    LastingRoutines* routines = nullptr;

    RateScene() {
        Engine::SceneObject* service = f.world.CreateObject("Services");
        // Closing the prompt must not end a running review, so the routines sit on an object of
        // their own.
        service->SetPersistent(true);
        routines = service->AddComponent<LastingRoutines>();
        f.container.Bind<ICoroutineRunner>().FromInstance(*routines);
    }
    RateAppWindow& Open(Engine::Device& device, std::string feedbackAddress = {}) {
        auto& prompt = f.Make<RateAppWindow>("RateApp");
        prompt.ConstructRate(f.progress, f.saves, device, *routines);
        prompt.SetFeedbackAddress(std::move(feedbackAddress));
        f.world.Frames(2);
        return prompt;
    }
    // 0 means not answered, 1 put off, and 2 settled, either by feedback or by a completed review.
    int Status() { return f.progress.Progress().NarrativeProgress.RateAppStatus(); }
};

struct RatePrompt : ::testing::Test, RateScene {};

} // namespace

// Later and Feedback each save a status, whereas the back key closes the prompt and writes
// nothing. None of the three may ask the device for a review.
TEST(RatePromptAnswer, LeavesItsStatusAndClosesThePrompt) {
    struct Case {
        const char* answer;
        int status;
        bool saved;
    };
    for (auto [answer, status, saved] :
         {Case{"Panel/Row/Later", 1, true}, Case{"back", 0, false}, Case{"Panel/Row/Feedback", 2, true}}) {
        RateScene p;
        auto& prompt = p.Open(p.f.device, "hello@quillmoor.example");
        // The prompt destroys itself, so the check after the wait needs a reference that notices.
        Engine::Ref<Engine::SceneObject> window(&prompt.Owner());
        if (std::string(answer) == "back")
            p.f.backKey.Press();
        else
            prompt.Owner().Find(answer)->GetComponent<Engine::Button>()->Click();
        p.f.world.Run(0.3f);
        EXPECT_FALSE(window) << answer;
        EXPECT_EQ(p.Status(), status) << answer;
        EXPECT_EQ(p.f.store->HasKey("PlayerProgress"), saved) << answer;
        EXPECT_EQ(p.f.device.ReviewRequests(), 0) << answer;
    }
    // A new scene, so the list of addresses holds just what this one click asked for.
    RateScene p;
    p.Open(p.f.device, "hello@quillmoor.example")
        .Owner()
        .Find("Panel/Row/Feedback")
        ->GetComponent<Engine::Button>()
        ->Click();
    EXPECT_EQ(p.f.device.RequestedUrls(), (std::vector<std::string>{"mailto:hello@quillmoor.example"}));
}

TEST_F(RatePrompt, WithoutAFeedbackAddressItsButtonIsHidden) {
    auto& prompt = Open(f.device);
    EXPECT_FALSE(prompt.Owner().Find("Panel/Row/Feedback")->ActiveSelf());
    EXPECT_TRUE(prompt.Owner().Find("Panel/Row/Later")->ActiveSelf());
}

TEST_F(RatePrompt, ADeviceWithoutAStoreLeavesTheStatusAsItWas) {
    auto& prompt = Open(f.device); // the headless device answers "unavailable", and no error is logged
    prompt.Owner().Find("Panel/Rate")->GetComponent<Engine::Button>()->Click();
    f.world.Run(0.3f);
    // The request was made, but its refusal must not count as an answer.
    EXPECT_EQ(f.device.ReviewRequests(), 1);
    EXPECT_EQ(Status(), 0);
}

TEST_F(RatePrompt, TheReviewFinishesAfterThePromptHasGone) {
    StoreDevice store;
    auto& prompt = Open(store);
    Engine::Ref<Engine::SceneObject> window(&prompt.Owner());
    prompt.Owner().Find("Panel/Rate")->GetComponent<Engine::Button>()->Click();
    f.world.Run(0.3f);
    ASSERT_FALSE(window);
    // The prompt has closed, yet the status waits for the store and is not set by the click.
    EXPECT_EQ(Status(), 0);

    store.request.TrySetResult(Engine::ReviewRequest{Engine::ReviewError::None, {7}});
    // Gives the waiting routine frames in which to take up the result, launch the review and save.
    f.world.Frames(2);
    EXPECT_EQ(store.launches, 1);
    EXPECT_EQ(Status(), 2);
    // The save must also happen without the prompt, or the answer would be lost on the next start.
    EXPECT_EQ(f.Reloaded()->NarrativeProgress.RateAppStatus(), 2);
}

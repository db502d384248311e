/*
 * Steps a test world and reads back what the level's two HUD templates show. The Hud fixture binds
 * the services, instantiates the active HUD and counts the waves called. Its tests tap the wave
 * timers, let countdowns run, press the back key or switch the language. The passive HUD's tests
 * build a fixture of their own and follow the money, wave and health figures, the flying messages
 * and the damage vignette. Money and events live in the static Stats and EventHub, so a test
 * triggers a change there and then looks at the views.
 */
#include "LevelUiFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Font.h"
#include "infrastructure/data/LevelStaticData.h"
#include "ui/level/AbilityContainerView.h"
#include "ui/level/ActiveHUDView.h"
#include "ui/level/NonInteractiveHUDView.h"
#include "ui/level/WaveTimers.h"
#include "world/GameFieldVisual.h"

using namespace Quillmoor;
using Group = LevelLinks::GroupInfo;

namespace {

struct Hud : ::testing::Test {
    LevelUiFixture f;
    QuietTalents talents;
    QuietAchievements achievements; // the portal button's, on the ability bar
    Engine::SceneObject* active = nullptr;
    ActiveHUDView* hud = nullptr;
    WaveTimersContainerView* timers = nullptr;
    std::vector<Engine::SceneObject*> points;
    // Counts wave calls from both sources: a double tap and a countdown that runs out raise the
    // same event.
    int calls = 0;
    // Kept so that TearDown can take the handler off again. The lambda captures this, and a
    // handler left in the static event would outlive the fixture it points to.
    Engine::HandlerId called = 0;

    void SetUp() override {
        // The 50 is what the payment checks count from: a free call leaves 50, one paid call makes
        // it 70.
        f.stats.Init(50);
        auto* field = f.world.Make<GameFieldVisual>("Field");
        // The bindings come before Instantiate, because the template is copied through the
        // container and its components are served from there.
        f.container.Bind<GameFieldVisual>().FromComponent(Engine::Ref<GameFieldVisual>(field));
        f.container.Bind<IGameInputStateMachine>().FromInstance(f.input);
        f.container.Bind<ITalentService>().FromInstance(talents);
        f.container.Bind<IAchievementsService>().FromInstance(achievements);
        active = f.factory.Instantiate(*Engine::Template::Load("level/ui/ActiveHUD"));
        hud = active->GetComponent<ActiveHUDView>();
        hud->Construct(f.progress, f.staticData, f.windows, *field, f.input, f.saves, talents, f.actions, f.levelSound,
                       f.back);
        hud->Init();
        timers = hud->TimersContainer();
        timers->Construct(f.levelSound);
        // The first number of a Group is an index into these points, so the waves below may name 0
        // to 2.
        for (const char* name : {"Spawn 1", "Spawn 2", "Spawn 3"})
            points.push_back(f.world.CreateObject(name));
        called = EventHub::OnWaveTimeOver.Add([this] { ++calls; });
        f.world.Frames(1);
    }
    void TearDown() override { EventHub::OnWaveTimeOver.Remove(called); }

    // The container keeps timers that are not in use as inactive objects, so the active ones are
    // filtered out in container order. The list is built anew on each call; take it again after a
    // tap or a new wave.
    std::vector<WaveTimerView*> Shown() {
        std::vector<WaveTimerView*> shown;
        for (const auto& timer : timers->Timers())
            if (timer->Owner().ActiveSelf())
                shown.push_back(timer.Get());
        return shown;
    }
    // The gap is world time run between the two taps. A gap of 0.3 is refused below, while 0.2
    // counts as a double tap.
    void DoubleTap(WaveTimerView& timer, float gap) {
        timer.UpdateClick();
        f.world.Run(gap);
        timer.UpdateClick();
    }
};

} // namespace

TEST_F(Hud, AWaveShowsOneTimerPerSpawnPointInTheOrderItsGroupsNameThem) {
    // Five groups name two spawn points, 2 first and then 0, so two timers are expected and the
    // first belongs to point 2.
    const std::vector<Group> wave{{2, EnemyType::Spidey, 4},
                                  {0, EnemyType::Teddy, 2},
                                  {2, EnemyType::Spidey, 3},
                                  {2, EnemyType::Ex2, 1},
                                  {2, EnemyType::Ex1, 1}};
    timers->InitTimers(wave, points);
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0], timers->Timers()[0].Get());

    WaveTimerView& first = *Shown()[0];
    first.ShowInfoPanel();
    const std::string spidey = f.texts.Get("SPAM/SPIDEY"), ex = f.texts.Get("SPAM/EX1");
    // Groups of one enemy type at one point are added up: 4 + 3 Spidey give X7. Ex2 and Ex1 share
    // a display name but stay two rows, because rows are merged by type and not by text.
    EXPECT_EQ(first.InfoView()->ShownRows(), (std::vector<std::string>{spidey + " <b><color=#07FCFD>X7</color></b>",
                                                                       ex + " <b><color=#07FCFD>X1</color></b>",
                                                                       ex + " <b><color=#07FCFD>X1</color></b>"}));
    Shown()[1]->ShowInfoPanel();
    // Point 0 has the Teddy group alone, hence a single row.
    EXPECT_EQ(Shown()[1]->InfoView()->ShownRows().size(), 1u);
}

TEST_F(Hud, TheFirstCallIsFreeEveryLaterEarlyCallPaysAndTheCountdownsEndPaysNothing) {
    const std::vector<Group> wave{{0, EnemyType::Spidey, 5}};
    AbilityContainerView& abilities = *active->Find("Abilities")->GetComponent<AbilityContainerView>();

    timers->InitTimers(wave, points);
    WaveTimerView& timer = *Shown().at(0);
    DoubleTap(timer, 0.3f); // too slow: not a double tap
    EXPECT_EQ(calls, 0);
    // Lets the last tap of the slow pair grow old. Without this second the next pair's first tap
    // would follow it at once and complete a double tap by itself.
    f.world.Run(1);
    DoubleTap(timer, 0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.device.VibrationRequests(), 1); // vibration is on in a fresh progress
    EXPECT_EQ(Stats::Money(), 50);
    EXPECT_TRUE(Shown().empty());
    // A call hands the ability bar the 15 seconds between waves. The boost adds up, so the second
    // call brings it to 30.
    EXPECT_FLOAT_EQ(abilities.FillAmountBoost(), 15);

    timers->StartCountdown(&wave, points);
    f.world.Run(14.5f); // with half a second left
    DoubleTap(*Shown().at(0), 0.1f);
    EXPECT_EQ(calls, 2);
    // The early call pays 20 on top of 50, even this close to the end of the countdown.
    EXPECT_EQ(Stats::Money(), 70);
    EXPECT_EQ(f.levelSound.extraMoney, 1);
    EXPECT_FLOAT_EQ(abilities.FillAmountBoost(), 30); // the full time between waves, early or not

    timers->StartCountdown(&wave, points);
    f.world.SetTimeScale(2);
    const float seconds = f.world.SecondsUntil(EventHub::OnWaveTimeOver, 20);
    // The countdown runs on scaled time: 15 seconds at double speed pass in 7.5.
    EXPECT_NEAR(seconds, 7.5f, 0.05f);
    EXPECT_EQ(Stats::Money(), 70);

    // While the game stands still no tap counts.
    timers->StartCountdown(&wave, points);
    f.world.SetTimeScale(0);
    DoubleTap(*Shown().at(0), 0.05f);
    // Still three: the free call, the paid one and the countdown that ran out.
    EXPECT_EQ(calls, 3);
}

TEST_F(Hud, ACountdownBeforeAnyCallEndsAtOnceAndLeavesTheFirstCallFree) {
    const std::vector<Group> wave{{1, EnemyType::Smile, 2}};
    timers->StartCountdown(&wave, points);
    // With no call made yet the countdown does not wait its 15 seconds but is over within two
    // frames, and that counts as a call.
    f.world.Frames(2);
    EXPECT_EQ(calls, 1);
    timers->StartCountdown(&wave, points);
    DoubleTap(*Shown().at(0), 0.1f);
    EXPECT_EQ(calls, 2);
    // The second call came early and still paid nothing: the wave that started by itself did not
    // use up the free call.
    EXPECT_EQ(Stats::Money(), 50);
}

TEST_F(Hud, TheBackKeyOpensTheSettingsOnceHoweverOftenTheGameResumes) {
    EventHub::GameResumed(); // a resume without a pause before it
    EventHub::GameResumed();
    f.back.Press();
    // Two resumes in a row must not make the key answer twice; if each added a handler of its own,
    // this one press would open two windows.
    EXPECT_EQ(f.windows.opened, (std::vector<WindowID>{WindowID::SettingsLevel}));

    EventHub::GamePaused();
    f.back.Press();
    // A press during the pause is dropped, not saved up for the resume.
    EXPECT_EQ(f.windows.opened.size(), 1u);
    EventHub::GameResumed();
    f.back.Press();
    EXPECT_EQ(f.windows.opened.size(), 2u);

    Stats::GameLoopLeft(); // won or lost: the back key is the result window's
    f.back.Press();
    EXPECT_EQ(f.windows.opened.size(), 2u);
}

TEST_F(Hud, TheTimersHintFitsUnderItInEveryLanguage) {
    // Measured with the game's own faces; the other tests lay out without any.
    const bool hadFonts = Engine::Fonts::Loaded();
    // Loaded fonts are global state. They are loaded here only when absent, and reset at the end
    // only in that case, so the test leaves things as it found them.
    if (!hadFonts)
        Engine::Fonts::Load(QUILLMOOR_FONT_DIR);
    timers->InitTimers({{0, EnemyType::Spidey, 1}}, points);
    for (int i = 0; i < int(f.texts.Locales().size()); ++i) {
        f.texts.SelectLocale(i);
        // The frame lets the hint take the new language's text and be laid out before it is
        // measured.
        f.world.Frames(1);
        const auto& hint = LevelUiFixture::At<Engine::Text>(*active, "Timers/Timer0/Hint");
        // An ASSERT here would leave the test at the first failure and skip the font reset below;
        // EXPECT also gets every language reported.
        EXPECT_EQ(hint.GetText(), f.texts.Get("LEVEL/CALL WAVE"));
        EXPECT_FALSE(hint.IsOverflowing()) << f.texts.SelectedLocale() << ": " << hint.GetText();
    }
    if (!hadFonts)
        Engine::Fonts::Reset();
}

TEST(PassiveHud, TheFiguresTrailTheirMessagesAndEachChangeLeavesANote) {
    LevelUiFixture f;
    f.stats.Init(40);
    auto* made = f.factory.Instantiate(*Engine::Template::Load("level/ui/PassiveHUD"));
    auto& view = *made->GetComponent<NonInteractiveHUDView>();
    view.Init();
    f.world.Frames(1);
    auto text = [&](const char* path) { return LevelUiFixture::At<Engine::Text>(*made, path).GetText(); };
    auto shown = [&](const char* path) { return made->Find(path)->ActiveSelf(); };

    Stats::IncreaseMoney(30);
    EXPECT_EQ(text("Stats/Rating/Value"), "70");
    EXPECT_EQ(text("Stats/Rating/Note"), "+30");
    EXPECT_TRUE(shown("Stats/Rating/Note"));
    f.world.Run(1);
    EXPECT_FALSE(shown("Stats/Rating/Note"));
    Stats::DecreaseMoney(50);
    EXPECT_EQ(text("Stats/Rating/Note"), "-50");
    Stats::IncreaseMoney(0);
    // A change of zero still leaves a note, written without a sign.
    EXPECT_EQ(text("Stats/Rating/Note"), "0");

    // Two breaches, one after the other: each message lands with the health of its own moment.
    view.SetLastWave(10);
    EXPECT_EQ(text("Wave/Value"), "1 | 10");
    view.UpdateCurrentWave(2);
    // The view takes a wave index counted from zero, so 2 reads as the third wave.
    EXPECT_EQ(text("Wave/Value"), "3 | 10");
    auto& stats = *view.Stats();
    // The message is spawned before the health drops, so the change finds a message to wait for
    // and the figure stays at 20 until it lands.
    stats.SpawnSpamMessage({0, 0, 0}, 1);
    Stats::DecreaseHealth(1);
    EXPECT_EQ(text("Stats/Health/Value"), "20 | 20"); // the figure waits for its message
    f.world.Run(0.5f);
    stats.SpawnSpamMessage({0, 0, 0}, 25);
    Stats::DecreaseHealth(25);
    EXPECT_EQ(stats.MessagesInFlight(), 2u);
    // The first message is now 1.1 seconds old and the second 0.6, so a flight lasts longer than
    // 0.6 seconds and at most 1.1.
    f.world.Run(0.6f); // the first has landed, the second is on its way
    EXPECT_EQ(stats.MessagesInFlight(), 1u);
    // The health is already 20 - 1 - 25 = -6, but the first message brings the 19 of its own
    // moment.
    EXPECT_EQ(text("Stats/Health/Value"), "19 | 20");
    EXPECT_EQ(text("Stats/Health/Note"), "-1");
    f.world.Run(0.6f);
    EXPECT_EQ(stats.MessagesInFlight(), 0u);
    EXPECT_EQ(text("Stats/Health/Value"), "0 | 20"); // a health below zero reads 0
    // The figure stops at 0 while the note keeps the whole loss of 25.
    EXPECT_EQ(text("Stats/Health/Note"), "-25");
}

TEST(PassiveHud, TheVignetteSoundsOnceAndReplaysOnlyWhenItHasEnded) {
    LevelUiFixture f;
    f.stats.Init(0);
    auto* made = f.factory.Instantiate(*Engine::Template::Load("level/ui/PassiveHUD"));
    auto& view = *made->GetComponent<NonInteractiveHUDView>();
    view.Init();
    auto& vignette = *made->Find("Vignette")->GetComponent<DamageVignette>();
    vignette.Construct(f.levelSound);
    EXPECT_FALSE(vignette.Owner().ActiveSelf());

    view.ShowDamageVignette();
    f.world.Frames(2);
    EXPECT_TRUE(vignette.Playing());
    EXPECT_TRUE(vignette.Owner().ActiveSelf());
    view.ShowDamageVignette(); // still fading: nothing new
    // Two requests, one sound: the second came while the vignette was still playing.
    EXPECT_EQ(f.levelSound.gates, 1);
    f.world.Run(1.5f);
    EXPECT_FALSE(vignette.Playing());
    EXPECT_FALSE(vignette.Owner().ActiveSelf());
    view.ShowDamageVignette();
    f.world.Frames(2);
    EXPECT_TRUE(vignette.Playing());
    // The replay shows the fade again without adding a sound, so the count stays at 1 after three
    // requests.
    EXPECT_EQ(f.levelSound.gates, 1);
}

// The windows that interrupt a level: the new-enemy alert with its bands, pause and back key, and the random call
// with its buzzing, its drifting handle, its time-out and a ringing that stops exactly once however the call ends.

#include "game/ServiceDoubles.h"
#include "game/StaticDataFixture.h"
#include "support/GameData.h"
#include "support/TestWorld.h"

#include "engine/device/HeadlessDevice.h"
#include "engine/inject/Container.h"
#include "engine/localization/Localization.h"
#include "engine/render/Portraits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/assets/AssetProvider.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/factories/ContainerFactory.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/scene/SceneContextService.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/UpdateBehaviour.h"
#include "ui/windows/EnemyAlertWindow.h"
#include "ui/windows/NotificationDot.h"
#include "ui/windows/RandomCallWindow.h"
#include "ui/windows/WindowComponents.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillmoor;

namespace {

/// An enemy kind with the numbers a test gives it; it looks like a spidey.
template <class Base>
struct NumberedEnemy : Base {
    // The base is a template parameter, so its fields need this-> to be found; without it the
    // compiler would not look for them there.
    NumberedEnemy(float health, float speed) {
        this->_prefabReference = "units/Spidey";
        this->_health = health;
        this->_movingSpeed = speed;
    }
    std::string_view KindName() const override { return "NumberedEnemy"; }
};
// Takes damage first, then health and speed, while a Roller takes only health and speed. Biter(20,
// 80, 1.3f) therefore has 20 damage, 80 health and a speed of 1.3.
struct Biter : NumberedEnemy<DamageDealingEnemyData> {
    Biter(float damage, float health, float speed) : NumberedEnemy(health, speed) { _damageToUnits = damage; }
};
using Roller = NumberedEnemy<EnemyStaticData>; // hurts nobody on the road

// Hands out whatever record the test has put in, whichever unit type is asked for. A test must set
// enemy before it opens an alert; call may stay null, and then the window falls back on its own
// settings.
struct EventData : StaticDataFixture {
    std::shared_ptr<BaseUnitStaticData> enemy;
    std::shared_ptr<RandomEventStaticData> call;
    std::shared_ptr<BaseUnitStaticData> GetUnitData(UnitType) const override { return enemy; }
    std::shared_ptr<RandomEventStaticData> GetRandomEventData(RandomEventType type) const override {
        return type == RandomEventType::RandomCall ? call : nullptr;
    }
};

// Counts starts and stops separately, so a test can tell a ringing that was never stopped from one
// that was stopped twice.
struct RingingSound : QuietSound {
    int rings = 0, stops = 0;
    void PlayCallSound() override { ++rings; }
    void StopCallSound() override { ++stops; }
};

// Press raises the escape event and nothing else. The action stack is ignored here, so a window
// that is to close on the back key has to listen to the event itself.
struct BackKey : IGlobalInputService {
    void Init() override {}
    void EnableInput() override {}
    void DisableInput() override {}
    void AddActionToStack(std::function<void()>) override {}
    void AddActionToStack(std::function<void()>, Engine::SceneObject&) override {}
    void Press() { OnEscapeButtonPressed(); }
};

/// The two windows as the game makes them: their templates copied through the container under an interface root.
struct EventWindows : ::testing::Test {
    std::unique_ptr<Engine::SettingsStore> store = Engine::SettingsStore::InMemory();
    PersistentProgressService progress;
    Engine::Localization texts;
    LocalizationService localization{texts};
    RingingSound sound;
    BackKey back;
    EventData data;
    SceneContextService sceneContext;
    Engine::HeadlessDevice device;
    Engine::Container container;
    AssetProvider provider;
    ContainerFactory factory{provider, container};
    // Declared after the services, the container and the factory, and so destroyed before them:
    // windows still open at the end of a test go while the services they were given are alive.
    TestWorld world;
    UpdateBehaviour* hub = nullptr;
    Engine::SceneObject* root = nullptr;
    int paused = 0, resumed = 0;

    void SetUp() override {
        UseGameData();
        RegisterStaticDataRecords();
        RegisterWindowComponents();
        // The hub is static and outlives each test. It is reset before the counters are added, so
        // they start with no handlers from elsewhere, and again in TearDown, because the two
        // lambdas capture this fixture.
        EventHub::Reset();
        EventHub::OnGamePaused.Add([this] { ++paused; });
        EventHub::OnGameResumed.Add([this] { ++resumed; });
        hub = world.Make<UpdateBehaviour>("Hub");
        container.Bind<LocalizationService>().FromInstance(localization);
        container.Bind<ISoundService>().FromInstance(sound);
        container.Bind<IGlobalInputService>().FromInstance(back);
        container.Bind<IPersistentProgressService>().FromInstance(progress);
        container.Bind<IStaticDataService>().FromInstance(data);
        container.Bind<ISceneContextService>().FromInstance(sceneContext);
        container.Bind<IUpdateBehaviourService>().FromInstance(*hub);
        container.Bind<Engine::Device>().FromInstance(device);
        // Comes last because the factory builds through the container: the services have to be
        // bound and the record and component types registered before a template is copied.
        root = factory.Instantiate(*Engine::Template::Load("windows/UIRoot"));
    }
    void TearDown() override {
        EventHub::Reset();
        Engine::Portraits::Reset();
    }

    Engine::SceneObject* Make(const char* name) {
        return factory.Instantiate(*Engine::Template::Load(std::string("windows/") + name), root);
    }
    /// The alert as the factory opens it: made, then told its enemy before its first frame.
    EnemyAlertWindow* Alert(EnemyType type = EnemyType::Spidey) {
        // The enemy record must already be in data.enemy here, and Init has to come before the
        // first frame.
        auto* alert = Make("EnemyAlert")->GetComponent<EnemyAlertWindow>();
        alert->Init(type);
        world.Frames(1);
        return alert;
    }
    /// The call as the random events open it; without a record it keeps its own time-out of 7 s.
    RandomCallWindow* Call(std::shared_ptr<RandomCallStaticData> record = nullptr, bool firstFrame = true) {
        // Set before the window is made, so that it finds the record, or its absence, from the
        // start.
        data.call = record;
        auto* call = Make("RandomCall")->GetComponent<RandomCallWindow>();
        // Skipping the frame leaves the window as it is straight after creation, for the case
        // where it is removed that early.
        if (firstFrame)
            world.Frames(1);
        return call;
    }

    template <class C>
    static C& At(Engine::Component& window, const char* path) {
        // Throws with the path in the message if the object or its component is absent, so a
        // renamed template part shows up as a readable test failure and not as a null dereference.
        Engine::SceneObject* object = window.Owner().Find(path);
        if (!object || !object->GetComponent<C>())
            throw std::runtime_error(std::string("no such part ") + path);
        return *object->GetComponent<C>();
    }
    std::string Text(Engine::Component& window, const char* path) { return At<Engine::Text>(window, path).GetText(); }
};

} // namespace

// Each value is put through all three scales. A limit belongs to the band above it: 9.9 is low
// damage and 10 medium, 79.9 is low health and 80 medium, 1.29 is medium speed and 1.3 high. Speed
// stays high even at 5000, while damage and health reach very high at 50 and 400.
TEST(EnemyAlertBands, ABoundaryFallsIntoTheHigherBandAndSpeedIsNeverVeryHigh) {
    using S = EnemyAlertWindow::StatStrings;
    struct Row {
        float value;
        S damage, health, speed;
    };
    for (auto [value, damage, health, speed] : {
             Row{0.5f, S::low, S::low, S::low},
             Row{0.8f, S::low, S::low, S::medium},
             Row{1.29f, S::low, S::low, S::medium},
             Row{1.3f, S::low, S::low, S::high},
             Row{9.9f, S::low, S::low, S::high},
             Row{10, S::medium, S::low, S::high},
             Row{20, S::high, S::low, S::high},
             Row{49.9f, S::high, S::low, S::high},
             Row{50, S::veryHigh, S::low, S::high},
             Row{79.9f, S::veryHigh, S::low, S::high},
             Row{80, S::veryHigh, S::medium, S::high},
             Row{170, S::veryHigh, S::high, S::high},
             Row{399, S::veryHigh, S::high, S::high},
             Row{400, S::veryHigh, S::veryHigh, S::high},
             Row{5000, S::veryHigh, S::veryHigh, S::high},
         }) {
        EXPECT_EQ(EnemyAlertWindow::DamageBand(value), damage) << value;
        EXPECT_EQ(EnemyAlertWindow::HealthBand(value), health) << value;
        EXPECT_EQ(EnemyAlertWindow::SpeedBand(value), speed) << value;
    }
    // A key is the stat's letter followed directly by the band name in capitals. Low speed thus
    // becomes LEVEL/SLOW, which is S plus LOW and not the word slow.
    EXPECT_EQ(EnemyAlertWindow::StatKey('D', S::veryHigh), "LEVEL/DVERYHIGH");
    EXPECT_EQ(EnemyAlertWindow::StatKey('H', S::low), "LEVEL/HLOW");
    EXPECT_EQ(EnemyAlertWindow::StatKey('S', S::medium), "LEVEL/SMEDIUM");
}

TEST_F(EventWindows, TheAlertSlidesInWithTheKindsNameWarningBandsAndPortrait) {
    struct Row {
        std::shared_ptr<BaseUnitStaticData> record;
        const char *damage, *health, *speed;
    };
    // The Biter's numbers lie on band limits: 20 damage is high, 80 health medium and 1.3 speed
    // high. The Roller's record carries no damage to units, so its damage label shows the dash
    // text instead of a band.
    for (const Row& row : {Row{std::make_shared<Biter>(20, 80, 1.3f), "LEVEL/DHIGH", "LEVEL/HMEDIUM", "LEVEL/SHIGH"},
                           Row{std::make_shared<Roller>(400, 0.5f), "BESTIARY/-", "LEVEL/HVERYHIGH", "LEVEL/SLOW"}}) {
        data.enemy = row.record;
        // The type and the record are chosen apart on purpose: name and warning must follow the
        // type Teddy, while bands and portrait model must follow the record, which points to the
        // spidey.
        EnemyAlertWindow* alert = Alert(EnemyType::Teddy);
        EXPECT_EQ(Text(*alert, "Details/Panel/Name"), localization("SPAM/TEDDY CAPS"));
        EXPECT_EQ(Text(*alert, "AlertSlot/AlertButton/Name"), localization("SPAM/TEDDY CAPS"));
        EXPECT_EQ(Text(*alert, "Details/Panel/AlertText"), localization("SPAM/TEDDY ALERT"));
        EXPECT_EQ(Text(*alert, "Details/Panel/Stats/Damage/Label"), localization(row.damage));
        EXPECT_EQ(Text(*alert, "Details/Panel/Stats/Health/Label"), localization(row.health));
        EXPECT_EQ(Text(*alert, "Details/Panel/Stats/Speed/Label"), localization(row.speed));
        EXPECT_FALSE(alert->Owner().Find("Details")->ActiveSelf()) << "the details wait for a tap";

        // Without a picture of its own the kind is drawn from its model, on the badge and in the details.
        EXPECT_EQ(EnemyAlertWindow::PortraitModelOf(dynamic_cast<EnemyStaticData&>(*row.record)),
                  "models/units/spidey.json");
        EXPECT_FALSE(alert->Owner().Find("Details/Panel/Frame/Picture")->ActiveSelf());
        EXPECT_NE(At<Engine::RawImage>(*alert, "Details/Panel/Frame/Portrait").GetTexture(), nullptr);
        EXPECT_NE(At<Engine::RawImage>(*alert, "AlertSlot/AlertButton/Frame/Portrait").GetTexture(), nullptr);

        auto& badge = At<Engine::RectTransform>(*alert, "AlertSlot/AlertButton");
        // After one frame the badge is still more than 500 units left of its resting place at x =
        // 0; the run of 1.05 s covers the whole slide.
        EXPECT_LT(badge.AnchoredPosition().x, -500);
        world.Run(1.05f);
        EXPECT_FLOAT_EQ(badge.AnchoredPosition().x, 0);
        // Removed without CloseAlertWindow, so that neither row's alert touches the pause or
        // resume counters checked after the loop.
        world.Destroy(&alert->Owner());
        world.Frames(1);
    }
    // Neither counter can go below zero, so a sum of 0 means that both are 0.
    EXPECT_EQ(paused + resumed, 0) << "an alert that nobody opens leaves the level running";
}

TEST_F(EventWindows, ATapOnTheBadgePausesAndShowsTheDetailsAndTheBackKeyClosesItOnce) {
    data.enemy = std::make_shared<Biter>(4, 26, 1.25f);
    EnemyAlertWindow* alert = Alert();
    // This reference turns false once the object is destroyed. The raw alert pointer gives no such
    // sign and must not be used after the window has closed.
    Engine::Ref<Engine::SceneObject> window(alert->Owner());
    At<Engine::Button>(*alert, "AlertSlot/AlertButton").Click();
    EXPECT_EQ(paused, 1);
    EXPECT_TRUE(window->Find("Details")->ActiveInHierarchy());
    EXPECT_FALSE(window->Find("AlertSlot/AlertButton")->ActiveSelf());

    // The glow behind the portrait comes up over two seconds while the level stands still.
    world.SetTimeScale(0);
    auto& flash = At<Engine::CanvasGroup>(*alert, "Details/Panel/Flash");
    EXPECT_LT(flash.Alpha(), 0.1f);
    // The time scale is 0, so the glow gets to full only if its tween runs on unscaled time.
    world.Run(2.05f);
    EXPECT_FLOAT_EQ(flash.Alpha(), 1);

    // Both presses come before the next frame, so the window cannot count on its removal to ward
    // off the second one; resumed has to stay at 1.
    back.Press();
    back.Press(); // a second press finds nothing of it left
    world.Frames(1);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(window);
    // The window must take its handler off the event as it goes, or a later press would call into
    // a destroyed object.
    EXPECT_EQ(back.OnEscapeButtonPressed.Count(), 0u);
}

TEST_F(EventWindows, AnAlertClosedBeforeItWasOpenedStillResumesTheLevel) {
    data.enemy = std::make_shared<Biter>(4, 26, 1.25f);
    EnemyAlertWindow* alert = Alert();
    Engine::Ref<Engine::SceneObject> window(alert->Owner());
    alert->CloseAlertWindow();
    world.Frames(1);
    // Closing raises the resume event even with no pause before it. Whoever listens must therefore
    // not assume that pauses and resumes come in pairs.
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(window);
}

TEST_F(EventWindows, TheBadgesDotPulsesOnceAndSwitchedOffAndOnStartsAgainFromItsOwnSize) {
    data.enemy = std::make_shared<Biter>(4, 26, 1.25f);
    EnemyAlertWindow* alert = Alert();
    auto& dot = At<NotificationDot>(*alert, "AlertSlot/AlertButton/Dot");
    Engine::Transform& grows = dot.Owner().GetTransform();
    ASSERT_TRUE(dot.NotificationEnabled());
    world.Run(NotificationDot::ANIM_DURATION / 2);
    EXPECT_GT(grows.LocalScale().x, 1.1f);

    // Counted before the second Enable, so that a dot already pulsing is shown to start no further
    // tween.
    const size_t tweens = Engine::RunningTweenCount();
    dot.Enable();
    EXPECT_EQ(Engine::RunningTweenCount(), tweens) << "one pulse, not two";

    dot.Disable();
    EXPECT_FALSE(dot.NotificationEnabled());
    EXPECT_FALSE(dot.Owner().ActiveSelf());
    // Disable puts the scale back at once, with no frame in between. Otherwise the next pulse
    // would take the enlarged dot as its normal size.
    EXPECT_FLOAT_EQ(grows.LocalScale().x, 1);
    dot.Enable();
    // One frame into a fresh pulse the scale is still under 1.05; a pulse resumed from where it
    // was stopped would be above 1.1.
    world.Frames(1);
    EXPECT_TRUE(dot.Owner().ActiveSelf());
    EXPECT_LT(grows.LocalScale().x, 1.05f) << "a new pulse starts from the dot's own size";
}

TEST_F(EventWindows, ACallBuzzesAsItOpensAndEveryTwoSecondsOfGameTimeWhileVibrationIsOn) {
    struct Row {
        bool vibro;
        float timeScale;
        int buzzesIn5GameSeconds;
    };
    // The same 3 buzzes are expected at both speeds, because the interval is measured in game
    // time.
    for (auto [vibro, timeScale, buzzes] : {Row{true, 1, 3}, Row{true, 2, 3}, Row{false, 1, 0}}) {
        // Set before the call is made, since the first buzz comes on opening.
        progress.Progress().PlayerSettings.vibro = vibro;
        // The device's counter runs on from row to row, so each row looks only at the difference.
        const int before = device.VibrationRequests();
        world.SetTimeScale(timeScale);
        RandomCallWindow* call = Call();
        EXPECT_EQ(device.VibrationRequests() - before, vibro ? 1 : 0) << "at once";
        // Dividing by the time scale gives 1.9 s of game time in each row, just short of the
        // second buzz.
        world.Run(1.9f / timeScale);
        EXPECT_EQ(device.VibrationRequests() - before, vibro ? 1 : 0);
        // Stopping at 4.9 s also stays below the window's own time-out of 7 s, so the call is
        // still open for the paused check.
        world.Run(3.0f / timeScale); // 4.9 s of game time: the buzzes at 0, 2 and 4
        EXPECT_EQ(device.VibrationRequests() - before, buzzes) << "at time scale " << timeScale;
        world.SetTimeScale(0);
        world.Run(10);
        EXPECT_EQ(device.VibrationRequests() - before, buzzes) << "a paused level holds the phone still";
        world.Destroy(&call->Owner());
        world.Frames(1);
    }
}

TEST_F(EventWindows, AHandleLetGoDriftsBackAndTheCallGoesAfterTheRecordsTimeOut) {
    // The cast gives null if the loaded record is of another kind, and the assertion then ends the
    // test before the record is used.
    auto record = std::dynamic_pointer_cast<RandomCallStaticData>(StaticRecords::Load("events/RandomCall"));
    ASSERT_TRUE(record);
    const float timeOut = record->TimeOutDelay();
    // The wait further down subtracts the 3 s already spent, so a time-out this short would turn
    // it negative.
    ASSERT_GT(timeOut, 3);
    RandomCallWindow* call = Call(record);
    Engine::Ref<Engine::SceneObject> window(call->Owner());
    EXPECT_FLOAT_EQ(call->TimeOutDelay(), timeOut);
    Engine::Slider& slider = *call->AnswerSlider();
    // Far along but short of 1, the value at which the call is answered.
    slider.SetValue(0.85f);
    float last = slider.Value();
    for (int i = 0; i < 10; ++i) {
        world.Frames(6);
        EXPECT_LT(slider.Value(), last) << "it slides back toward the start";
        last = slider.Value();
    }
    world.Run(2);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    EXPECT_FALSE(call->WindowIsOff()) << "never answered";

    // The 3 s are the loop's 60 frames, one second, and the 2 s run after it; the extra frame is
    // the one Call ran. This stops 0.1 s before the time-out. With a time-out of 7 s, for example,
    // the wait would be 3.9 s less one frame.
    world.Run(timeOut - 0.1f - 3 - TestWorld::Frame);
    ASSERT_TRUE(window) << "still ringing just before its time-out";
    EXPECT_EQ(sound.stops, 0);
    // Covers the last 0.1 s, then the fade, then a small margin, because the window is destroyed
    // only after it has faded out.
    world.Run(0.1f + RandomCallWindow::FADE_DURATION + 0.05f);
    EXPECT_FALSE(window);
    EXPECT_EQ(sound.rings, 1);
    EXPECT_EQ(sound.stops, 1);
}

TEST_F(EventWindows, PushedToTheEndTheCallAnswersFadesAndStopsRingingOnce) {
    RandomCallWindow* call = Call();
    Engine::Ref<Engine::SceneObject> window(call->Owner());
    auto& card = *window->GetComponent<Engine::CanvasGroup>();
    // The card fades in over the same duration, so full alpha is reached before the answer. Only
    // then does an alpha below 1 show that the fade out has begun.
    world.Run(RandomCallWindow::FADE_DURATION + 0.05f);
    EXPECT_FLOAT_EQ(card.Alpha(), 1);

    call->AnswerSlider()->SetValue(1);
    // Two frames are enough for the push to be noticed and the fade to start, but not for it to
    // end.
    world.Frames(2);
    EXPECT_TRUE(call->WindowIsOff());
    EXPECT_LT(card.Alpha(), 1);
    call->CloseWindow(); // the time-out or a second push while it fades changes nothing
    world.Run(RandomCallWindow::FADE_DURATION + 0.05f);
    EXPECT_FALSE(window);
    EXPECT_EQ(sound.rings, 1);
    EXPECT_EQ(sound.stops, 1);
}

TEST_F(EventWindows, ACallSweptAwayWithTheInterfaceStopsRingingOnce) {
    struct Row {
        const char* when;
        bool started, fading;
    };
    for (auto [when, started, fading] :
         {Row{"ringing", true, false}, Row{"fading", true, true}, Row{"in the frame it was made", false, false}}) {
        // One sound double serves all rows, so its counters start afresh for each.
        sound.rings = sound.stops = 0;
        // With started false the window is destroyed before it has had a frame of its own, yet
        // exactly one ring and one stop are still expected.
        RandomCallWindow* call = Call(nullptr, started);
        Engine::Ref<Engine::SceneObject> window(call->Owner());
        if (fading) {
            // Here the close is already under way when the object is destroyed. Closing and
            // destruction can both end the ringing, but together they may stop it only once.
            call->CloseWindow();
            world.Frames(2);
        }
        // A boss cut scene, the level's end or leaving the level clears the root.
        world.Destroy(&call->Owner());
        world.Frames(1);
        EXPECT_FALSE(window) << when;
        EXPECT_EQ(sound.rings, 1) << when;
        EXPECT_EQ(sound.stops, 1) << when;
        // Gives a fade left running after the window's removal time to reach its end, where it
        // could count a second stop.
        world.Run(1);
        EXPECT_EQ(sound.stops, 1) << when << ": its fade ends with it";
    }
}

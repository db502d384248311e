/*
 * Feeds damaged saves to the loader and to a whole booted game, and checks that both end with a
 * usable progress. DamagedCases supplies the texts and says for each whether it can still be read.
 * Text that cannot be read is moved to a separate key, and a fresh progress takes its place.
 * TitleWorld boots the game to its title screen over a store prepared by the test. The last test
 * makes the commits of a real database file fail, and follows the notice that tells the player.
 */
#include "RunFixture.h"
#include "ServiceDoubles.h"
#include "StaticDataFixture.h"
#include "engine/core/Log.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/inject/Container.h"
#include "engine/localization/Localization.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/scene/SceneLoader.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "infrastructure/services/ITutorialService.h"
#include "support/TestWorld.h"
#include "ui/windows/MainMenu.h"
#include "ui/windows/SaveFailureNotice.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>
#include <string>

using namespace Quillmoor;

namespace {

struct NoTutorials : ITutorialService {
    void CheckLevelEndTutorial() override {}
};
struct NoRandomEvents : IRandomEventsService {
    void CleanUp() override {}
};

/// The run booted into the title screen over a given store; configuration, talents and achievements are doubles.
struct TitleWorld : TestWorld {
    // Takes over the store so that a test can fill it before the boot reads it. The intro state is
    // static and is reset first, or an earlier world would affect this one. The commit system runs
    // with the world's frames, which is why tests step frames before they look for saved values.
    explicit TitleWorld(std::unique_ptr<Engine::SettingsStore> given) : store(std::move(given)) {
        MainMenu::ResetIntro();
        PrepareRun(*this);
        device.Configure().language = "en";
        BindRunDoubles(*this);
        store->InstallCommitSystem(*this);
    }
    // Ends the run in the destructor's body, while the members the run was bound to still exist.
    ~TitleWorld() { EndRun(*this); }

    void Boot() {
        BootRun(*this);
        // Gives the boot up to 10 frames to reach the title, then one more after it. A boot that
        // gets stuck ends the loop too and is caught by the scene name check in the test.
        for (int i = 0; i < 10 && SceneName() != "MainMenu"; ++i)
            Frames(1);
        Frames(1);
    }
    SaveFailureNotice& Notice() { return *Find("Project/SaveNotice")->GetComponent<SaveFailureNotice>(); }

    std::unique_ptr<Engine::SettingsStore> store;
    Engine::HeadlessDevice device;
    Engine::Localization texts;
    QuietSound sound;
    StaticDataFixture staticData;
    QuietUIFactory uiFactory;
    QuietTalents talents;
    QuietAchievements achievements;
    QuietNotifications notifications;
    NoTutorials tutorials;
    NoRandomEvents randomEvents;
    // Declared after the services it refers to, so it is destroyed before them.
    Engine::Container project;
    Engine::SceneObject* projectObject = nullptr;
    SceneLoader* loader = nullptr;
};

// Repeats open, then adds inside, then repeats close: a depth of 2 with brackets gives [[]]. At a
// depth of 100000 a reader that calls itself for each level could run out of stack.
std::string Nested(int depth, std::string_view open, std::string_view close, std::string_view inside = {}) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inside;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

std::string RandomBytes(unsigned seed, size_t size) {
    // The standard fixes the output of mt19937 for a given seed, so the same bytes come out on
    // each run and platform.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& b : bytes)
        b = char(random() & 0xFF);
    return bytes;
}

/// A well-formed progress with something in every part, to damage.
std::string GoodProgress() {
    PlayerProgress progress;
    progress.Currency.IncreaseDopamine(321);
    progress.LevelsProgress.UpdateLevelProgress(LevelID::Level_1, 2);
    progress.NarrativeProgress.SetLoginPassed();
    return progress.ToJson().dump();
}

struct DamagedCase {
    const char* name;
    std::string text;
    bool readable; // a JSON object: read as far as it goes; otherwise kept aside and the progress is fresh
};

// What decides is whether the whole text parses to an object. Deep arrays alone are valid JSON but
// no object, so they are set aside, while the same arrays inside "Currency" are readable. 1e300
// fits a double and is left to the field's own limits, but 1e400 does not fit and fails the parse.
// The case with a NUL is built from std::string pieces, because a plain literal would end at the
// NUL.
std::vector<DamagedCase> DamagedCases() {
    const std::string good = GoodProgress();
    return {
        {"empty", "", false},
        {"truncated", good.substr(0, good.size() / 2), false},
        {"cut after the first byte", good.substr(0, 1), false},
        {"an array for the whole", "[" + good + "]", false},
        {"a string for a number", R"({"Currency":{"_dopamineAmount":"321"}})", true},
        {"an array for an object", R"({"Currency":[321],"LevelsProgress":{"levelProgression":[[1,2]]}})", true},
        {"an object for a list", R"({"TowersProgress":{"_towersSetInShop":{"0":1},"_towerProgression":7}})", true},
        {"numbers out of range", R"({"Currency":{"_dopamineAmount":1e300},"PlayerSettings":{"soundVolume":-5,
           "savedLanguage":99999999999999999999},"TowersProgress":{"_towerProgression":{"keyData":[-5,3.5,1e30],
           "valueData":[{},{},{}]}}})",
         true},
        {"nested a hundred thousand deep", Nested(100000, "[", "]"), false},
        {"nested deep inside a part", R"({"Currency":)" + Nested(100000, "[", "]") + "}", true},
        {"objects nested deep", Nested(100000, R"({"a":)", "}", "0"), true},
        {"random bytes", RandomBytes(7, 4096), false},
        {"invalid UTF-8 in a name", "{\"NarrativeProgress\":{\"_playerName\":\"Ana\xC3\x28\xFF\"}}", false},
        {"a number too large for any field", R"({"Currency":{"_dopamineAmount":1e400}})", false},
        {"a NUL inside", std::string(R"({"Currency":{"_dopamineAmount":5}})") + '\0' + "trailing", false},
        {"a negative amount", R"({"Currency":{"_dopamineAmount":-50},"TalentsProgress":{"_starsSpent":-3}})", true},
    };
}

} // namespace

TEST(DamagedSave, EachLoadsToAUsableProgressAndTheDamagedTextIsKept) {
    for (const auto& c : DamagedCases()) {
        SCOPED_TRACE(c.name);
        auto store = Engine::SettingsStore::InMemory();
        store->SetString(SaveLoadService::PROGRESS_KEY, c.text);
        PersistentProgressService progressService;
        SaveLoadService saves(progressService, *store);

        auto loaded = saves.LoadMainProgress();
        // A readable save may have bad fields, but it is loaded in place and nothing is set aside.
        if (c.readable) {
            ASSERT_TRUE(loaded);
            EXPECT_FALSE(store->HasKey("PlayerProgress.broken"));
        } else {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(store->GetString("PlayerProgress.broken"), c.text);
            // The damaged text is moved, not copied: the main key is gone until the next save
            // writes a good progress.
            EXPECT_FALSE(store->HasKey(SaveLoadService::PROGRESS_KEY));
            loaded = std::make_shared<PlayerProgress>(); // what the boot makes of no progress
        }
        // Usable: it writes out, reads back the same, and its numbers are within their rules.
        progressService.SetProgress(loaded);
        const std::string written = loaded->ToJson().dump();
        saves.SaveMainProgress();
        auto again = saves.LoadMainProgress();
        ASSERT_TRUE(again);
        // Comparing the written forms shows that loading has already brought the values within
        // their rules. A correction made at the second load would give a different text.
        EXPECT_EQ(again->ToJson().dump(), written);
        // The saved amount of -50 and the volume of -5 in the cases are what these bounds are for.
        EXPECT_GE(again->Currency.DopamineAmount(), 0);
        EXPECT_GE(again->PlayerSettings.soundVolume, 0.0f);
        EXPECT_LE(again->PlayerSettings.soundVolume, 1.0f);
        EXPECT_EQ(store->GetString("PlayerProgress.broken"), c.readable ? "" : c.text) << "kept past the next save";
    }
}

TEST(DamagedSave, TheGameReachesTheTitleOnEachAndKeepsTheDamagedText) {
    for (const auto& c : DamagedCases()) {
        SCOPED_TRACE(c.name);
        auto store = Engine::SettingsStore::InMemory();
        store->SetString(SaveLoadService::PROGRESS_KEY, c.text);
        // The same damage goes under all three keys, so the boot has to get past the achievements
        // and the notifications as well as the progress.
        store->SetString(SaveLoadService::ACHIEVEMENT_PROGRESS_KEY, c.text);
        store->SetString(SaveLoadService::NOTIFICATION_PROGRESS_KEY, c.text);
        // The count is shared by the whole process, so it is compared with its value before the
        // boot and not with zero.
        const int errors = Engine::Log::ErrorCount();
        {
            // The store moves into the world, so from here on it is reached through world.store.
            // The inner block ends the world before the errors are counted, which brings errors
            // made during shutdown into the count.
            TitleWorld world(std::move(store));
            world.Boot();
            EXPECT_EQ(world.SceneName(), "MainMenu");
            world.Frames(2); // the boot's save is committed
            if (!c.readable)
                EXPECT_EQ(world.store->GetString("PlayerProgress.broken"), c.text);
            EXPECT_TRUE(world.store->HasKey(SaveLoadService::PROGRESS_KEY)) << "a usable progress is saved";
        }
        EXPECT_EQ(Engine::Log::ErrorCount(), errors);
    }
}

TEST(SaveFailureNotice, ShowsWhileSavingFailsAndGoesWithTheNextSave) {
    // A random number in the name keeps test processes running at the same time out of each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("notice-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    {
        // A file is needed here, since a second connection must be able to lock the same database.
        // The inner block closes the store before its folder is removed.
        TitleWorld world(Engine::SettingsStore::Open(folder / "settings.db"));
        world.Boot();
        world.Frames(2);
        EXPECT_FALSE(world.Notice().Shown());

        // Another connection holds the file's write lock: each commit fails, as on a disk that takes no writes.
        sqlite3* peer = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &peer), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would wait until the first
        // write, and the game's commits would still go through.
        ASSERT_EQ(sqlite3_exec(peer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        // Announced before the frames that cause it, so that this error is taken as expected.
        Engine::Log::ExpectError("the settings could not be saved");
        // Gives the commit system something to write.
        world.store->SetInt("SomethingToSave", 1);
        world.Frames(2);
        EXPECT_TRUE(world.Notice().Shown());
        auto* message = world.Find("Project/SaveNotice/Banner/Message")->GetComponent<Engine::Text>();
        EXPECT_NE(message->GetText().find("can't be saved"), std::string::npos) << message->GetText();
        world.Frames(30);
        EXPECT_TRUE(world.Notice().Shown()) << "it stays while the saves go on failing";
        EXPECT_EQ(world.SceneName(), "MainMenu");

        // Ends the peer's transaction and with it the lock, so the next commit can go through.
        sqlite3_exec(peer, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(peer);
        world.Frames(2);
        EXPECT_FALSE(world.Notice().Shown());
        // The change made during the failure was kept and written later, so a failed commit must
        // not clear the pending changes.
        EXPECT_FALSE(world.store->HasPendingChanges());
        Engine::Log::ClearExpected();
    }
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::filesystem::remove_all(folder, ec);
}

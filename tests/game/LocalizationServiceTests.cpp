/*
 * Looks texts up by path in a small file written to a temporary folder, and checks which variables
 * are filled in and what a failed lookup returns.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "infrastructure/localization/LocalizationService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace Quillmoor;

namespace {

struct Texts {
    // The old asset root is read here, before the constructor body replaces it.
    std::filesystem::path root, previous = Engine::Assets::Root();
    Engine::Localization localization;
    LocalizationService service{localization};
    Texts() {
        root = std::filesystem::temp_directory_path() / ("texts-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(root / "text/en");
        std::ofstream(root / "text/en/MANUAL.json")
            << R"({"DEMOEND": "Thanks, {playerName}!", "HELLO": "Hi {playerName}", "X": "x is {X}"})";
        Engine::Assets::SetRoot(root);
    }
    ~Texts() {
        // The root is put back before the folder it pointed to is deleted.
        Engine::Assets::SetRoot(previous);
        std::filesystem::remove_all(root);
    }
};

} // namespace

TEST(LocalizationService, VariablesStayForLaterLookups) {
    Texts t;
    // The order of these lookups matters: the next one passes no name and still finds Ada, until
    // Bo replaces it.
    EXPECT_EQ(t.service("MANUAL/DEMOEND", "playerName", "Ada"), "Thanks, Ada!");
    EXPECT_EQ(t.service("MANUAL/HELLO"), "Hi Ada") << "the name of the earlier lookup";
    EXPECT_EQ(t.service("MANUAL/X", "X", "1"), "x is 1");
    EXPECT_EQ(t.service("MANUAL/X", "X", "2"), "x is 2");
    EXPECT_EQ(t.service("MANUAL/HELLO", Engine::TextVariables{{"playerName", "Bo"}}), "Hi Bo");
    // A third part of the path is ignored.
    EXPECT_EQ(t.service("MANUAL/HELLO/ignored"), "Hi Bo");
}

TEST(LocalizationService, FailuresAnswerThePathAndLogAnError) {
    Texts t;
    Engine::Log::ExpectError("Localized text");
    // Arguments come as name and value: this one has no value, and the next has no name.
    const LocalizationService::Argument lone[] = {std::string("X")};
    const LocalizationService::Argument null[] = {std::monostate{}, std::string("1")};
    EXPECT_EQ(t.service("SPAM"), "SPAM");
    EXPECT_EQ(t.service("MANUAL/X", lone), "MANUAL/X");
    EXPECT_EQ(t.service("MANUAL/X", null), "MANUAL/X");
    Engine::Log::ClearExpected();
}

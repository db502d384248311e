/*
 * Checks how texts are looked up by "table/key" paths, using a small set of JSON tables written to
 * the temporary directory for each test. A TextFolder is declared first in every test, so its
 * files exist and Assets points at them before the Localization is made and asked for a text. The
 * tests then cover filling in variables, missing texts and broken tables, and switching the
 * locale. Event handlers append to local vectors, which shows how often and in what order the
 * events were raised.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace Engine;

namespace {
/// A data folder of a few tables, made for one test and pointed at by Assets.
struct TextFolder {
    // The earlier root is saved before SetRoot replaces it, so the destructor can put it back for
    // the next test.
    std::filesystem::path root, previous;
    TextFolder() : previous(Assets::Root()) {
        root = std::filesystem::temp_directory_path() / ("text-" + std::to_string(std::random_device()()));
        Write("en/MAIN MENU.json", R"({"PLAY": "Play", "HELLO": "Hello, {playerName}! {0} of {1}", "Lc": "lower"})");
        Write("en/Tower & Unit Specs.json", R"({"FIREWALL NAME": "Firewall {{hot}}", "PLAIN": "{missing} stays"})");
        Write("ru/MAIN MENU.json", R"({"PLAY": "Играть"})");
        Write("en/BROKEN.json", R"({"A": "fine", "B": 3})");
        Write("en/NOT JSON.json", "{ this is not");
        Assets::SetRoot(root);
    }
    ~TextFolder() {
        Assets::SetRoot(previous);
        // With an error code, remove_all reports a failure there instead of throwing, which a
        // destructor must not do.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& name, const std::string& text) {
        auto path = root / "text" / name;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anything reads the file.
        std::ofstream(path, std::ios::binary) << text;
    }
};
} // namespace

TEST(Localization, TextsFillInNamedAndPositionalVariables) {
    TextFolder folder;
    Localization texts;
    EXPECT_EQ(texts.Get("MAIN MENU/PLAY"), "Play");
    std::vector<std::string> counts{"3", "12"};
    // A name given twice takes its last value, so "Ann" wins over "Old"; {0} and {1} index into
    // counts.
    auto hello = texts.Lookup("MAIN MENU/HELLO", {{"playerName", "Old"}, {"playerName", "Ann"}}, counts);
    EXPECT_EQ(hello.text, "Hello, Ann! 3 of 12");
    EXPECT_FALSE(hello.missing);
    // Doubled braces stand for literal ones, even when no variables are passed.
    EXPECT_EQ(texts.Get("Tower & Unit Specs/FIREWALL NAME"), "Firewall {hot}");
    EXPECT_EQ(texts.Get("Tower & Unit Specs/PLAIN"), "{missing} stays");
    EXPECT_EQ(texts.Get("MAIN MENU/HELLO"), "Hello, {playerName}! {0} of {1}");
}

TEST(Localization, AMissingTextShowsAMarkerAndIsReportedOnce) {
    TextFolder folder;
    Localization texts;
    std::vector<std::string> reported;
    texts.OnMissingText.Add([&](const std::string& path) { reported.push_back(path); });

    // Five lookups but four reports: NOPE comes twice. "play" differs from PLAY only in case, and
    // "SPAM" names no table at all.
    for (const char* path : {"MAIN MENU/NOPE", "MAIN MENU/play", "NO TABLE/PLAY", "SPAM", "MAIN MENU/NOPE"}) {
        auto text = texts.Lookup(path);
        EXPECT_TRUE(text.missing) << path;
        EXPECT_EQ(text.text, Localization::MissingMarker(path));
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"MAIN MENU/NOPE", "MAIN MENU/play", "NO TABLE/PLAY", "SPAM"}));

    // A broken table keeps what it can and names the file; a file that is no JSON gives one error and no texts.
    Log::ExpectError("text/en/BROKEN.json: the entry \"B\"");
    Log::ExpectError("text/en/NOT JSON.json: not valid JSON");
    EXPECT_EQ(texts.Get("BROKEN/A"), "fine");
    EXPECT_TRUE(texts.Lookup("BROKEN/B").missing);
    EXPECT_TRUE(texts.Lookup("NOT JSON/A").missing);
    EXPECT_TRUE(texts.Lookup("NOT JSON/B").missing);
}

TEST(Localization, SwitchingTheLocaleRaisesItsEventAndChangesTheTexts) {
    TextFolder folder;
    Localization texts;
    // The folder holds only en and ru, so this list does not depend on which tables exist.
    EXPECT_EQ(texts.Locales(), (std::vector<std::string>{"en", "es", "ru", "uk"}));
    std::vector<int> changes;
    texts.OnLocaleChanged.Add([&](int index) { changes.push_back(index); });

    EXPECT_EQ(texts.Get("MAIN MENU/PLAY"), "Play");
    EXPECT_TRUE(texts.SelectLocale(2));
    EXPECT_TRUE(texts.SelectLocale("ru")); // already selected: no event
    // Indices run from 0 to 3, so 4 is one past the end.
    EXPECT_FALSE(texts.SelectLocale(4));
    EXPECT_FALSE(texts.SelectLocale("de"));
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(texts.SelectedLocale(), "ru");
    EXPECT_EQ(texts.Get("MAIN MENU/PLAY"), "Играть");
    EXPECT_TRUE(texts.Lookup("MAIN MENU/HELLO").missing); // no falling back to another language

    // Case and any region after "-" or "_" are ignored; an unknown or empty language gives index
    // 0, English.
    for (auto [language, index] : {std::pair{"ru-RU", 2}, {"es", 1}, {"uk_UA", 3}, {"EN-gb", 0}, {"de", 0}, {"", 0}})
        EXPECT_EQ(texts.IndexForLanguage(language), index) << language;
}

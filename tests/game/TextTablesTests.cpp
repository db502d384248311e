// The string tables in the game's four languages: every table has every key in each of them, and a translation
// keeps the entry's {variables} and inline <sprite> pictures, which the game fills in or draws whatever the language.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path Texts = std::filesystem::path(QUILLMOOR_DATA_DIR) / "text";
// English has to stay first, because the comparison below uses index 0 as its reference.
const std::vector<std::string> Languages = {"en", "es", "ru", "uk"};

/// The variables and sprite tags of an entry, sorted: a translation may move them, not change them.
std::vector<std::string> Marks(const std::string& text) {
    // A variable is a brace pair with no brace inside; a sprite tag runs to the next closing
    // bracket, settings included.
    static const std::regex mark(R"(\{[^{}]*\}|<sprite[^>]*>)");
    std::vector<std::string> marks;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
        marks.push_back(it->str());
    // Sorting ignores the order but keeps repeats, so a translation that drops one of two {X}
    // still differs.
    std::sort(marks.begin(), marks.end());
    return marks;
}

nlohmann::json Table(const std::string& language, const std::string& table) {
    std::ifstream file(Texts / language / table);
    // A missing file reads as an empty table, so each of its keys is reported for that language.
    // Malformed JSON still throws.
    return file ? nlohmann::json::parse(file) : nlohmann::json::object();
}

} // namespace

TEST(TextTables, AMarkIsAVariableOrASpriteTagWithItsSettings) {
    EXPECT_EQ(Marks("Wave {X} of {Y}: {X}"), (std::vector<std::string>{"{X}", "{X}", "{Y}"}));
    EXPECT_EQ(Marks("+{X} <sprite index=0, color=#FC68B2>"),
              (std::vector<std::string>{"<sprite index=0, color=#FC68B2>", "{X}"}));
    EXPECT_NE(Marks("<sprite index=0>"), Marks("<sprite index=35>"));
    EXPECT_NE(Marks("{playerName}"), Marks("{player}"));
    EXPECT_TRUE(Marks("No marks here.").empty());
}

TEST(TextTables, EveryKeyIsInAllFourLanguagesWithTheSameVariablesAndSprites) {
    // Names are gathered from all the languages, so a table present in just one of them is checked
    // too.
    std::set<std::string> tables;
    for (const auto& language : Languages)
        for (const auto& entry : std::filesystem::directory_iterator(Texts / language))
            if (entry.path().extension() == ".json")
                tables.insert(entry.path().filename().string());
    // Without this, directories with no tables would pass with nothing compared.
    ASSERT_FALSE(tables.empty());

    for (const std::string& table : tables) {
        // Filled in the order of Languages, so one index serves both.
        std::vector<nlohmann::json> translations;
        // The union of keys also catches one that a translation has and English lacks.
        std::set<std::string> keys;
        for (const auto& language : Languages) {
            translations.push_back(Table(language, table));
            for (const auto& [key, value] : translations.back().items())
                keys.insert(key);
        }
        for (const std::string& key : keys) {
            SCOPED_TRACE(table + ": " + key);
            const auto& english = translations[0];
            for (size_t i = 0; i < Languages.size(); ++i) {
                const auto& entry = translations[i];
                // The key is looked for first because indexing a const JSON object needs an
                // existing key. A value that is not a string counts as missing.
                if (!entry.contains(key) || !entry[key].is_string()) {
                    ADD_FAILURE() << "missing in " << Languages[i];
                    continue;
                }
                // When English lacks the key there is no reference, and that gap has already been
                // reported.
                if (i > 0 && english.contains(key) && english[key].is_string())
                    EXPECT_EQ(Marks(entry[key].get<std::string>()), Marks(english[key].get<std::string>()))
                        << Languages[i] << ": " << entry[key].get<std::string>();
            }
        }
    }
}

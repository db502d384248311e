#include "infrastructure/progress/SaveLoadService.h"

#include "engine/core/Log.h"
#include "infrastructure/helpers/LocalizationHelper.h"

namespace Quillmoor {

using Engine::Json;

SaveLoadService::SaveLoadService(IPersistentProgressService& progressService, Engine::SettingsStore& store)
    : _progressService(progressService), _store(store) {}

void SaveLoadService::Store(std::string_view key, const Json& json) {
    std::string text = json.dump();
    _store.SetString(std::string(key) + std::string(LastGoodSuffix), text);
    _store.SetString(key, std::move(text));
}

void SaveLoadService::KeepAside(std::string_view key, const std::string& text, std::string_view why) {
    // Never over an earlier damaged text: each one gets a key of its own.
    std::string aside = std::string(key) + std::string(BrokenSuffix);
    for (int n = 2; _store.HasKey(aside); ++n)
        aside = std::string(key) + std::string(BrokenSuffix) + "." + std::to_string(n);
    _store.SetString(aside, text);
    Engine::Log::Warning("The saved \"{}\" could not be read ({}); it is kept as \"{}\"", key, why, aside);
}

namespace {
constexpr int MaxSavedDepth = 64;
} // namespace

std::optional<Json> SaveLoadService::LoadText(std::string_view key) {
    if (!_store.HasKey(key))
        return std::nullopt;
    std::string lastGoodKey = std::string(key) + std::string(LastGoodSuffix);
    auto parse = [](const std::string& text) -> std::optional<Json> {
        // The parser takes a NUL for the end of the text; a written text never holds one, so it is damage.
        if (text.find('\0') != std::string::npos)
            return std::nullopt;
        // Nothing the game writes nests deeper than a few levels. Deeper values are left out as they are read: a
        // tree thousands deep would be copied recursively whenever its object grows, and overflow the stack.
        Json json =
            Json::parse(text, [](int depth, Json::parse_event_t, Json&) { return depth <= MaxSavedDepth; }, false);
        if (json.is_discarded() || !json.is_object())
            return std::nullopt;
        // Moved, not copied: copying a tree is recursive, and a damaged save may nest thousands deep.
        return std::optional<Json>(std::move(json));
    };
    std::string text = _store.GetString(key);
    if (auto json = parse(text)) {
        _store.SetString(lastGoodKey, text);
        return json;
    }
    KeepAside(key, text, text.empty() ? "it is empty" : "it is not a JSON object");
    _store.DeleteKey(key);
    if (_store.HasKey(lastGoodKey)) {
        // The text itself goes back, not the parsed tree written out again: writing out is recursive, and the
        // last good text is as much a file on disk as the damaged one.
        std::string lastGood = _store.GetString(lastGoodKey);
        if (auto json = parse(lastGood)) {
            Engine::Log::Warning("Going on from the last good \"{}\"", key);
            _store.SetString(key, std::move(lastGood));
            return json;
        }
    }
    return std::nullopt;
}

void SaveLoadService::SaveMainProgress() {
    Store(PROGRESS_KEY, _progressService.Progress().ToJson());
}

std::shared_ptr<PlayerProgress> SaveLoadService::LoadMainProgress() {
    auto json = LoadText(PROGRESS_KEY);
    if (!json)
        return nullptr;
    auto progress = std::make_shared<PlayerProgress>();
    progress->FromJson(*json);
    return progress;
}

void SaveLoadService::SaveAchievementsProgress(const AchievementProgression& progression) {
    Store(ACHIEVEMENT_PROGRESS_KEY, progression.ToJson());
}

std::optional<AchievementProgression> SaveLoadService::LoadAchievementProgress() {
    auto json = LoadText(ACHIEVEMENT_PROGRESS_KEY);
    if (!json)
        return std::nullopt;
    AchievementProgression progression;
    progression.FromJson(*json);
    return progression;
}

void SaveLoadService::SaveNotifications(const Json& notifications) {
    Store(NOTIFICATION_PROGRESS_KEY, notifications);
}

std::optional<Json> SaveLoadService::LoadNotifications() {
    return LoadText(NOTIFICATION_PROGRESS_KEY);
}

// ---- technical settings ----

void TechnicalSaver::SaveGraphicPrefs(Engine::SettingsStore& store, int targetFPS, int vsyncCount) {
    store.SetInt(TARGET_FPS, targetFPS);
    store.SetInt(VSYNC, vsyncCount);
}

int TechnicalSaver::LoadFPSPrefs(const Engine::SettingsStore& store) {
    return store.GetInt(TARGET_FPS, DefaultTargetFps);
}

void TechnicalSaver::SaveLang(Engine::SettingsStore& store, int langIndex) {
    store.SetInt(SELECTED_LANG, langIndex);
}

int TechnicalSaver::LoadLang(const Engine::SettingsStore& store) {
    return store.GetInt(SELECTED_LANG, -1);
}

// ---- development aids ----

std::shared_ptr<PlayerProgress> ProgressExtensions::CheatProgress() {
    auto progress = std::make_shared<PlayerProgress>();
    for (int level = int(LevelID::Level_1); level <= int(LevelID::Level_12); ++level)
        progress->LevelsProgress.UpdateLevelProgress(LevelID(level), 3);
    progress->Currency.IncreaseDopamine(5000);
    progress->TowersProgress.UpdateTowerProgression({{TowerID::SpamControl, 5},
                                                     {TowerID::Moderator, 5},
                                                     {TowerID::Trashold, 5},
                                                     {TowerID::Firewall, 5},
                                                     {TowerID::Chameleon, 5},
                                                     {TowerID::Totem, 4},
                                                     {TowerID::Donate, 4},
                                                     {TowerID::Fortuna, 4}});
    progress->TowersProgress.SetTowersInShop(
        {TowerID::SpamControl, TowerID::Totem, TowerID::Trashold, TowerID::Moderator});
    for (EnemyType type : {EnemyType::Spidey, EnemyType::Teddy, EnemyType::Smile, EnemyType::Piggy,
                           EnemyType::TrollBoss, EnemyType::Troll, EnemyType::Cheesy, EnemyType::Fake,
                           EnemyType::VirusMinion, EnemyType::VirusBoss, EnemyType::Hacker, EnemyType::Ex1})
        progress->BestiaryProgress.AddNewEnemyType(type);
    progress->NarrativeProgress.SetLoginPassed();
    return progress;
}

void ProgressExtensions::CheatProgress(IPersistentProgressService& progressService, Engine::SettingsStore& store) {
    // As with a reset: the texts' player name is read from the new profile, not from the one it replaces.
    auto progress = CheatProgress();
    LocalizationHelper::SetPlayerProgress(&progress->NarrativeProgress);
    progressService.SetProgress(std::move(progress));
    SaveLoadService(progressService, store).SaveMainProgress();
}

void ProgressExtensions::EraseAchievementProgress(Engine::SettingsStore& store) {
    store.DeleteKey(ACHIEVEMENT_PROGRESS_KEY);
    store.DeleteKey(std::string(ACHIEVEMENT_PROGRESS_KEY) + std::string(SaveLoadService::LastGoodSuffix));
}

} // namespace Quillmoor

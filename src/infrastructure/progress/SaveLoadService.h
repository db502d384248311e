#pragma once
// The progress services over the settings store: the live progress, its saved texts and the technical
// settings. A saved text that cannot be read is never overwritten unseen: it is kept aside under a ".broken"
// key, a warning says so, and loading goes on from the last text that was read or written well.

#include "engine/storage/SettingsStore.h"
#include "infrastructure/progress/AchievementProgress.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"

#include <functional>
#include <string>
#include <string_view>

namespace Quillmoor {

class PersistentProgressService : public IPersistentProgressService {
public:
    PersistentProgressService() : _progress(std::make_shared<PlayerProgress>()) {}
    PlayerProgress& Progress() override { return *_progress; }
    const std::shared_ptr<PlayerProgress>& ProgressPtr() const override { return _progress; }
    void SetProgress(std::shared_ptr<PlayerProgress> progress) override { _progress = std::move(progress); }

private:
    std::shared_ptr<PlayerProgress> _progress;
};

class SaveLoadService : public ISaveLoadService {
public:
    static constexpr std::string_view PROGRESS_KEY = "PlayerProgress";
    static constexpr std::string_view ACHIEVEMENT_PROGRESS_KEY = "ACHIEVEMENT_PROGRESS_KEY";
    static constexpr std::string_view NOTIFICATION_PROGRESS_KEY = "NOTIFICATION_PROGRESS_KEY";
    /// Beside each text: the last one that was read or written well, and a damaged one kept aside.
    static constexpr std::string_view LastGoodSuffix = ".lastGood";
    static constexpr std::string_view BrokenSuffix = ".broken";

    SaveLoadService(IPersistentProgressService& progressService, Engine::SettingsStore& store);

    void SaveMainProgress() override;
    std::shared_ptr<PlayerProgress> LoadMainProgress() override;
    void SaveAchievementsProgress(const AchievementProgression& progression) override;
    std::optional<AchievementProgression> LoadAchievementProgress() override;
    void SaveNotifications(const Engine::Json& notifications) override;
    std::optional<Engine::Json> LoadNotifications() override;

private:
    /// The text under key parsed, or the last good one when it cannot be read; none when neither is there.
    std::optional<Engine::Json> LoadText(std::string_view key);
    void Store(std::string_view key, const Engine::Json& json);
    void KeepAside(std::string_view key, const std::string& text, std::string_view why);

    IPersistentProgressService& _progressService;
    Engine::SettingsStore& _store;
};

/// Frame rate and language preferences, plain integers in the store.
class TechnicalSaver {
public:
    static constexpr std::string_view TARGET_FPS = "TARGET_FPS";
    static constexpr std::string_view VSYNC = "VSYNC";
    static constexpr std::string_view SELECTED_LANG = "SELECTED_LANG";
    static constexpr int DefaultTargetFps = 60;

    static void SaveGraphicPrefs(Engine::SettingsStore& store, int targetFPS, int vsyncCount);
    static int LoadFPSPrefs(const Engine::SettingsStore& store);
    static void SaveLang(Engine::SettingsStore& store, int langIndex);
    static int LoadLang(const Engine::SettingsStore& store);
};

/// The saved keys again, and two aids for development.
class ProgressExtensions {
public:
    static constexpr std::string_view ProgressKey = SaveLoadService::PROGRESS_KEY;
    static constexpr std::string_view ACHIEVEMENT_PROGRESS_KEY = SaveLoadService::ACHIEVEMENT_PROGRESS_KEY;
    static constexpr std::string_view NOTIFICATION_PROGRESS_KEY = SaveLoadService::NOTIFICATION_PROGRESS_KEY;

    /// A fresh progress with every level won with three stars, 5000 dopamine, every tower unlocked and most of
    /// the bestiary met; stored and made the live progress.
    static void CheatProgress(IPersistentProgressService& progressService, Engine::SettingsStore& store);
    static std::shared_ptr<PlayerProgress> CheatProgress();
    static void EraseAchievementProgress(Engine::SettingsStore& store);
};

} // namespace Quillmoor

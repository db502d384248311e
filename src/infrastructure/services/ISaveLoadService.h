#pragma once
// Saves and loads the player's progress, the achievement map and the map screens' notification record as JSON
// texts in the settings store. Each save replaces the whole text; a load answers nothing when there is no text.

#include "engine/scene/Fields.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace Quillmoor {

class PlayerProgress;
class AchievementProgression;

class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;
    virtual void SaveMainProgress() = 0;
    virtual std::shared_ptr<PlayerProgress> LoadMainProgress() = 0;
    virtual void SaveAchievementsProgress(const AchievementProgression& progression) = 0;
    virtual std::optional<AchievementProgression> LoadAchievementProgress() = 0;
    /// The notification record is written and read by its own service as JSON.
    virtual void SaveNotifications(const Engine::Json& notifications) = 0;
    virtual std::optional<Engine::Json> LoadNotifications() = 0;
};

} // namespace Quillmoor

#pragma once
// What the player has already seen on the map's screens: the bestiary entries opened, the achievement rewards
// taken, and whether the story chat holds an unread message. Saved as one record of its own; each change raises
// OnValueChanged, on which the notification service saves it.

#include "engine/core/Event.h"
#include "infrastructure/data/Enums.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Quillmoor {

class NotificationData {
public:
    NotificationData() = default;
    NotificationData(const NotificationData&) = delete;
    NotificationData& operator=(const NotificationData&) = delete;
    virtual ~NotificationData() = default;

    Engine::Event<> OnValueChanged; // not saved

protected:
    void NotifyDataValueChanged() {
        if (!OnValueChanged.Empty())
            OnValueChanged();
    }
};

/// A list of ids without duplicates, in the order in which they were first written.
template <class Id>
class SeenList {
public:
    bool Holds(Id id) const;
    /// Appends the id when it is absent; true when it did.
    bool Append(Id id);
    const std::vector<Id>& Ids() const { return _ids; }
    nlohmann::ordered_json ToJson() const;
    void FromJson(const nlohmann::ordered_json& j);

private:
    std::vector<Id> _ids;
};

class BestiaryNotification : public NotificationData {
public:
    bool IsEnemyNotificationSeen(EnemyType type) const { return _enemyNotificationSeen.Holds(type); }
    void EnemyNotificationSeen(EnemyType type) {
        if (_enemyNotificationSeen.Append(type))
            NotifyDataValueChanged();
    }
    const SeenList<EnemyType>& Seen() const { return _enemyNotificationSeen; }
    nlohmann::ordered_json ToJson() const;
    void FromJson(const nlohmann::ordered_json& j);

private:
    SeenList<EnemyType> _enemyNotificationSeen;
};

class TowerMenuNotification : public NotificationData {
public:
    bool IsTowerNotificationSeen(TowerID id) const { return _towerNotificationSeen.Holds(id); }
    void TowerNotificationSeen(TowerID id) {
        if (_towerNotificationSeen.Append(id))
            NotifyDataValueChanged();
    }
    nlohmann::ordered_json ToJson() const;
    void FromJson(const nlohmann::ordered_json& j);

private:
    SeenList<TowerID> _towerNotificationSeen;
};

class AchievementNotification : public NotificationData {
public:
    bool IsNotificationSeen(AchievementID id) const { return _achievementNotificationCollected.Holds(id); }
    void NotificationSeen(AchievementID id) {
        if (_achievementNotificationCollected.Append(id))
            NotifyDataValueChanged();
    }
    nlohmann::ordered_json ToJson() const;
    void FromJson(const nlohmann::ordered_json& j);

private:
    SeenList<AchievementID> _achievementNotificationCollected;
};

class DevTreeNotification : public NotificationData {
public:
    bool IsNotificationSeen(TalentID id) const { return _talentNotificationsSeen.Holds(id); }
    /// Appends only; the talent dots are worked out live, so nothing listens for this list.
    void NotificationSeen(TalentID id) { _talentNotificationsSeen.Append(id); }
    nlohmann::ordered_json ToJson() const;
    void FromJson(const nlohmann::ordered_json& j);

private:
    SeenList<TalentID> _talentNotificationsSeen;
};

class ChatNotification : public NotificationData {
public:
    bool HasNotification() const { return _hasNotification; }
    /// A new message waits; raises the change even when one was already waiting.
    void ResetNotification() {
        _hasNotification = true;
        NotifyDataValueChanged();
    }
    /// The chat was read; raises the change even when nothing was waiting.
    void NotificationSeen() {
        _hasNotification = false;
        NotifyDataValueChanged();
    }
    nlohmann::ordered_json ToJson() const;
    void FromJson(const nlohmann::ordered_json& j);

private:
    bool _hasNotification = false;
};

/// The saved record: five parts, in this order.
class Notifications {
public:
    BestiaryNotification& BestiaryNotifications() { return _bestiaryNotification; }
    TowerMenuNotification& TowerMenuNotifications() { return _towerMenuNotification; }
    AchievementNotification& AchievementNotifications() { return _achievementNotification; }
    DevTreeNotification& DevTreeNotifications() { return _devTreeNotification; }
    ChatNotification& ChatNotifications() { return _chatNotification; }

    nlohmann::ordered_json ToJson() const;
    /// A part or a field that is missing or of the wrong kind keeps its fresh value.
    void FromJson(const nlohmann::ordered_json& j);

private:
    BestiaryNotification _bestiaryNotification;
    TowerMenuNotification _towerMenuNotification;
    AchievementNotification _achievementNotification;
    DevTreeNotification _devTreeNotification;
    ChatNotification _chatNotification;
};

} // namespace Quillmoor

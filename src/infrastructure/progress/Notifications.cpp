/*
 * Turns the records of what the player has seen into JSON and back. Notifications nests one object
 * for each of its five parts; four of them wrap a SeenList under a single key, and the chat part
 * holds a flag. Reading goes down the same path, and a part that is absent or not an object is
 * passed over, so it keeps what it held. Loading raises no OnValueChanged, because
 * SeenList::Append only reports its result and leaves the raising to its callers.
 */
#include "infrastructure/progress/Notifications.h"

#include "infrastructure/progress/SavedJson.h"

#include <algorithm>

namespace Quillmoor {

using Saved::Json;
using Saved::Read;
using Saved::Write;

template <class Id>
bool SeenList<Id>::Holds(Id id) const {
    return std::find(_ids.begin(), _ids.end(), id) != _ids.end();
}

template <class Id>
bool SeenList<Id>::Append(Id id) {
    // The result tells the records whether anything changed: a second sighting returns false, so
    // they raise no event for it.
    if (Holds(id))
        return false;
    _ids.push_back(id);
    return true;
}

template <class Id>
Json SeenList<Id>::ToJson() const {
    return Write(_ids);
}

template <class Id>
void SeenList<Id>::FromJson(const Json& j) {
    std::vector<Id> ids;
    // Read into a local list first, so that a failed read leaves the ids already held untouched.
    if (!Saved::ReadValue(j, ids))
        return;
    // Ids are replaced, not merged: holding 7 and reading 3, 3, 5 ends with 3, 5.
    _ids.clear();
    for (Id id : ids) // a damaged save may repeat an id; the list never does
        Append(id);
}

// The member bodies are in this source file, so each id type used elsewhere needs its
// instantiation here, or the program does not link.
template class SeenList<EnemyType>;
template class SeenList<TowerID>;
template class SeenList<AchievementID>;
template class SeenList<TalentID>;

namespace {

template <class List>
Json One(const char* key, const List& list) {
    Json j = Json::object();
    j[key] = list.ToJson();
    return j;
}

template <class List>
void ReadOne(const Json& j, const char* key, List& list) {
    if (!j.is_object())
        return;
    if (auto it = j.find(key); it != j.end())
        list.FromJson(*it);
}

} // namespace

Json BestiaryNotification::ToJson() const {
    return One("_enemyNotificationSeen", _enemyNotificationSeen);
}
void BestiaryNotification::FromJson(const Json& j) {
    ReadOne(j, "_enemyNotificationSeen", _enemyNotificationSeen);
}

Json TowerMenuNotification::ToJson() const {
    return One("_towerNotificationSeen", _towerNotificationSeen);
}
void TowerMenuNotification::FromJson(const Json& j) {
    ReadOne(j, "_towerNotificationSeen", _towerNotificationSeen);
}

Json AchievementNotification::ToJson() const {
    return One("_achievementNotificationCollected", _achievementNotificationCollected);
}
void AchievementNotification::FromJson(const Json& j) {
    ReadOne(j, "_achievementNotificationCollected", _achievementNotificationCollected);
}

Json DevTreeNotification::ToJson() const {
    return One("_talentNotificationsSeen", _talentNotificationsSeen);
}
void DevTreeNotification::FromJson(const Json& j) {
    ReadOne(j, "_talentNotificationsSeen", _talentNotificationsSeen);
}

Json ChatNotification::ToJson() const {
    Json j = Json::object();
    j["_hasNotification"] = _hasNotification;
    return j;
}
void ChatNotification::FromJson(const Json& j) {
    Read(j, "_hasNotification", _hasNotification);
}

Json Notifications::ToJson() const {
    Json j = Json::object();
    j["_bestiaryNotification"] = _bestiaryNotification.ToJson();
    j["_towerMenuNotification"] = _towerMenuNotification.ToJson();
    j["_achievementNotification"] = _achievementNotification.ToJson();
    j["_devTreeNotification"] = _devTreeNotification.ToJson();
    j["_chatNotification"] = _chatNotification.ToJson();
    return j;
}

void Notifications::FromJson(const Json& j) {
    if (!j.is_object())
        return;
    // A generic lambda, because the parts' common base declares no FromJson to call through.
    auto part = [&](const char* key, auto& record) {
        if (auto it = j.find(key); it != j.end() && it->is_object())
            record.FromJson(*it);
    };
    part("_bestiaryNotification", _bestiaryNotification);
    part("_towerMenuNotification", _towerMenuNotification);
    part("_achievementNotification", _achievementNotification);
    part("_devTreeNotification", _devTreeNotification);
    part("_chatNotification", _chatNotification);
}

} // namespace Quillmoor

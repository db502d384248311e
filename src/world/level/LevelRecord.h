#pragma once
// A level's record read from its own file, beside its map: the waves and their groups, the start rating, the
// highest grade that may be built, the towers that winning it unlocks and its tutorials. The root
// configuration names a level by the key "levels/<LevelID>", which this reads from data/levels/<LevelID>.json.
//
//     "startRating": 250, "gradeLimit": 1,
//     "unlocks": [{ "tower": "SpamControl", "grades": 2 }],
//     "tutorials": { "start": "GameBasics", "event": "Crossroads", "end": "TowerMenuInfo" },
//     "waves": [{ "changePath": false, "groups": [
//         { "spawn": 1, "enemy": "Spidey", "amount": 6, "delay": 1 },
//         { "spawn": 2, "enemy": "Spidey", "amount": 3, "delay": 2, "trigger": "AtEndOfGroup", "group": 0 }] }]

#include <memory>
#include <string_view>

namespace Quillmoor {

class LevelStaticData;

class LevelRecord {
public:
    /// The record in a level file's text; throws Engine::DataError naming source and the path in it.
    static std::shared_ptr<LevelStaticData> Parse(std::string_view text, std::string_view source);
    /// data/levels/<name>.json.
    static std::shared_ptr<LevelStaticData> Load(std::string_view name);
    /// Makes the level keys of the configuration read level files.
    static void Register();
};

} // namespace Quillmoor

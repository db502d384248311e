/*
 * Builds a LevelStaticData from the same JSON file that holds the level's map. Parse first lets
 * LevelMap check the text, then rewrites the authored keys into a record with the field names and
 * enum numbers the static data types use, checking each value on the way, and has the engine read
 * that record into the objects. The waves become an asset of their own, which the level record
 * names by key. Register puts this behind the asset loaders, next to the ordinary static data
 * records. The helpers' error texts say what was expected at the place named.
 */
#include "world/level/LevelRecord.h"

#include "engine/assets/Assets.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/data/StaticRecord.h"
#include "world/level/LevelMap.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace Quillmoor {

namespace {

using Json = nlohmann::json;

constexpr std::string_view LevelKeys = "levels/";

// Turns an enum's name into its number, which is what the record stores. A number in the file is
// refused, even if it is the value of a member.
template <class E>
int EnumValue(const Json& j, const std::string& source, const std::string& path, const char* what) {
    if (j.is_string())
        if (auto value = Parse<E>(j.get<std::string>()))
            return int(*value);
    throw Engine::DataError(source, path, fmt::format("the name of {}", what));
}

int Integer(const Json& j, const std::string& source, const std::string& path, int low) {
    // The type is tested first because get would throw the JSON library's own error on a string or
    // null. With low at 1, both 0 and 1.0 are refused: a number written with a fraction part is
    // not an integer to the library.
    if (!j.is_number_integer() || j.get<int>() < low)
        throw Engine::DataError(source, path, fmt::format("a whole number of at least {}", low));
    return j.get<int>();
}

float Seconds(const Json& j, const std::string& source, const std::string& path) {
    // Whole numbers and fractions both pass, so a delay may be written 2 or 0.5.
    if (!j.is_number() || j.get<float>() < 0)
        throw Engine::DataError(source, path, "seconds, 0 or more");
    return j.get<float>();
}

// Call this before reading an object's members: the library's value throws its own error on
// anything that is not an object, and the test here turns that into a DataError with a path. The
// empty path stands for the top of the file, where the key is named without a leading dot.
void OnlyKeys(const Json& j, const std::string& source, const std::string& path,
              std::initializer_list<std::string_view> keys) {
    if (!j.is_object())
        throw Engine::DataError(source, path, "an object");
    for (const auto& [key, value] : j.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw Engine::DataError(source, path.empty() ? key : path + "." + key, "a known key");
}

constexpr std::pair<std::string_view, TutorialWindowID> TutorialNames[] = {
    {"None", TutorialWindowID::None},
    {"GameBasics", TutorialWindowID::GameBasics},
    {"Crossroads", TutorialWindowID::Crossroads},
    {"Towers2Grade", TutorialWindowID::Towers2Grade},
    {"Towers3GradeAndChameleonTower", TutorialWindowID::Towers3GradeAndChameleonTower},
    {"Towers4GradeAndTotemTower", TutorialWindowID::Towers4GradeAndTotemTower},
    {"DonatTower", TutorialWindowID::DonatTower},
    {"EventCall", TutorialWindowID::EventCall},
    {"EventMagicPendal", TutorialWindowID::EventMagicPendal},
    {"FirewallPlate", TutorialWindowID::FirewallPlate},
    {"FortuneTower", TutorialWindowID::FortuneTower},
    {"SpeedUpAndDisconnect", TutorialWindowID::SpeedUpAndDisconnect},
    {"Firewall3Grade", TutorialWindowID::Firewall3Grade},
    {"Portal", TutorialWindowID::Portal},
    {"TowerMenuInfo", TutorialWindowID::TowerMenuInfo},
    {"DevTreeInfo", TutorialWindowID::DevTreeInfo},
};

// The names are matched exactly, case included, and "None" is a name like the others.
int Tutorial(const Json& j, const std::string& source, const std::string& path) {
    for (const auto& [name, id] : TutorialNames)
        if (j.is_string() && j.get<std::string>() == name)
            return int(id);
    throw Engine::DataError(source, path, "the name of a tutorial");
}

/// A group as the record writes it.
Json Group(const Json& j, const std::string& source, const std::string& path, int groups, int spawnPoints) {
    OnlyKeys(j, source, path, {"spawn", "enemy", "amount", "delay", "trigger", "group"});
    Json out;
    // A group without "spawn" uses spawn point 1, which each parsed map has. The upper bound is
    // tested apart from Integer so that the message can say how many the map holds.
    const int spawn = Integer(j.value("spawn", Json(1)), source, path + ".spawn", 1);
    if (spawn > spawnPoints)
        throw Engine::DataError(source, path + ".spawn",
                                fmt::format("a spawn point of the map (it has {})", spawnPoints));
    out["_spawnPoint"] = spawn;
    out["_spawnDelay"] = Seconds(j.value("delay", Json(1)), source, path + ".delay");
    // The enemy and the amount have no default: a missing key becomes null here, which both
    // helpers refuse. An amount of 0 is accepted.
    out["_enemy"] = {
        {"enemyType", EnumValue<EnemyType>(j.value("enemy", Json()), source, path + ".enemy", "an enemy kind")},
        {"amount", Integer(j.value("amount", Json()), source, path + ".amount", 0)}};
    int trigger = int(SpawnTrigger::Default);
    if (j.contains("trigger")) {
        // Comparing a JSON value with text is false for any other type, so a number or null falls
        // through to the error.
        const Json& t = j["trigger"];
        if (t == "AtStartOfGroup")
            trigger = int(SpawnTrigger::AtStartOfGroup);
        else if (t == "AtEndOfGroup")
            trigger = int(SpawnTrigger::AtEndOfGroup);
        else if (t != "Default")
            throw Engine::DataError(source, path + ".trigger", "Default, AtStartOfGroup or AtEndOfGroup");
    }
    out["_spawnTrigger"] = trigger;
    // A triggered group has to name a group, since a missing one becomes null and fails in
    // Integer. Without a trigger the key is refused, so that a forgotten "trigger" does not leave
    // a "group" that has no effect.
    if (trigger != int(SpawnTrigger::Default)) {
        const int group = Integer(j.value("group", Json()), source, path + ".group", 0);
        if (group >= groups)
            throw Engine::DataError(source, path + ".group", "another group of the same wave");
        out["_triggerGroupId"] = group;
    } else if (j.contains("group")) {
        throw Engine::DataError(source, path + ".group", "no group: only a triggered group names one");
    }
    return out;
}

} // namespace

std::shared_ptr<LevelStaticData> LevelRecord::Parse(std::string_view text, std::string_view sourceView) {
    const std::string source(sourceView);
    // Runs before the second parse below: by then the text is known to be JSON with an object at
    // its top and known keys only, which the calls to root.value rely on.
    const LevelMap map = LevelMap::Parse(text, source); // the map's rules, and the spawn points the waves use
    const Json root = Json::parse(text);

    Json waves = Json::array();
    int pathChanges = 0;
    const Json& authored = root.value("waves", Json::array());
    if (!authored.is_array() || authored.empty())
        throw Engine::DataError(source, "waves", "a list of one or more waves");
    for (size_t w = 0; w < authored.size(); ++w) {
        const std::string path = fmt::format("waves[{}]", w);
        OnlyKeys(authored[w], source, path, {"changePath", "groups"});
        const Json& groups = authored[w].value("groups", Json());
        if (!groups.is_array() || groups.empty())
            throw Engine::DataError(source, path + ".groups", "a list of one or more groups");
        Json wave;
        // Waves are numbered from 1 in the record, while error paths keep the index from 0: the
        // wave at waves[0] has number 1.
        wave["_waveNumber"] = int(w) + 1;
        const Json& change = authored[w].value("changePath", Json(false));
        if (!change.is_boolean())
            throw Engine::DataError(source, path + ".changePath", "true or false");
        wave["_changePathState"] = change.get<bool>();
        // The first wave's flag is written to the record but not counted, because stages come
        // between waves. With changePath true, true, false the count is 1, so the map needs
        // exactly one stage.
        if (w > 0 && change.get<bool>())
            ++pathChanges;
        wave["_enemyGroups"] = Json::array();
        for (size_t g = 0; g < groups.size(); ++g)
            wave["_enemyGroups"].push_back(Group(groups[g], source, fmt::format("{}.groups[{}]", path, g),
                                                 int(groups.size()), int(map.SpawnPoints().size())));
        waves.push_back(std::move(wave));
    }
    if (pathChanges != int(map.Stages().size()))
        throw Engine::DataError(source, "waves",
                                fmt::format("one wave after the first that changes the path for each of the {} "
                                            "stages, got {}",
                                            map.Stages().size(), pathChanges));

    Json record;
    // A file may leave out the rating and the grade limit and gets 250 and 4. A value that is
    // present but of the wrong type is still an error.
    record["_startRating"] = Integer(root.value("startRating", Json(250)), source, "startRating", 0);
    record["_levelGradeLimit"] = Integer(root.value("gradeLimit", Json(4)), source, "gradeLimit", 1);
    record["_towersProgressWriters"] = Json::array();
    const Json& unlocks = root.value("unlocks", Json::array());
    if (!unlocks.is_array())
        throw Engine::DataError(source, "unlocks", "a list of towers and their grades");
    for (size_t i = 0; i < unlocks.size(); ++i) {
        const std::string path = fmt::format("unlocks[{}]", i);
        OnlyKeys(unlocks[i], source, path, {"tower", "grades"});
        record["_towersProgressWriters"].push_back(
            {{"towerID", EnumValue<TowerID>(unlocks[i].value("tower", Json()), source, path + ".tower", "a tower")},
             {"availableGrades", Integer(unlocks[i].value("grades", Json()), source, path + ".grades", 1)}});
    }
    const Json& tutorials = root.value("tutorials", Json::object());
    OnlyKeys(tutorials, source, "tutorials", {"start", "event", "end"});
    auto tutorial = [&](const char* key) {
        // The key is looked up with contains first because the const operator[] must not be used
        // with a key that is not there. An absent key is written as 0.
        return tutorials.contains(key) ? Tutorial(tutorials[key], source, std::string("tutorials.") + key) : 0;
    };
    record["_levelStartWindow"] = tutorial("start");
    record["_levelEventWindow"] = tutorial("event");
    record["_levelEndWindow"] = tutorial("end");

    auto spawner = std::make_shared<WaveSpawnerStaticData>();
    // The waves are read under a context of their own, with "waves" as its path, apart from the
    // level's record below.
    Engine::LoadContext wavesContext(source, "waves");
    Engine::ReadRecord(Engine::DescriptionOf<WaveSpawnerStaticData>(), spawner.get(), Json{{"_waves", waves}},
                       wavesContext);
    // Has to follow ReadRecord, since the groups do not exist before it.
    spawner->OnBeforeSerialize(); // groups learn their indexes
    // The record names its waves by key; they are put where that key finds them.
    const std::string wavesKey = source + "#waves";
    // Stored before the level record is read, so the key already has its object by then. For a
    // level read through Load, the key looks like levels/Level_1.json#waves.
    Engine::Assets::Put<WaveSpawnerStaticData>(wavesKey, spawner);
    record["_waveSpawnerStaticData"] = wavesKey;

    auto level = std::make_shared<LevelStaticData>();
    Engine::LoadContext context(source, "");
    Engine::ReadRecord(Engine::DescriptionOf<LevelStaticData>(), level.get(), record, context);
    return level;
}

// The key serves both to find the text and as the source named in errors.
std::shared_ptr<LevelStaticData> LevelRecord::Load(std::string_view name) {
    const std::string key = fmt::format("levels/{}.json", name);
    auto text = Engine::Assets::ReadText(key);
    if (!text)
        throw Engine::DataError(key, "", "no such level file");
    return Parse(*text, key);
}

void LevelRecord::Register() {
    RegisterStaticDataRecords();
    // "levels/Level_1" is read from the level's own file; any other key is a record under data/config/.
    auto load = [](std::string_view key) -> std::shared_ptr<LevelStaticData> {
        // Both tests are needed: a key under levels/ with no JSON file of its own still goes to
        // the static records. For "levels/Level_1" the prefix is cut off and Load gets "Level_1",
        // to which it adds the folder and the ending again.
        if (key.starts_with(LevelKeys) && Engine::Assets::Exists(fmt::format("{}.json", key)))
            return Load(key.substr(LevelKeys.size()));
        // The static records can hold other kinds, so the cast tells a level from the rest; null
        // becomes an error that names the record's file.
        auto record = std::dynamic_pointer_cast<LevelStaticData>(StaticRecords::Load(key));
        if (!record)
            throw Engine::DataError(StaticRecords::FileOf(key), "kind", "a kind of LevelStaticData");
        return record;
    };
    Engine::Assets::RegisterLoader<LevelStaticData>(load);
    // The same function serves requests for the base type, so a scene's data asked for by key is
    // also read as a level, and a record of another kind throws.
    Engine::Assets::RegisterLoader<SceneStaticData>(
        [load](std::string_view key) -> std::shared_ptr<SceneStaticData> { return load(key); });
}

} // namespace Quillmoor

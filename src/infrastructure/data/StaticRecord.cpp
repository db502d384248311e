/*
 * Reads JSON configuration files into typed, shared records. A table maps each kind name to
 * functions that create and fill such a record; the engine's asset loaders sit on top of it. A
 * typed field load goes through StaticRecords::Load, then on a first load through ReadRecordFile,
 * and is checked against the field's type at the end. RegisterStaticDataRecords has to run before
 * any record is loaded, as it fills the table and installs the loaders.
 */
#include "infrastructure/data/StaticRecord.h"

#include "infrastructure/data/GameStaticData.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/data/UnitStaticData.h"

#include "engine/assets/Assets.h"
#include "engine/scene/FieldsImpl.h"

#include <fmt/format.h>

#include <functional>
#include <map>

namespace Quillmoor {

namespace {

// The type-erased handling of one record kind. The two functions belong together: read casts its
// argument down to the class that create makes, so it may only be given a record from the same
// entry.
struct Kind {
    std::function<std::shared_ptr<StaticRecord>()> create;
    std::function<void(StaticRecord&, const Engine::Json&, Engine::LoadContext&)> read;
};

// A function-local static is built on first use, so registration does not depend on the order in
// which globals are initialised.
std::map<std::string, Kind, std::less<>>& Kinds() {
    static std::map<std::string, Kind, std::less<>> kinds;
    return kinds;
}

template <class K>
void AddKind() {
    // Built only to ask for the kind name, which is a virtual member; K must therefore be
    // default-constructible. Adding a name again replaces its entry.
    K probe;
    Kinds()[std::string(probe.KindName())] =
        Kind{[] { return std::make_shared<K>(); },
             [](StaticRecord& record, const Engine::Json& j, Engine::LoadContext& c) {
                 Engine::ReadRecord(Engine::DescriptionOf<K>(), static_cast<K*>(&record), j, c);
             }};
}

/// A field of type shared_ptr<T> loads its record through this: the shared record, checked to be a T.
template <class T>
void AddLoader(const char* typeName) {
    // The lambda keeps the bare pointer typeName for as long as the loader exists, so pass a
    // string literal.
    Engine::Assets::RegisterLoader<T>([typeName](std::string_view key) -> std::shared_ptr<T> {
        // Going through the common load, not reading the file here, makes fields of different
        // types that name one key share one object.
        std::shared_ptr<StaticRecord> record = StaticRecords::Load(key);
        // The cast accepts derived kinds: a PrefabStaticData field takes any family record, while
        // a file of an unrelated kind is reported with the kind it has.
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (!typed)
            throw Engine::DataError(StaticRecords::FileOf(key), "kind",
                                    fmt::format("a kind of {}, got {}", typeName, record->KindName()));
        return typed;
    });
}

std::shared_ptr<StaticRecord> ReadRecordFile(std::string_view key) {
    const std::string file = StaticRecords::FileOf(key);
    const auto text = Engine::Assets::ReadText(file);
    if (!text)
        throw Engine::DataError(file, "", "a configuration record, but there is no such file");
    Engine::Json j;
    try {
        j = Engine::Json::parse(*text);
    } catch (const std::exception& e) {
        // Parser errors are turned into DataError so that the message names the file.
        throw Engine::DataError(file, "", std::string("valid JSON: ") + e.what());
    }
    // The order of the tests matters: the key may be looked up only in an object that has it.
    if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string())
        throw Engine::DataError(file, "kind", "the name of a record kind");
    const std::string kindName = j["kind"].get<std::string>();
    auto kind = Kinds().find(kindName);
    if (kind == Kinds().end())
        throw Engine::DataError(file, "kind", "a known record kind, got \"" + kindName + "\"");
    auto record = kind->second.create();
    // The kind has done its work in choosing the entry and is taken out, so that only the record's
    // own fields reach the reader.
    Engine::Json fields = j;
    fields.erase("kind");
    Engine::LoadContext context(file, "");
    kind->second.read(*record, fields, context);
    // Has to follow the read, since records derive their tables from the filled fields.
    record->OnAfterDeserialize();
    return record;
}

} // namespace

// The path starts at config/, so "towers/SpamControl" gives "config/towers/SpamControl.json".
std::string StaticRecords::FileOf(std::string_view key) {
    return "config/" + std::string(key) + ".json";
}

std::shared_ptr<StaticRecord> StaticRecords::Load(std::string_view key) {
    return Engine::Assets::Load<StaticRecord>(key);
}

void RegisterStaticDataRecords() {
    // Makes repeated calls harmless: the StaticRecord loader is installed at the very end, so its
    // presence means that everything before it was done.
    if (Engine::Assets::HasLoader<StaticRecord>())
        return;
    // The classes a file may name as its kind. A new record class needs a line here, or its files
    // are refused as an unknown kind.
    AddKind<GameStaticData>();
    AddKind<LevelStaticData>();
    AddKind<WaveSpawnerStaticData>();
    AddKind<ShopTowersData>();
    AddKind<TowerStaticData>();
    AddKind<BasicTrasholdStaticData>();
    AddKind<LandmineTrasholdStaticData>();
    AddKind<LightningTrasholdStaticData>();
    AddKind<SpamControlStaticData>();
    AddKind<SpamBeamControlStaticData>();
    AddKind<SpamBeamFlashStaticData>();
    AddKind<ChameleonBaseStaticData>();
    AddKind<ModeratorTowerStaticData>();
    AddKind<FirewallStaticData>();
    AddKind<DonutStaticData>();
    AddKind<TotemStaticData>();
    AddKind<FortuneStaticData>();
    AddKind<CheesyStaticData>();
    AddKind<PiggyStaticData>();
    AddKind<FakeStaticData>();
    AddKind<SpideyStaticData>();
    AddKind<TeddyStaticData>();
    AddKind<TrollStaticData>();
    AddKind<TrollBossStaticData>();
    AddKind<SmileStaticData>();
    AddKind<VirusMinionStaticData>();
    AddKind<VirusBossStaticData>();
    AddKind<Ex1StaticData>();
    AddKind<Ex2StaticData>();
    AddKind<Ex3StaticData>();
    AddKind<HackerBossStaticData>();
    AddKind<MeleeModeratorStaticData>();
    AddKind<ExplodeModeratorStaticData>();
    AddKind<SingleValueTalentData>();
    AddKind<DurationTalentData>();
    AddKind<DurationChanceTalentData>();
    AddKind<AchievementValueStaticData>();
    AddKind<AchievementLevelStaticData>();
    AddKind<RandomCallStaticData>();
    AddKind<WindEventStaticData>();
    AddKind<ChatWindowData>();

    // The types that fields may point to, some of them bases such as SceneStaticData or
    // PrefabStaticData that are no kind themselves. The text is used in the error for a mismatched
    // file.
    AddLoader<GameStaticData>("GameStaticData");
    AddLoader<SceneStaticData>("SceneStaticData");
    AddLoader<LevelStaticData>("LevelStaticData");
    AddLoader<WaveSpawnerStaticData>("WaveSpawnerStaticData");
    AddLoader<ShopTowersData>("ShopTowersData");
    AddLoader<TowerStaticData>("TowerStaticData");
    AddLoader<PrefabStaticData>("PrefabStaticData");
    AddLoader<BaseUnitStaticData>("BaseUnitStaticData");
    AddLoader<DefenderStaticData>("DefenderStaticData");
    AddLoader<TalentStaticData>("TalentStaticData");
    AddLoader<SingleValueTalentData>("SingleValueTalentData");
    AddLoader<AchievementStaticData>("AchievementStaticData");
    AddLoader<RandomEventStaticData>("RandomEventStaticData");
    AddLoader<ChatWindowData>("ChatWindowData");
    // Registered last: it marks the registration as done.
    Engine::Assets::RegisterLoader<StaticRecord>([](std::string_view key) { return ReadRecordFile(key); });
}

} // namespace Quillmoor

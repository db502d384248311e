#pragma once
// The base of every shared configuration record, and how records are read from data/config/. A record file
// names its kind and then its fields:
//
//     { "kind": "LevelStaticData", "_startRating": 300, "_waveSpawnerStaticData": "levels/Level_1_waves" }
//
// A record's key is its path below data/config/ without ".json" ("GameStaticData", "towers/SpamControl").
// A field that holds another record names it by that key; the record is loaded once and shared by every
// holder, so that a run-time boost written into it is seen by all. Entries (the plain values inside a record's
// arrays) are written in place as objects. A bad file or field gives a DataError naming the file and the path.

#include <memory>
#include <string>
#include <string_view>

namespace Quillmoor {

class StaticRecord {
public:
    virtual ~StaticRecord() = default;
    /// The kind name the record was read as.
    virtual std::string_view KindName() const = 0;
    /// Runs once the fields are read, for records that derive tables from them.
    virtual void OnAfterDeserialize() {}
};

namespace StaticRecords {
/// The file of a record key: "towers/SpamControl" is data/config/towers/SpamControl.json.
std::string FileOf(std::string_view key);
/// Loads the record of a key once (cached by the engine's assets) and answers it shared.
std::shared_ptr<StaticRecord> Load(std::string_view key);
} // namespace StaticRecords

/// Registers every configuration record kind and the loaders of the record types that fields name.
void RegisterStaticDataRecords();

} // namespace Quillmoor

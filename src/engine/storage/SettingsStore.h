#pragma once
// The player's key-value settings: texts, whole numbers and real numbers under string keys, kept in one SQLite
// file. Reads and writes go to memory; everything written during a frame is committed to the file together, so
// that two keys changed in one frame land together or not at all. A commit that fails is logged and tried again
// the next frame while play goes on.
//
// The file holds one table, settings (key TEXT PRIMARY KEY, value), each value stored as an INTEGER, a REAL or a
// TEXT as it was set. A running copy of the game holds a lock on the file "running.lock" beside it.

#include "engine/scene/World.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace Engine {

class SettingsStore {
public:
    /// Opens the store file, making it and its folder when they are missing. A file that is not a readable store
    /// is moved aside (renamed with a ".broken" suffix) with a warning, and the store starts empty. Where nothing
    /// can be written (a read-only or full disk) the store starts on what the file holds, or empty when there is
    /// none, and its commits fail until the folder takes writes again. Throws when an existing file can be
    /// neither read nor moved aside.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
    /// A store that keeps nothing beyond its own life (tests, the playtest driver without a save folder).
    static std::unique_ptr<SettingsStore> InMemory();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    /// Commits what is still pending and releases the lock.
    ~SettingsStore();

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    /// The stored value, or fallback when the key is absent or holds another kind of value.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every change since the last successful commit in one transaction. On failure the changes stay
    /// pending for the next commit; the first failure of a run of them is logged as an error.
    bool Commit();
    bool HasPendingChanges() const { return _clearAll || !_pending.empty(); }
    /// True from a failed commit until the next one that succeeds: what was set since is not on disk yet.
    bool SaveFailing() const { return _failedCommits > 0; }

    /// Installs the commit at the end of every frame of the world (after destruction, before layout).
    World::SystemId InstallCommitSystem(World& world);
    static constexpr int CommitOrder = 10;

    /// Takes the lock on the store's folder that tells a second running copy of the game apart. False when
    /// another copy holds it. An in-memory store always succeeds.
    bool TryLock();
    bool HoldsLock() const { return _lockFd >= 0 || _locked; }

    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<int, float, std::string>;

    SettingsStore() = default;
    bool Load();
    /// Opens the file (for writing: with the table made) and returns SQLite's code; on failure nothing is open
    /// and _connectFailure says why.
    int Connect(bool writable, bool immutable = false);
    bool ReadValues(int& code);
    void Close();
    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;

    std::filesystem::path _file;
    bool _inMemory = false;
    bool _locked = false;
    sqlite3* _db = nullptr;
    std::string _connectFailure;
    std::map<std::string, Value, std::less<>> _values;
    std::map<std::string, std::optional<Value>, std::less<>> _pending; // nullopt: deleted
    bool _clearAll = false;
    int _failedCommits = 0; // in a row
    int _lockFd = -1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // read by the installed frame system
};

} // namespace Engine

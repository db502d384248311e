#include "engine/storage/SettingsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

// One table; the value column has no declared type, so each value keeps the kind it was written with.
constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)";

bool IsNotAStore(int code) {
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

/// Runs SQL without parameters; the code of the first failure, or SQLITE_OK.
int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql, int& code) { code = sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
};

/// The first free name beside the file: "x.broken", "x.broken-2", ...
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        auto candidate = file;
        candidate += n == 1 ? std::string(".broken") : ".broken-" + std::to_string(n);
        if (!std::filesystem::exists(candidate, ec))
            return candidate;
    }
}

/// The file's name as an SQLite URI opening it read-only: the characters that a URI reads are escaped.
/// Immutable: read without the shared-memory index, which a folder that takes no writes cannot hold.
std::string ReadOnlyUri(const std::filesystem::path& file, bool immutable) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", int(uint8_t(c)));
        else
            uri += c;
    }
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

/// True when the write-ahead log beside the file holds commits not yet copied into it.
bool HasLoggedCommits(const std::filesystem::path& file) {
    auto log = file;
    log += "-wal";
    std::error_code ec;
    return std::filesystem::exists(log, ec) && std::filesystem::file_size(log, ec) > 0 && !ec;
}

} // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->_file = file;
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (store->Load())
        return store;

    // Not a store: keep the file (and its journal) for whoever wants to look at it, and start empty.
    auto aside = AsideName(file);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        auto from = file;
        from += suffix;
        auto to = aside;
        to += suffix;
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, to, ec);
        if (ec)
            throw std::runtime_error(fmt::format("the settings file {} is unreadable and could not be moved aside: {}",
                                                 file.string(), ec.message()));
    }
    Log::Warning("the settings file {} was not readable; it is kept as {} and the settings start empty", file.string(),
                 aside.string());
    if (!store->Load())
        throw std::runtime_error(fmt::format("the settings file {} could not be made", file.string()));
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->_inMemory = true;
    if (!store->Load())
        throw std::runtime_error("an in-memory settings store could not be made");
    return store;
}

int SettingsStore::Connect(bool writable, bool immutable) {
    Close();
    const std::string name = _inMemory  ? std::string(":memory:")
                             : writable ? _file.string()
                                        : ReadOnlyUri(_file, immutable);
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    int code = sqlite3_open_v2(name.c_str(), &_db, flags, nullptr);
    // WAL keeps a commit a frame cheap; NORMAL syncing can lose the last commits at a power cut, never the file.
    if (code == SQLITE_OK && writable)
        if ((code = Exec(_db, "PRAGMA journal_mode=WAL")) == SQLITE_OK &&
            (code = Exec(_db, "PRAGMA synchronous=NORMAL")) == SQLITE_OK)
            code = Exec(_db, Schema);
    // SQLite falls back to reading a file that it may not write; for writing, that is a failure.
    if (code == SQLITE_OK && writable && !_inMemory && sqlite3_db_readonly(_db, "main") == 1) {
        Close();
        _connectFailure = "the file is read-only";
        return SQLITE_READONLY;
    }
    if (code != SQLITE_OK) {
        _connectFailure = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        Close();
    }
    return code;
}

bool SettingsStore::Load() {
    _values.clear();
    int code = Connect(true);
    if (code != SQLITE_OK && !IsNotAStore(code) && !_inMemory) {
        // A folder or disk that takes no writes: the game starts on what the file holds and keeps trying to
        // save, which works again once it can write there.
        const std::string writeFailure = _connectFailure;
        std::error_code ec;
        if (!std::filesystem::exists(_file, ec)) {
            Log::Warning("the settings file {} cannot be made ({}); the settings start empty", _file.string(),
                         writeFailure);
            return true;
        }
        code = Connect(false);
        bool read = code == SQLITE_OK && ReadValues(code);
        if (!read && !IsNotAStore(code) && !HasLoggedCommits(_file)) {
            // The index of the write-ahead log cannot be made there either; with nothing in the log, the file
            // alone is the whole store.
            _values.clear();
            code = Connect(false, true);
            read = code == SQLITE_OK && ReadValues(code);
        }
        const std::string readFailure = _db ? sqlite3_errmsg(_db) : _connectFailure;
        Close(); // every value is in memory; the next commit opens the file for writing again
        if (read) {
            Log::Warning("the settings file {} cannot be written ({}); it was read, and saving is tried again",
                         _file.string(), writeFailure);
            return true;
        }
        if (IsNotAStore(code))
            return false;
        throw std::runtime_error(fmt::format("the settings file {} can be neither written ({}) nor read ({})",
                                             _file.string(), writeFailure, readFailure));
    }
    if (code != SQLITE_OK) {
        if (IsNotAStore(code))
            return false;
        const std::string name = _inMemory ? std::string(":memory:") : _file.string();
        throw std::runtime_error(fmt::format("the settings file {} could not be opened: {}", name, _connectFailure));
    }
    if (!ReadValues(code)) {
        std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        Close();
        if (IsNotAStore(code))
            return false;
        throw std::runtime_error(fmt::format("the settings file {} could not be read: {}", _file.string(), message));
    }
    return true;
}

bool SettingsStore::ReadValues(int& code) {
    Statement select(_db, "SELECT key, value FROM settings", code);
    if (code != SQLITE_OK)
        return false;
    while ((code = sqlite3_step(select.handle)) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.handle, 0));
        std::string key(keyText ? keyText : "", size_t(sqlite3_column_bytes(select.handle, 0)));
        switch (sqlite3_column_type(select.handle, 1)) {
        case SQLITE_INTEGER:
            _values[key] = int(sqlite3_column_int64(select.handle, 1));
            break;
        case SQLITE_FLOAT:
            _values[key] = float(sqlite3_column_double(select.handle, 1));
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.handle, 1));
            _values[key] = std::string(bytes ? bytes : "", size_t(sqlite3_column_bytes(select.handle, 1)));
            break;
        }
        default:
            break; // a NULL holds nothing
        }
    }
    return code == SQLITE_DONE;
}

void SettingsStore::Close() {
    if (_db)
        sqlite3_close_v2(_db);
    _db = nullptr;
}

SettingsStore::~SettingsStore() {
    *_alive = false;
    if (HasPendingChanges())
        Commit();
    Close();
    if (_lockFd >= 0)
        ::close(_lockFd); // closing the descriptor releases the lock
}

void SettingsStore::Set(std::string_view key, Value value) {
    _values.insert_or_assign(std::string(key), value);
    _pending.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}
void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key);
    if (const auto* text = value ? std::get_if<std::string>(value) : nullptr)
        return *text;
    return std::string(fallback);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const Value* value = Find(key);
    if (const auto* number = value ? std::get_if<int>(value) : nullptr)
        return *number;
    return fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    if (const auto* number = value ? std::get_if<float>(value) : nullptr)
        return *number;
    return fallback;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end())
        return;
    _values.erase(it);
    _pending.insert_or_assign(std::string(key), std::nullopt);
}

void SettingsStore::DeleteAll() {
    _values.clear();
    _pending.clear();
    _clearAll = true;
}

bool SettingsStore::Commit() {
    if (!HasPendingChanges())
        return true;
    int code = SQLITE_OK;
    std::string failure;
    auto check = [&](int result, const char* what) {
        if (result == SQLITE_OK || result == SQLITE_DONE)
            return true;
        code = result;
        failure = fmt::format("{}: {}", what, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(result));
        return false;
    };

    // After a failed start (a folder that took no writes) the file is opened again at each try.
    if (!_db && !_inMemory && Connect(true) != SQLITE_OK)
        failure = "the file cannot be opened for writing: " + _connectFailure;
    else if (!_db)
        failure = "the file is not open";
    bool ok = _db && check(Exec(_db, "BEGIN IMMEDIATE"), "begin");
    if (ok && _clearAll)
        ok = check(Exec(_db, "DELETE FROM settings"), "delete all");
    if (ok) {
        int prepared = SQLITE_OK;
        Statement upsert(_db,
                         "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         prepared);
        ok = check(prepared, "prepare");
        Statement remove(_db, "DELETE FROM settings WHERE key = ?1", prepared);
        ok = ok && check(prepared, "prepare");
        for (auto it = _pending.begin(); ok && it != _pending.end(); ++it) {
            const auto& [key, value] = *it;
            sqlite3_stmt* statement = value ? upsert.handle : remove.handle;
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
            if (value) {
                if (const auto* number = std::get_if<int>(&*value))
                    sqlite3_bind_int64(statement, 2, *number);
                else if (const auto* real = std::get_if<float>(&*value))
                    sqlite3_bind_double(statement, 2, double(*real));
                else {
                    const auto& text = std::get<std::string>(*value);
                    sqlite3_bind_text(statement, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
                }
            }
            ok = check(sqlite3_step(statement), "write");
        }
    }
    ok = ok && check(Exec(_db, "COMMIT"), "commit");

    if (!ok) {
        if (_db && !sqlite3_get_autocommit(_db))
            Exec(_db, "ROLLBACK");
        // A connection that lost its right to write is made again at the next try, when the disk may take writes.
        const int kind = code & 0xff;
        if (!_inMemory && (kind == SQLITE_READONLY || kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN))
            Close();
        if (_failedCommits++ == 0)
            Log::Error("the settings could not be saved ({}); trying again every frame", failure);
        return false;
    }
    if (_failedCommits > 0)
        Log::Info("the settings were saved after {} failed attempts", _failedCommits);
    _failedCommits = 0;
    _pending.clear();
    _clearAll = false;
    return true;
}

World::SystemId SettingsStore::InstallCommitSystem(World& world) {
    return world.AddSystem(FramePhase::EndOfFrame, CommitOrder, "settings commit", [this, alive = _alive] {
        if (*alive)
            Commit();
    });
}

bool SettingsStore::TryLock() {
    if (HoldsLock())
        return true;
    if (_inMemory) {
        _locked = true;
        return true;
    }
    // A lock on a file in the store's folder, held while this store lives; the system drops it if the game dies.
    auto lockFile = (_file.has_parent_path() ? _file.parent_path() : std::filesystem::path(".")) / "running.lock";
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder that takes no writes cannot hold the lock, and no copy can write the store there either.
        const int error = errno;
        if (error == EROFS || error == EACCES || error == EPERM || error == ENOENT || error == ENOSPC) {
            Log::Warning("the save folder takes no lock file ({}); a second copy would not be noticed",
                         std::strerror(error));
            _locked = true;
            return true;
        }
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    _lockFd = fd;
    return true;
}

} // namespace Engine

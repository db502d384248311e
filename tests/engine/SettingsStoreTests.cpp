/*
 * Checks that settings are kept in memory, written to an SQLite file as one batch, and survive a
 * failed commit, an unreadable file and a second store on the same file. Each test on disk works
 * in a folder of its own and closes and reopens the store to see what was really saved. Where
 * timing matters, a separate SQLite connection looks at the file from outside, while a commit
 * system installed in the world writes pending changes as frames run.
 */
#include "support/TestWorld.h"

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <random>

using namespace Engine;

namespace {
/// A fresh folder for one test's save files, removed afterwards.
struct SaveFolder {
    std::filesystem::path path;
    SaveFolder() {
        // The random number keeps the folders of different tests and of parallel runs apart.
        path = std::filesystem::temp_directory_path() / ("settings-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(path);
    }
    // The tests declare the folder first, so it is destroyed last, after stores and connections
    // have closed the file. The error code form of remove_all keeps a failed removal from throwing
    // out of a destructor.
    ~SaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path File() const { return path / "settings.db"; }
};

/// A second connection to the same file, as another process would have: reads what is committed and can hold
/// the write lock.
struct Peer {
    sqlite3* db = nullptr;
    explicit Peer(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db); }
    ~Peer() { sqlite3_close(db); }
    // Returns the committed value as text, whatever kind was stored, so the integer 100 reads as
    // "100". A missing key gives an empty optional.
    std::optional<std::string> Read(const char* key) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM settings WHERE key = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key, -1, SQLITE_TRANSIENT);
        std::optional<std::string> result;
        if (sqlite3_step(s) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // Only after the text has been copied into result, because the column pointer dies with
        // the statement.
        sqlite3_finalize(s);
        return result;
    }
    void Exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
};
} // namespace

TEST(SettingsStore, ValuesSurviveReopeningWithTheirKinds) {
    SaveFolder folder;
    // Quotes, a semicolon, a newline and non-ASCII bytes: a value pasted into SQL text instead of
    // being bound would not come back unchanged.
    const std::string awkward = "it's \"quoted\"; DROP TABLE settings; --\n\xD0\x9F\xD1\x80";
    {
        auto store = SettingsStore::Open(folder.File());
        store->SetString("PlayerProgress", awkward);
        store->SetInt("TARGET_FPS", 45);
        store->SetFloat("volume", 0.3f);
        store->SetInt("gone", 1);
        EXPECT_TRUE(store->Commit());
        // The key is already in the file by now, so closing has to carry out a deletion as well as
        // a write.
        store->DeleteKey("gone");
        store->SetInt("unsaved until close", 7); // the store commits what is pending when it closes
    }
    auto store = SettingsStore::Open(folder.File());
    EXPECT_EQ(store->GetString("PlayerProgress"), awkward);
    EXPECT_EQ(store->GetInt("TARGET_FPS", 60), 45);
    EXPECT_EQ(store->GetFloat("volume"), 0.3f);
    EXPECT_EQ(store->GetInt("unsaved until close"), 7);
    EXPECT_FALSE(store->HasKey("gone"));
    // A key of another kind reads as absent.
    EXPECT_EQ(store->GetInt("PlayerProgress", -1), -1);
    EXPECT_EQ(store->GetString("TARGET_FPS", "none"), "none");
    EXPECT_EQ(store->GetInt("VSYNC", 60), 60);

    // The order must hold on disk too: if the clearing were applied after the later write, the new
    // key would be lost with the old ones.
    store->DeleteAll();
    store->SetInt("after clearing", 1);
    store.reset();
    store = SettingsStore::Open(folder.File());
    EXPECT_FALSE(store->HasKey("PlayerProgress"));
    EXPECT_TRUE(store->HasKey("after clearing"));
}

TEST(SettingsStore, AFramesWritesLandTogetherAndAFailedCommitIsRetried) {
    SaveFolder folder;
    TestWorld world;
    auto store = SettingsStore::Open(folder.File());
    store->InstallCommitSystem(world);
    // Opened beside the store's own connection, so it sees what has been committed and not what
    // the store holds in memory.
    Peer peer(folder.File());

    store->SetInt("reward", 100);
    store->SetInt("price", 50);
    EXPECT_FALSE(peer.Read("reward")); // nothing reaches the file before the frame ends
    world.Frames(1);
    EXPECT_EQ(peer.Read("reward"), "100");
    EXPECT_EQ(peer.Read("price"), "50");

    // While another connection holds the write lock, neither key lands; play goes on and the next frame retries.
    peer.Exec("BEGIN IMMEDIATE");
    // The values differ from the committed 100 and 50, so a commit that wrote just one of them
    // would show below.
    store->SetInt("reward", 200);
    store->SetInt("price", 80);
    Log::ExpectError("the settings could not be saved");
    world.Frames(3);
    // The announced failure does not count as an error, and three locked frames add nothing beyond
    // it.
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("reward"), 200); // reads see the memory
    peer.Exec("COMMIT");
    // The lock is free again but no frame has run since, so both old values still stand.
    EXPECT_EQ(peer.Read("reward"), "100");
    EXPECT_EQ(peer.Read("price"), "50");
    world.Frames(1);
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(peer.Read("reward"), "200");
    EXPECT_EQ(peer.Read("price"), "80");
}

TEST(SettingsStore, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    SaveFolder folder;
    const std::string garbage = "this was never a settings file, but somebody may want it back";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // store opens it.
    std::ofstream(folder.File(), std::ios::binary) << garbage;
    // Other tests may have logged warnings already, so only the difference counts.
    int warnings = Log::WarningCount();

    auto store = SettingsStore::Open(folder.File());
    EXPECT_EQ(Log::WarningCount(), warnings + 1);
    EXPECT_FALSE(store->HasKey("PlayerProgress"));
    auto aside = folder.File();
    // Appends to the file name, giving settings.db.broken; the slash operator would have made a
    // folder level of it.
    aside += ".broken";
    std::ifstream kept(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);

    // The replacement must be a working file, not just an empty store in memory.
    store->SetInt("fresh", 1);
    store.reset();
    EXPECT_EQ(SettingsStore::Open(folder.File())->GetInt("fresh"), 1);
}

TEST(SettingsStore, ASecondCopyOfTheGameCannotTakeTheLock) {
    SaveFolder folder;
    auto first = SettingsStore::Open(folder.File());
    EXPECT_TRUE(first->TryLock());
    EXPECT_TRUE(first->TryLock()); // asking again is harmless
    auto second = SettingsStore::Open(folder.File());
    // The lock belongs to a store and not to the process, which lets one test play both copies. It
    // is free again as soon as its holder closes.
    EXPECT_FALSE(second->TryLock());
    first.reset();
    EXPECT_TRUE(second->TryLock());
}

TEST(SettingsStore, InMemoryStoreBehavesAlikeAndKeepsNothing) {
    TestWorld world;
    auto store = SettingsStore::InMemory();
    store->InstallCommitSystem(world);
    EXPECT_TRUE(store->TryLock());
    store->SetString("a", "b");
    world.Frames(1);
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(store->GetString("a"), "b");
    // Each call makes a separate store, so nothing is shared with the one above.
    EXPECT_FALSE(SettingsStore::InMemory()->HasKey("a"));
    store.reset();
    // The commit system stays in the world after the store is freed, so it must notice that and do
    // nothing.
    world.Frames(1); // the installed commit outlives the store harmlessly
}

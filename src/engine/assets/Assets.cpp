/*
 * Resolves keys to paths below one root folder, reads the files there and keeps loaded objects in
 * a cache indexed by type and key. A plain load runs the type's loader at once and marks the new
 * entry as kept. An asynchronous load joins or starts a flight, then passes through Claim, which
 * counts a handle on the entry. An entry goes when its last handle is given up, unless it is kept,
 * or at once when it is released by key. The cache, the flights and the root are shared state
 * without a lock, so calls belong on one thread.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {
std::filesystem::path root = "data";

using Id = std::pair<std::type_index, std::string>;
struct Entry {
    std::shared_ptr<void> value;
    // Claims not yet given up; stays 0 while only plain loads and Puts have used the entry.
    int handles = 0;
    bool kept = false; // a plain Load or a Put: stays until released by key
    // Tells this entry from an earlier one under the same key, so that a stale claim cannot lower
    // its count.
    uint64_t serial = 0;
};
uint64_t nextSerial = 1;

std::map<Id, Entry, std::less<>>& Cache() {
    static std::map<Id, Entry, std::less<>> cache;
    return cache;
}
// The pointer survives changes to other entries, since map nodes do not move, but not the erasing
// of its own.
Entry* FindEntry(std::type_index type, std::string_view key) {
    auto& cache = Cache();
    auto it = cache.find(Id(type, std::string(key)));
    return it == cache.end() ? nullptr : &it->second;
}
// Callers look with FindEntry first, so this makes a new entry. Used on a live one, it would
// change the serial and GiveUp would ignore the claims already made.
Entry& MakeEntry(std::type_index type, std::string_view key, std::shared_ptr<void> value) {
    Entry& entry = Cache()[Id(type, std::string(key))];
    entry.value = std::move(value);
    entry.serial = nextSerial++;
    return entry;
}
/// Loads of one asset that are under way, shared by everyone who asks for it meanwhile.
std::map<Id, Task<std::shared_ptr<void>>>& InFlight() {
    static std::map<Id, Task<std::shared_ptr<void>>> flights;
    return flights;
}
bool SafeKey(std::string_view key) {
    // Keys are relative paths inside data/: no way out of it.
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string_view::npos)
        return false;
    std::filesystem::path p(key);
    // Whole components are compared: "a..b/c.json" passes, while "a/../b" is refused even though
    // it would end up inside.
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}
} // namespace

// Paths compare as spelled, so "data" and "./data" count as different folders and the cache is
// cleared.
void Assets::SetRoot(std::filesystem::path dataDirectory) {
    // What was loaded from another folder is not what its keys name any more.
    if (dataDirectory != root)
        Cache().clear();
    root = std::move(dataDirectory);
}
const std::filesystem::path& Assets::Root() {
    return root;
}

std::filesystem::path Assets::PathOf(std::string_view key) {
    if (!SafeKey(key))
        throw std::invalid_argument(fmt::format("not a data key: '{}'", key));
    return root / std::filesystem::path(key);
}

bool Assets::Exists(std::string_view key) {
    std::error_code ec;
    // SafeKey has to come first: PathOf throws for a bad key, which here is only a false.
    return SafeKey(key) && std::filesystem::is_regular_file(PathOf(key), ec);
}

std::optional<std::vector<uint8_t>> Assets::ReadBytes(std::string_view key) {
    if (!Exists(key))
        return std::nullopt;
    std::ifstream in(PathOf(key), std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> Assets::ReadText(std::string_view key) {
    if (!Exists(key))
        return std::nullopt;
    std::ifstream in(PathOf(key), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keys are relative to the root, not to the folder, so they can go straight into a load. The
// extension includes its dot, as in ".json"; an empty one lets every file through. A missing
// folder gives an empty list.
std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> keys;
    std::error_code ec;
    auto dir = root / std::filesystem::path(folder);
    if (!std::filesystem::is_directory(dir, ec))
        return keys;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); it != decltype(it)(); it.increment(ec)) {
        if (!it->is_regular_file())
            continue;
        auto rel = std::filesystem::relative(it->path(), root, ec).generic_string();
        if (extension.empty() || it->path().extension() == extension)
            keys.push_back(rel);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::map<std::type_index, Assets::Loader>& Assets::Loaders() {
    static std::map<std::type_index, Loader> loaders;
    return loaders;
}

std::shared_ptr<void> Assets::LoadErased(std::type_index type, std::string_view key) {
    if (Entry* entry = FindEntry(type, key))
        return entry->value;
    auto loader = Loaders().find(type);
    if (loader == Loaders().end())
        throw std::logic_error(fmt::format("no loader for the kind of asset '{}'", key));
    // Nothing is cached before the loader succeeds, so a load after a failure tries again.
    auto value = loader->second(key);
    if (!value)
        throw std::runtime_error(fmt::format("could not load '{}'", key));
    if (Entry* entry = FindEntry(type, key)) // the loader may have loaded it itself
        return entry->value;
    MakeEntry(type, key, value).kept = true;
    return value;
}

void Assets::PutErased(std::type_index type, std::string_view key, std::shared_ptr<void> value) {
    if (Entry* entry = FindEntry(type, key)) {
        // Only the value changes. Handles and serial stay, so earlier claims now hold the new
        // object in the cache, while handles already given out still point at the old one.
        entry->value = std::move(value);
        entry->kept = true;
        return;
    }
    MakeEntry(type, key, std::move(value)).kept = true;
}

// Reads but does not cache: the entry is made by the first waiter that reaches Claim.
Task<std::shared_ptr<void>> Assets::Fetch(std::type_index type, std::string key) {
    co_await NextFrame(); // the caller's frame goes on; the file is read at the start of the next one
    std::shared_ptr<void> value;
    std::exception_ptr error;
    try {
        if (Entry* entry = FindEntry(type, key))
            value = entry->value;
        else {
            auto loader = Loaders().find(type);
            if (loader == Loaders().end())
                throw std::logic_error(fmt::format("no loader for the kind of asset '{}'", key));
            value = loader->second(key);
            if (!value)
                throw std::runtime_error(fmt::format("could not load '{}'", key));
        }
    } catch (...) {
        error = std::current_exception();
    }
    // Errors are held back until here so that the flight leaves the map either way.
    InFlight().erase(Id(type, key));
    if (error)
        std::rethrow_exception(error);
    co_return value;
}

Task<Assets::Claimed> Assets::LoadErasedAsync(std::type_index type, std::string key) {
    if (Entry* entry = FindEntry(type, key))
        co_return Claim(type, key, entry->value);
    auto& flights = InFlight();
    auto id = Id(type, key);
    auto it = flights.find(id);
    if (it == flights.end() || it->second.IsDone()) // a finished flight is one that was cut short
        it = flights.insert_or_assign(id, Fetch(type, key)).first;
    // Fetch erases its map entry before it ends, so the iterator must not be used after the await.
    Task<std::shared_ptr<void>> flight = it->second;
    auto value = co_await flight;
    co_return Claim(type, key, std::move(value));
}

Assets::Claimed Assets::Claim(std::type_index type, const std::string& key, std::shared_ptr<void> value) {
    // Waiters of one flight arrive in turn. With three of them, the first makes the entry, the
    // others find it, and handles ends at 3.
    Entry* entry = FindEntry(type, key);
    if (!entry)
        entry = &MakeEntry(type, key, std::move(value));
    ++entry->handles;
    return {entry->value, std::make_shared<AssetClaim>(type, key, entry->serial)};
}

void Assets::GiveUp(std::type_index type, const std::string& key, uint64_t serial) {
    auto& cache = Cache();
    auto it = cache.find(Id(type, key));
    // If a claim has serial 3 and the key was released and loaded again as serial 4, the new
    // entry's count is left alone.
    if (it == cache.end() || it->second.serial != serial)
        return; // released by key meanwhile
    if (--it->second.handles <= 0 && !it->second.kept)
        cache.erase(it);
}

void AssetClaim::Release() {
    if (_released)
        return;
    // The destructor calls Release again after an explicit one; the flag keeps the handle from
    // being counted down twice.
    _released = true;
    Assets::GiveUp(_type, _key, _serial);
}

bool Assets::IsCachedErased(std::type_index type, std::string_view key) {
    return FindEntry(type, key) != nullptr;
}

int Assets::HandleCountErased(std::type_index type, std::string_view key) {
    Entry* entry = FindEntry(type, key);
    return entry ? entry->handles : 0;
}

void Assets::Release(std::string_view key) {
    // Only the key is compared, so assets of different types under one key all go.
    std::erase_if(Cache(), [&](const auto& entry) { return entry.first.second == key; });
}

void Assets::ReleaseAll() {
    Cache().clear();
}
size_t Assets::CachedCount() {
    return Cache().size();
}

std::optional<std::string> Assets::KeyOf(const void* asset) {
    if (!asset)
        return std::nullopt;
    for (const auto& [id, entry] : Cache())
        if (entry.value.get() == asset)
            return id.second;
    return std::nullopt;
}

} // namespace Engine

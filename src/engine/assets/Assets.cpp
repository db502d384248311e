#include "engine/assets/Assets.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {
std::filesystem::path root = "data";
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    return cache;
}
bool SafeKey(std::string_view key) {
    // Keys are relative paths inside data/: no way out of it.
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string_view::npos)
        return false;
    std::filesystem::path p(key);
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}
} // namespace

void Assets::SetRoot(std::filesystem::path dataDirectory) {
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
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::map<std::type_index, Assets::Loader>& Assets::Loaders() {
    static std::map<std::type_index, Loader> loaders;
    return loaders;
}

std::shared_ptr<void> Assets::LoadErased(std::type_index type, std::string_view key) {
    auto& cache = Cache();
    auto id = std::make_pair(type, std::string(key));
    if (auto it = cache.find(id); it != cache.end())
        return it->second;
    auto loader = Loaders().find(type);
    if (loader == Loaders().end())
        throw std::logic_error(fmt::format("no loader for the kind of asset '{}'", key));
    auto value = loader->second(key);
    if (!value)
        throw std::runtime_error(fmt::format("could not load '{}'", key));
    cache[id] = value;
    return value;
}

void Assets::PutErased(std::type_index type, std::string_view key, std::shared_ptr<void> value) {
    Cache()[std::make_pair(type, std::string(key))] = std::move(value);
}

void Assets::Release(std::string_view key) {
    std::erase_if(Cache(), [&](const auto& entry) { return entry.first.second == key; });
}

void Assets::ReleaseAll() {
    Cache().clear();
}
size_t Assets::CachedCount() {
    return Cache().size();
}

} // namespace Engine

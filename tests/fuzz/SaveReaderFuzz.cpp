// Any bytes as a saved text: read the way the game reads its saves (parsed without exceptions, kept only when it
// holds no NUL and is an object, then field by field into the progress, the achievements and the notifications),
// nothing faults, and what was read, written and read again, is the same.

#include "infrastructure/progress/AchievementProgress.h"
#include "infrastructure/progress/Notifications.h"
#include "infrastructure/progress/PlayerProgress.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Quillmoor;
using Json = nlohmann::ordered_json;

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        fmt::print(stderr, "broken promise: {}\n", what);
        std::abort();
    }
}

/// Reads a record from j, writes it out, reads that into a fresh record and compares the two writings.
template <class Record>
void ReadsBackTheSame(const Json& j, const char* what) {
    Record first;
    first.FromJson(j);
    const Json written = first.ToJson();
    const std::string text = written.dump();
    Record second;
    second.FromJson(Json::parse(text));
    Require(second.ToJson() == written, what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') != std::string::npos)
        return 0; // damage to the loader, kept aside like any unreadable text
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return 0; // kept aside by the loader, and the game starts fresh
    ReadsBackTheSame<PlayerProgress>(json, "a saved progress reads back the same");
    ReadsBackTheSame<AchievementProgression>(json, "saved achievements read back the same");
    ReadsBackTheSame<Notifications>(json, "saved notifications read back the same");
    // Each part of the progress on its own too, so that the fuzzer reaches the fields without the outer keys.
    for (const auto& [key, part] : json.items())
        if (part.is_object()) {
            ReadsBackTheSame<PlayerProgress>(Json{{key, part}}, "a part of a progress reads back the same");
            ReadsBackTheSame<AchievementProgression>(part, "an achievement list reads back the same");
        }
    return 0;
}

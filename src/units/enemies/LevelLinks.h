#pragma once
// What an enemy does to the running level: a kill pays rating and dopamine, the end of a road flies a damage
// message to the health icon and costs the player health. The level's own classes answer through these hooks,
// which the level sets up when it loads; with no level loaded they do nothing.

#include <glm/vec3.hpp>

#include <functional>

namespace Quillmoor {

struct LevelLinks {
    static inline std::function<void(int)> IncreaseMoney;
    static inline std::function<void(int)> IncreaseDopamine;
    static inline std::function<void(int)> DecreaseHealth;
    static inline std::function<void(glm::vec3, int)> SpawnSpamMessage; // before the health drops
    static inline std::function<bool()> IsInGameLoop;

    static bool InGameLoop() { return IsInGameLoop && IsInGameLoop(); }
    static void Reset() {
        IncreaseMoney = IncreaseDopamine = DecreaseHealth = {};
        SpawnSpamMessage = {};
        IsInGameLoop = {};
    }
};

} // namespace Quillmoor

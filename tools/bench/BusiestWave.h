#pragma once
// The scene the speed figures are taken on: Level_12 with a tower of the highest grade on every node and its
// busiest wave called, its spawns multiplied when asked. It is set up through the playtest driver, the way a
// script would (`level 12`, `place`), so that what is timed is the game as it plays.

#include <cstddef>
#include <string>

namespace Playtest {
class Driver;
}

namespace Quillmoor {
class GameHost;
}

namespace Bench {

class BusiestWave {
public:
    /// The wave of Level_12 with the most enemies on the field at once (counted from 0): found by playing the
    /// level with no tower built and counting the enemies alive twice a second: the last, with fifteen at once.
    static constexpr int WaveIndex = 11;
    static constexpr int Fps = 60;

    explicit BusiestWave(Playtest::Driver& driver);

    /// Loads the level, builds every node and calls the wave with each group's spawns multiplied by spawnFactor.
    /// Throws with the driver's answer when a step fails.
    void Start(int spawnFactor);
    /// One frame of game time, not drawn; false once the wave's battle is over.
    bool Step();
    bool InBattle() const;
    size_t Enemies() const;
    size_t Towers() const { return _towers; }
    /// Turns the game's effects setting (bloom and fog) on or off, as its settings window does.
    void SetEffects(bool on);
    Quillmoor::GameHost& Host();

private:
    void Run(const std::string& line);

    Playtest::Driver& _driver;
    size_t _towers = 0;
};

/// Resident memory of this process now and at its peak, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();
/// What the heap holds in blocks handed out, whether or not freed blocks went back to the system.
double HeapInUseMegabytes();

} // namespace Bench

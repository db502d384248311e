#pragma once
// A per-frame engine system that puts itself into the running world the first time something needs it, and
// notices when that world is gone. Tweens, agents and animators use it, so that no world has to be told about them.

#include "engine/scene/World.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class FrameSystem {
public:
    /// worldGone runs when the world that carried the system is torn down (drop what belonged to it).
    FrameSystem(FramePhase phase, int order, std::string name, std::function<void()> run,
                std::function<void()> worldGone = {});
    FrameSystem(const FrameSystem&) = delete;
    FrameSystem& operator=(const FrameSystem&) = delete;

    /// Installs the system in the current world unless it is there already; nothing when no world runs.
    void Ensure();
    bool Installed() const { return _world != nullptr; }

private:
    struct Token; // dies with the world's copy of the system and clears _world
    FramePhase _phase;
    int _order;
    std::string _name;
    std::function<void()> _run;
    std::function<void()> _worldGone;
    World* _world = nullptr;
};

} // namespace Engine

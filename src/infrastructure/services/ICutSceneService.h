#pragma once
// The level's two camera cut scenes: the introduction of a boss when it first walks in, and the message that
// flies along the road to the gates after a level's first win. Both run on unscaled time.

#include "infrastructure/data/Enums.h"

namespace Quillmoor {

class BasicUnit;

class ICutSceneService {
public:
    virtual ~ICutSceneService() = default;

    /// Per level: takes the main camera and the scene's camera settings.
    virtual void Init() = 0;
    /// Closes an open node menu or tower action, then centres the boss's introduction on the unit.
    virtual void StartBossCutScene(UnitType unitType, BasicUnit* unit) = 0;
    /// Stops the clock, flies the message to the gates, then gives the game back its speed.
    virtual void StartMessageCutscene() = 0;
    /// Ends a message cut scene still running.
    virtual void CleanUp() = 0;
};

} // namespace Quillmoor

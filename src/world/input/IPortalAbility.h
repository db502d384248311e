#pragma once
// What the level input asks of the portal ability while the player picks a road tile for a portal.

#include <glm/glm.hpp>

namespace Quillmoor {

class IPortalAbility {
public:
    virtual ~IPortalAbility() = default;
    /// The player tapped a highlighted road tile at this position.
    virtual void DoAbilityAction(glm::vec3 position) = 0;
};

} // namespace Quillmoor

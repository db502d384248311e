#pragma once
// A melee unit whose attack clip calls this at the moment of the hit.

namespace Quillmoor {

class IUnitDamageDealer {
public:
    virtual ~IUnitDamageDealer() = default;
    virtual void DealDamage() = 0;
};

} // namespace Quillmoor

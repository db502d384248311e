#pragma once
// The disconnect ability: every enemy on the field crawls for a few seconds.

#include "engine/physics/Layers.h"
#include "ui/level/abilities/AbilityButtonBase.h"

namespace Quillmoor {

class DisconnectAbilityButton : public AbilityButtonBase {
public:
    static void Describe(Engine::Fields<DisconnectAbilityButton>& fields) {
        fields.Base<AbilityButtonBase>();
        fields("_duration", &DisconnectAbilityButton::_duration);
        fields("_slowDownRatio", &DisconnectAbilityButton::_slowDownRatio);
        fields("_affectLayerMask", &DisconnectAbilityButton::_affectLayerMask);
    }

    float SlowDownRatio() const { return _slowDownRatio + _slowRatioBoost; }
    float Duration() const { return _duration + _durationBoost; }

    void ActivateAbility() override;

protected:
    void CheckAvailableTalent(ITalentService& talentService) override;

    float _duration = 5;
    float _slowDownRatio = 0.5f; // the speed factor of a slowed enemy
    Engine::LayerMask _affectLayerMask = 0;
    float _slowRatioBoost = 0;
    float _durationBoost = 0;
};

} // namespace Quillmoor

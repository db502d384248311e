#pragma once
// The portal ability: a tap lights every road, a tap on a road lays the entry portal and lights the roads within
// reach of it, and a tap on one of those lays the exit; for a few seconds enemies that walk into the entry come
// out at the exit. A tap on the button while placing, or anything that pauses the game, calls placing off.

#include "engine/core/Object.h"
#include "ui/level/abilities/AbilityButtonBase.h"
#include "world/abilities/Portal.h"
#include "world/input/IPortalAbility.h"

namespace Quillmoor {

class IAchievementsService;

class PortalAbilityButton : public AbilityButtonBase, public IPortalAbility {
public:
    static constexpr const char* PortalTemplate = "level/Portal"; // made by name, not through the asset provider

    static void Describe(Engine::Fields<PortalAbilityButton>& fields);

    void Inject(ISoundService& soundService, IAchievementsService& achievementsService);

    float Range() const { return _range + _rangeBoost; }
    float Duration() const { return _duration + _durationBoost; }

    /// Starts placing, or calls placing off when it runs.
    void ActivateAbility() override;
    /// A highlighted road tile was tapped while placing.
    void DoAbilityAction(glm::vec3 position) override;

    Portal* EntryPortal() const { return _entryPortal.Get(); }
    Portal* ExitPortal() const { return _exitPortal.Get(); }
    /// Between the first tap on the button and the exit portal (or a cancel).
    bool Placing() const { return _placing; }

protected:
    void Update() override;
    void CheckAvailableTalent(ITalentService& talentService) override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void StartPlacement();
    void CancelPlacement();
    void SetCrossIcon(bool shown);
    Portal* CreatePortal(glm::vec3 position, EStage type);
    bool TileHoldsPortal(glm::vec3 position) const;

    // Authored on the template.
    float _duration = 5; // seconds of game time a pair lives
    float _range = 5;    // farthest road tile from the entry that may take the exit
    Engine::Ref<Engine::Image> _crossIcon;

    Engine::Ref<Portal> _entryPortal, _exitPortal;
    float _rangeBoost = 0;
    float _durationBoost = 0;
    bool _placing = false;
    IAchievementsService* _achievementsService = nullptr;
};

} // namespace Quillmoor

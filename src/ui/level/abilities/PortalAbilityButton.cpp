#include "ui/level/abilities/PortalAbilityButton.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/ITalentService.h"
#include "world/GameFieldVisual.h"
#include "world/abilities/Portal.h"
#include "world/input/IGameInputStateMachine.h"

#include <stdexcept>

namespace Quillmoor {

namespace {
constexpr float SameTileDistance = 1e-10f; // squared: a tap on the entry's own tile
} // namespace

void PortalAbilityButton::Describe(Engine::Fields<PortalAbilityButton>& fields) {
    fields.Base<AbilityButtonBase>();
    fields("_duration", &PortalAbilityButton::_duration);
    fields("_range", &PortalAbilityButton::_range);
    fields("_crossIcon", &PortalAbilityButton::_crossIcon);
    fields.Inject(&PortalAbilityButton::Inject);
}

void PortalAbilityButton::Inject(ISoundService& soundService, IAchievementsService& achievementsService) {
    _soundService = &soundService;
    _achievementsService = &achievementsService;
}

void PortalAbilityButton::CheckAvailableTalent(ITalentService& talentService) {
    AbilityButtonBase::CheckAvailableTalent(talentService);
    std::shared_ptr<SingleValueTalentData> talent;
    if (talentService.HasTalent(TalentID::BACKUP_SERVER, talent) && talent)
        _rangeBoost = _range * talent->TalentValue;
    if (talentService.HasTalent(TalentID::POWERFUL_ALGORITHM, talent) && talent)
        _durationBoost = talent->TalentValue;
}

void PortalAbilityButton::Subscribe() {
    AbilityButtonBase::Subscribe();
    EventHub::OnGamePaused.Add(this, &PortalAbilityButton::CancelPlacement);
}

void PortalAbilityButton::Unsubscribe() {
    AbilityButtonBase::Unsubscribe();
    EventHub::OnGamePaused.Remove(this, &PortalAbilityButton::CancelPlacement);
}

void PortalAbilityButton::ActivateAbility() {
    if (_gameInputStateMachine && _gameInputStateMachine->IsActive<Input::PortalAbilityState>())
        CancelPlacement();
    else
        StartPlacement();
}

void PortalAbilityButton::StartPlacement() {
    // Placing needs the game running: a paused level keeps its input where the pause put it.
    if (Engine::Time::TimeScale() == 0)
        return;
    // An entry left waiting by an earlier placement that ended unseen goes; a pair from an earlier use may still
    // be open or closing, and this placement makes a pair of its own.
    if (Portal* entry = _entryPortal.Get(); entry && !entry->IsActive() && !entry->IsClosing() && !_exitPortal.Get())
        Engine::World::Current().Destroy(&entry->Owner());
    _entryPortal = {};
    _exitPortal = {};
    _placing = true;
    if (_gameFieldVisual)
        _gameFieldVisual->EnableRoadsHighlight();
    if (_gameInputStateMachine)
        _gameInputStateMachine->Switch<Input::PortalAbilityState>();
    SetCrossIcon(true);
}

void PortalAbilityButton::CancelPlacement() {
    if (!_placing)
        return;
    _placing = false;
    SetCrossIcon(false);
    if (_gameFieldVisual)
        _gameFieldVisual->DisableRoadsHighlight();
    // A pause has taken the input already; it comes back to the main state when the game resumes.
    if (_gameInputStateMachine && _gameInputStateMachine->IsActive<Input::PortalAbilityState>())
        _gameInputStateMachine->Switch<Input::MainState>();
    if (Portal* entry = _entryPortal.Get())
        Engine::World::Current().Destroy(&entry->Owner());
    _entryPortal = {};
}

void PortalAbilityButton::Update() {
    if (!_placing)
        return;
    // The game stood still (the settings, a tutorial, an alert) or the input went elsewhere: placing is over.
    const bool paused = Engine::Time::TimeScale() == 0;
    const bool inputLeft = _gameInputStateMachine && !_gameInputStateMachine->IsActive<Input::PortalAbilityState>();
    if (paused || inputLeft)
        CancelPlacement();
}

bool PortalAbilityButton::TileHoldsPortal(glm::vec3 position) const {
    for (Portal* portal : DataExtensions::GetAllObjectsOnlyInScene<Portal>()) {
        if (!portal || portal->IsClosing() || portal == _entryPortal.Get())
            continue;
        const glm::vec3 offset = position - portal->GetTransform().Position();
        if (glm::dot(offset, offset) < SameTileDistance)
            return true;
    }
    return false;
}

void PortalAbilityButton::DoAbilityAction(glm::vec3 position) {
    if (!_placing)
        return;
    // A tile that already holds an open portal of another pair takes no second one: two pairs between the same
    // tiles would toss an enemy back and forth every frame.
    if (TileHoldsPortal(position))
        return;
    Portal* entry = _entryPortal.Get();
    if (!entry) {
        entry = CreatePortal(position, EStage::Enter);
        _entryPortal = Engine::Ref<Portal>(entry);
        if (_gameFieldVisual) {
            _gameFieldVisual->DisableRoadsHighlight();
            _gameFieldVisual->EnableRoadsHighlight(position, Range(), true);
        }
        return;
    }
    const glm::vec3 offset = position - entry->GetTransform().Position();
    if (glm::dot(offset, offset) < SameTileDistance)
        return;
    Portal* exit = CreatePortal(position, EStage::Exit);
    _exitPortal = Engine::Ref<Portal>(exit);
    entry->SetLinkedPortal(exit);
    _placing = false;
    if (_gameFieldVisual)
        _gameFieldVisual->DisableRoadsHighlight();
    if (_gameInputStateMachine)
        _gameInputStateMachine->Switch<Input::MainState>();
    entry->Init(Duration());
    exit->Init(Duration());
    SetCrossIcon(false);
    StartCooldown();
}

Portal* PortalAbilityButton::CreatePortal(glm::vec3 position, EStage type) {
    auto original = Engine::Template::Load(PortalTemplate);
    Engine::Placement placement;
    placement.position = position;
    placement.rotation = glm::quat(1, 0, 0, 0);
    Engine::SceneObject* object = original->Instantiate(Engine::World::Current(), placement);
    auto* portal = object->GetComponent<Portal>();
    if (!portal) {
        Engine::World::Current().Destroy(object);
        throw std::runtime_error(std::string("the template ") + PortalTemplate + " has no Portal");
    }
    if (_soundService && _achievementsService)
        portal->Construct(*_soundService, *_achievementsService);
    portal->SetType(type);
    return portal;
}

void PortalAbilityButton::SetCrossIcon(bool shown) {
    if (auto* cross = _crossIcon.Get())
        cross->Owner().SetActive(shown);
}

} // namespace Quillmoor

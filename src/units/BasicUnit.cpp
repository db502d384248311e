/*
 * Carries a unit from setup to removal. Init gathers the parts, makes the bar and subscribes;
 * Construct then fills in speed and health through the health component that Init found, so it
 * can't come first. OnSpawn switches navigation on and starts the grow-in. From Init on, the
 * update service drives Tick, and damage and death arrive as events of the health component, until
 * the destroy callback announces the despawn and unsubscribes.
 */
#include "units/BasicUnit.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "units/HealthBar.h"
#include "units/HealthComponent.h"
#include "units/MoodUpdaterComponent.h"
#include "units/ai/AiData.h"
#include "units/ai/MoveData.h"
#include "units/enemies/EnemyUnit.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <stdexcept>

namespace Quillmoor {

namespace {
const glm::vec3 BossHealthBarScale{5.5f, 7.5f, 1};
} // namespace

void BasicUnit::Describe(Engine::Fields<BasicUnit>& fields) {
    fields("_particleOffset", &BasicUnit::_particleOffset);
    fields("_deathParticles", &BasicUnit::_deathParticles);
    fields("_model", &BasicUnit::_model);
    fields("_hpBar", &BasicUnit::_hpBar);
    fields("_pixelSounds", &BasicUnit::_pixelSounds);
    fields("_stoppingDistance", &BasicUnit::_stoppingDistance);
    fields("_rotateSpeed", &BasicUnit::_rotateSpeed);
    fields.Inject(&BasicUnit::Inject);
}

BasicUnit::BasicUnit() = default;
BasicUnit::~BasicUnit() = default;

void BasicUnit::Inject(IAchievementsService& achievementsService, ISceneContextService& sceneContextService,
                       IUpdateBehaviourService& updateService) {
    _achievementsService = &achievementsService;
    _sceneContextService = &sceneContextService;
    _updateService = &updateService;
}

void BasicUnit::Init() {
    BTAgent::Init();
    _agent = Owner().GetComponent<Engine::NavAgent>();
    _healthComponent = Owner().GetComponent<HealthComponent>();
    if (!_agent || !_healthComponent)
        throw std::logic_error(DebugName() + ": a unit needs a navigation agent and a health component");
    _agent->SetEnabled(false); // until it spawns
    _animator = Owner().GetComponent<Engine::Animator>();
    _currentEAiState = EAiState::Move;
    _cachedTransform = &GetTransform();
    // Read before a grow-in sets the model's scale to zero, because this is the size the grow-in
    // ends at.
    if (Engine::SceneObject* model = _model.Get())
        _defaultModelScale = model->GetTransform().LocalScale();
    CreateUnitHealthBar();
    Subscribe();
}

void BasicUnit::Tick() {
    BTAgent::Tick();
    // Runs after the tree, so the face gets the state the tree has left for this frame.
    if (_moodUpdaterComponent)
        _moodUpdaterComponent->Tick(_currentEAiState, _angryStartTime);
}

void BasicUnit::Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) {
    _soundService = &soundService;
    _moveData = std::make_unique<MoveData>(*this, baseUnitStaticData.MovingSpeed());
    _healthComponent->Construct(baseUnitStaticData.Health(), baseUnitStaticData.DefenceTypes());
}

// The boost is added to the base value before the health component is set up: a base of 100 with a
// boost of 20 gives a maximum of 120.
void BasicUnit::Construct(const BaseUnitStaticData& baseUnitStaticData, const std::vector<UpgradableStat>& statBoost,
                          ISoundService& soundService, ITalentService&) {
    _soundService = &soundService;
    _moveData = std::make_unique<MoveData>(*this, baseUnitStaticData.MovingSpeed());
    _healthComponent->Construct(baseUnitStaticData.Health() +
                                    StatExtensions::GetUpgradedStat(statBoost, StatName::Health),
                                baseUnitStaticData.DefenceTypes());
}

void BasicUnit::OnSpawn() {
    // Children and index are reset together, as an old index could point past the end of the new
    // list. An override adds its branch after calling this version, or the branch would be cleared
    // again.
    tree->children.clear();
    tree->currentChild = 0;
    _agent->SetEnabled(true);
    EventHub::UnitSpawn(this);
    DoSpawnTween(_scaleTweenDuration);
}

void BasicUnit::DoSpawnTween(float duration) {
    Engine::SceneObject* model = _model.Get();
    if (!model)
        return;
    // Grows from nothing to the model's own scale rather than to 1, so a model set to 1.5 ends at
    // 1.5 again.
    model->GetTransform().SetLocalScale(glm::vec3(0));
    _scaleTween = Engine::Tween::Scale(model, _defaultModelScale, duration);
}

// The flag makes repeated calls harmless: handlers are added once until Unsubscribe clears it. The
// update service has to be injected before this runs, or the unit gets no Tick.
void BasicUnit::Subscribe() {
    if (_subscribed)
        return;
    _subscribed = true;
    _healthComponent->ReceivedDamage.Add(this, &BasicUnit::OnDamageTaken);
    _healthComponent->Death.Add(this, &BasicUnit::KilledInBattle);
    if (_updateService)
        _updateService->UpdateEvent.Add(this, &BasicUnit::Tick);
}

void BasicUnit::Unsubscribe() {
    if (!_subscribed)
        return;
    _subscribed = false;
    if (_healthComponent) {
        _healthComponent->ReceivedDamage.Remove(this, &BasicUnit::OnDamageTaken);
        _healthComponent->Death.Remove(this, &BasicUnit::KilledInBattle);
    }
    if (_updateService)
        _updateService->UpdateEvent.Remove(this, &BasicUnit::Tick);
}

void BasicUnit::OnDamageTaken(AttackDetails) {
    _angryStartTime = float(Engine::Time::GameTime());
}

// Stops a grow-in that is still running, so the model stays at the size it has reached.
void BasicUnit::KilledInBattle() {
    if (_scaleTween)
        _scaleTween.Kill();
}

void BasicUnit::OnDestroy() {
    OnUnitDestroyed();
}

// Hangs on destruction rather than on death, so a unit removed without being killed is announced
// as well. Overrides must call this version, or the handlers stay subscribed.
void BasicUnit::OnUnitDestroyed() {
    EventHub::UnitDespawn(this);
    Unsubscribe();
}

void BasicUnit::LookAt(glm::vec3 targetPosition) {
    Engine::Transform& transform = GetTransform();
    _moveDirection = targetPosition - transform.Position();
    // The limit is on the squared length, so it means a distance of 0.000001; closer than that
    // there is no direction to turn to.
    if (glm::dot(_moveDirection, _moveDirection) < 1e-12f)
        return;
    glm::quat wanted = Engine::Transform::LookRotation(_moveDirection);
    // A quaternion and its negative stand for the same rotation, but blending toward the one with
    // a negative dot product would turn the unit the long way.
    if (glm::dot(transform.Rotation(), wanted) < 0)
        wanted = -wanted; // the short way round
    // Each call covers a share of the angle that is left, so the turn slows as it nears the
    // target. At the default rate of 2 a frame of 0.02 s covers 4 percent, and a frame of 0.5 s or
    // more the whole angle. The clamp keeps the blend from overshooting.
    const float factor = std::clamp(Engine::Time::DeltaTime() * _rotateSpeed, 0.0f, 1.0f);
    const glm::quat turned = glm::normalize(glm::lerp(transform.Rotation(), wanted, factor));
    // Keeps the yaw alone, so a target higher or lower than the unit doesn't tip it over.
    const float yaw = Engine::Transform::ToEuler(turned).y;
    transform.SetRotation(Engine::Transform::FromEuler({0, yaw, 0}));
}

void BasicUnit::ResetAngryTime() {
    _angryStartTime = float(Engine::Time::GameTime());
}

// A unit without a bar template, or without the update service that would drive the bar, simply
// goes without one.
void BasicUnit::CreateUnitHealthBar() {
    if (_hpBar.Empty() || !_updateService)
        return;
    Engine::SceneObject* bar = _hpBar.Get()->Instantiate(GetWorld());
    auto* healthBar = bar ? bar->GetComponent<HealthBar>() : nullptr;
    if (!healthBar)
        throw std::logic_error(DebugName() + ": its health bar template has no HealthBar");
    _healthBar = healthBar;
    healthBar->Init(*this, *_updateService);
    auto* enemy = dynamic_cast<EnemyUnit*>(this);
    if (enemy && enemy->IsBoss()) {
        // Only width and height take the boss size; depth stays as the template has it, so a bar
        // scaled (1, 1, 0.2) becomes (5.5, 7.5, 0.2).
        const glm::vec3 scale = bar->GetTransform().LocalScale();
        bar->GetTransform().SetLocalScale({BossHealthBarScale.x, BossHealthBarScale.y, scale.z});
    }
}

// The bar removes itself once the unit is dead, so callers must expect null even for a unit that
// had one.
HealthBar* BasicUnit::GetHealthBar() const {
    return _healthBar.Get();
}

} // namespace Quillmoor

#pragma once
// One of the two swirls that the portal ability lays on the road. It fades in when it is made and does nothing
// until it is given its life time; from then on an entry portal sends every enemy that walks into it to its exit
// portal, where the enemy finds its road again. When its time is up it fades out and is gone a moment later.

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/ISoundService.h"

#include <glm/glm.hpp>

namespace Quillmoor {

class EnemyUnit;
class IAchievementsService;

class Portal : public Engine::Component {
public:
    static constexpr float CLIP_END_VALUE = 0.3f; // the dissolve of a fully hidden portal
    static constexpr float DESTROY_DELAY = 3;     // seconds of game time from closing to gone
    static constexpr glm::vec3 SPAWN_OFFSET{0, 0.1f, 0};
    /// The mesh's shader value that reveals and hides the portal.
    static constexpr Engine::ShaderValue AlphaClipTreshold = Engine::ShaderValue::Dissolve;

    static void Describe(Engine::Fields<Portal>& fields);

    /// Keeps the services and fades the portal in.
    void Construct(ISoundService& soundService, IAchievementsService& achievementsService);
    /// Opens the portal for lifeTime seconds of game time.
    void Init(float lifeTime);
    void EndUnitTeleportation(EnemyUnit* enemy);

    EStage Type() const { return _type; }
    /// Enter for an entry portal, Exit for an exit portal; the ring takes that end's colour.
    void SetType(EStage type);
    Portal* LinkedPortal() const { return _linkedPortal.Get(); }
    void SetLinkedPortal(Portal* portal) { _linkedPortal = Engine::Ref<Portal>(portal); }

    bool IsActive() const { return _isActive; }
    /// Its time is up: it fades out and goes.
    bool IsClosing() const { return _closing; }
    float PortalRadius() const { return _portalRadius; }
    /// The dissolve the mesh shows now: 0 whole, CLIP_END_VALUE gone.
    float Reveal() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    void TeleportEnemiesInside();
    void Teleport(EnemyUnit& enemy);
    void TweenReveal(float to);
    void SetReveal(float value);
    void Play(const SoundClip& clip);

    Engine::Ref<Portal> _linkedPortal;
    EStage _type = EStage::Enter;

    // Authored on the template.
    float _portalRadius = 0.4f; // on the ground (x and z)
    Engine::Ref<Engine::MeshRenderer> _portalMesh;
    float _animTime = 2; // seconds of the reveal and of the dissolve
    SoundClip _portalOpenSound, _portalCloseSound;
    glm::vec4 _entryColor{0.03f, 0.98f, 1, 1};    // the rim of an entry portal, the inner ring of an exit
    glm::vec4 _exitColor{0.99f, 0.41f, 0.70f, 1}; // the rim of an exit portal, the inner ring of an entry
    float _spinSpeed = 120;                       // degrees a second of the swirl

    ISoundService* _soundService = nullptr;
    IAchievementsService* _achievementsService = nullptr;
    Engine::Tween _animShaderTween;
    double _destroyTime = 0; // game time at which it closes
    bool _isActive = false;
    bool _closing = false;
};

} // namespace Quillmoor

#pragma once
// Sparks, pixels and glows: a CPU particle effect on a scene object. It emits at a rate and in bursts over
// its duration (again and again when looping), moves each particle by its speed and gravity in game time, and
// shrinks and fades it over its life. When a non-looping effect has emitted everything and the last particle
// is gone, it raises OnFinished and does its stop action, so that pooled effects go back by themselves.
// Shapes open around the object's up axis. Looks come from the cosmetic random generator only.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Circle, Box };
enum class ParticleLook { Soft, Pixel, Spark }; // a round glow, a square pixel, a streak along its motion
enum class ParticleStopAction { None, Disable, Destroy };

struct ParticleBurst {
    float time = 0; // seconds after the start of each cycle
    int count = 10;

    static void Describe(Fields<ParticleBurst>& fields) {
        fields("time", &ParticleBurst::time);
        fields("count", &ParticleBurst::count);
    }
};

struct Particle {
    glm::vec3 position{0}; // world space, or the object's own space when not simulated in world space
    glm::vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    glm::vec4 color{1};
};

class ParticleSystem : public Component {
public:
    static void Describe(Fields<ParticleSystem>& fields) {
        fields("duration", &ParticleSystem::_duration);
        fields("looping", &ParticleSystem::_looping);
        fields("playOnAwake", &ParticleSystem::_playOnAwake);
        fields("startDelay", &ParticleSystem::_startDelay);
        fields("lifetime", &ParticleSystem::_lifetime);
        fields("speed", &ParticleSystem::_speed);
        fields("size", &ParticleSystem::_size);
        fields("colorA", &ParticleSystem::_colorA);
        fields("colorB", &ParticleSystem::_colorB);
        fields("endTint", &ParticleSystem::_endTint);
        fields("sizeOverLife", &ParticleSystem::_sizeOverLife);
        fields("gravity", &ParticleSystem::_gravity);
        fields("rate", &ParticleSystem::_rate);
        fields("bursts", &ParticleSystem::_bursts);
        fields("shape", &ParticleSystem::_shape);
        fields("radius", &ParticleSystem::_radius);
        fields("angle", &ParticleSystem::_angle);
        fields("box", &ParticleSystem::_box);
        fields("maxParticles", &ParticleSystem::_maxParticles);
        fields("worldSpace", &ParticleSystem::_worldSpace);
        fields("look", &ParticleSystem::_look);
        fields("additive", &ParticleSystem::_additive);
        fields("glow", &ParticleSystem::_glow);
        fields("stopAction", &ParticleSystem::_stopAction);
        fields.Action("Play", &ParticleSystem::Play);
        fields.Action("Clear", &ParticleSystem::Clear);
    }

    void Play();
    /// Stops emitting; the particles already out live their lives, unless clear.
    void Stop(bool clear = false);
    void Clear();
    /// Emits count particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    /// Playing, or particles still out.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    size_t ParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    /// Size and colour of a particle now, after its changes over life.
    float SizeOf(const Particle& p) const;
    glm::vec4 ColorOf(const Particle& p) const;

    ParticleLook Look() const { return _look; }
    bool Additive() const { return _additive; }
    float Glow() const { return _glow; }
    bool SimulatesInWorldSpace() const { return _worldSpace; }

    void SetLooping(bool looping) { _looping = looping; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetRate(float perSecond) { _rate = perSecond; }
    void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }
    void SetLifetime(float min, float max) { _lifetime = {min, max}; }
    void SetSpeed(float min, float max) { _speed = {min, max}; }
    void SetSize(float min, float max) { _size = {min, max}; }
    void SetColors(glm::vec4 a, glm::vec4 b) { _colorA = a, _colorB = b; }
    void SetEndTint(glm::vec4 tint) { _endTint = tint; }
    void SetSizeOverLife(float start, float end) { _sizeOverLife = {start, end}; }
    void SetGravity(float multiplier) { _gravity = multiplier; }
    void SetShape(ParticleShape shape, float radius = 0.5f, float angleDegrees = 25) {
        _shape = shape, _radius = radius, _angle = angleDegrees;
    }
    void SetLook(ParticleLook look, bool additive = true) { _look = look, _additive = additive; }
    void SetWorldSpace(bool world) { _worldSpace = world; }
    void SetPlayOnAwake(bool on) { _playOnAwake = on; }
    void SetStopAction(ParticleStopAction action) { _stopAction = action; }
    void SetMaxParticles(int count) { _maxParticles = count; }

    /// One step of dt seconds. The frame runs every enabled effect once, after updates, in game time.
    void Simulate(float dt);

    Event<> OnFinished;

    static constexpr float Gravity = 9.81f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EmitOne();
    void Finish();

    float _duration = 1;
    bool _looping = false;
    bool _playOnAwake = true;
    float _startDelay = 0;
    glm::vec2 _lifetime{1, 1};
    glm::vec2 _speed{2, 2};
    glm::vec2 _size{0.1f, 0.1f};
    glm::vec4 _colorA{1};
    glm::vec4 _colorB{1};
    glm::vec4 _endTint{1, 1, 1, 0}; // the colour is multiplied by this at the end of a life
    glm::vec2 _sizeOverLife{1, 1};  // size multiplier at birth and at death
    float _gravity = 0;
    float _rate = 10; // particles per second while emitting
    std::vector<ParticleBurst> _bursts;
    ParticleShape _shape = ParticleShape::Cone;
    float _radius = 0.2f;
    float _angle = 25; // cone: degrees from the axis
    glm::vec3 _box{1};
    int _maxParticles = 500;
    bool _worldSpace = true;
    ParticleLook _look = ParticleLook::Soft;
    bool _additive = true;
    float _glow = 1;
    ParticleStopAction _stopAction = ParticleStopAction::None;

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _time = 0; // seconds since Play
    float _rateCarry = 0;
};

} // namespace Engine

/*
 * Emits, moves and retires the particles of each effect. The first effect to awake in a world
 * installs one frame step there, which calls Simulate on that world's registered, active effects;
 * Simulate ages the particles, then emits new ones from bursts and a steady rate. An effect stops
 * emitting through Stop or by reaching its duration, and Finish runs its stop action once the last
 * particle is gone. Awake and OnDestroy must stay paired, since they keep the count that removes
 * the step.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine {
namespace {

constexpr float Pi = 3.14159265358979f;

// The frame step that moves every effect is installed in a world with its first effect and removed with the
// last, so a world that shows no particles pays nothing.
struct Installed {
    World::SystemId id = 0;
    int effects = 0;
};
std::map<World*, Installed>& Installations() {
    static std::map<World*, Installed> installed;
    return installed;
}

void SimulateAll(World* world) {
    // A copy: finishing effects may disable or destroy their objects while the list is walked.
    const std::vector<ParticleSystem*> effects = RenderRegistry::All<ParticleSystem>();
    const float dt = Time::DeltaTime();
    for (ParticleSystem* effect : effects) {
        // The pointer is looked up in the current registry before it is used, because an effect
        // earlier in the loop may have removed or destroyed this one.
        const auto& live = RenderRegistry::All<ParticleSystem>();
        if (std::find(live.begin(), live.end(), effect) == live.end())
            continue;
        // The registry is not split by world, so without this test two worlds with effects would
        // each move the other's.
        if (&effect->GetWorld() == world && effect->IsActiveAndEnabled())
            effect->Simulate(dt);
    }
}

// A uniform height z with a uniform angle gives directions spread evenly over the sphere; two
// uniform angles would crowd the poles.
glm::vec3 RandomUnit(Random& r) {
    const float z = r.Range(-1.0f, 1.0f);
    const float a = r.Range(0.0f, 2 * Pi);
    const float s = std::sqrt(std::max(0.0f, 1 - z * z));
    return {s * std::cos(a), z, s * std::sin(a)};
}

} // namespace

// Does nothing while emission is running. After Stop has left particles in the air, it restarts
// the clock and keeps them.
void ParticleSystem::Play() {
    if (_playing && _emitting)
        return;
    _playing = true;
    _emitting = true;
    _time = 0;
    _rateCarry = 0;
}

// With particles still out, finishing is left to Simulate, which does it when the last one
// expires.
void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear)
        _particles.clear();
    if (_particles.empty() && _playing)
        Finish();
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

// Size moves linearly between the two life factors: size 2 with factors 1 and 0, a quarter through
// its life, gives 2 * 0.75 = 1.5. A lifetime of zero counts as the end of life.
float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1;
    return p.size * (_sizeOverLife.x + (_sizeOverLife.y - _sizeOverLife.x) * t);
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1;
    return p.color * (glm::vec4(1) + (_endTint - glm::vec4(1)) * t);
}

void ParticleSystem::EmitOne() {
    // At the limit new particles are dropped; living ones are not replaced.
    if (int(_particles.size()) >= _maxParticles)
        return;
    Random& r = Random::Cosmetic();
    glm::vec3 position{0}, direction{0, 1, 0};
    switch (_shape) {
    case ParticleShape::Point:
        direction = RandomUnit(r);
        break;
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere:
        direction = RandomUnit(r);
        if (_shape == ParticleShape::Hemisphere)
            direction.y = std::abs(direction.y);
        // Volume grows with the cube of the radius, so the cube root fills the ball evenly instead
        // of crowding its centre.
        position = direction * _radius * std::cbrt(r.Value());
        break;
    case ParticleShape::Cone: {
        // The square root spreads points evenly over the disc. The same d scales the tilt, so the
        // centre fires straight up and the rim at the full angle: 30 degrees at d = 0.5 gives 15.
        const float a = r.Range(0.0f, 2 * Pi), d = std::sqrt(r.Value());
        position = glm::vec3(std::cos(a), 0, std::sin(a)) * _radius * d;
        const float tilt = glm::radians(std::clamp(_angle, 0.0f, 89.0f)) * d;
        direction = {std::cos(a) * std::sin(tilt), std::cos(tilt), std::sin(a) * std::sin(tilt)};
        break;
    }
    case ParticleShape::Circle: {
        const float a = r.Range(0.0f, 2 * Pi);
        direction = {std::cos(a), 0, std::sin(a)};
        position = direction * _radius * std::sqrt(r.Value());
        break;
    }
    case ParticleShape::Box:
        position = glm::vec3(r.Range(-0.5f, 0.5f), r.Range(-0.5f, 0.5f), r.Range(-0.5f, 0.5f)) * _box;
        break;
    }
    Particle p;
    const glm::vec3 velocity = direction * r.Range(_speed.x, _speed.y);
    // World-space particles are transformed once, at birth, so later movement of the object does
    // not carry them along.
    if (_worldSpace) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(position);
        p.velocity = t.TransformDirection(velocity);
    } else {
        p.position = position;
        p.velocity = velocity;
    }
    p.lifetime = std::max(1e-3f, r.Range(_lifetime.x, _lifetime.y));
    p.size = r.Range(_size.x, _size.y);
    p.color = glm::mix(_colorA, _colorB, r.Value());
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0)
        dt = 0;
    // Age and move what is out, then emit: a particle born this step starts where it was made.
    const glm::vec3 fall{0, -Gravity * _gravity * dt, 0};
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_emitting) {
        const float duration = std::max(1e-3f, _duration);
        // The interval [from, to) is this step's share of emission time, counted after the start
        // delay. During the delay both ends are 0 and nothing is emitted.
        const float from = std::max(0.0f, _time - _startDelay);
        _time += dt;
        float to = std::max(0.0f, _time - _startDelay);
        if (!_looping)
            to = std::min(to, duration);
        if (to > from) {
            for (const ParticleBurst& burst : _bursts) {
                // Every cycle whose burst time falls in [from, to).
                const float first = std::ceil((from - burst.time) / duration - 1e-6f);
                // With duration 2, burst time 0.5 and a step from 2.4 to 2.6, first is ceil(0.95)
                // = 1, so the burst fires at 2.5; k = 2 gives 4.5 and ends the loop.
                for (float k = std::max(0.0f, first);; ++k) {
                    const float at = burst.time + k * duration;
                    if (at >= to || (!_looping && k > 0))
                        break;
                    // The small tolerance in first may pick a cycle just before the step, which
                    // the previous step has already fired.
                    if (at >= from)
                        Emit(burst.count);
                }
            }
            // Fractions carry over between steps: at rate 10 and steps of 0.016, each adds 0.16,
            // and the seventh reaches 1.12, emits one particle and keeps 0.12.
            _rateCarry += _rate * (to - from);
            const int whole = int(std::floor(_rateCarry));
            _rateCarry -= float(whole);
            Emit(whole);
        }
        if (!_looping && _time - _startDelay >= duration)
            _emitting = false;
    }
    if (_playing && !_emitting && _particles.empty())
        Finish();
}

// Playing is cleared before OnFinished, so a Stop called from that hook does not enter Finish
// again.
void ParticleSystem::Finish() {
    _playing = false;
    OnFinished();
    switch (_stopAction) {
    case ParticleStopAction::None:
        break;
    case ParticleStopAction::Disable:
        Owner().SetActive(false);
        break;
    case ParticleStopAction::Destroy:
        GetWorld().Destroy(&Owner());
        break;
    }
}

void ParticleSystem::Awake() {
    World* world = &GetWorld();
    // Indexing creates the world's entry with a count of 0, which is how the first effect is
    // recognised.
    Installed& installed = Installations()[world];
    if (installed.effects++ == 0)
        installed.id = world->AddSystem(FramePhase::AfterUpdate, 40, "particles", [world] { SimulateAll(world); });
}

void ParticleSystem::OnEnable() {
    RenderRegistry::Add(this);
    // Enabling is where a pooled effect starts over.
    if (_playOnAwake) {
        // Play returns early when both flags are set, so an effect disabled in mid-play would keep
        // its old clock if playing were not cleared first.
        _particles.clear();
        _playing = false;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    RenderRegistry::Remove(this);
}

void ParticleSystem::OnDestroy() {
    RenderRegistry::Remove(this);
    World* world = &GetWorld();
    auto it = Installations().find(world);
    if (it != Installations().end() && --it->second.effects == 0) {
        world->RemoveSystem(it->second.id);
        // Erasing the entry makes the next effect in this world install the step afresh.
        Installations().erase(it);
    }
}

} // namespace Engine

/*
 * Fills a world with a small fixed scene for the sample picture and returns its camera. Objects
 * are placed first and given their components afterwards, then the world is stepped so that the
 * particle effects have something to show. Nothing here draws.
 */
#include "sample/SampleScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <cmath>

namespace Backend {

Engine::Camera* BuildSampleScene(Engine::World& world) {
    using namespace Engine;
    // Returns the new object so that a component can be added in the same expression. Left-out
    // arguments mean no rotation and a scale of 1.
    auto place = [&](const char* name, glm::vec3 position, glm::vec3 euler = {}, float scale = 1) {
        SceneObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetEulerAngles(euler);
        o->GetTransform().SetLocalScale(glm::vec3(scale));
        return o;
    };
    auto model = [&](SceneObject* o, const char* key, bool shadow = false) {
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetModel(key);
        r->SetCastsShadow(shadow);
        return r;
    };

    // The camera is 6.2 above the ground object's height of -1 and tilted by 48 degrees. 6.2 /
    // tan(48) is about 5.6, which cancels the z of -5.6, so the view centres near the origin.
    SceneObject* eye = place("Main Camera", {0, 5.2f, -5.6f}, {48, 0, 0});
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(50);

    place("Key Light", {}, {50, -30, 0})->AddComponent<Lighting>();
    SceneObject* fog = place("Fog", {});
    fog->SetTag("Fog");
    fog->AddComponent<Fog>();

    model(place("Ground", {0, -1, 0}), "models/samples/ground.json");
    model(place("Phone", {0.9f, 0.05f, 1.2f}, {0, 200, 0}, 1.25f), "models/samples/phone.json", true);
    // Pad, heart, ring and sparkles share x -1.9 and z -0.8 and differ only in height, so they
    // have to be moved together. The phone and the pixels share 0.9 and 1.2 likewise.
    model(place("Pad", {-1.9f, -0.78f, -0.8f}), "models/samples/pad.json");
    model(place("Heart", {-1.9f, -0.15f, -0.8f}, {0, 160, 0}, 0.9f), "models/samples/heart.json", true);

    // A range ring around the pad.
    auto* ring = place("Range", {-1.9f, -0.68f, -0.8f})->AddComponent<LineRenderer>();
    // The points below circle the object's own origin; read as world positions they would leave
    // the pad.
    ring->SetUseWorldSpace(false);
    ring->SetLoop(true);
    std::vector<glm::vec3> points;
    // Points lie 7.5 degrees apart: i = 0 gives (0, 0, 1.35) and i = 12, a quarter turn, gives
    // (1.35, 0, 0). The last stops at 352.5 degrees, and the loop setting closes the gap without a
    // repeated point.
    for (int i = 0; i < 48; ++i) {
        const float a = float(i) / 48 * 6.2831853f;
        points.push_back({1.35f * std::sin(a), 0, 1.35f * std::cos(a)});
    }
    ring->SetPositions(points);
    ring->SetStartWidth(0.07f);
    ring->SetEndWidth(0.07f);

    auto* sparkles = place("Sparkles", {-1.9f, -0.1f, -0.8f})->AddComponent<ParticleSystem>();
    sparkles->SetLooping(true);
    sparkles->SetDuration(2);
    sparkles->SetRate(40);
    sparkles->SetLifetime(0.8f, 1.6f);
    sparkles->SetSpeed(0.6f, 1.4f);
    sparkles->SetSize(0.06f, 0.14f);
    sparkles->SetShape(ParticleShape::Sphere, 0.45f);
    sparkles->SetColors({0.99f, 0.41f, 0.7f, 1}, {1.0f, 0.82f, 0.4f, 1});
    sparkles->SetGravity(-0.05f);
    sparkles->SetSizeOverLife(1, 0.2f);

    auto* pixels = place("Pixels", {0.9f, 1.6f, 1.2f})->AddComponent<ParticleSystem>();
    pixels->SetLooping(true);
    pixels->SetRate(25);
    pixels->SetLifetime(0.6f, 1.2f);
    pixels->SetSpeed(0.5f, 1.2f);
    pixels->SetSize(0.05f, 0.08f);
    pixels->SetShape(ParticleShape::Cone, 0.3f, 35);
    pixels->SetLook(ParticleLook::Pixel);
    pixels->SetColors({0.03f, 0.98f, 1, 1}, {0.8f, 1, 1, 1});

    // The pixels live at most 1.2 seconds, so after 1.5 the oldest have already been replaced.
    for (int i = 0; i < 90; ++i) // a second and a half: the effects are in full flow
        world.Step(1.0f / 60);
    return camera;
}

} // namespace Backend

// Drawing without a backend: models from primitives, camera conversions, particles in game time, and what a
// frame gathers from the scene.
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Portraits.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

// All other fields keep their defaults, and the unit sizes in the table below rest on those.
Primitive Shape(PrimitiveShape shape) {
    Primitive p;
    p.shape = shape;
    return p;
}

// Each row gives the exact triangle count and outer size of a shape. A change to the number of
// sides or rings must be carried into these formulas.
TEST(Primitives, BuildLowPolyShapesWhoseTrianglesFaceTheirNormals) {
    Primitive rounded = Shape(PrimitiveShape::Box);
    rounded.rounding = 0.1f;
    Primitive lathe = Shape(PrimitiveShape::Lathe);
    // Points are radius and height. Of the three spans, the first and last touch the axis and need
    // one triangle per side, the middle one two: 12 * (1 + 2 + 1) = 48.
    lathe.points = {{0, 0}, {0.5f, 0}, {0.3f, 1}, {0, 1}};
    Primitive star = Shape(PrimitiveShape::Extrude); // concave: an L
    // The six corners give 4 triangles for each of the two caps, and the six sides 2 each: 8 + 12
    // = 20.
    star.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Row {
        const char* name;
        Primitive primitive;
        size_t triangles;
        glm::vec3 size;
    } rows[] = {
        {"box", Shape(PrimitiveShape::Box), 12, {1, 1, 1}},
        {"rounded box", rounded, 6 * 2 * 9, {1, 1, 1}},
        {"sphere", Shape(PrimitiveShape::Sphere), 2 * 12 * 7, {1, 1, 1}},
        {"capsule", Shape(PrimitiveShape::Capsule), 2 * 12 * 5 + 24, {1, 1, 1}},
        {"cylinder", Shape(PrimitiveShape::Cylinder), 12 * 4, {1, 1, 1}},
        {"cone", Shape(PrimitiveShape::Cone), 12 * 2, {1, 1, 1}},
        {"torus", Shape(PrimitiveShape::Torus), 12 * 8 * 2, {1.3f, 0.3f, 1.3f}},
        {"lathe", lathe, 12 * 4, {1, 1, 1}},
        {"extruded L", star, 2 * 4 + 6 * 2, {2, 2, 0.2f}},
    };
    // Row 3 is the capsule. With height 1 it fits the unit size in its row, and its triangle count
    // is replaced to match: 14 spans of 24 triangles and two of 12 make 360.
    rows[3].primitive.height = 1;
    rows[3].triangles = 2 * 12 * 14 + 24; // 16 spans, the two at the poles single
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<MeshVertex> vertices;
        std::vector<uint32_t> indices;
        MeshBuilder::Generate(row.primitive, vertices, indices);
        EXPECT_EQ(indices.size() / 3, row.triangles);
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : vertices) {
            // Unit normals are needed for lighting, and the facing check below adds three of them
            // together.
            EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        EXPECT_NEAR(glm::distance(hi - lo, row.size), 0, 1e-3f);
        // A triangle faces outward when the cross product of its edges points the same way as the
        // sum of its corner normals. Triangles with almost no area have no usable direction and
        // are skipped.
        int facing = 0, away = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
            const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(cross) < 1e-9f)
                continue;
            (glm::dot(cross, a.normal + b.normal + c.normal) > 0 ? facing : away)++;
        }
        // Without this, a shape whose triangles were all skipped would pass.
        EXPECT_GT(facing, 0);
        EXPECT_EQ(away, 0);
    }
}

TEST(Primitives, PlacedShapesMergeBySlotAndMirroredOnesStayOutwardFacing) {
    MeshBuilder builder;
    Primitive a = Shape(PrimitiveShape::Box);
    a.position = {2, 0, 0};
    // A negative scale on one axis reverses the winding of each triangle, so the builder has to
    // turn the index order back; the loop below checks that it did.
    a.scale = {-1, 1, 1}; // mirrored
    Primitive b = Shape(PrimitiveShape::Sphere);
    // A different slot gives the sphere a submesh of its own, and the alpha of 0.5 makes that
    // submesh translucent.
    b.slot = 1;
    b.color = {1, 1, 1, 0.5f};
    builder.Add(a);
    builder.Add(b);
    auto mesh = builder.Build("pair");
    ASSERT_EQ(mesh->subMeshes.size(), 2u);
    // 12 triangles of 3 indices. Slot 0 comes first in the index list, so the loop over the first
    // 36 indices sees only the box.
    EXPECT_EQ(mesh->subMeshes[0].indexCount, 36u);
    EXPECT_FALSE(mesh->subMeshes[0].translucent);
    EXPECT_TRUE(mesh->subMeshes[1].translucent);
    // The box spans x from 1.5 to 2.5, while the sphere around the origin reaches down to -0.5.
    EXPECT_NEAR(mesh->bounds.max.x, 2.5f, 1e-5f);
    EXPECT_NEAR(mesh->bounds.min.x, -0.5f, 1e-5f);
    for (uint32_t i = 0; i < 36; i += 3) {
        const auto &p = mesh->vertices[mesh->indices[i]], &q = mesh->vertices[mesh->indices[i + 1]],
                   &r = mesh->vertices[mesh->indices[i + 2]];
        EXPECT_GT(glm::dot(glm::cross(q.position - p.position, r.position - p.position), p.normal), 0);
    }

    Primitive crossing = Shape(PrimitiveShape::Extrude);
    // The edge from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1), so the outline has no
    // clear inside, and Add rejects it by throwing.
    crossing.points = {{0, 0}, {1, 1}, {1, 0}, {0, 1}}; // a bow tie
    EXPECT_THROW(builder.Add(crossing), std::invalid_argument);
}

TEST(Models, ReadPartsAroundTheirPivotsAndNameWhatIsWrong) {
    auto model = Model::Parse(R"({"parts": [
        {"name": "base", "primitives": [{"shape": "box", "size": [2, 1, 2], "color": "#08FAFF"}]},
        {"name": "head", "pivot": [0, 1, 0], "primitives": [
            {"shape": "sphere", "radius": 0.5, "position": [0, 1.5, 0], "color": [1, 0.4, 0.7], "emission": 2},
            {"shape": "cone", "position": [0, 2, 0], "slot": 1}]}]})",
                              "models/test.json");
    ASSERT_EQ(model->parts.size(), 2u);
    const ModelPart* head = model->FindPart("head");
    ASSERT_TRUE(head);
    // Vertices are stored relative to the pivot: the sphere's bottom at 1.5 - 0.5 = 1 less the
    // pivot's height of 1 gives 0.
    EXPECT_NEAR(head->mesh->bounds.min.y, 0, 1e-4f); // the sphere's bottom sits on the pivot
    EXPECT_EQ(head->mesh->subMeshes.size(), 2u);
    // The sphere is the first primitive of the part and in slot 0, so vertex 0 belongs to it.
    EXPECT_FLOAT_EQ(head->mesh->vertices[0].emission, 2);
    EXPECT_NEAR(model->parts[0].mesh->vertices[0].color.g, 0xFA / 255.0f, 1e-6f);
    // Model bounds add the pivot back: the cone is centred at y = 2 and one unit high, so its tip
    // is at 2.5.
    EXPECT_NEAR(model->ModelBounds().max.y, 2.5f, 1e-4f);

    // Each pair holds a text to parse and the beginning of the message it must give. The message
    // names the file first and then, where the JSON could be read, the path to the faulty field.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"parts": []})", "models/bad.json: parts: expected a non-empty array of parts"},
        {R"({"parts": [{"name": "a", "primitives": [{"shape": "cube"}]}]})",
         "models/bad.json: parts[0].primitives[0].shape: expected box, sphere"},
        {R"({"parts": [{"name": "a", "primitives": [{"shape": "box", "color": "pink"}]}]})",
         "models/bad.json: parts[0].primitives[0].color: expected a colour"},
        {R"({"parts": [{"name": "a", "primitives": [{"shape": "box", "sise": [1, 1, 1]}]}]})",
         "models/bad.json: parts[0].primitives[0].sise: expected a known primitive field"},
        {R"({"parts": [{"name": "a", "primitives": [{"shape": "box"}]}, {"name": "a", "primitives": [{"shape": "box"}]}]})",
         "models/bad.json: parts[1].name: expected a name no other part has"},
        {R"({"parts": [{"name": "a", "primitives": [{"shape": "lathe", "points": [[0, 0]]}]}]})",
         "models/bad.json: parts[0].primitives[0]: a lathe needs at least two points"},
        {"{", "models/bad.json: not valid JSON"},
    };
    for (auto [text, message] : bad) {
        try {
            Model::Parse(text, "models/bad.json");
            // Reached only when Parse did not throw, that is, when it took a text it has to
            // refuse.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& e) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test; the rest of the message may change freely.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

TEST(Models, EveryModelUnderDataLoads) {
    Assets::SetRoot(QUILLMOOR_DATA_DIR);
    // The render asset types are registered before the first Load of a Model.
    RegisterRenderAssets();
    const auto keys = Assets::List("models/", ".json");
    // An empty list would let the loop below pass without loading a single model.
    ASSERT_FALSE(keys.empty());
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        auto model = Assets::Load<Model>(key);
        EXPECT_GT(model->TriangleCount(), 0u);
        EXPECT_LT(model->TriangleCount(), 3000u); // low-poly
    }
    // The cache is shared between tests, so what was loaded here is let go at the end.
    Assets::ReleaseAll();
}

// Gives each test a fresh world with a tagged camera that looks down at 55 degrees on a 1600 by
// 900 screen. The expected pixel values below depend on this size and on the 50 degree field of
// view.
struct CameraFixture : testing::Test {
    void SetUp() override {
        Screen::SetSize(1600, 900);
        SceneObject* o = world.CreateObject("Main Camera");
        o->SetTag("MainCamera");
        o->GetTransform().SetPosition({1, 10, -8});
        o->GetTransform().SetEulerAngles({55, 0, 0});
        camera = o->AddComponent<Camera>();
        camera->SetFieldOfView(50);
    }
    // The screen size is global and does not go away with the world, so it is set back for the
    // tests that follow.
    void TearDown() override { Screen::SetSize(1280, 720); }
    TestWorld world;
    Camera* camera = nullptr;
};

TEST_F(CameraFixture, ConvertsBetweenScreenAndWorldLeftHandedFromTheBottomLeft) {
    EXPECT_EQ(Camera::Main(), camera);
    const Transform& t = camera->GetTransform();
    const glm::vec3 ahead = t.Position() + t.Forward() * 12.0f;
    // The result holds pixels in x and y and the depth along the view axis in z, so a point 12
    // units straight ahead lands on the middle of the screen with z = 12.
    const glm::vec3 centre = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 800, 1e-2f);
    EXPECT_NEAR(centre.y, 450, 1e-2f);
    EXPECT_NEAR(centre.z, 12, 1e-4f);
    // One unit to the right must raise x and one unit up must raise y, which fixes the origin at
    // the bottom left.
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.Right()).x, 800);
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.Up()).y, 450);
    // The top edge of the picture is half the field of view above the axis.
    const glm::vec3 top = t.Position() + t.Rotation() * glm::vec3(0, std::tan(glm::radians(25.0f)) * 12, 12);
    // At a depth of 12 the top edge lies tan(25°) * 12, about 5.6 units, above the axis, and that
    // must map to the full height of 900.
    EXPECT_NEAR(camera->WorldToScreenPoint(top).y, 900, 0.05f);

    // Two opposite corners and a point in between, each at another depth, must survive the way
    // into the world and back. The tolerance is in pixels for x and y.
    for (glm::vec3 screen : {glm::vec3(0, 0, 5), glm::vec3(1600, 900, 30), glm::vec3(123, 456, 10.3f)}) {
        const glm::vec3 world = camera->ScreenToWorldPoint(screen);
        const glm::vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(glm::distance(back, screen), 0, 2e-2f);
        const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        // Picking rays start on the near plane, not at the camera's position.
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->NearClipPlane(), 1e-4f);
        // The ray passes through the world point.
        const float along = glm::dot(world - ray.origin, ray.direction);
        // along is the distance from the ray's origin to the point closest to world, so the gap
        // left there is how far the ray misses it.
        EXPECT_NEAR(glm::distance(ray.GetPoint(along), world), 0, 1e-3f);
    }
    const glm::vec3 viewport = camera->WorldToViewportPoint(ahead);
    EXPECT_NEAR(viewport.x, 0.5f, 1e-5f);
}

TEST_F(CameraFixture, APickRayThroughAPointOnTheFieldFindsThatPoint) {
    const glm::vec3 node{3, -1, 4};
    const glm::vec3 screen = camera->WorldToScreenPoint(node);
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    // Solves origin.y + t * direction.y = -1. The camera looks down steeply, so direction.y is
    // well away from zero and t is positive.
    const float t = (node.y - ray.origin.y) / ray.direction.y; // meet the ground plane
    EXPECT_NEAR(glm::distance(ray.GetPoint(t), node), 0, 1e-3f);
    // Going from 50 to 20 degrees enlarges the picture by tan(25°) / tan(10°), about 2.6 times.
    camera->SetFieldOfView(20); // zooming in moves the point away from the centre
    EXPECT_GT(std::abs(camera->WorldToScreenPoint(node).x - 800), std::abs(screen.x - 800));
}

TEST(Particles, BurstsInGameTimeThenFinishAndReturnToThePool) {
    TestWorld world;
    // The cosmetic generator is shared, so seeding it makes the run repeatable whatever tests ran
    // before.
    Random::Cosmetic().Seed(7);
    SceneObject* o = world.CreateObject("Hit");
    auto* effect = o->AddComponent<ParticleSystem>();
    effect->SetDuration(1);
    // With no steady rate, every particle counted below comes from a burst: 12 at the start and 5
    // after half a second.
    effect->SetRate(0);
    effect->SetBursts({{0, 12}, {0.5f, 5}});
    effect->SetLifetime(0.4f, 0.4f);
    effect->SetStopAction(ParticleStopAction::Disable);
    int finished = 0;
    effect->OnFinished.Add([&] { ++finished; });

    world.Frames(1); // the opening burst
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->ParticleCount(), 12u);
    // Thirty frames would be enough for the first burst to die if the effect ran on real time.
    world.SetTimeScale(0);
    world.Frames(30);
    EXPECT_EQ(effect->ParticleCount(), 12u); // paused: nothing ages or appears
    world.SetTimeScale(1);
    // Game time is now just past 0.45 s: after the end of the first burst at 0.4 and before the
    // second one at 0.5.
    world.Run(0.45f);
    EXPECT_EQ(effect->ParticleCount(), 0u); // the first burst has lived its 0.4 s
    EXPECT_TRUE(effect->IsPlaying());
    world.Run(0.1f);
    EXPECT_EQ(effect->ParticleCount(), 5u);
    // At about 0.97 s the second burst, which died at about 0.9, is gone as well, but the duration
    // of 1 s has not run out.
    world.Run(0.4f);
    EXPECT_TRUE(effect->IsEmitting()); // until its second is up, though nothing is left to emit
    EXPECT_EQ(finished, 0);
    // Past 1 s nothing is alive and nothing more will be emitted; only then is OnFinished raised
    // and the object switched off.
    world.Run(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_FALSE(o->ActiveSelf()); // back to its pool
    o->SetActive(true);            // spawned again: it starts over
    world.Frames(1);
    EXPECT_EQ(effect->ParticleCount(), 12u);
    // Starting over does not raise OnFinished again; that waits for the end of the new run.
    EXPECT_EQ(finished, 1);
}

TEST(Particles, ARateEmitsItsCountOverTheDurationWhateverTheFrameTime) {
    for (float frame : {1.0f / 60, 1.0f / 20, 0.1f}) {
        TestWorld world;
        auto* effect = world.Make<ParticleSystem>("Trail");
        effect->SetDuration(2);
        effect->SetRate(15);
        // Particles that outlive the test make the final count equal to the number emitted: 15 a
        // second for 2 seconds is 30.
        effect->SetLifetime(10, 10);
        // Runs half a second past the duration, so emission that failed to stop would show as too
        // many particles.
        for (float t = 0; t < 2.5f; t += frame)
            world.Step(frame);
        EXPECT_NEAR(double(effect->ParticleCount()), 30, 1) << frame;
    }
}

TEST(Particles, LoopingBurstsRepeatAndParticlesFallFadeAndShrink) {
    TestWorld world;
    Random::Cosmetic().Seed(3);
    auto* effect = world.Make<ParticleSystem>("Portal");
    effect->SetLooping(true);
    effect->SetDuration(0.5f);
    effect->SetRate(0);
    effect->SetBursts({{0, 4}});
    effect->SetLifetime(10, 10);
    effect->SetSpeed(0, 0);
    effect->SetGravity(1);
    effect->SetSizeOverLife(1, 0);
    world.Run(1.2f); // cycles at 0, 0.5 and 1.0
    // Three cycles of 4 particles, none of which reaches its life of 10 s.
    EXPECT_EQ(effect->ParticleCount(), 12u);
    // New particles are added at the back, so the front one dates from the first burst and is
    // about 1.2 s old. Starting at rest, it falls at about 9.81 * 1.2 = 11.8, and the check for
    // 10.8 leaves room for the frame steps.
    const Particle& oldest = effect->Particles().front();
    EXPECT_LT(oldest.velocity.y, -9.81f * 1.1f);
    // At 1.2 s of 10 the size has gone about an eighth of the way from 1 to 0.
    EXPECT_LT(effect->SizeOf(oldest), oldest.size);
    EXPECT_LT(effect->ColorOf(oldest).a, 1);
    // Passing true also clears the living particles, which would otherwise keep the effect alive
    // for several seconds more.
    effect->Stop(true);
    EXPECT_FALSE(effect->IsAlive());
}

// Builds a scene with one example of each case and checks what a single Gather sorts into opaque
// batches, translucent instances, shadows and lines.
TEST(RenderFrames, GatherInstancesPerMeshWithTranslucentOnesSortedAndShadowsUnder) {
    TestWorld world;
    Screen::SetSize(1280, 720);
    SceneObject* eye = world.CreateObject("Main Camera");
    eye->GetTransform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();

    MeshBuilder builder;
    builder.Add(Primitive{});
    // All the cubes share this one mesh, which is what lets the opaque ones end up in a single
    // batch.
    std::shared_ptr<const Mesh> cube = builder.Build("cube");
    auto place = [&](glm::vec3 p, glm::vec4 color) {
        auto* r = world.Make<MeshRenderer>("Cube");
        r->GetTransform().SetPosition(p);
        r->SetMesh(cube);
        r->SetColor(color);
        return r;
    };
    place({-2, 0, 0}, glm::vec4(1))->SetCastsShadow(true);
    place({2, 0, 0}, glm::vec4(1))->SetShaderValue(ShaderValue::Fill, 0.25f);
    // An alpha below 1 sends a cube to the translucent list. Seen from z = -10, this one is 15
    // away and the next 11, and the farther must come first so that the nearer blends over it.
    place({0, 0, 5}, {1, 1, 1, 0.5f});
    place({0, 0, 1}, {1, 1, 1, 0.5f});
    // A disabled renderer and an inactive object must both be left out, so only two opaque
    // instances remain.
    place({0, 9, 0}, glm::vec4(1))->SetEnabled(false);
    place({0, -9, 0}, glm::vec4(1))->Owner().SetActive(false);
    auto* line = world.Make<LineRenderer>("Beam");
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    world.Frames(1);

    const RenderFrame frame = RenderFrame::Gather(camera);
    ASSERT_TRUE(frame.hasCamera);
    EXPECT_EQ(frame.clearColor, camera->BackgroundColor());
    ASSERT_EQ(frame.opaque.size(), 1u);
    EXPECT_EQ(frame.opaque[0].instances.size(), 2u);
    // Instances keep the order in which the cubes were placed, so index 1 is the one at x = 2 with
    // the Fill value.
    EXPECT_FLOAT_EQ(frame.opaque[0].instances[1].values.x, 0.25f);
    // Matrices are stored by column, and column 3 holds the translation.
    EXPECT_FLOAT_EQ(frame.opaque[0].instances[1].world[3].x, 2);
    ASSERT_EQ(frame.translucent.size(), 2u);
    EXPECT_GT(frame.translucent[0].distance, frame.translucent[1].distance);
    ASSERT_EQ(frame.shadows.size(), 1u);
    // The bottom of the cube is at y = -0.5, and the shadow lies 0.01 above it.
    EXPECT_NEAR(frame.shadows[0].center.y, -0.49f, 1e-4f);
    EXPECT_NEAR(frame.shadows[0].center.x, -2, 1e-4f);
    ASSERT_EQ(frame.lines.size(), 1u);
    // Three positions make two segments, each a quad of two triangles.
    EXPECT_EQ(frame.lines[0].vertices.size(), 2u * 6u);
    const auto& ribbon = frame.lines[0].vertices; // a ribbon 0.1 wide across the line and the view
    EXPECT_NEAR(glm::distance(ribbon[0].position, ribbon[2].position), 0.1f, 1e-5f);
    // Vertices 0 and 2 lie on opposite edges of the ribbon, so the step between them is at right
    // angles to the first segment, which runs along X.
    EXPECT_NEAR(glm::dot(ribbon[2].position - ribbon[0].position, glm::vec3(1, 0, 0)), 0, 1e-5f);
    // Four visible cubes of 12 triangles, 4 for the line and 2 for the shadow quad: 54.
    EXPECT_EQ(frame.TriangleCount(), 12u * 4 + 4 + 2);
    EXPECT_FALSE(frame.fog.enabled);
    // Without a camera the frame comes back empty instead of failing.
    EXPECT_EQ(RenderFrame::Gather(nullptr).opaque.size(), 0u);
}

TEST(RenderFrames, AMissingModelIsReportedOnceAndDrawsNothing) {
    TestWorld world;
    Assets::SetRoot(QUILLMOOR_DATA_DIR);
    RegisterRenderAssets();
    auto* camera = world.Make<Camera>("Eye");
    auto* renderer = world.Make<MeshRenderer>("Ghost");
    renderer->SetModel("models/nowhere.json");
    // One expected error has to cover the frame and both gathers below. It is not counted by
    // ErrorCount, so the zero there shows that nothing was reported a second time.
    Log::ExpectError("models/nowhere.json");
    world.Frames(1);
    EXPECT_TRUE(RenderFrame::Gather(camera).opaque.empty());
    EXPECT_TRUE(RenderFrame::Gather(camera).opaque.empty());
    EXPECT_EQ(Log::ErrorCount(), 0);
    // The failed load does not stick to the renderer: once it is given a model that exists, it
    // draws again.
    renderer->SetModel("models/samples/pad.json", "pad");
    EXPECT_EQ(RenderFrame::Gather(camera).opaque.size(), 1u);
    Assets::ReleaseAll();
}

TEST(Portraits, APoseMergesWhatAnObjectDrawsAsItStandsInItsOwnSpace) {
    TestWorld world;
    Assets::SetRoot(QUILLMOOR_DATA_DIR);
    RegisterRenderAssets();
    SceneObject* root = world.CreateObject("Figure");
    root->GetTransform().SetPosition({10, 0, 0}); // where it stands in the world does not matter
    auto* low = world.Make<MeshRenderer>("Low", root);
    low->SetModel("models/samples/pad.json", "pad");
    auto* high = world.Make<MeshRenderer>("High", root);
    high->SetModel("models/samples/pad.json", "pad");
    high->GetTransform().SetLocalPosition({0, 2, 0});
    auto* hidden = world.Make<MeshRenderer>("Hidden", root);
    // Uses the same model as the others, so if it were merged by mistake the vertex count would be
    // three pads instead of two.
    hidden->SetModel("models/samples/pad.json", "pad");
    hidden->Owner().SetActive(false);
    world.Frames(1);
    const auto& pad = *low->Pieces().at(0).mesh;
    auto pose = Portraits::Pose(*root, "figure");
    // Low and High come out as one part with one mesh, not as a part for each renderer.
    ASSERT_EQ(pose->parts.size(), 1u);
    const Mesh& mesh = *pose->parts[0].mesh;
    EXPECT_EQ(mesh.vertices.size(), 2 * pad.vertices.size());
    EXPECT_EQ(mesh.indices.size(), 2 * pad.indices.size());
    // The bounds are measured from the root: the lower pad keeps its own bottom, the upper one
    // raises the top by its offset of 2, and the root's x of 10 does not appear.
    EXPECT_NEAR(mesh.bounds.min.y, pad.bounds.min.y, 1e-4);
    EXPECT_NEAR(mesh.bounds.max.y, pad.bounds.max.y + 2, 1e-4);
    EXPECT_NEAR(mesh.bounds.Center().x, pad.bounds.Center().x, 1e-4);
    // Pictures and pending requests are kept globally, so they are cleared first to make the count
    // below belong to this test alone.
    Portraits::Reset();
    auto picture = Portraits::Of(*root, "figure", 64);
    // The same key and size give back the picture already asked for, and the second call queues no
    // further work.
    EXPECT_EQ(Portraits::Of(*root, "figure", 64), picture);
    EXPECT_EQ(Portraits::PendingCount(), 1u);
    // The request is still pending and is dropped here so that it does not reach another test.
    Portraits::Reset();
    Assets::ReleaseAll();
}

} // namespace

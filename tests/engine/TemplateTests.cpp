/*
 * Checks the way from JSON data to live objects: parsing templates, instantiating them, copying
 * live trees and loading whole scenes. In each of these the fields are filled and references
 * resolved before Awake runs, which the tests read from the value the lamp noted in its Awake.
 * References within one tree must end up inside the new tree, while references to other objects
 * stay as they were. Work that fails must report where and why, and leave no new objects behind.
 * UseSampleData has to come first wherever component names or sample files are looked up.
 */
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "support/TestWorld.h"

#include "SampleComponents.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Templates, ExtendSetNestAndRepeatMakeOneTree) {
    UseSampleData();
    TestWorld world;
    auto turret = Template::Load("samples/turret");
    EXPECT_EQ(turret, Template::Load("templates/samples/turret.json")); // parsed once, whatever the spelling
    // The position given here places the root, and the value left unset asks for no override.
    SceneObject* root = turret->Instantiate(world, {nullptr, glm::vec3(5, 0, 0), std::nullopt});

    EXPECT_EQ(root->Name(), "turret");
    EXPECT_EQ(root->Tag(), "Prop"); // inherited
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_NEAR(root->GetTransform().Position().x, 5, 1e-5);
    auto* lamp = root->GetComponent<SampleLamp>();
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->_label, "turret");
    EXPECT_EQ(lamp->_glow, 4);       // set beats the inherited 2
    EXPECT_EQ(lamp->glowAtAwake, 4); // and Awake came after it
    EXPECT_EQ(lamp->_stats.damage, 1.5f);
    EXPECT_EQ(lamp->_stats.range, 5); // a record changes only the fields it names
    // Colours written in hex become fractions of 255: 0x68 is 104, which gives about 0.408.
    EXPECT_NEAR(lamp->_color.g, 0x68 / 255.0f, 1e-6);
    EXPECT_EQ(lamp->_spark.Key(), "samples/spark");

    SceneObject* flame = root->Find("Flame");
    ASSERT_TRUE(flame);
    EXPECT_FALSE(flame->ActiveSelf());
    EXPECT_EQ(lamp->_flame.Get(), flame); // the inherited reference points into this copy

    SceneObject* head = root->Find("Head");
    // Asserted and not just expected, since the loop below reaches for these three children.
    ASSERT_EQ(head->ChildCount(), 3u);
    // The middle barrel has 10 in place of its running number, while its name and its x still
    // count it as 1. One copy out of a repeat can thus differ in a single field.
    const int indices[] = {0, 10, 2};
    for (size_t i = 0; i < 3; ++i) {
        SceneObject* barrel = head->Child(i);
        EXPECT_EQ(barrel->Name(), "Barrel " + std::to_string(i));
        EXPECT_NEAR(barrel->GetTransform().LocalPosition().x, float(i), 1e-6);
        EXPECT_EQ(barrel->GetComponent<SampleBarrel>()->_index, indices[i]);
        // Every barrel refers back to this very lamp, not to one belonging to the template.
        EXPECT_EQ(barrel->GetComponent<SampleBarrel>()->_lamp.Get(), lamp);
    }
    // The lamp lists two of the three barrels, and its second entry is the third barrel, so
    // position in the list and child index are different things.
    ASSERT_EQ(lamp->_barrels.size(), 2u);
    EXPECT_EQ(&lamp->_barrels[1]->Owner(), head->Child(2));

    SceneObject* glow = root->Find("Glow");
    EXPECT_EQ(glow->GetComponent<SampleSpark>()->_life, 4); // the outer set comes last
    EXPECT_NEAR(glow->GetTransform().LocalPosition().y, 2, 1e-6);
    // The turret itself, Flame, Head, three barrels and Glow; the inactive Flame counts too.
    EXPECT_EQ(turret->ObjectCount(), 7u);

    world.Frames(2);
    // One Update for each frame, with Start ahead of the first.
    EXPECT_EQ(lamp->updates, 2);
    EXPECT_TRUE(lamp->startedBeforeUpdate);
}

TEST(Templates, EveryKindOfFieldReadsFromData) {
    UseSampleData();
    TestWorld world;
    // The second argument is the name under which errors would report this text; no such file is
    // needed.
    auto t = Template::Parse(R"({
        "components": { "SampleLamp": {
            "_level": 7, "_lit": true, "_offset": [1, 2, 3], "_color": [0.5, 0.25, 1, 0.5],
            "_turn": [0, 0.70710678, 0, 0.70710678], "_kind": 2, "_twin": ":SampleLamp", "_limit": 3,
            "_grades": [ { "damage": 2, "steps": [1, 2], "note": "x", "kind": 2 }, { "note": null } ] } },
        "children": [ { "name": "Dim", "components": { "SampleLamp": { "enabled": false, "_color": "#08FAFF80" } } } ]
    })",
                             "templates/test/kinds.json");
    SceneObject* root = t->Instantiate(world);
    auto* lamp = root->GetComponent<SampleLamp>();
    EXPECT_EQ(lamp->_level, 7);
    EXPECT_TRUE(lamp->_lit);
    EXPECT_EQ(lamp->_offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(lamp->_color, glm::vec4(0.5, 0.25, 1, 0.5));
    // Checks the rotation by what it does: it carries +Z onto +X.
    EXPECT_NEAR((lamp->_turn * glm::vec3(0, 0, 1)).x, 1, 1e-5); // a quarter turn about Y
    EXPECT_EQ(lamp->_kind, SampleKind::Bright);
    // With nothing before the colon the path means the object itself, so the lamp is its own twin.
    EXPECT_EQ(lamp->_twin.Get(), lamp);
    EXPECT_EQ(lamp->_limit, 3);
    ASSERT_EQ(lamp->_grades.size(), 2u);
    EXPECT_EQ(lamp->_grades[0].steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(lamp->_grades[0].note, "x");
    EXPECT_EQ(lamp->_grades[0].kind, SampleKind::Bright);
    EXPECT_EQ(lamp->_grades[1].damage, 1); // defaults where the data says nothing
    // An explicit null leaves the optional empty, as opposed to an empty string.
    EXPECT_FALSE(lamp->_grades[1].note);
    auto* dim = root->Find("Dim")->GetComponent<SampleLamp>();
    // The key "enabled" is accepted although SampleLamp does not describe a field of that name.
    EXPECT_FALSE(dim->Enabled());
    // The last two of eight hex digits are the alpha: 0x80 is 128, about 0.502.
    EXPECT_NEAR(dim->_color.a, 128 / 255.0f, 1e-6);

    // Actions are callable by name, as buttons and animation events do.
    const ActionDescription* flare = ComponentRegistry::Instance().Find("SampleLamp")->FindAction("Flare");
    ASSERT_TRUE(flare);
    // An action takes its argument in a tagged holder, so kind must be set along with the matching
    // value. Here Flare(3) raises the counter from 0 to 3.
    ActionArgument three;
    three.kind = ActionArgument::Kind::Int;
    three.intValue = 3;
    flare->invoke(*lamp, three);
    EXPECT_EQ(lamp->flares, 3);
}

// Records go through their field list alone, so neither a world nor registered components are
// needed.
TEST(Templates, RecordsRoundTripThroughJsonAsSavesDo) {
    SampleStats stats;
    stats.damage = 2.5f;
    stats.steps = {3, 1};
    stats.note = "hi";
    stats.kind = SampleKind::Bright;
    Json j = ToJson(stats);
    // The range was not touched, yet it is written with its default 2, so the text holds every
    // field that has a value.
    EXPECT_EQ(j.dump(), R"({"damage":2.5,"range":2,"steps":[3,1],"note":"hi","kind":2})"); // declaration order
    SampleStats back = FromJson<SampleStats>(j);
    EXPECT_EQ(back.steps, stats.steps);
    EXPECT_EQ(back.note, "hi");
    EXPECT_EQ(back.kind, SampleKind::Bright);
    // A value of the wrong type throws; it does not fall back to the default.
    EXPECT_THROW(FromJson<SampleStats>(Json::parse(R"({"range":"far"})")), DataError);
}

TEST(Templates, BadDataNamesTheFileThePathAndWhatWasExpected) {
    UseSampleData();
    // The message is searched for inside the error text, so a row may give only the part it cares
    // about, such as the start of a long list of fields.
    struct Case {
        const char* text;
        const char* message;
    };
    // Messages follow one pattern: file, path, what was expected, what was found. The path walks
    // object names with slashes, then component, field and list index, as in
    // Head/Barrel/SampleLamp._color or SampleLamp._grades[1].damage. Rewording an error in the
    // engine means changing its row here.
    const Case cases[] = {
        {R"({"components": {"Ghost": {}}})",
         R"(templates/test/bad.json: Ghost: expected a registered component type, got "Ghost")"},
        {R"({"components": {"SampleLamp": {"_glwo": 1}}})",
         R"(templates/test/bad.json: SampleLamp._glwo: expected a field of SampleLamp (_glow, _level,)"},
        {R"({"children": [{"name": "Head", "children": [{"name": "Barrel", "components": {"SampleLamp": {"_color": 3}}}]}]})",
         R"(templates/test/bad.json: Head/Barrel/SampleLamp._color: expected a colour ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), got 3)"},
        {R"({"components": {"SampleLamp": {"_color": "#12345"}}})", R"(SampleLamp._color: expected a colour)"},
        {R"({"components": {"SampleLamp": {"_level": 2.5}}})",
         R"(templates/test/bad.json: SampleLamp._level: expected an integer, got 2.5)"},
        {R"({"components": {"SampleLamp": {"_grades": [{}, {"damage": "x"}]}}})",
         R"(templates/test/bad.json: SampleLamp._grades[1].damage: expected a number, got "x")"},
        {R"({"components": {"SampleLamp": {"_stats": {"reach": 1}}}})",
         R"(SampleLamp._stats.reach: expected a field of SampleStats (damage, range, steps, note, kind), got "reach")"},
        {R"({"components": {"SampleLamp": {"_flame": "Nope"}}})",
         R"(templates/test/bad.json: SampleLamp._flame: expected a path to an object of this template, got "Nope")"},
        {R"({"children": [{"name": "Head"}], "components": {"SampleLamp": {"_twin": "Head"}}})",
         R"(SampleLamp._twin: expected a path to an object of this template with a SampleLamp component, got "Head")"},
        {R"({"children": [{"template": "samples/nope"}]})",
         R"(templates/test/bad.json: children[0].template: expected the name of a template under templates/, got "samples/nope")"},
        {R"({"extends": "samples/bad"})", R"(templates/test/bad.json: extends: expected the name of a template)"},
        {R"({"set": {"Head/SampleLamp._glow": 1}})",
         R"(templates/test/bad.json: Head/SampleLamp._glow: expected a path to an object of this template, got "Head")"},
        {R"({"children": [{"name": "Head"}], "set": {"Head/SampleLamp._glow": 1}})",
         R"(Head/SampleLamp._glow: expected a component of Head (it has none), got "SampleLamp")"},
        {R"({"children": [{"position": [0, 0, 0]}]})", R"(children[0]: expected a name or a template, got an object)"},
        {R"({"children": [{"name": "A", "scale": [1, 1]}]})",
         R"(templates/test/bad.json: A.scale: expected an array of 3 numbers, got an array of 2)"},
        {R"({"colour": 1})", R"(templates/test/bad.json: expected one of extends, name, active,)"},
        {R"({"name": })", R"(templates/test/bad.json: expected JSON, got a parse error)"},
    };
    for (const Case& c : cases) {
        // A new world for each case, so the object count at the end speaks for that case alone.
        TestWorld world;
        try {
            // Some mistakes may surface while parsing and others only when objects are made, so
            // both steps stand inside the try.
            Template::Parse(c.text, "templates/test/bad.json")->Instantiate(world);
            // Without this a case that stopped throwing would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(world.ObjectCount(), 0u) << c.text; // nothing half-made is left
    }

    // A template that contains itself is refused rather than read forever.
    try {
        // The text is parsed under the file name of samples/lamp and names samples/lamp as its
        // child, which closes the circle. A reader without a check would never finish.
        Template::Parse(R"({"children": [{"template": "samples/lamp"}]})", "templates/samples/lamp.json");
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("expected a template that does not contain itself"), std::string::npos)
            << e.what();
    }
}

TEST(Copies, ReferencesInsideTheCopyPointIntoTheCopy) {
    UseSampleData();
    TestWorld world;
    SceneObject* outside = world.CreateObject("Outside");
    SceneObject* original = Template::Load("samples/turret")->Instantiate(world);
    auto* lamp = original->GetComponent<SampleLamp>();
    // Points the twin at a lamp outside the tree, to set it against the references that must move
    // along with the copy.
    lamp->_twin = outside->AddComponent<SampleLamp>();
    lamp->_glow = 9;
    // A list of records that itself holds a list, to see that copying goes all the way down.
    lamp->_grades.resize(1);
    lamp->_grades[0].steps = {4};

    // Copying a component copies the whole object it sits on, with its children, and hands back
    // the matching component of the copy.
    auto* copiedLamp = Instantiate(*lamp, {nullptr, glm::vec3(0, 0, 7), std::nullopt});
    SceneObject* copy = &copiedLamp->Owner();
    EXPECT_NE(copy, original);
    EXPECT_EQ(copiedLamp->_glow, 9);
    // The changed 9 was in place before the copy's Awake, just as when a template is instantiated.
    EXPECT_EQ(copiedLamp->glowAtAwake, 9);
    EXPECT_EQ(copiedLamp->_grades[0].steps, std::vector<int>{4});
    EXPECT_EQ(copiedLamp->_flame.Get(), copy->Find("Flame"));
    EXPECT_FALSE(copy->Find("Flame")->ActiveSelf());
    EXPECT_EQ(copiedLamp->_twin.Get(), lamp->_twin.Get()); // outside the copied tree: unchanged
    ASSERT_EQ(copiedLamp->_barrels.size(), 2u);
    EXPECT_EQ(&copiedLamp->_barrels[0]->Owner(), copy->Find("Head/Barrel 0"));
    // The reverse direction: a barrel in the copy refers to the copied lamp and not to the
    // original.
    EXPECT_EQ(copy->Find("Head/Barrel 1")->GetComponent<SampleBarrel>()->_lamp.Get(), copiedLamp);
    EXPECT_NEAR(copy->GetTransform().Position().z, 7, 1e-5);

    // A copy may go under its own original: it copies the tree as it stood.
    SceneObject* inner = Instantiate(*original, {original->Find("Head"), std::nullopt, std::nullopt});
    EXPECT_EQ(inner->Parent(), original->Find("Head"));
    // The inner copy has the three barrels only, while the original Head now holds those three and
    // the copy, which makes four. Reading the tree while adding to it would have put the copy
    // inside itself.
    EXPECT_EQ(inner->Find("Head")->ChildCount(), 3u);
    EXPECT_EQ(original->Find("Head")->ChildCount(), 4u);

    // Never registered, so there is no field list to copy it by and the whole copy is refused.
    struct Unlisted : Component {};
    original->AddComponent<Unlisted>();
    // Counted after the component was added, so any object left over from the refused copy would
    // show.
    const size_t before = world.ObjectCount();
    EXPECT_THROW(Instantiate(*original), std::logic_error);
    EXPECT_EQ(world.ObjectCount(), before);
}

TEST(Scenes, LoadingReplacesTheSceneButKeepsPersistentRoots) {
    UseSampleData();
    TestWorld world;
    SceneObject* kept = world.CreateObject("Project");
    kept->SetPersistent(true);
    // Held by a reference, which can be asked later whether the object still exists; a plain
    // pointer could not.
    Ref<SceneObject> old = world.CreateObject("OldLevel");

    EXPECT_THROW(SceneLoader::LoadScene(world, "samples/none"), DataError);
    EXPECT_TRUE(old); // a scene that cannot load unloads nothing

    std::vector<float> seenGlowBeforeWake;
    // The hook gets the new roots while their lamps still hold -1 in glowAtAwake. It is therefore
    // the place to change fields that Awake will read.
    auto roots = SceneLoader::LoadScene(world, "samples/yard", [&](const std::vector<SceneObject*>& made) {
        for (SceneObject* r : made)
            seenGlowBeforeWake.push_back(r->GetComponent<SampleLamp>()->glowAtAwake);
    });
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(seenGlowBeforeWake, (std::vector<float>{-1, -1})); // the hook ran before Awake
    world.Frames(1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(world.Find("Project"));
    EXPECT_EQ(world.SceneName(), "samples/yard");
    auto* keeper = world.Find("Keeper")->GetComponent<SampleLamp>();
    // Keeper and Turret are separate roots, so references can only be resolved once the objects of
    // the whole scene exist.
    EXPECT_EQ(keeper->_flame.Get(), world.Find("Turret/Flame")); // a reference across roots of the scene
    EXPECT_NEAR(world.Find("Turret")->GetTransform().Position().x, 2, 1e-5);

    // Spread over frames, with a progress the loading screen can show.
    std::vector<float> progress;
    // The load moves on only as frames run, and it reports into progress by reference, so that
    // vector has to stay alive until the task is done.
    Task<void> load = SceneLoader::LoadSceneAsync("samples/yard", [&](float p) { progress.push_back(p); });
    int frames = 0;
    // The limit of ten frames turns a load that never finishes into a failed assertion instead of
    // a hang.
    while (!load.IsDone() && frames < 10) {
        world.Frames(1);
        ++frames;
    }
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    // Fewer frames would mean that the work was not really spread out.
    EXPECT_GE(frames, 3);
    // A loading bar must not run backwards: values may repeat but not fall, from exactly 0 to
    // exactly 1.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 1);
    EXPECT_GT(progress.size(), 3u);
    // The scene replaced an earlier copy of itself, so without unloading there would be five
    // roots.
    EXPECT_EQ(world.RootCount(), 3u); // Project and the new Turret and Keeper
    EXPECT_TRUE(world.Find("Keeper")->GetComponent<SampleLamp>()->HasAwoken());
}

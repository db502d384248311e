/*
 * Supplies three components and a record whose Describe functions list the fields that templates
 * and JSON read by name. The counters beside those fields stay out of the lists, so they show what
 * the life-cycle calls did and not what the data said. UseSampleData points the asset root at the
 * data folder and registers the components under the names the data uses, so a test calls it
 * before it loads or parses a template.
 */
#pragma once
// Small components that the sample templates under data/templates/samples/ are made of, for the tests of
// templates, copies, scenes, the pool and the container.

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Template.h"
#include "engine/setup/EngineTypes.h"

#include <optional>
#include <string>
#include <vector>

// JSON carries the number, not the name: 2 reads as Bright, and Bright is written as 2.
enum class SampleKind { Plain = 0, Bright = 2 };

struct SampleStats {
    float damage = 1;
    int range = 2;
    std::vector<int> steps;
    std::optional<std::string> note;
    SampleKind kind = SampleKind::Plain;

    // ToJson writes the keys in the order of these calls, and the message about an unknown field
    // lists them in the same order, so moving a line changes text that the template tests compare.
    static void Describe(Engine::Fields<SampleStats>& fields) {
        fields("damage", &SampleStats::damage);
        fields("range", &SampleStats::range);
        fields("steps", &SampleStats::steps);
        fields("note", &SampleStats::note);
        fields("kind", &SampleStats::kind);
    }
};

// Declared ahead because lamps refer to barrels and barrels refer back to their lamp.
struct SampleBarrel;

struct SampleLamp : Engine::Component {
    static void Describe(Engine::Fields<SampleLamp>& fields) {
        fields("_glow", &SampleLamp::_glow);
        fields("_level", &SampleLamp::_level);
        fields("_lit", &SampleLamp::_lit);
        fields("_label", &SampleLamp::_label);
        fields("_offset", &SampleLamp::_offset);
        fields("_color", &SampleLamp::_color);
        fields("_turn", &SampleLamp::_turn);
        fields("_kind", &SampleLamp::_kind);
        fields("_flame", &SampleLamp::_flame);
        fields("_twin", &SampleLamp::_twin);
        fields("_barrels", &SampleLamp::_barrels);
        fields("_spark", &SampleLamp::_spark);
        fields("_stats", &SampleLamp::_stats);
        fields("_grades", &SampleLamp::_grades);
        fields("_limit", &SampleLamp::_limit);
        fields.Action("Flare", &SampleLamp::Flare);
    }
    void Flare(int times) { flares += times; }

    float _glow = 1;
    int _level = 0;
    bool _lit = false;
    std::string _label;
    glm::vec3 _offset{0};
    glm::vec4 _color{1};
    // glm's constructor takes w first, so this is the identity, no turn at all.
    glm::quat _turn{1, 0, 0, 0};
    SampleKind _kind = SampleKind::Plain;
    Engine::Ref<Engine::SceneObject> _flame;
    Engine::Ref<SampleLamp> _twin;
    std::vector<Engine::Ref<SampleBarrel>> _barrels;
    Engine::AssetKey<Engine::Template> _spark;
    SampleStats _stats;
    std::vector<SampleStats> _grades;
    std::optional<int> _limit;

    float glowAtAwake = -1; // what Awake saw: fields are set before it
    int flares = 0;
    int updates = 0;
    bool startedBeforeUpdate = true;

protected:
    void Awake() override { glowAtAwake = _glow; }
    void Update() override {
        // Once one Update comes before Start this stays false, however many good frames follow.
        startedBeforeUpdate = startedBeforeUpdate && HasStarted();
        ++updates;
    }
};

struct SampleBarrel : Engine::Component {
    static void Describe(Engine::Fields<SampleBarrel>& fields) {
        fields("_index", &SampleBarrel::_index);
        fields("_lamp", &SampleBarrel::_lamp);
    }
    // -1 is none of the numbers the tests expect from data, so an index that was not read stands
    // out.
    int _index = -1;
    Engine::Ref<SampleLamp> _lamp;
};

/// A pooled effect that counts its life-cycle calls.
struct SampleSpark : Engine::Component {
    static void Describe(Engine::Fields<SampleSpark>& fields) { fields("_life", &SampleSpark::_life); }
    float _life = 1;

    int awakes = 0, enables = 0, disables = 0, starts = 0;
    glm::vec3 positionAtEnable{-99};
    float lifeLeft = 0; // reset in OnEnable, as pooled things do

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override {
        ++enables;
        // Taken here and not later, so that it shows where the object stood at the moment it was
        // enabled.
        positionAtEnable = GetTransform().Position();
        lifeLeft = _life;
    }
    void OnDisable() override { ++disables; }
    void Start() override { ++starts; }
};

// Called again by each test that needs the data, so it has to bear repetition: the picture loader
// is added only when there is none yet.
inline void UseSampleData() {
    Engine::Assets::SetRoot(QUILLMOOR_DATA_DIR);
    Engine::RegisterEngineTypes();
    // Pictures are decoded by the backend; here a picture only has to be there (the backend's tests decode them).
    if (!Engine::Assets::HasLoader<Engine::Texture>())
        Engine::Assets::RegisterLoader<Engine::Texture>([](std::string_view key) -> std::shared_ptr<Engine::Texture> {
            // The placeholder is made without reading the file, so without this check a misspelt
            // key would load as a 1 by 1 picture.
            if (!Engine::Assets::Exists(key))
                throw std::runtime_error("there is no picture " + std::string(key));
            return std::make_shared<Engine::Texture>(1, 1);
        });
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<SampleLamp>("SampleLamp");
    registry.Register<SampleBarrel>("SampleBarrel");
    registry.Register<SampleSpark>("SampleSpark");
}

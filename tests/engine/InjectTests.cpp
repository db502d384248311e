/*
 * Checks how a container finds, builds and shares services, and how it injects components made
 * from templates before they wake. The small service types form a chain: Factory needs IStaticData
 * and ISound, and StaticData needs ISound, so resolving one builds what it depends on. The sample
 * components name their injection methods in Describe and are registered before a template refers
 * to them by string. The tests go from plain resolving through error messages to a whole scene
 * with a container of its own.
 */
#include "engine/inject/Container.h"
#include "engine/inject/SceneContext.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Template.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct ISound {
    virtual ~ISound() = default;
    virtual int Volume() const = 0;
};
struct Sound : ISound {
    int Volume() const override { return 7; }
};
struct IStaticData {
    virtual ~IStaticData() = default;
};
// Keeps the reference it was given, so a test can compare addresses and see that the shared ISound
// was passed in.
struct StaticData : IStaticData {
    explicit StaticData(ISound& sound) : sound(sound) {}
    ISound& sound;
};
// The counters are static and carry over from one test to the next, so a test that reads them must
// zero them first. The references mean both services must outlive the factory.
struct Factory {
    static inline int made = 0, freed = 0;
    Factory(IStaticData& data, const ISound& sound) : data(data), sound(sound) { ++made; }
    ~Factory() { ++freed; }
    IStaticData& data;
    const ISound& sound;
};
struct IMissing {
    virtual ~IMissing() = default;
};
// IMissing is never bound in these tests, so building this has to fail.
struct Needy {
    explicit Needy(IMissing&) {}
};
// Declared ahead so that Egg can name it; the two constructors then need each other and form a
// cycle.
struct Chicken;
struct Egg {
    explicit Egg(Chicken&) {}
};
struct Chicken {
    explicit Chicken(Egg&) {}
};

struct SampleGun : Component {
    static void Describe(Fields<SampleGun>& fields) {
        fields("_range", &SampleGun::_range);
        fields.Inject(&SampleGun::Construct);
    }
    void Construct(ISound& s, IStaticData& d) {
        sound = &s;
        data = &d;
    }
    int _range = 1;
    ISound* sound = nullptr;
    IStaticData* data = nullptr;
    // Awake records whether both services were already set, which a check made after instantiation
    // could not tell.
    bool servedBeforeAwake = false;

protected:
    void Awake() override { servedBeforeAwake = sound && data; }
};

struct SampleHeavyGun : SampleGun {
    // The base description comes first, so the base's Construct runs before Inject and the derived
    // method can rely on the inherited services.
    static void Describe(Fields<SampleHeavyGun>& fields) {
        fields.Base<SampleGun>();
        fields.Inject(&SampleHeavyGun::Inject);
    }
    void Inject(Factory& f) {
        factory = &f;
        // Construct is what sets sound, so it is non-null here only if the base was injected
        // earlier.
        baseFirst = sound != nullptr;
    }
    Factory* factory = nullptr;
    bool baseFirst = false;
};

struct SampleInstaller : Component, Installer, LateDisposable {
    static inline int disposed = 0;
    static void Describe(Fields<SampleInstaller>& fields) { fields("_gun", &SampleInstaller::_gun); }
    void InstallBindings(Container& container) override {
        // The reference comes from the level's "Turret:SampleGun" entry, so it has to be filled in
        // before the bindings are installed.
        container.Bind<SampleGun>().FromComponent(_gun);
        container.Bind<Factory>().ToSelf().NonLazy();
        container.Bind<SampleInstaller>().FromInstance(*this);
    }
    void LateDispose() override { ++disposed; }
    Ref<SampleGun> _gun;
};

void RegisterInjectSamples() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<SampleGun>("SampleGun");
    registry.Register<SampleHeavyGun>("SampleHeavyGun");
    registry.Register<SampleInstaller>("SampleInstaller");
}

// ISound and Sound are both bound to Sound, which lets a test check that two contracts share one
// instance.
void BindProject(Container& project) {
    project.Bind<ISound>().To<Sound>();
    project.Bind<Sound>().To<Sound>();
    project.Bind<IStaticData>().To<StaticData>();
}

// Returns "no error" when nothing is thrown, so a missing exception shows up as a readable
// mismatch in the comparison.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(Container, ResolvesSingleInstancesWithTheirConstructorsServices) {
    Container project;
    BindProject(project);
    Sound existing;
    // Declared after the project container and so destroyed before it. The Factory made here
    // refers to services that the project owns.
    Container scene(&project);
    scene.Bind<Factory>().ToSelf();

    ISound& sound = project.Resolve<ISound>();
    EXPECT_EQ(&sound, &project.Resolve<ISound>());
    EXPECT_EQ(&sound, static_cast<ISound*>(&project.Resolve<Sound>())); // one Sound behind both contracts
    auto& data = static_cast<StaticData&>(project.Resolve<IStaticData>());
    EXPECT_EQ(&data.sound, &sound);

    Factory& factory = scene.Resolve<Factory>(); // the scene asks the project for what it lacks
    EXPECT_EQ(&factory.data, &data);
    EXPECT_EQ(&scene.Resolve<Factory>(), &factory);
    // Lookup goes from scene to project, and a binding made in the scene does not appear in the
    // project.
    EXPECT_FALSE(project.HasBinding<Factory>());

    Container other;
    other.Bind<ISound>().FromInstance(existing);
    EXPECT_EQ(&other.Resolve<ISound>(), &existing);
}

TEST(Container, FailuresNameWhatIsMissing) {
    Container c;
    c.Bind<Needy>().ToSelf();
    c.Bind<Egg>().ToSelf();
    c.Bind<Chicken>().ToSelf();
    EXPECT_EQ(ErrorOf([&] { c.Resolve<ISound>(); }), "nothing is bound to ISound");
    EXPECT_EQ(ErrorOf([&] { c.Resolve<Needy>(); }), "nothing is bound to IMissing, which Needy needs");
    EXPECT_EQ(ErrorOf([&] { c.Resolve<Egg>(); }), "circular dependency: Egg -> Chicken -> Egg");
    // Bind itself throws, before any target is chosen for the second binding.
    EXPECT_EQ(ErrorOf([&] { c.Bind<Egg>(); }), "Egg is bound twice in one container");
    EXPECT_THROW(c.Resolve<Needy>(), MissingBinding);

    TestWorld world;
    Ref<SampleGun> gone = world.Make<SampleGun>();
    world.DestroyImmediate(&gone->Owner());
    // Binding a component that is already gone is accepted; the error comes when it is resolved.
    c.Bind<SampleGun>().FromComponent(gone);
    EXPECT_EQ(ErrorOf([&] { c.Resolve<SampleGun>(); }), "SampleGun is bound to a component that is not there");
}

TEST(Container, InjectsTemplateComponentsBeforeTheyWake) {
    RegisterInjectSamples();
    TestWorld world;
    Container project;
    BindProject(project);
    project.Bind<Factory>().ToSelf();
    auto gun = Template::Parse(R"({"components": {"SampleHeavyGun": {"_range": 4}}, "children": [
                                    {"name": "Spare", "active": false, "components": {"SampleGun": {}}}]})",
                               "templates/test/gun.json");

    SceneObject* made = project.Instantiate(*gun);
    auto* heavy = made->GetComponent<SampleHeavyGun>();
    EXPECT_TRUE(heavy->servedBeforeAwake);
    EXPECT_EQ(heavy->_range, 4);
    EXPECT_TRUE(heavy->baseFirst);
    EXPECT_EQ(heavy->factory, &project.Resolve<Factory>());
    EXPECT_TRUE(made->Persistent()); // made without a parent: kept across scene changes
    EXPECT_TRUE(made->Find("Spare")->GetComponent<SampleGun>()->sound); // inactive objects are served too

    // The argument's static type is the base, but the copy must be a full SampleHeavyGun with its
    // own injection done, and the downcast below depends on that.
    SampleGun* copy = project.Instantiate(*static_cast<SampleGun*>(heavy), {made, std::nullopt, std::nullopt});
    EXPECT_TRUE(static_cast<SampleHeavyGun*>(copy)->factory);
    EXPECT_EQ(copy->Owner().Parent(), made);

    Container bare;
    const size_t before = world.ObjectCount();
    // The empty container cannot supply ISound. The object count must be the same afterwards, so a
    // failed instantiation leaves no half-made objects behind.
    EXPECT_THROW(bare.Instantiate(*gun), MissingBinding);
    EXPECT_EQ(world.ObjectCount(), before);
}

TEST(Container, SceneContainersInstallInjectAndLateDisposeWithTheirScene) {
    RegisterInjectSamples();
    TestWorld world;
    Container project;
    BindProject(project);
    auto level = Template::Parse(R"({"objects": [
        {"name": "Installers", "components": {"SampleInstaller": {"_gun": "Turret:SampleGun"}}},
        {"name": "Turret", "components": {"SampleGun": {"_range": 3}}}]})",
                                 "scenes/test/level.json");
    Factory::made = Factory::freed = 0;
    SampleInstaller::disposed = 0;

    auto roots = level->InstantiateScene(world, SceneContext::Hook(project));
    // Roots follow the order of the level's list, so index 1 is the turret.
    auto* gun = roots[1]->GetComponent<SampleGun>();
    EXPECT_TRUE(gun->servedBeforeAwake);
    EXPECT_EQ(Factory::made, 1); // NonLazy: made when the scene's container started
    // The level lists no object of this name; it is found in the world after loading with the
    // hook.
    Container& sceneContainer = world.Find("SceneContext")->GetComponent<SceneContext>()->GetContainer();
    EXPECT_EQ(&sceneContainer.Resolve<SampleGun>(), gun);
    EXPECT_EQ(&sceneContainer.Resolve<ISound>(), &project.Resolve<ISound>());

    world.UnloadScene();
    // The frame lets the unload take effect. The installer is disposed once, although it is both a
    // scene component and a bound instance.
    world.Frames(1);
    EXPECT_EQ(SampleInstaller::disposed, 1);
    EXPECT_EQ(Factory::freed, 1);
}

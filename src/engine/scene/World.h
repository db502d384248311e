#pragma once
// The running game's one world: every scene object, the frame loop and deferred destruction. The clock,
// input and random numbers come in from outside, so that a seed and a script give the same game every run.

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

class SceneObject;
class Component;

/// Where an engine system runs within a frame.
enum class FramePhase {
    Input,           // before anything: input is read, interface pointer events are sent
    FixedStep,       // after each physics step's FixedUpdate and waits
    AfterUpdate,     // after Update, routines and tasks: tweens 10, agents 20, animators 30, particles 40
    AfterLateUpdate, // after LateUpdate, before destruction
    EndOfFrame,      // after destruction: the settings store's commit 10, layout 20, drawing 30
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world being run. There is one at a time.
    static World& Current();
    static bool Exists();

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);

    /// Objects and components made while a scope is open are woken (Awake, OnEnable) only when the outermost
    /// scope closes, so that a template's fields and injections are all in place first.
    class CreationScope {
    public:
        explicit CreationScope(World& world);
        ~CreationScope();
        CreationScope(const CreationScope&) = delete;

    private:
        World& _world;
    };
    bool Creating() const { return _creationDepth > 0; }

    /// At the end of this frame, or after delay seconds of game time. Destroying twice is harmless.
    void Destroy(SceneObject* object, float delaySeconds = 0);
    void Destroy(Component* component);
    /// Frees at once, callbacks first: world teardown and tests only.
    void DestroyImmediate(SceneObject* object);

    size_t RootCount() const { return _roots.size(); }
    SceneObject* Root(size_t index) const { return _roots.at(index).get(); }
    /// A root by name, or a path below one ("UIRoot/MainMenu").
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    /// Every live scene object.
    size_t ObjectCount() const { return _objectCount; }

    /// Destroys every root that is not persistent (a scene change).
    void UnloadScene();
    const std::string& SceneName() const { return _sceneName; }
    void SetSceneName(std::string name) { _sceneName = std::move(name); }

    /// One frame of realSeconds of wall time (cut to 0.1 s).
    void Step(float realSeconds);

    using SystemId = uint64_t;
    SystemId AddSystem(FramePhase phase, int order, std::string name, std::function<void()> run);
    void RemoveSystem(SystemId id);

    /// For the registry of component types: a readable name for a C++ type.
    static void NameType(std::type_index type, std::string name);
    static std::string_view TypeNameOf(const std::type_info& type);

private:
    friend class SceneObject;
    friend class Component;
    struct Pending {
        Ref<SceneObject> object;
        Ref<Component> component;
        double due = 0;
    };
    struct System {
        SystemId id;
        FramePhase phase;
        int order;
        std::string name;
        std::function<void()> run;
    };

    void Register(Component* component);
    void Unregister(Component* component);
    void Woken(SceneObject* object);
    void RunSystems(FramePhase phase);
    void RunStarts();
    void ProcessDestruction(bool all);
    void Free(SceneObject* object);
    void FreeComponent(Component* component);
    void CallDestroyCallbacks(SceneObject* object);
    template <class F>
    void Guarded(Component* c, const char* what, F&& f) {
        try {
            f();
        } catch (const OperationCanceled&) {
        } catch (const std::exception& e) {
            LogFailure(c, what, e.what());
        } catch (...) {
            LogFailure(c, what, "unknown error");
        }
    }
    static void LogFailure(Component* c, const char* what, const char* message);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<Component*> _components; // creation order; null where freed
    size_t _freedComponents = 0;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Pending> _pending;
    std::vector<Ref<SceneObject>> _toWake;
    std::vector<System> _systems;
    SystemId _nextSystem = 1;
    int _creationDepth = 0;
    size_t _objectCount = 0;
    double _fixedAccumulator = 0;
    bool _tearingDown = false;
    std::string _sceneName;
};

} // namespace Engine

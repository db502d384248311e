/*
 * Drives the game frame by frame and owns the scene tree. Step sets the order: input, first
 * Starts, fixed steps, Update, LateUpdate, destruction, end-of-frame systems. The tree holds the
 * objects, while the frame loops walk a flat component list whose freed slots become null, so
 * positions hold while callbacks run. Destroy merely queues; ProcessDestruction later runs the
 * callbacks and then frees. Callbacks may create or destroy things at almost any point, which is
 * why loops go by index and queues are moved out before they are worked through.
 */
#include "engine/scene/World.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cxxabi.h>
#include <map>
#include <typeindex>

namespace Engine {
namespace {
World* current = nullptr;

// A function-local static is built at the first call, so a name can be registered even while other
// globals are still being initialised.
std::map<std::type_index, std::string>& TypeNames() {
    static std::map<std::type_index, std::string> names;
    return names;
}
} // namespace

World::World() {
    current = this;
}

// All callbacks run before any root is freed, so an OnDestroy can still reach other objects. The
// current pointer is cleared last, and only if no later world has taken it over.
World::~World() {
    _tearingDown = true;
    // By index: a destroy callback may make an object (a burst where something vanished), which adds a root.
    for (size_t i = 0; i < _roots.size(); ++i)
        CallDestroyCallbacks(_roots[i].get());
    _roots.clear();
    RoutineRunner::Clear();
    Scheduler::Clear();
    if (current == this)
        current = nullptr;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("no world is running");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::NameType(std::type_index type, std::string name) {
    TypeNames()[type] = std::move(name);
}

// Uses the registered name, or else the demangled one cut after its last "::", so "Engine::World"
// gives "World". The result is stored, and the returned view points into that stored string: it
// holds until NameType renames the type.
std::string_view World::TypeNameOf(const std::type_info& type) {
    auto& names = TypeNames();
    auto it = names.find(type);
    if (it != names.end())
        return it->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so the buffer goes back through free, which accepts
    // the null of a failed call.
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return names.emplace(type, std::move(name)).first->second;
}

void World::LogFailure(Component* c, const char* what, const char* message) {
    Log::Error("{}: {} failed: {}", c->DebugName(), what, message);
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    raw->_parent = parent;
    // A new object takes over the parent's effective state, so one made below an inactive parent
    // starts inactive; a root starts active.
    raw->_activeInHierarchy = parent ? parent->_activeInHierarchy : true;
    (parent ? parent->_children : _roots).push_back(std::move(object));
    return raw;
}

World::CreationScope::CreationScope(World& world) : _world(world) {
    ++_world._creationDepth;
}

World::CreationScope::~CreationScope() {
    if (--_world._creationDepth > 0)
        return;
    // The list is moved out first because an Awake may open a scope of its own. The depth is
    // already 0, so that inner scope wakes its own objects when it closes. Each object is looked
    // up again, as an earlier one's callbacks may have removed or deactivated it.
    auto toWake = std::move(_world._toWake);
    _world._toWake.clear();
    for (auto& ref : toWake)
        if (SceneObject* o = ref.Get(); o && o->ActiveInHierarchy())
            o->WakeComponents();
}

void World::Woken(SceneObject* object) {
    _toWake.push_back(Ref<SceneObject>(object));
}

void World::Register(Component* component) {
    component->_worldIndex = _components.size();
    _components.push_back(component);
}

// Empties the slot instead of erasing it, so other components keep their index and a running loop
// skips nothing. The identity check makes a second call do nothing.
void World::Unregister(Component* component) {
    if (component->_worldIndex < _components.size() && _components[component->_worldIndex] == component) {
        _components[component->_worldIndex] = nullptr;
        ++_freedComponents;
    }
}

void World::Destroy(SceneObject* object, float delaySeconds) {
    if (!object || object->_destroyQueued)
        return;
    Pending p;
    p.object = Ref<SceneObject>(object);
    // With a delay of 2.5 at game time 10 the entry falls due at 12.5; without a delay, -1 means
    // the next pass. The object is not marked here, so it may be queued twice, and
    // ProcessDestruction sorts that out.
    p.due = delaySeconds > 0 ? Time::GameTime() + delaySeconds : -1;
    _pending.push_back(p);
}

void World::Destroy(Component* component) {
    if (!component || component->_destroyed)
        return;
    Pending p;
    p.component = Ref<Component>(component);
    p.due = -1;
    _pending.push_back(p);
}

void World::DestroyImmediate(SceneObject* object) {
    if (!object)
        return;
    object->_destroyQueued = true;
    CallDestroyCallbacks(object);
    Free(object);
}

// Goes from parent to children. Routines stop before any callback, OnDisable runs only if the
// component was enabled, and OnDestroy only if it was awoken. Nothing is freed here; the caller
// does that afterwards.
void World::CallDestroyCallbacks(SceneObject* object) {
    object->_destroyQueued = true;
    for (size_t i = 0; i < object->_components.size(); ++i) {
        Component* c = object->_components[i].get();
        if (c->_destroyed)
            continue;
        RoutineRunner::StopOwnedBy(c);
        if (c->_enabledCalled) {
            c->_enabledCalled = false;
            Guarded(c, "OnDisable", [c] { c->OnDisable(); });
        }
        // Set before OnDestroy, so a Destroy of this component from its own callback returns
        // early.
        c->_destroyed = true;
        if (c->_awoken)
            Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    for (size_t i = 0; i < object->_children.size(); ++i)
        CallDestroyCallbacks(object->_children[i].get());
}

void World::Free(SceneObject* object) {
    auto& list = object->_parent ? object->_parent->_children : _roots;
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
    if (it == list.end())
        return;
    // Taken out of the list before it is deleted, so the destructor never meets a list that still
    // holds the dying object.
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    list.erase(it);
    doomed.reset();
}

void World::FreeComponent(Component* component) {
    SceneObject* owner = component->_owner;
    auto& list = owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it == list.end())
        return;
    Unregister(component);
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
}

void World::ProcessDestruction(bool all) {
    // Callbacks may queue further destruction, which the next round handles in the same frame. The
    // limit of 64 stops an endless chain; what is left waits for the next call.
    for (int round = 0; round < 64 && !_pending.empty(); ++round) {
        std::vector<Pending> due;
        std::vector<Pending> later;
        const double now = Time::GameTime();
        for (auto& p : _pending)
            (all || p.due < 0 || p.due <= now ? due : later).push_back(p);
        _pending = std::move(later);
        if (due.empty())
            break;

        // Every callback of the batch runs before anything of it is freed.
        std::vector<Ref<SceneObject>> objects;
        std::vector<Ref<Component>> components;
        for (auto& p : due) {
            if (SceneObject* o = p.object.Get()) {
                // A child queued after its parent was already marked by the parent's callbacks; it
                // is skipped here and freed along with the parent.
                if (!o->_destroyQueued) {
                    CallDestroyCallbacks(o);
                    objects.push_back(p.object);
                }
            } else if (Component* c = p.component.Get()) {
                if (!c->_destroyed) {
                    RoutineRunner::StopOwnedBy(c);
                    if (c->_enabledCalled) {
                        c->_enabledCalled = false;
                        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
                    }
                    c->_destroyed = true;
                    if (c->_awoken)
                        Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
                    components.push_back(p.component);
                }
            }
        }
        for (auto& ref : components)
            if (Component* c = ref.Get())
                FreeComponent(c);
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get())
                Free(o);
    }

    // Closes the gaps once they outnumber the live entries: 100 free slots out of 180 are
    // compacted, 100 out of 250 are not. Order is kept and every index rewritten, since Unregister
    // relies on it. Positions shift, so this must not run inside a component loop.
    if (_freedComponents > 64 && _freedComponents * 2 > _components.size()) {
        std::vector<Component*> kept;
        kept.reserve(_components.size() - _freedComponents);
        for (Component* c : _components)
            if (c) {
                c->_worldIndex = kept.size();
                kept.push_back(c);
            }
        _components = std::move(kept);
        _freedComponents = 0;
    }
}

// "UIRoot/MainMenu" splits at 6 into the root "UIRoot" and the rest, "MainMenu". The first live
// root of that name decides: if the rest is not found below it, later roots of the same name are
// not tried.
SceneObject* World::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : _roots)
        if (root->_name == rootName && !root->_destroyQueued)
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    return nullptr;
}

namespace {
// Depth first, a parent before its children. An inactive object hides its whole subtree, unlike in
// Find, which does not check whether a root is active.
SceneObject* FindTagged(SceneObject* o, std::string_view tag) {
    if (!o->ActiveInHierarchy() || o->IsBeingDestroyed())
        return nullptr;
    if (o->Tag() == tag)
        return o;
    for (size_t i = 0; i < o->ChildCount(); ++i)
        if (auto* found = FindTagged(o->Child(i), tag))
            return found;
    return nullptr;
}
} // namespace

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& root : _roots)
        if (auto* found = FindTagged(root.get(), tag))
            return found;
    return nullptr;
}

// Only queues, so the root list does not change under the loop and the old scene lives until
// destruction runs.
void World::UnloadScene() {
    for (auto& root : _roots)
        if (!root->_persistent)
            Destroy(root.get());
}

World::SystemId World::AddSystem(FramePhase phase, int order, std::string name, std::function<void()> run) {
    const SystemId id = _nextSystem++;
    _systems.push_back(System{id, phase, order, std::move(name), std::move(run)});
    std::sort(_systems.begin(), _systems.end(), [](const System& a, const System& b) {
        if (a.phase != b.phase)
            return a.phase < b.phase;
        // Equal orders fall back to the id, so such systems run in the order they were added;
        // std::sort alone does not promise that.
        return a.order != b.order ? a.order < b.order : a.id < b.id;
    });
    return id;
}

void World::RemoveSystem(SystemId id) {
    std::erase_if(_systems, [id](const System& s) { return s.id == id; });
}

void World::RunSystems(FramePhase phase) {
    // By index: a system may add or remove systems.
    for (size_t i = 0; i < _systems.size(); ++i) {
        if (_systems[i].phase != phase)
            continue;
        // Copied because the system may remove itself or make the vector reallocate while it runs.
        auto run = _systems[i].run;
        std::string name = _systems[i].name;
        try {
            run();
        } catch (const std::exception& e) {
            Log::Error("{} failed: {}", name, e.what());
        }
    }
}

void World::RunStarts() {
    // Components queued by a Start are started in the next round of the same frame, up to 16
    // rounds. An inactive or disabled one is dropped from the queue, so it must be queued again to
    // get its Start.
    for (int round = 0; round < 16 && !_unstarted.empty(); ++round) {
        auto batch = std::move(_unstarted);
        _unstarted.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c || c->_started || c->_destroyed || !c->IsActiveAndEnabled())
                continue;
            c->_started = true;
            Guarded(c, "Start", [c] { c->Start(); });
        }
    }
}

// The per-frame calls read whether a component is active and enabled in place: the world asks it of every
// component three times a frame.
void World::Step(float realSeconds) {
    Time::BeginFrame(realSeconds);
    RunSystems(FramePhase::Input);
    RunStarts();

    _fixedAccumulator += Time::DeltaTime();
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the next frame.
    for (int steps = 0; _fixedAccumulator >= Time::FixedDeltaTime && steps < 20; ++steps) {
        _fixedAccumulator -= Time::FixedDeltaTime;
        Time::SetFixed(true);
        // The count is taken before the loop, so components added by a callback wait for the next
        // pass.
        for (size_t i = 0, n = _components.size(); i < n && i < _components.size(); ++i) {
            Component* c = _components[i];
            if (c && !(c->_without & Component::WithoutFixedUpdate) && c->_started && c->_enabled && !c->_destroyed &&
                c->_owner && c->_owner->_activeInHierarchy)
                Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
        Scheduler::Tick(true);
        RunSystems(FramePhase::FixedStep);
        Time::SetFixed(false);
    }
    // More than a whole step left means the limit of 20 was reached; the backlog is dropped so
    // that one slow frame does not burden the following ones.
    if (_fixedAccumulator > Time::FixedDeltaTime)
        _fixedAccumulator = 0;

    for (size_t i = 0, n = _components.size(); i < n && i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c && !(c->_without & Component::WithoutUpdate) && c->_started && c->_enabled && !c->_destroyed &&
            c->_owner && c->_owner->_activeInHierarchy)
            Guarded(c, "Update", [c] { c->Update(); });
    }
    Scheduler::Tick(false);
    RunSystems(FramePhase::AfterUpdate);

    for (size_t i = 0, n = _components.size(); i < n && i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c && !(c->_without & Component::WithoutLateUpdate) && c->_started && c->_enabled && !c->_destroyed &&
            c->_owner && c->_owner->_activeInHierarchy)
            Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
    RunSystems(FramePhase::AfterLateUpdate);

    // Runs before the end-of-frame systems, so layout and drawing no longer meet what was
    // destroyed in this frame.
    ProcessDestruction(false);
    RoutineRunner::Collect();
    RunSystems(FramePhase::EndOfFrame);
}

} // namespace Engine

#pragma once
// Small aids for trying a level out: a button that spawns one test enemy, a switch that keeps its object only
// in development builds, two empty markers, and three generic singleton bases that nothing derives from.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Quillmoor {

class WaveSpawner;

/// Each click of the button on its own object spawns one enemy of the level's first group.
class TestSpawnButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<TestSpawnButton>& fields);
    void Spawn();

protected:
    void Awake() override;

private:
    Engine::Ref<WaveSpawner> _spawner;
    Engine::Ref<Engine::Component> _spawnButton;
};

/// A build with its checks left in: the optimised release leaves them out.
constexpr bool IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

/// Keeps its object active only in a development build.
class DebugModeValidator : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugModeValidator>&) {}

protected:
    void Awake() override;
};

class fixtest : public Engine::Component {
public:
    static void Describe(Engine::Fields<fixtest>&) {}

protected:
    void Start() override {}
    void Update() override {}
};

class Lines : public Engine::Component {
public:
    static void Describe(Engine::Fields<Lines>&) {}
};

void LogMissingInstance(std::string_view typeName);

/// One plain instance of T, made on request.
template <class T>
class Singleton {
public:
    static void InitializeSingleton() { _instance = std::make_unique<T>(); }
    static T* Instance() {
        if (!_instance)
            LogMissingInstance(Engine::World::TypeNameOf(typeid(T)));
        return _instance.get();
    }
    static bool Exist() { return _instance != nullptr; }

private:
    static inline std::unique_ptr<T> _instance;
};

/// A scene component that registers itself as the one instance.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    static T* Instance() {
        if (!_instance)
            LogMissingInstance(Engine::World::TypeNameOf(typeid(T)));
        return _instance.Get();
    }
    static bool Exist() { return _instance.Get() != nullptr; }

protected:
    void InitializeSingleton() { _instance = static_cast<T*>(this); }

private:
    static inline Engine::Ref<T> _instance;
};

/// A scene component made on request, on a new object of its own name that survives scene loads.
template <class T>
class SingletonAutoCreateBehaviour : public Engine::Component {
public:
    static T* Instance() {
        if (!_instance.Get()) {
            Engine::SceneObject* object =
                Engine::World::Current().CreateObject(std::string(Engine::World::TypeNameOf(typeid(T))));
            object->SetPersistent(true);
            _instance = *object->AddComponent<T>();
        }
        return _instance.Get();
    }
    static bool Exist() { return _instance.Get() != nullptr; }

private:
    static inline Engine::Ref<T> _instance;
};

void RegisterDebugAids();

} // namespace Quillmoor

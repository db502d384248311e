#pragma once
// A world for tests: the real engine without a backend, stepped at a fixed frame time instead of sleeping.

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <cmath>

class TestWorld : public Engine::World {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    TestWorld() {
        Engine::Time::Reset();
        Engine::Random::Game().Seed(1);
    }
    ~TestWorld() { Engine::Time::Reset(); }

    void SetTimeScale(float scale) { Engine::Time::SetTimeScale(scale); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Step(Frame);
    }
    void Run(float seconds) { Frames(int(std::ceil(seconds / Frame - 1e-4f))); }

    template <class T>
    T* Make(const char* name = "Thing", Engine::SceneObject* parent = nullptr) {
        return CreateObject(name, parent)->AddComponent<T>();
    }

    /// Real seconds until the event is raised, stepping at most limit seconds.
    template <class... A>
    float SecondsUntil(Engine::Event<A...>& event, float limit = 60) {
        bool raised = false;
        auto id = event.Add([&raised](A...) { raised = true; });
        float elapsed = 0;
        while (!raised && elapsed < limit) {
            Step(Frame);
            elapsed += Frame;
        }
        event.Remove(id);
        return raised ? elapsed : -1;
    }
};

#pragma once
// The map's windows as the game makes them: their real templates copied through the container under the interface
// root, a running interface to drag and tap in, and a back key that runs what the windows stacked on it.

#include "../ProfileFixture.h"
#include "../StaticDataFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "infrastructure/services/ICoroutineRunner.h"
#include "ui/meta/MetaComponents.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quillmoor {

/// The back key with its stack: the newest action of a window that is still there runs first.
struct StackedBackKey : IGlobalInputService {
    struct Entry {
        std::function<void()> action;
        Engine::Ref<Engine::SceneObject> window;
        bool owned = false;
    };
    std::vector<Entry> stack;
    void Init() override {}
    void EnableInput() override {}
    void DisableInput() override {}
    void AddActionToStack(std::function<void()> action) override { stack.push_back({std::move(action), {}, false}); }
    void AddActionToStack(std::function<void()> action, Engine::SceneObject& window) override {
        stack.push_back({std::move(action), Engine::Ref<Engine::SceneObject>(window), true});
    }
    void Press() {
        while (!stack.empty()) {
            Entry entry = std::move(stack.back());
            stack.pop_back();
            if (entry.owned && (!entry.window || !entry.window->ActiveInHierarchy()))
                continue;
            entry.action();
            return;
        }
        OnEscapeButtonPressed();
    }
};

/// Routines that outlive the windows that start them.
struct LastingRoutines : Engine::Component, ICoroutineRunner {
    Engine::RoutineRunner::Id StartCoroutine(Engine::Routine routine) override {
        return Engine::Component::StartCoroutine(std::move(routine));
    }
};

struct MetaFixture : ProfileFixture {
    StackedBackKey backKey;
    std::unique_ptr<Engine::UiSystem> ui;

    MetaFixture() {
        RegisterMetaComponents();
        if (!Engine::Fonts::Loaded())
            Engine::Fonts::Load(QUILLMOOR_FONT_DIR);
        ui = std::make_unique<Engine::UiSystem>(world);
    }
    ~MetaFixture() { ui.reset(); }

    /// A window from its template, its back key the stacked one. It wakes on the next frame.
    template <class W>
    W& Make(const char* name) {
        Engine::SceneObject* made = factory.Instantiate(*Engine::Template::Load(std::string("windows/") + name), root);
        W* window = made ? made->GetComponent<W>() : nullptr;
        if (!window)
            throw std::runtime_error(std::string("no window in ") + name);
        window->Construct(localization, sound, backKey);
        return *window;
    }

    /// The centre of an object on the screen, in pixels.
    glm::vec2 Centre(Engine::SceneObject& object) {
        ui->Layout();
        return object.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }
    /// A finger that goes down on one object, moves to another in a few steps and lets go there.
    void Drag(Engine::SceneObject& from, Engine::SceneObject& to) { Drag(Centre(from), Centre(to)); }
    void Drag(glm::vec2 from, glm::vec2 to) {
        auto& events = ui->Events();
        events.SetPointer(1, from, true);
        world.Frames(1);
        for (int step = 1; step <= 4; ++step) {
            events.SetPointer(1, from + (to - from) * (float(step) / 4), true);
            world.Frames(1);
        }
        events.SetPointer(1, to, false);
        world.Frames(1);
        events.RemovePointer(1);
        world.Frames(1);
    }
    void Tap(Engine::SceneObject& object) {
        const glm::vec2 at = Centre(object);
        ui->Events().SetPointer(1, at, true);
        world.Frames(1);
        ui->Events().SetPointer(1, at, false);
        world.Frames(1);
        ui->Events().RemovePointer(1);
    }
};

} // namespace Quillmoor

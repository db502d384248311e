// The driver's level half: loading a level, the level's own fields of the state, and the screen points of
// tower nodes and road tiles, seen through the level camera.
#include "Answers.h"
#include "Driver.h"

#include "engine/inject/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IUIFactory.h"
#include "ui/windows/TutorialView.h"
#include "ui/windows/UIFactory.h"
#include "world/SystemActions.h"
#include "world/TowerNode.h"
#include "world/collectors/TowerNodeCollector.h"
#include "world/input/IGameInputStateMachine.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadCollector.h"

namespace Playtest {

using namespace Quillmoor;

// The machine is asked of the scene context on each call and not kept here. It can be null, and
// InLevel takes a null as no level being ready.
IGameInputStateMachine* Driver::LevelInput() {
    auto& context = _host.Project().Resolve<ISceneContextService>();
    return context.GetInputStateMachine();
}

// Searching backwards from position 0 makes rfind a prefix test: "Level_3" passes, "MyLevel_3"
// does not. The name alone is not enough, because callers go on to use the input machine.
bool Driver::InLevel() {
    const std::string scene = _host.World().SceneName();
    return scene.rfind("Level_", 0) == 0 && LevelInput();
}

// Gives "none" for three cases alike: no level, no active state, and an active state that is not
// among those tested below.
std::string Driver::InputStateName() {
    IGameInputStateMachine* input = InLevel() ? LevelInput() : nullptr;
    if (!input || !input->ActiveState())
        return "none";
    if (input->IsActive<Input::NoInputState>())
        return "NoInputState";
    if (input->IsActive<Input::MainState>())
        return "MainState";
    if (input->IsActive<Input::NodeActionsState>())
        return "NodeActionsState";
    if (input->IsActive<Input::TowerActionState>())
        return "TowerActionState";
    if (input->IsActive<Input::TowerReplaceState>())
        return "TowerReplaceState";
    if (input->IsActive<Input::PortalAbilityState>())
        return "PortalAbilityState";
    return "none";
}

// True only when the level is loaded and its input rests in the main state, so an open node menu
// or a portal being placed makes it false. Level waits for this before it answers.
bool Driver::Playable() {
    IGameInputStateMachine* input = InLevel() ? LevelInput() : nullptr;
    return input && !_host.Loading() && input->IsActive<Input::MainState>();
}

// The order of this list gives nodes their numbers: LevelState lists them in it, and LocateInLevel
// and Place index into it. The scene search is used only while the collector is empty.
std::vector<TowerNode*> Driver::Nodes() {
    if (!TowerNodeCollector::TowerNodes().empty())
        return TowerNodeCollector::TowerNodes();
    return DataExtensions::GetAllObjectsOnlyInScene<TowerNode>();
}

bool Driver::LocateInLevel(const Target& target, glm::vec2& point, std::string& error) {
    if (!InLevel()) {
        error = "no level is loaded";
        return false;
    }
    if (target.kind == Target::Kind::Node) {
        auto nodes = Nodes();
        // The cast also catches a negative index: -1 becomes a huge unsigned number and fails the
        // same range test.
        if (size_t(target.index) >= nodes.size()) {
            error = "the level has " + std::to_string(nodes.size()) + " nodes";
            return false;
        }
        TowerNode* node = nodes[size_t(target.index)];
        if (!node->Owner().ActiveInHierarchy()) {
            error = "node " + std::to_string(target.index) + " is not shown yet";
            return false;
        }
        return WorldPoint(node->GetTransform().Position(), point, error);
    }
    auto roads = RoadCollector::Roads();
    if (size_t(target.index) >= roads.size()) {
        error = "the level has " + std::to_string(roads.size()) + " road tiles";
        return false;
    }
    return WorldPoint(roads[size_t(target.index)]->GetTransform().Position(), point, error);
}

Engine::SceneObject* Driver::UIRoot() {
    // The cast gives null when the bound factory is of another class, so callers must be ready for
    // no root.
    auto* factory = dynamic_cast<UIFactory*>(&_host.Project().Resolve<IUIFactory>());
    return factory ? factory->UIRoot() : nullptr;
}

TutorialView* Driver::ShownTutorial() {
    Engine::SceneObject* root = UIRoot();
    // With no root the loop ends at once and the result is null. Only direct children of the root
    // are looked at.
    for (size_t i = 0; root && i < root->ChildCount(); ++i) {
        Engine::SceneObject* window = root->Child(i);
        // A window being destroyed does not count as shown, so Level does not click the close
        // button of a tutorial that is already going away.
        if (auto* tutorial = window->GetComponent<TutorialView>();
            tutorial && window->ActiveInHierarchy() && !window->IsBeingDestroyed())
            return tutorial;
    }
    return nullptr;
}

Json Driver::Level(const Command& c) {
    long n = 0;
    if (c.args.size() != 1 || !ParseInt(c.args[0], n))
        return Fail("usage: level N");
    const auto id = LevelID(n);
    if (n < 1 || NameOf(id).empty())
        return Fail("there is no level " + c.args[0]);
    _host.Project().Resolve<SystemActions>().LoadLevelByID(id);
    const std::string scene(NameOf(id));
    const int fps = std::max(1, _options.host.fps);
    // The limit is counted in frames, not in clock time: at 30 fps it is 1800 steps. The max above
    // keeps a rate of 0 from leaving no steps at all.
    for (long frame = 0; frame < 60L * fps; ++frame) {
        Step(1);
        if (_host.World().SceneName() != scene || _host.Loading())
            continue;
        // The start tutorial holds the level still until the player closes it, as a player would.
        if (TutorialView* tutorial = ShownTutorial()) {
            if (auto* close = tutorial->CloseButton.Get())
                close->Click();
            // The click needs further frames to take effect, so the loop steps and looks again. A
            // tutorial without a close button is waited on until the limit.
            continue;
        }
        if (Playable()) {
            Json answer = Ok();
            answer["scene"] = scene;
            return answer;
        }
    }
    return Fail(scene + " was not playable within 60 s");
}

} // namespace Playtest

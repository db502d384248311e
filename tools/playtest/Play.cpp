// The strategies that play a level to its result window by taps alone, through the same input path as a
// finger or a mouse: a tap on a node opens its menu, a tap on a build slot and one on its confirm build, a
// double tap on a wave timer calls the wave, and a manual shown over the level is read to its end by its next
// button. The expert's own hands are in Expert.cpp and its choices in ExpertPlan.cpp.
#include "Answers.h"
#include "Driver.h"
#include "ExpertPlan.h"

#include "engine/scene/SceneObject.h"
#include "ui/windows/TutorialView.h"
#include "world/GameProcess.h"
#include "world/Stats.h"
#include "world/TowerNode.h"

#include <algorithm>

namespace Playtest {

using namespace Quillmoor;

namespace {
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
/// "Level/NodeActions/Menu/Circle/Build0", not its confirm child.
bool IsBuildSlot(const std::string& path) {
    const auto slash = path.rfind('/');
    return Contains(path, "/Circle/") && path.compare(slash + 1, 5, "Build") == 0;
}
} // namespace

std::optional<Engine::UiListing::Control> Driver::BuildSlot() {
    const auto listing = _host.Ui().Listing();
    for (const auto& c : listing.controls) {
        if (!IsBuildSlot(c.path) || !c.interactable)
            continue;
        for (const auto& t : listing.texts) {
            if (t.path != c.path + "/Price")
                continue;
            try {
                const double price = std::stod(t.text);
                if (price > 0 && price <= Stats::Money())
                    return c;
            } catch (...) {
            }
        }
    }
    return std::nullopt;
}

std::optional<Engine::UiListing::Control> Driver::ShownControl(const std::function<bool(const std::string&)>& path,
                                                               bool interactable) {
    for (const auto& c : _host.Ui().Listing().controls)
        if (path(c.path) && (!interactable || c.interactable))
            return c;
    return std::nullopt;
}

void Driver::TapAt(glm::vec2 p, int taps) {
    for (int i = 0; i < taps; ++i) {
        PointerDown(p);
        Step(1);
        PointerUp(p);
        Step(1);
    }
}

bool Driver::ResultShown() {
    // Looking for the windows among the interface root's children is cheap; the listing is not.
    Engine::SceneObject* root = UIRoot();
    bool open = false;
    for (size_t i = 0; root && i < root->ChildCount() && !open; ++i)
        if (Engine::SceneObject* window = root->Child(i);
            (window->Name() == "LevelPassed" || window->Name() == "LevelLost") && window->ActiveSelf())
            open = true;
    if (!open)
        return false;
    return ShownControl([](const std::string& p) { return Contains(p, "LevelPassed") || Contains(p, "LevelLost"); },
                        false)
        .has_value();
}

bool Driver::CloseAlertCard() {
    // A new enemy's card, once opened from its badge, pauses the level until a player has read it and said so.
    Engine::SceneObject* root = UIRoot();
    bool open = false;
    for (size_t i = 0; root && i < root->ChildCount() && !open; ++i)
        if (Engine::SceneObject* window = root->Child(i); window->Name() == "EnemyAlert" && window->ActiveSelf())
            open = true;
    if (!open)
        return false;
    auto back =
        ShownControl([](const std::string& p) { return Contains(p, "/EnemyAlert/") && EndsWith(p, "/Back"); }, true);
    if (!back)
        return false;
    TapAt(back->rect.Center());
    return true;
}

void Driver::CloseMenu(TowerNode& node) {
    // Any tap on the field closes the menu; the node is where the camera now looks.
    glm::vec2 at;
    std::string error;
    if (WorldPoint(node.GetTransform().Position(), at, error))
        TapAt(at);
}

bool Driver::BuildFirstGrade() {
    for (TowerNode* node : Nodes()) {
        if (!node || node->CurrentTowerEntity() || !node->CanBeInteracted() || !node->Owner().ActiveInHierarchy())
            continue;
        glm::vec2 at;
        std::string error;
        if (!WorldPoint(node->GetTransform().Position(), at, error))
            continue;
        Engine::Ref<TowerNode> kept(*node);
        TapAt(at);
        StepSeconds(1); // the camera flies over the node, and the menu with it
        // The first build slot whose price, as the menu shows it, the rating pays for.
        auto slot = BuildSlot();
        if (!slot) {
            CloseMenu(*node);
            return false;
        }
        TapAt(slot->rect.Center());
        const std::string prefix = slot->path + "/";
        auto confirm =
            ShownControl([&](const std::string& p) { return p.rfind(prefix, 0) == 0 && Contains(p, "Confirm"); }, true);
        if (!confirm) {
            CloseMenu(*node);
            return false;
        }
        TapAt(confirm->rect.Center());
        const int fps = std::max(1, _options.host.fps);
        for (int frame = 0; frame < 3 * fps && kept && !kept->CurrentTowerEntity(); ++frame)
            Step(1);
        return kept && kept->CurrentTowerEntity();
    }
    return false;
}

bool Driver::CallWave() {
    auto timer =
        ShownControl([](const std::string& p) { return Contains(p, "/Timers/Timer") && EndsWith(p, "/Button"); }, true);
    if (!timer)
        return false;
    TapAt(timer->rect.Center(), 2);
    return true;
}

bool Driver::LeafTutorial() {
    TutorialView* tutorial = ShownTutorial();
    if (!tutorial)
        return false;
    // A player reads a manual to its end by its next button; on the last page the same button closes it.
    _seen.tutorials.insert(tutorial->Owner().Name());
    const std::string window = "/" + tutorial->Owner().Name() + "/";
    auto next = ShownControl([&](const std::string& p) { return Contains(p, window) && EndsWith(p, "/Next"); }, true);
    if (next)
        TapAt(next->rect.Center());
    else
        Step(1); // still fading in
    return true;
}

Json Driver::Play(const Command& c) {
    if (c.args.size() != 1 || (c.args[0] != "idle" && c.args[0] != "novice" && c.args[0] != "expert"))
        return Fail("usage: play idle | novice | expert");
    if (!Playable() && !(InLevel() && !_host.Loading() && ShownTutorial()))
        return Fail("no level is ready to play");
    return PlayToResult(c.args[0]);
}

Json Driver::PlayToResult(const std::string& strategy) {
    const bool builds = strategy == "novice";
    const bool expert = strategy == "expert";
    const int fps = std::max(1, _options.host.fps);
    const uint64_t start = _frames;
    const uint64_t limit = uint64_t(3600) * uint64_t(fps); // an hour of play
    bool called = false;
    uint64_t nextBuild = 0;
    Expert::Memory memory;
    while (!ResultShown()) {
        if (_frames - start > limit)
            return Fail("the level was not over after an hour of play");
        if (LeafTutorial())
            continue;
        if (_frames % uint64_t(std::max(1, fps / 4)) == 0 && CloseAlertCard())
            continue;
        if (expert && _frames >= nextBuild) {
            nextBuild = _frames + uint64_t(fps) / 4;
            if (AnswerCall())
                continue;
        }
        if (_frames % uint64_t(fps) == 0)
            Observe();
        if (expert && InLevel() && !_host.Loading())
            ExpertTurn(memory);
        else if (!expert && Playable()) {
            if (builds && _frames >= nextBuild && !BuildFirstGrade())
                nextBuild = _frames + uint64_t(fps); // try again a second later
            if (!called)
                called = CallWave();
        }
        Step(1);
    }
    const std::string outcome = Outcome();
    Json answer = Json{{"ok", true}};
    answer["outcome"] = outcome;
    answer["stars"] = outcome == "won" ? GameProcess::StarsFor(Stats::HealthPoints()) : 0;
    answer["health"] = Stats::HealthPoints();
    answer["seconds"] = double(_frames - start) / fps;
    return answer;
}

} // namespace Playtest

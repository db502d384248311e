// The driver's monkey: random taps on controls, nodes and roads, drags, zooms, text and back keys, in bursts and
// within single frames, for as long as it is told. It keeps a note of the scenes and windows it saw, and it fails
// when the game quits, or when the screen has stood still through a long run of taps while no battle was playing:
// a state the player cannot leave. It never confirms quitting and takes no shortcut out of anything.
#include "Answers.h"
#include "Driver.h"

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "world/TowerNode.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadCollector.h"

#include <set>
#include <sstream>

namespace Playtest {

namespace {

/// The controls that end the game, whose confirmation the monkey never gives.
bool Quits(const std::string& path) {
    return path.find("Quit") != std::string::npos || path.find("Exit") != std::string::npos;
}

/// What a player can tell apart on the screen: the scene, the windows, every control with whether it can be used,
/// every text. Places are left out, so that a button that only breathes or a field that scrolls is not a change.
std::string Look(const std::string& scene, const Json& windows, const Engine::UiListing& listing) {
    std::ostringstream look;
    look << scene << '|' << windows.dump() << '|';
    for (const auto& c : listing.controls)
        look << c.path << (c.interactable ? '+' : '-') << ';';
    look << '|';
    for (const auto& t : listing.texts)
        look << t.path << '=' << t.text << ';';
    return look.str();
}

} // namespace

Json Driver::Monkey(const Command& c) {
    double seconds = 0;
    if (c.args.size() != 1 || !ParseSeconds(c.args[0], seconds))
        return Fail("usage: monkey SECONDS");
    // A player who has tapped about for this long on a screen that never answered is stuck.
    constexpr double stuckSeconds = 40;
    Engine::Random random(uint64_t(_options.host.seed) * 7919 + 17);
    const int fps = std::max(1, _options.host.fps);
    const long frames = long(std::llround(seconds * fps));
    const glm::vec2 size = _host.ScreenSize();
    long taps = 0;
    std::set<std::string> scenes, windows;
    std::string lastLook;
    long stillSince = 0;

    for (long done = 0; done < frames;) {
        const int pick = random.Range(0, 100);
        auto listing = _host.Ui().Listing();
        glm::vec2 p{random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
        if (pick < 55 && !listing.controls.empty()) {
            p = listing.controls[size_t(random.Range(0, int(listing.controls.size())))].rect.Center();
        } else if (pick < 65 && InLevel()) {
            // A tower node or a road tile, where it shows on the screen now.
            std::string error;
            glm::vec2 q;
            auto nodes = Nodes();
            auto roads = Quillmoor::RoadCollector::Roads();
            if (random.Range(0, 2) == 0 && !nodes.empty()) {
                auto* node = nodes[size_t(random.Range(0, int(nodes.size())))];
                if (node->Owner().ActiveInHierarchy() && WorldPoint(node->GetTransform().Position(), q, error))
                    p = q;
            } else if (!roads.empty()) {
                auto* road = roads[size_t(random.Range(0, int(roads.size())))];
                if (WorldPoint(road->GetTransform().Position(), q, error))
                    p = q;
            }
        }
        // Never confirm quitting the game, whether aimed at or hit by chance.
        bool quits = false;
        for (const auto& control : listing.controls)
            if (Quits(control.path) && control.rect.Contains(p))
                quits = true;
        if (quits)
            continue;

        if (pick < 80) {
            PointerDown(p);
            if (random.Range(0, 4) != 0) { // sometimes down and up within one frame
                Step(1);
                ++done;
            }
            PointerUp(p);
            ++taps;
        } else if (pick < 88) {
            glm::vec2 q{random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
            PointerDown(p);
            for (int i = 1; i <= 6; ++i) {
                PointerMove(p + (q - p) * (float(i) / 6));
                Step(1);
                ++done;
            }
            PointerUp(q);
        } else if (pick < 93) {
            Engine::InputEvent e;
            e.type = Engine::InputEvent::Type::Wheel;
            e.position = p;
            e.delta = {0, random.Range(-3.0f, 3.0f)};
            _host.Inject(e);
        } else if (pick < 97) {
            Engine::InputEvent e;
            e.type = Engine::InputEvent::Type::Text;
            e.text = random.Range(0, 2) ? "Ann" : "Юля ";
            _host.Inject(e);
        } else {
            Engine::InputEvent e;
            e.type = Engine::InputEvent::Type::Back;
            _host.Inject(e);
        }
        const int burst = random.Range(1, 20);
        Step(burst);
        done += burst;

        if (_host.Device().QuitRequested())
            return Fail("the game quit after " + fmt::format("{:.1f}", double(done) / fps) + " s of monkey");

        Json state = State();
        const std::string scene = state["scene"].get<std::string>();
        scenes.insert(scene);
        for (const auto& w : state["windows"])
            windows.insert(w.get<std::string>());
        // A battle being played changes by itself; a loading screen goes by itself. A paused level, or one with
        // a window over it, is not being played.
        const bool battle = Playable() && state["windows"].empty() && state["timeScale"].get<double>() > 0;
        if (_host.Loading() || battle) {
            lastLook.clear();
            stillSince = done;
            continue;
        }
        auto now = _host.Ui().Listing();
        std::string look = Look(scene, state["windows"], now);
        if (look != lastLook) {
            lastLook = std::move(look);
            stillSince = done;
            continue;
        }
        if (double(done - stillSince) / fps < stuckSeconds)
            continue;
        std::ostringstream screen;
        screen << "stuck for " << stuckSeconds << " s of taps in " << scene << ", windows " << state["windows"].dump()
               << ", level input " << InputStateName() << "; controls:";
        for (const auto& control : now.controls)
            screen << ' ' << control.path << (control.interactable ? "" : " (disabled)");
        screen << "; texts:";
        for (const auto& text : now.texts)
            screen << " \"" << text.text << '"';
        Json answer = Fail(screen.str());
        answer["seconds"] = double(done) / fps;
        return answer;
    }
    Json answer = Ok();
    answer["taps"] = taps;
    answer["scenes"] = Json(std::vector<std::string>(scenes.begin(), scenes.end()));
    answer["windows"] = Json(std::vector<std::string>(windows.begin(), windows.end()));
    return answer;
}

} // namespace Playtest

#pragma once
// Runs the real game on a simulated clock and answers one command at a time with one line of JSON. Taps, drags
// and keys go through the same input path as a real finger or mouse, so a covered or disabled control does not
// react. The game boots at the first command that is not set, get or fill.

#include "Script.h"

#include "app/GameHost.h"
#include "engine/ui/UiSystem.h"
#include "infrastructure/data/Enums.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {
class IGameInputStateMachine;
class TutorialView;
class TowerNode;
class WaveSpawner;
} // namespace Quillmoor

namespace Playtest {

namespace Expert {
struct Field;
struct Memory;
struct Move;
struct Node;
} // namespace Expert

using Json = nlohmann::ordered_json;

struct DriverOptions {
    Quillmoor::HostOptions host;
    bool render = false;
    bool realtime = false;    // each frame waits for the wall clock, so that sound is heard (or recorded) as played
    std::string scriptFolder; // where a relative @FILE is looked for when it is not beside the working folder
};

class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();

    /// Runs one command; the answer always has "ok".
    Json Run(const Command& command);
    /// Every command so far was ok and the game logged no error.
    bool AllOk() const;
    bool Booted() const { return _booted; }
    /// The game it drives (the benchmarks time its frames).
    Quillmoor::GameHost& Host() { return _host; }

private:
    using Handler = std::function<Json(const Command&)>;
    bool Boot(std::string& error);
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    Json State();
    Json Ui();
    /// A screen point for a target, or an error.
    bool Locate(const std::string& target, glm::vec2& point, std::string& error);
    void PointerDown(glm::vec2 p);
    void PointerMove(glm::vec2 p);
    void PointerUp(glm::vec2 p);
    bool CompareField(const std::string& field, const std::string& value, std::string& error);

    Json Tap(const Command&, int taps);
    Json Press(const Command&);
    Json Move(const Command&);
    Json Release(const Command&);
    Json Drag(const Command&);
    Json Zoom(const Command&);
    Json Type(const Command&);
    Json Key(const Command&);
    Json Wait(const Command&);
    Json Until(const Command&);
    Json Expect(const Command&);
    Json Measure(const Command&);
    Json Screenshot(const Command&);
    Json Get(const Command&);
    Json Set(const Command&);
    Json Fill(const Command&);
    Json Monkey(const Command&);

    // The level: its commands, its fields of the state and its targets.
    Json Level(const Command&);
    /// The interface's root, under which every window stands; none before the game has made it.
    Engine::SceneObject* UIRoot();
    /// A manual shown over the screen, or none.
    Quillmoor::TutorialView* ShownTutorial();
    Quillmoor::IGameInputStateMachine* LevelInput();
    bool InLevel();
    /// A level is shown, no screen covers it and its input is in its main state.
    bool Playable();
    /// The level input's active state by its class name, or none.
    std::string InputStateName();
    std::vector<Quillmoor::TowerNode*> Nodes();
    bool WorldPoint(glm::vec3 world, glm::vec2& point, std::string& error);
    /// Pans the field by drags until the point shows well inside the screen; false when it does not.
    bool BringIntoView(glm::vec3 world);
    bool LocateInLevel(const Target& target, glm::vec2& point, std::string& error);
    Json Spawn(const Command&);
    Json Place(const Command&);
    Json Money(const Command&);
    Json Health(const Command&);
    Json Show(const Command&);
    Quillmoor::WaveSpawner* Spawner();
    /// none, won or lost.
    std::string Outcome();
    /// The level's fields of the state: money, health, waves, outcome, units and nodes.
    void LevelState(Json& state);

    // Playing by taps.
    Json Play(const Command&);
    /// Plays the level shown to its result window with one strategy; the answer of play.
    Json PlayToResult(const std::string& strategy);
    std::optional<Engine::UiListing::Control> ShownControl(const std::function<bool(const std::string&)>& path,
                                                           bool interactable);
    void TapAt(glm::vec2 p, int taps = 1);
    /// The node menu's first build slot whose shown price the rating pays for.
    std::optional<Engine::UiListing::Control> BuildSlot();
    bool ResultShown();
    /// Closes a new enemy's card that stands open over the level by its button; false when none is open.
    bool CloseAlertCard();
    /// Opens the first free node's menu and builds the first slot it can pay for; false when none could be.
    bool BuildFirstGrade();
    void CloseMenu(Quillmoor::TowerNode& node);
    /// Taps the next button of a manual shown over the level, once; false when none is shown.
    bool LeafTutorial();
    /// Double-taps a wave timer; false when none is shown.
    bool CallWave();
    /// Slides a ringing phone's handle to the end; false when none rings.
    bool AnswerCall();

    // The campaign (Campaign.cpp).
    Json Campaign(const Command&);
    /// Taps the shown, usable control of that name (under that window when one is given).
    bool TapShown(const std::string& name, const std::string& under = "");
    bool WindowShown(const std::string& name);
    /// The control at that path shows its red dot.
    bool DotShown(const std::string& path);
    /// Takes whatever a meta window offers: rewards, upgrades, talents.
    void TakeRewards(const std::string& window);
    /// Clears what covers the map (the rate prompt, a lesson); false when nothing did.
    bool MapTurn();
    void VisitMetaWindows();
    /// Drags the towers that suit the level best into the briefing's loadout slots.
    bool FillLoadout(int level);

    // The expert's hands in a level (Expert.cpp); what it decides is in ExpertPlan.
    /// One look at the field and at most one move; looks come twice a second.
    void ExpertTurn(Expert::Memory& memory);
    /// What a player sees of the field; false when no road is walked on.
    bool ExpertLook(Expert::Field& field, Expert::Memory& memory);
    bool ExpertBuild(const Expert::Field& field, const Expert::Move& move);
    bool ExpertRaise(const Expert::Field& field, const Expert::Move& move, Expert::Memory& memory);
    /// A firewall's road, a moderator's point or a totem's boost, set from the tower's menu.
    bool ExpertTowerAction(const Expert::Field& field, const Expert::Node& node, Expert::Memory& memory);
    /// Disconnect when many enemies are near the gate; a portal from there back along the road.
    bool ExpertAbilities(const Expert::Field& field);
    /// Back to the field from a menu or a road action left open, by the settings window and its close button.
    void LeaveToField();
    /// Taps a node and waits for its menu; false when it did not open.
    bool OpenNodeMenu(Quillmoor::TowerNode& node);
    /// Taps the open menu's slot by name ("Build2", "Upgrade1", "TowerAction"); false when it is not usable.
    bool TapMenuSlot(const std::string& name, std::string* path = nullptr);
    bool TapConfirmOf(const std::string& slot);
    /// Steps until the node holds that tower at that grade, three seconds at most.
    bool WaitForTower(Quillmoor::TowerNode& node, Quillmoor::TowerID tower, int grade);

    /// What the bots met in the levels they played: every tower grade that stood on a node, those among them that
    /// the expert built or raised by its own taps (not those a random event turned a tower into), every enemy kind
    /// on the field, the manuals read, the calls answered and the gusts of wind.
    struct Seen {
        std::set<std::string> grades, built, enemies, tutorials;
        int calls = 0, gusts = 0;
        bool gusting = false;
    };
    /// One look at the field for the record of what was met.
    void Observe();

    DriverOptions _options;
    Quillmoor::GameHost _host;
    Seen _seen;
    bool _booted = false;
    bool _fillPending = false; // the developer's full progress, asked for before the game boots
    std::string _bootError;
    bool _failed = false;
    std::map<std::string, std::string> _pendingSets; // set before the game boots
    std::map<std::string, Handler> _handlers;
    glm::vec2 _pointer{0};
    bool _pointerHeld = false;
    int64_t _finger = 1;
    uint64_t _frames = 0;                          // frames stepped since the game started
    std::chrono::steady_clock::time_point _pace{}; // when the frame in hand is due, with realtime on
};

} // namespace Playtest

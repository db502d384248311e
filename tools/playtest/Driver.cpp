/*
 * Turns parsed commands into calls on the game host and reports each outcome as JSON. Run is the
 * way in: it starts the game when a command needs it, picks a handler from the table built in the
 * constructor, and records any failure for AllOk. Input commands work out a screen point, inject
 * events through the pointer helpers and then step frames so that the game can respond. Expect and
 * Until judge the same snapshot that the state command returns. Before the game starts, set and
 * fill only leave pending data, which Boot must commit to the settings store before the host
 * starts.
 */
#include "Driver.h"
#include "Answers.h"

#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "ui/windows/UIFactory.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <malloc.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// The feature test sits in its own nested condition because a compiler without __has_feature could
// not parse the call, even behind a defined() check on the same line.
#define PLAYTEST_UNDER_ASAN 1
#endif
#endif

namespace Playtest {

size_t AllocationCount(); // counted by the driver's own operator new
// When this is false the counter means nothing, so Measure answers null for allocations instead of
// a misleading zero.
bool CountsAllocations();

namespace {

/// The bytes the allocator holds for the program now; the sanitizer keeps its own books in place of the C library's.
size_t LiveBytes() {
#ifdef PLAYTEST_UNDER_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    // The C library counts blocks it maps directly from the system apart from those in its arenas,
    // so both figures are added; with the first alone, large buffers would be missing from the
    // total.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Strings come back without the quotes that dump would add, so a word typed in a script can equal
// a string field. Other values use their JSON text: true becomes "true" and a null becomes "null".
std::string Plain(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    return value.dump();
}
} // namespace

// The handlers capture this, so a Driver must stay where it was built: in a copied or moved one
// they would still call the old object.
Driver::Driver(DriverOptions options) : _options(std::move(options)) {
    // Whatever the caller put in these two host options is overwritten: the clock is always fixed,
    // and drawing on every frame follows the render option.
    _options.host.fixedClock = true;
    _options.host.drawEveryFrame = _options.render;
    _handlers = {
        {"state", [this](const Command&) { return State(); }},
        {"ui", [this](const Command&) { return Ui(); }},
        {"screenshot", [this](const Command& c) { return Screenshot(c); }},
        {"get", [this](const Command& c) { return Get(c); }},
        {"set", [this](const Command& c) { return Set(c); }},
        {"fill", [this](const Command& c) { return Fill(c); }},
        {"expect", [this](const Command& c) { return Expect(c); }},
        {"measure", [this](const Command& c) { return Measure(c); }},
        {"wait", [this](const Command& c) { return Wait(c); }},
        {"until", [this](const Command& c) { return Until(c); }},
        {"tap", [this](const Command& c) { return Tap(c, 1); }},
        {"doubletap", [this](const Command& c) { return Tap(c, 2); }},
        {"press", [this](const Command& c) { return Press(c); }},
        {"move", [this](const Command& c) { return Move(c); }},
        {"release", [this](const Command& c) { return Release(c); }},
        {"drag", [this](const Command& c) { return Drag(c); }},
        {"zoom", [this](const Command& c) { return Zoom(c); }},
        {"type", [this](const Command& c) { return Type(c); }},
        {"key", [this](const Command& c) { return Key(c); }},
        {"monkey", [this](const Command& c) { return Monkey(c); }},
        {"level", [this](const Command& c) { return Level(c); }},
        {"spawn", [this](const Command& c) { return Spawn(c); }},
        {"place", [this](const Command& c) { return Place(c); }},
        {"money", [this](const Command& c) { return Money(c); }},
        {"health", [this](const Command& c) { return Health(c); }},
        {"play", [this](const Command& c) { return Play(c); }},
        {"campaign", [this](const Command& c) { return Campaign(c); }},
        {"show", [this](const Command& c) { return Show(c); }},
    };
}

Driver::~Driver() {
    _host.Stop();
}

bool Driver::AllOk() const {
    // Failure is sticky: one failed command keeps this false for the driver's whole life. An error
    // the game logs has the same effect even when the command that provoked it answered ok.
    return !_failed && Engine::Log::ErrorCount() == 0;
}

// Does nothing once the game is up. Otherwise the order matters: pending values are written and
// committed first, then the host starts, and only then is _booted set, which switches get, set and
// fill over to the running game's store.
bool Driver::Boot(std::string& error) {
    if (_booted)
        return true;
    if (!_pendingSets.empty() || _fillPending) {
        // Values set before the game starts are in its store when it opens it.
        auto store = Engine::SettingsStore::Open(_options.host.saveDirectory / "settings.db");
        // The full progress goes in before the single values, so that a key given by set wins over
        // whatever the fill wrote under it.
        if (_fillPending) {
            Quillmoor::PersistentProgressService progress;
            Quillmoor::ProgressExtensions::CheatProgress(progress, *store);
            _fillPending = false;
        }
        for (const auto& [key, value] : _pendingSets)
            store->SetString(key, value);
        // The values must be on disk before the host starts. The pending map is emptied only after
        // the commit succeeds.
        if (!store->Commit()) {
            error = "could not write the settings store before the game started";
            return false;
        }
        _pendingSets.clear();
    }
    if (!_host.Start(_options.host, error))
        return false;
    _booted = true;
    glm::ivec2 size = _host.ScreenSize();
    // The pointer starts in the middle of the screen, so a mouse wheel event sent before any move
    // or press has a sensible position.
    _pointer = glm::vec2(size) * 0.5f;
    Step(1);
    return true;
}

// Handlers may throw freely: a standard exception becomes a failed answer here and the driver can
// go on to the next command.
Json Driver::Run(const Command& command) {
    Json answer;
    try {
        if (!_booted && command.name != "set" && command.name != "get" && command.name != "fill") {
            // A start that failed with a message is not tried again: the stored text answers each
            // later command that needs the game.
            if (!_bootError.empty() || !Boot(_bootError)) {
                _failed = true;
                return Fail("the game did not start: " + _bootError);
            }
        }
        auto it = _handlers.find(command.name);
        if (it == _handlers.end())
            answer = Fail("unknown command '" + command.name + "'");
        else
            answer = it->second(command);
    } catch (const std::exception& e) {
        answer = Fail(e.what());
    }
    // An answer that lacks "ok" counts as failed too, so a handler has to begin from Ok() to
    // succeed.
    if (!answer.value("ok", false))
        _failed = true;
    return answer;
}

void Driver::Step(int frames) {
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(1, _options.host.fps)));
    for (int i = 0; i < frames; ++i) {
        if (_options.realtime) {
            // A frame that ran late is not made up for: the game never races to catch the clock.
            const auto now = std::chrono::steady_clock::now();
            // Each frame is due one frame length after the last, or now if that moment has passed.
            // At 50 frames a second a frame is 20 ms; after a 70 ms stall the next one starts at
            // once and the one after it is due 20 ms later. The default time point lies in the
            // past, so the first frame does not wait.
            _pace = std::max(_pace + frame, now);
            std::this_thread::sleep_until(_pace);
        }
        _host.Frame();
        ++_frames;
    }
}

void Driver::StepSeconds(double seconds) {
    const int fps = std::max(1, _options.host.fps);
    // Rounds to the nearest frame but runs at least one. At 60 frames a second, 1.5 seconds is 90
    // frames, while 0 still gives 1.
    Step(std::max(1, int(std::llround(seconds * fps))));
}

// Besides answering the state command, this supplies the fields that CompareField looks up by
// name, so renaming one here breaks scripts that use it in expect or until.
Json Driver::State() {
    Json state = Ok();
    auto& world = _host.World();
    state["scene"] = world.SceneName();
    state["loading"] = _host.Loading();
    state["timeScale"] = Engine::Time::TimeScale();
    state["windows"] = Json::array();
    // The windows shown under the interface root, each by its template's name (a WindowID member's name).
    if (_host.Project().HasBinding<Quillmoor::IUIFactory>())
        if (auto* factory = dynamic_cast<Quillmoor::UIFactory*>(&_host.Project().Resolve<Quillmoor::IUIFactory>()))
            if (Engine::SceneObject* root = factory->UIRoot())
                for (size_t i = 0; i < root->ChildCount(); ++i)
                    if (Engine::SceneObject* window = root->Child(i);
                        window->ActiveSelf() && !window->IsBeingDestroyed())
                        state["windows"].push_back(window->Name());
    state["objects"] = world.ObjectCount();
    state["liveBytes"] = LiveBytes();
    state["errors"] = Engine::Log::ErrorCount();
    state["warnings"] = Engine::Log::WarningCount();
    // Adds the level's own fields to the same object, so they can be compared in the same way as
    // the general ones.
    LevelState(state);
    return state;
}

Json Driver::Ui() {
    Json answer = Ok();
    auto listing = _host.Ui().Listing();
    // A rectangle is written as its minimum corner followed by its size, not as two corners.
    auto rect = [](const Engine::UiRect& r) { return Json::array({r.min.x, r.min.y, r.size.x, r.size.y}); };
    Json controls = Json::array();
    for (const auto& c : listing.controls)
        controls.push_back({{"path", c.path}, {"rect", rect(c.rect)}, {"interactable", c.interactable}});
    Json texts = Json::array();
    for (const auto& t : listing.texts)
        texts.push_back({{"path", t.path},
                         {"text", t.text},
                         {"rect", rect(t.rect)},
                         {"overflow", t.overflow},
                         {"missing", t.missing}});
    answer["controls"] = controls;
    answer["texts"] = texts;
    return answer;
}

// Points are taken as they are, nodes and roads are left to LocateInLevel, and anything else is
// looked up among the controls listed now. Whether a control is interactable is not checked, so a
// tap on a disabled one is still sent and answers ok.
bool Driver::Locate(const std::string& text, glm::vec2& point, std::string& error) {
    Target target;
    if (!ParseTarget(text, target)) {
        error = "not a target: '" + text + "'";
        return false;
    }
    switch (target.kind) {
    case Target::Kind::Point:
        point = {target.x, target.y};
        return true;
    case Target::Kind::Node:
    case Target::Kind::Road:
        return LocateInLevel(target, point, error);
    case Target::Kind::Control:
        break;
    }
    // The end of a control's path: "PlayButton" finds ".../PlayButton".
    for (const auto& c : _host.Ui().Listing().controls) {
        const std::string& path = c.path;
        // The name must be the whole path or follow a slash, so "Button" does not find
        // ".../PlayButton". The length test comes first because the subtractions below are
        // unsigned and would wrap for a path shorter than the name. The first match in listing
        // order wins.
        bool matches = path == target.name ||
                       (path.size() > target.name.size() &&
                        path.compare(path.size() - target.name.size(), target.name.size(), target.name) == 0 &&
                        path[path.size() - target.name.size() - 1] == '/');
        if (matches) {
            point = c.rect.Center();
            return true;
        }
    }
    error = "no control '" + target.name + "' is shown";
    return false;
}

void Driver::PointerDown(glm::vec2 p) {
    Engine::InputEvent e;
    if (_options.host.touch) {
        e.type = Engine::InputEvent::Type::TouchDown;
        // Each touch gets a new finger number; the moves and the release that follow reuse it,
        // which ties them into one gesture.
        e.fingerId = ++_finger;
    } else {
        // A mouse has to arrive before it presses, so a move event goes ahead of the button; it
        // also brings _pointer up to date.
        PointerMove(p);
        e.type = Engine::InputEvent::Type::MouseDown;
    }
    e.position = p;
    _pointer = p;
    _pointerHeld = true;
    _host.Inject(e);
}

void Driver::PointerMove(glm::vec2 p) {
    // A finger that is not on the screen cannot move, so no event is sent; only the position is
    // remembered.
    if (_options.host.touch && !_pointerHeld) {
        _pointer = p;
        return;
    }
    Engine::InputEvent e;
    e.type = _options.host.touch ? Engine::InputEvent::Type::TouchMove : Engine::InputEvent::Type::MouseMove;
    e.fingerId = _finger;
    e.position = p;
    // The delta is measured from the last known position, so it must be worked out before _pointer
    // is overwritten.
    e.delta = p - _pointer;
    _pointer = p;
    _host.Inject(e);
}

void Driver::PointerUp(glm::vec2 p) {
    Engine::InputEvent e;
    e.type = _options.host.touch ? Engine::InputEvent::Type::TouchUp : Engine::InputEvent::Type::MouseUp;
    e.fingerId = _finger;
    e.position = p;
    _pointer = p;
    _pointerHeld = false;
    _host.Inject(e);
}

// The target is located once, before the first press. Press and release each get a frame of their
// own, so the game sees them apart; a double tap takes four frames, with the second press two
// frames after the first.
Json Driver::Tap(const Command& c, int taps) {
    if (c.args.size() != 1)
        return Fail("usage: tap TARGET");
    glm::vec2 p;
    std::string error;
    if (!Locate(c.args[0], p, error))
        return Fail(error);
    for (int i = 0; i < taps; ++i) {
        PointerDown(p);
        Step(1);
        PointerUp(p);
        Step(1);
    }
    Json answer = Ok();
    answer["x"] = p.x;
    answer["y"] = p.y;
    return answer;
}

// Leaves the pointer down, so that move commands can drag it until a release command lifts it.
Json Driver::Press(const Command& c) {
    if (c.args.size() != 1)
        return Fail("usage: press TARGET");
    glm::vec2 p;
    std::string error;
    if (!Locate(c.args[0], p, error))
        return Fail(error);
    PointerDown(p);
    Step(1);
    return Ok();
}

Json Driver::Move(const Command& c) {
    if (c.args.size() != 1)
        return Fail("usage: move TARGET");
    glm::vec2 p;
    std::string error;
    if (!Locate(c.args[0], p, error))
        return Fail(error);
    PointerMove(p);
    Step(1);
    return Ok();
}

Json Driver::Release(const Command& c) {
    if (!c.args.empty())
        return Fail("usage: release");
    if (!_pointerHeld)
        return Fail("nothing is pressed");
    // Lifts at the last known position, which is where the latest press or move left the pointer.
    PointerUp(_pointer);
    Step(1);
    return Ok();
}

Json Driver::Drag(const Command& c) {
    if (c.args.size() != 2)
        return Fail("usage: drag TARGET TARGET");
    glm::vec2 from, to;
    std::string error;
    // Both ends are resolved before anything is pressed, so a bad second target does not leave the
    // pointer held down.
    if (!Locate(c.args[0], from, error) || !Locate(c.args[1], to, error))
        return Fail(error);
    PointerDown(from);
    Step(1);
    const int steps = 12; // a fifth of a second at 60 frames a second
    for (int i = 1; i <= steps; ++i) {
        // Moves in equal parts, one a frame: step 6 is halfway and step 12 reaches the end, where
        // the pointer is then released.
        PointerMove(from + (to - from) * (float(i) / steps));
        Step(1);
    }
    PointerUp(to);
    Step(1);
    return Ok();
}

Json Driver::Zoom(const Command& c) {
    double amount = 0;
    if (c.args.size() != 1)
        return Fail("usage: zoom AMOUNT");
    try {
        amount = std::stod(c.args[0]);
    } catch (...) {
        return Fail("usage: zoom AMOUNT");
    }
    if (_options.host.touch) {
        // Two fingers that spread apart (positive) or close in.
        glm::vec2 centre = glm::vec2(_host.ScreenSize()) * 0.5f;
        // Half the distance between the fingers, in screen units. An amount of 1 goes from 150 to
        // 250, and -2 would give -50 but is held at 20, so the fingers never cross.
        const float start = 150, end = float(std::clamp(150.0 + amount * 100.0, 20.0, 1000.0));
        Engine::InputEvent a, b;
        a.type = b.type = Engine::InputEvent::Type::TouchDown;
        a.fingerId = 1001;
        b.fingerId = 1002;
        a.position = centre - glm::vec2(start, 0);
        b.position = centre + glm::vec2(start, 0);
        _host.Inject(a);
        _host.Inject(b);
        Step(1);
        for (int i = 1; i <= 10; ++i) {
            // Ten even steps: for an amount of 1 the distances are 160, 170 and so on up to 250.
            float d = start + (end - start) * float(i) / 10;
            a.type = b.type = Engine::InputEvent::Type::TouchMove;
            a.position = centre - glm::vec2(d, 0);
            b.position = centre + glm::vec2(d, 0);
            _host.Inject(a);
            _host.Inject(b);
            Step(1);
        }
        // The two events are reused, so the fingers lift at the positions of the last move.
        a.type = b.type = Engine::InputEvent::Type::TouchUp;
        _host.Inject(a);
        _host.Inject(b);
        Step(1);
    } else {
        Engine::InputEvent e;
        e.type = Engine::InputEvent::Type::Wheel;
        e.position = _pointer;
        // With a mouse the amount goes unscaled into one wheel event at the pointer's position, so
        // move the pointer first to zoom about another place.
        e.delta = {0, float(amount)};
        _host.Inject(e);
        Step(1);
    }
    return Ok();
}

Json Driver::Type(const Command& c) {
    Engine::InputEvent e;
    e.type = Engine::InputEvent::Type::Text;
    e.text = c.rest;
    _host.Inject(e);
    Step(1);
    return Ok();
}

Json Driver::Key(const Command& c) {
    if (c.args.size() != 1 || c.args[0] != "back")
        return Fail("usage: key back");
    Engine::InputEvent e;
    e.type = Engine::InputEvent::Type::Back;
    _host.Inject(e);
    Step(1);
    return Ok();
}

Json Driver::Wait(const Command& c) {
    double seconds = 0;
    if (c.args.size() != 1 || !ParseSeconds(c.args[0], seconds))
        return Fail("usage: wait SECONDS");
    StepSeconds(seconds);
    return Ok();
}

// Tells two kinds of false apart: error is filled only when the state has no such field and stays
// empty when the value merely differs. Until and Expect rely on this.
bool Driver::CompareField(const std::string& field, const std::string& value, std::string& error) {
    Json state = State();
    if (!state.contains(field)) {
        error = "the state has no field '" + field + "'";
        return false;
    }
    const Json& got = state[field];
    // An array matches when any one element equals the value, so "windows" can be asked whether a
    // given window is among those shown.
    if (got.is_array()) {
        for (const auto& item : got)
            if (Plain(item) == value)
                return true;
        return false;
    }
    if (got.is_number() && !got.is_string()) {
        try {
            // Numbers are compared as numbers, so "1" and "1.0" both match 1. Text that does not
            // parse as a number is a mismatch, not an error.
            return std::abs(got.get<double>() - std::stod(value)) < 1e-6;
        } catch (...) {
            return false;
        }
    }
    return Plain(got) == value;
}

Json Driver::Until(const Command& c) {
    if (c.args.size() < 2 || c.args.size() > 3)
        return Fail("usage: until FIELD VALUE [SECONDS]");
    double limit = 120;
    if (c.args.size() == 3 && !ParseSeconds(c.args[2], limit))
        return Fail("usage: until FIELD VALUE [SECONDS]");
    const int fps = std::max(1, _options.host.fps);
    const long frames = long(std::llround(limit * fps));
    std::string error;
    // The check comes before the step, so a condition that already holds answers 0 seconds without
    // running a frame. The default 120 seconds at 60 frames a second allows 7200 steps and one
    // last check after them.
    for (long i = 0; i <= frames; ++i) {
        if (CompareField(c.args[0], c.args[1], error)) {
            Json answer = Ok();
            answer["seconds"] = double(i) / fps;
            return answer;
        }
        // A missing field ends the wait at once, so a misspelt name does not use up the whole
        // limit.
        if (!error.empty())
            return Fail(error);
        Step(1);
    }
    return Fail(c.args[0] + " was not " + c.args[1] + " within " + fmt::format("{}", limit) + " s");
}

Json Driver::Expect(const Command& c) {
    if (c.args.size() != 2)
        return Fail("usage: expect FIELD VALUE");
    std::string error;
    if (CompareField(c.args[0], c.args[1], error))
        return Ok();
    if (!error.empty())
        return Fail(error);
    // No frame has run since the comparison, so a fresh snapshot can supply the value for the
    // message. The field is known to exist, because a missing one has returned above.
    return Fail(c.args[0] + " is " + Plain(State()[c.args[0]]) + ", not " + c.args[1]);
}

Json Driver::Measure(const Command& c) {
    double seconds = 0;
    if (c.args.size() != 1 || !ParseSeconds(c.args[0], seconds))
        return Fail("usage: measure SECONDS");
    const int fps = std::max(1, _options.host.fps);
    const int frames = std::max(1, int(std::llround(seconds * fps)));
    std::vector<double> ms;
    // Reserved before the allocation count is read, so that growth of this vector is not charged
    // to the game.
    ms.reserve(size_t(frames));
    const size_t allocationsBefore = AllocationCount();
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        // Calls the host directly instead of Step, so the realtime option's sleep neither slows
        // the run nor enters the timings.
        _host.Frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const size_t allocations = AllocationCount() - allocationsBefore;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double mean = 0;
    for (double v : ms)
        mean += v;
    mean /= double(ms.size());
    Json answer = Ok();
    answer["frames"] = frames;
    answer["meanMs"] = mean;
    // Picks from the sorted times: with 200 frames it is index 198, the second slowest. With 60
    // frames 59.4 is cut to 59, the last one, so in short runs this equals the maximum.
    answer["p99Ms"] = sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.99))];
    answer["maxMs"] = sorted.back();
    // An average per frame, not the total: 300 allocations over 60 frames give 5.
    answer["allocations"] = CountsAllocations() ? Json(double(allocations) / frames) : Json(nullptr);
    if (_options.render) {
        answer["drawCalls"] = _host.LastDrawCalls();
        answer["triangles"] = _host.LastTriangles();
        answer["floorMs"] = _host.MeasureFloor();
    }
    return answer;
}

Json Driver::Screenshot(const Command& c) {
    if (c.args.size() != 1)
        return Fail("usage: screenshot FILE");
    std::string error;
    if (!_host.Screenshot(c.args[0], error))
        return Fail(error);
    Json answer = Ok();
    answer["file"] = c.args[0];
    return answer;
}

Json Driver::Get(const Command& c) {
    if (c.args.size() != 1)
        return Fail("usage: get KEY");
    Json answer = Ok();
    if (!_booted) {
        // A value waiting to be written hides the one on disk, so a get after a set reads back the
        // new text even before the game starts.
        auto it = _pendingSets.find(c.args[0]);
        if (it != _pendingSets.end()) {
            answer["value"] = it->second;
            return answer;
        }
        auto store = Engine::SettingsStore::Open(_options.host.saveDirectory / "settings.db");
        // A key that is absent answers null, which keeps it distinct from a key that holds empty
        // text.
        answer["value"] = store->HasKey(c.args[0]) ? Json(store->GetString(c.args[0])) : Json(nullptr);
        return answer;
    }
    auto& store = _host.Store();
    answer["value"] = store.HasKey(c.args[0]) ? Json(store.GetString(c.args[0])) : Json(nullptr);
    return answer;
}

Json Driver::Set(const Command& c) {
    const std::string& rest = c.rest;
    size_t space = rest.find_first_of(" \t");
    if (c.args.empty())
        return Fail("usage: set KEY TEXT | set KEY @FILE");
    std::string key = rest.substr(0, space);
    // With no blank after the key the text is empty, so "set KEY" stores an empty value. Otherwise
    // the blanks between key and text are skipped and the rest is kept whole, spaces included.
    std::string text = space == std::string::npos ? std::string() : rest.substr(rest.find_first_not_of(" \t", space));
    if (!text.empty() && text[0] == '@') {
        std::filesystem::path file = text.substr(1);
        // A relative file is looked for in the working folder first; the script's folder is used
        // only when it is not there.
        if (file.is_relative() && !std::filesystem::exists(file) && !_options.scriptFolder.empty())
            file = std::filesystem::path(_options.scriptFolder) / file; // beside the script
        // Binary mode keeps the file's bytes, line endings included, as they are.
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return Fail("cannot read " + text.substr(1));
        std::ostringstream bytes;
        bytes << in.rdbuf();
        text = bytes.str();
    }
    if (!_booted)
        _pendingSets[key] = text;
    else
        _host.Store().SetString(key, text);
    return Ok();
}

Json Driver::Fill(const Command& c) {
    if (!c.args.empty())
        return Fail("usage: fill");
    if (!_booted) {
        _fillPending = true; // written into the store before the game opens it
        return Ok();
    }
    // Once the game is up, the fill goes through its own progress service and open store, so the
    // progress in memory is the object being changed.
    Quillmoor::ProgressExtensions::CheatProgress(_host.Project().Resolve<Quillmoor::IPersistentProgressService>(),
                                                 _host.Store());
    return Ok();
}

} // namespace Playtest

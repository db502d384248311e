/*
 * Turns the JSON text of an animator into a controller and resolves names to indices while
 * reading, so that playing needs no lookups by name for states, clips or conditions. The lists are
 * read in the order parameters, clips, states, transitions, because later ones refer to earlier
 * ones. The first mistake throws an error with the source and the place in the document, so a
 * caller gets a complete controller or none. Loading by key goes through a loader registered with
 * the assets, which hands the text to the same parser. Curve sampling and the lookups serve the
 * animator afterwards.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// Walks a document and reports a mistake with the file and the place inside it.
class Reader {
public:
    // Keeps a view, so the source text must outlive the reader; Parse holds both for the length of
    // one call.
    explicit Reader(std::string_view source) : _source(source) {}

    // A wrong clip name in the third state gives the source, then "states[2].clip: no clip called
    // open". Because it does not return, callers can use a value right after its test without
    // another branch.
    [[noreturn]] void Fail(const std::string& path, std::string_view expected) const {
        throw std::runtime_error(fmt::format("{}: {}: {}", _source, path.empty() ? "(top)" : path, expected));
    }
    const Json& Object(const Json& j, const std::string& path) const {
        if (!j.is_object())
            Fail(path, "expected an object");
        return j;
    }
    // Null means the key is absent and may be; with required set the result can be dereferenced at
    // once. A key that holds something other than a list, JSON null included, fails either way.
    const Json* Array(const Json& parent, const char* key, const std::string& path, bool required) const {
        auto it = parent.find(key);
        if (it == parent.end()) {
            if (required)
                Fail(Join(path, key), "expected a list");
            return nullptr;
        }
        if (!it->is_array())
            Fail(Join(path, key), "expected a list");
        return &*it;
    }
    // A null fallback makes the key required, while an empty text is a fallback like others.
    std::string String(const Json& parent, const char* key, const std::string& path, const char* fallback) const {
        auto it = parent.find(key);
        if (it == parent.end()) {
            if (!fallback)
                Fail(Join(path, key), "expected a text");
            return fallback;
        }
        if (!it->is_string())
            Fail(Join(path, key), "expected a text");
        return it->get<std::string>();
    }
    // Whole numbers and fractions are both accepted and come out as float. Without a fallback the
    // key is required.
    float Number(const Json& parent, const char* key, const std::string& path, std::optional<float> fallback) const {
        auto it = parent.find(key);
        if (it == parent.end()) {
            if (!fallback)
                Fail(Join(path, key), "expected a number");
            return *fallback;
        }
        if (!it->is_number())
            Fail(Join(path, key), "expected a number");
        return it->get<float>();
    }
    bool Bool(const Json& parent, const char* key, const std::string& path, bool fallback) const {
        auto it = parent.find(key);
        if (it == parent.end())
            return fallback;
        if (!it->is_boolean())
            Fail(Join(path, key), "expected true or false");
        return it->get<bool>();
    }
    glm::vec3 Vector(const Json& j, const std::string& path) const {
        if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
            Fail(path, "expected three numbers");
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    }
    // The top level has an empty path and so adds no leading dot. Index builds on this, which
    // gives places such as "clips[1].events[0]".
    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }
    static std::string Index(const std::string& path, const char* key, size_t i) {
        return Join(path, key) + "[" + std::to_string(i) + "]";
    }

private:
    std::string_view _source;
};

/// Keeps equal elements in the order written (short lists: insertion sort).
template <class T, class Less>
void SortStable(std::vector<T>& items, Less less) {
    // An element moves left only past ones it is strictly less than, so equal ones are not
    // swapped. A list already in order costs one comparison per element.
    for (size_t i = 1; i < items.size(); ++i)
        for (size_t j = i; j > 0 && less(items[j], items[j - 1]); --j)
            std::swap(items[j], items[j - 1]);
}

AnimatorParameterType ParameterType(const Reader& r, const std::string& type, const std::string& path) {
    if (type == "bool")
        return AnimatorParameterType::Bool;
    if (type == "int")
        return AnimatorParameterType::Int;
    if (type == "float")
        return AnimatorParameterType::Float;
    if (type == "trigger")
        return AnimatorParameterType::Trigger;
    r.Fail(path, "expected bool, int, float or trigger, not " + type);
}

AnimationCurve ReadCurve(const Reader& r, const Json& j, const std::string& path) {
    r.Object(j, path);
    AnimationCurve curve;
    // An absent path stays empty, which the animator reads as its own object.
    curve.path = r.String(j, "path", path, "");
    std::string property = r.String(j, "property", path, nullptr);
    if (property == "position")
        curve.property = AnimationCurve::Property::Position;
    else if (property == "rotation")
        curve.property = AnimationCurve::Property::Rotation;
    else if (property == "scale")
        curve.property = AnimationCurve::Property::Scale;
    else
        r.Fail(Reader::Join(path, "property"), "expected position, rotation or scale");
    std::string interpolation = r.String(j, "interpolation", path, "linear");
    if (interpolation != "linear" && interpolation != "stepped")
        r.Fail(Reader::Join(path, "interpolation"), "expected linear or stepped");
    curve.stepped = interpolation == "stepped";
    const Json& keys = *r.Array(j, "keys", path, true);
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string at = Reader::Index(path, "keys", i);
        if (!keys[i].is_array() || keys[i].size() != 2 || !keys[i][0].is_number())
            r.Fail(at, "expected [time, [x, y, z]]");
        curve.keys.push_back({keys[i][0].get<float>(), r.Vector(keys[i][1], at + "[1]")});
    }
    if (curve.keys.empty())
        r.Fail(Reader::Join(path, "keys"), "expected at least one key");
    // Keys may be written in any order, but Sample does a binary search and needs them sorted. Two
    // keys at one time keep their written order, which makes a jump from the first value to the
    // second.
    SortStable(curve.keys, [](const auto& a, const auto& b) { return a.time < b.time; });
    return curve;
}

AnimationEvent ReadEvent(const Reader& r, const Json& j, const std::string& path) {
    r.Object(j, path);
    AnimationEvent event;
    event.time = r.Number(j, "time", path, std::nullopt);
    event.action = r.String(j, "action", path, nullptr);
    // The key that is present picks the kind of argument, and int comes before float, string and
    // bool if several are given. With none of them the argument keeps its initial state.
    ActionArgument& a = event.argument;
    if (j.contains("int")) {
        a.kind = ActionArgument::Kind::Int;
        a.intValue = int(r.Number(j, "int", path, std::nullopt));
    } else if (j.contains("float")) {
        a.kind = ActionArgument::Kind::Float;
        a.floatValue = r.Number(j, "float", path, std::nullopt);
    } else if (j.contains("string")) {
        a.kind = ActionArgument::Kind::String;
        a.stringValue = r.String(j, "string", path, nullptr);
    } else if (j.contains("bool")) {
        a.kind = ActionArgument::Kind::Bool;
        a.boolValue = r.Bool(j, "bool", path, false);
    }
    return event;
}

} // namespace

// Holds the first value before the first key and the last value after the last one. Between keys
// at 0 and 2 seconds with x 0 and 10, time 0.5 gives u = 0.25 and x = 2.5.
glm::vec3 AnimationCurve::Sample(float time) const {
    if (keys.empty())
        return glm::vec3(0);
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // Finds the first key strictly later than time. The returns above rule out both ends of the
    // list, so next and next - 1 both exist.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    // The test on the times also keeps the division below from meeting a span of zero.
    if (stepped || b.time <= a.time)
        return a.value;
    float u = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * u;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view source) {
    Reader r(source);
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        r.Fail("", std::string("not valid JSON: ") + e.what());
    }
    r.Object(doc, "");
    auto c = std::make_shared<AnimatorController>();
    c->name = std::string(source);

    if (const Json* parameters = r.Array(doc, "parameters", "", false))
        for (size_t i = 0; i < parameters->size(); ++i) {
            std::string path = Reader::Index("", "parameters", i);
            const Json& j = r.Object((*parameters)[i], path);
            AnimatorParameter p;
            p.name = r.String(j, "name", path, nullptr);
            p.id = Animator::StringToHash(p.name);
            p.type = ParameterType(r, r.String(j, "type", path, nullptr), Reader::Join(path, "type"));
            // Values of all types are held as float, with true as 1. A default given for a trigger
            // is not read, since a trigger starts unset.
            if (p.type == AnimatorParameterType::Bool)
                p.defaultValue = r.Bool(j, "default", path, false) ? 1.0f : 0.0f;
            else if (p.type != AnimatorParameterType::Trigger)
                p.defaultValue = r.Number(j, "default", path, 0.0f);
            // Looked up before the parameter is added, or it would find itself.
            if (c->FindParameter(p.name) >= 0)
                r.Fail(path, "a second parameter called " + p.name);
            c->parameters.push_back(std::move(p));
        }

    if (const Json* clips = r.Array(doc, "clips", "", false))
        for (size_t i = 0; i < clips->size(); ++i) {
            std::string path = Reader::Index("", "clips", i);
            const Json& j = r.Object((*clips)[i], path);
            AnimationClip clip;
            clip.name = r.String(j, "name", path, nullptr);
            clip.length = r.Number(j, "length", path, std::nullopt);
            // Length 0 is allowed and makes a still pose; the animator then counts the state's
            // time in seconds.
            if (clip.length < 0)
                r.Fail(Reader::Join(path, "length"), "expected a length of 0 or more");
            clip.loop = r.Bool(j, "loop", path, false);
            if (const Json* curves = r.Array(j, "curves", path, false))
                for (size_t k = 0; k < curves->size(); ++k)
                    clip.curves.push_back(ReadCurve(r, (*curves)[k], Reader::Index(path, "curves", k)));
            if (const Json* events = r.Array(j, "events", path, false))
                for (size_t k = 0; k < events->size(); ++k) {
                    std::string at = Reader::Index(path, "events", k);
                    clip.events.push_back(ReadEvent(r, (*events)[k], at));
                    // Both ends count as inside: in a 2 second clip 0 and 2 pass and 2.1 fails.
                    // This is checked before sorting, so that the index in the message is the one
                    // written in the document.
                    if (clip.events.back().time < 0 || clip.events.back().time > clip.length)
                        r.Fail(Reader::Join(at, "time"), "expected a time within the clip's length");
                }
            // Events at the same time keep their written order, and the animator fires them by
            // index in that order.
            SortStable(clip.events, [](const auto& a, const auto& b) { return a.time < b.time; });
            c->clips.push_back(std::move(clip));
        }

    // Required, so the pointer is not null here, and the check below leaves at least one state to
    // start in.
    const Json& states = *r.Array(doc, "states", "", true);
    if (states.empty())
        r.Fail("states", "expected at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        std::string path = Reader::Index("", "states", i);
        const Json& j = r.Object(states[i], path);
        AnimatorState s;
        s.name = r.String(j, "name", path, nullptr);
        if (c->FindState(s.name) >= 0)
            r.Fail(path, "a second state called " + s.name);
        if (j.contains("clip")) {
            std::string clip = r.String(j, "clip", path, nullptr);
            // The clips must have been read by now. Where two share a name, the state gets the
            // later one.
            s.clip = c->FindClip(clip);
            if (s.clip < 0)
                r.Fail(Reader::Join(path, "clip"), "no clip called " + clip);
        }
        s.speed = r.Number(j, "speed", path, 1.0f);
        if (j.contains("speedParameter")) {
            std::string name = r.String(j, "speedParameter", path, nullptr);
            s.speedParameter = c->FindParameter(name);
            if (s.speedParameter < 0 || c->parameters[size_t(s.speedParameter)].type != AnimatorParameterType::Float)
                r.Fail(Reader::Join(path, "speedParameter"), "no float parameter called " + name);
        }
        c->states.push_back(std::move(s));
    }
    // Comes after the states, as the name is looked up among them. Without the key the controller
    // keeps its initial default state.
    if (doc.contains("default")) {
        std::string name = r.String(doc, "default", "", nullptr);
        c->defaultState = c->FindState(name);
        if (c->defaultState < 0)
            r.Fail("default", "no state called " + name);
    }

    if (const Json* transitions = r.Array(doc, "transitions", "", false))
        for (size_t i = 0; i < transitions->size(); ++i) {
            std::string path = Reader::Index("", "transitions", i);
            const Json& j = r.Object((*transitions)[i], path);
            AnimatorTransition t;
            std::string from = r.String(j, "from", path, nullptr);
            // -1 stands for any state. A failed lookup gives -1 as well, so the test below
            // compares the text to tell the two apart.
            t.from = from == "*" ? -1 : c->FindState(from);
            if (from != "*" && t.from < 0)
                r.Fail(Reader::Join(path, "from"), "no state called " + from);
            std::string to = r.String(j, "to", path, nullptr);
            t.to = c->FindState(to);
            if (t.to < 0)
                r.Fail(Reader::Join(path, "to"), "no state called " + to);
            // Counted in clip lengths, not seconds: 1 is the end of the first play, 1.5 the middle
            // of the second loop.
            if (j.contains("exitTime"))
                t.exitTime = r.Number(j, "exitTime", path, std::nullopt);
            if (const Json* when = r.Array(j, "when", path, false))
                for (size_t k = 0; k < when->size(); ++k) {
                    std::string at = Reader::Index(path, "when", k);
                    const Json& cj = r.Object((*when)[k], at);
                    std::string name = r.String(cj, "parameter", at, nullptr);
                    AnimatorCondition condition;
                    condition.parameter = c->FindParameter(name);
                    if (condition.parameter < 0)
                        r.Fail(Reader::Join(at, "parameter"), "no parameter called " + name);
                    auto type = c->parameters[size_t(condition.parameter)].type;
                    using Mode = AnimatorCondition::Mode;
                    const bool number = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
                    // For a trigger, naming the parameter is enough: it falls through these
                    // branches with the condition's initial mode, as does a bool without "is".
                    if (cj.contains("is")) {
                        condition.mode = r.Bool(cj, "is", at, true) ? Mode::If : Mode::IfNot;
                        if (type != AnimatorParameterType::Bool)
                            r.Fail(Reader::Join(at, "is"), "only a bool parameter can be true or false");
                    } else if (cj.contains("greater") || cj.contains("less") || cj.contains("equals") ||
                               cj.contains("notEquals")) {
                        // When several comparisons are given, the first in this order counts, so a
                        // range takes two conditions on the same parameter. A "greater" of 0.5
                        // becomes mode Greater with threshold 0.5.
                        const char* key = cj.contains("greater")  ? "greater"
                                          : cj.contains("less")   ? "less"
                                          : cj.contains("equals") ? "equals"
                                                                  : "notEquals";
                        condition.mode = key[0] == 'g'   ? Mode::Greater
                                         : key[0] == 'l' ? Mode::Less
                                         : key[0] == 'e' ? Mode::Equals
                                                         : Mode::NotEquals;
                        condition.threshold = r.Number(cj, key, at, std::nullopt);
                        if (!number)
                            r.Fail(Reader::Join(at, key), "only an int or float parameter can be compared");
                    } else if (number) {
                        r.Fail(at, "expected greater, less, equals or notEquals for a number");
                    }
                    t.conditions.push_back(condition);
                }
            // With neither, the transition would hold as soon as its state is entered, before any
            // time is played there.
            if (!t.exitTime && t.conditions.empty())
                r.Fail(path, "expected an exit time or a condition");
            c->transitions.push_back(std::move(t));
        }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view key) {
    // The loader is registered on the first call, so no separate start-up step is needed. The key
    // doubles as the source name in error messages.
    if (!Assets::HasLoader<AnimatorController>())
        Assets::RegisterLoader<AnimatorController>([](std::string_view k) {
            auto text = Assets::ReadText(k);
            if (!text)
                throw std::runtime_error(fmt::format("{}: there is no such file", k));
            return Parse(*text, k);
        });
    return Assets::Load<AnimatorController>(key);
}

int AnimatorController::FindParameter(std::string_view n) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n)
            return int(i);
    return -1;
}

int AnimatorController::FindParameter(int id) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id == id)
            return int(i);
    return -1;
}

int AnimatorController::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n)
            return int(i);
    return -1;
}

int AnimatorController::FindClip(std::string_view n) const {
    // The test looks at the index before lowering it, so an empty list ends at once and index 0 is
    // still visited, although the index is unsigned.
    for (size_t i = clips.size(); i-- > 0;) // the last one of that name, as lookups by name expect
        if (clips[i].name == n)
            return int(i);
    return -1;
}

} // namespace Engine

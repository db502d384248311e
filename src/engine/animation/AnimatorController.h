#pragma once
// The data behind an animator, read from a JSON file under data/animators/: its parameters, its clips of
// keyframed child transforms with their events, its states and the transitions between them. It is parsed once
// and shared by every animator that names it.
//
//     { "parameters": [{ "name": "Open", "type": "bool" }, { "name": "Attack", "type": "trigger" }],
//       "clips": [{ "name": "Open", "length": 0.5, "loop": false,
//                   "curves": [{ "path": "Lid", "property": "rotation", "interpolation": "linear",
//                                "keys": [[0, [0, 0, 0]], [0.5, [-80, 0, 0]]] }],
//                   "events": [{ "time": 0.5, "action": "ResetCountdown" }, { "time": 0.2, "action": "Shoot", "int": 1
//                   }] }],
//       "states": [{ "name": "Closed" }, { "name": "Opened", "clip": "Open", "speed": 1, "speedParameter": "pace" }],
//       "default": "Closed",
//       "transitions": [{ "from": "Closed", "to": "Opened", "when": [{ "parameter": "Open", "is": true }] },
//                       { "from": "*", "to": "Closed", "exitTime": 1, "when": [{ "parameter": "Attack" }] }] }
//
// A condition names a parameter and one of "is" (bool), "greater", "less", "equals", "notEquals" (numbers), or
// nothing (a trigger, or a bool that is true). "from": "*" is any state. An exit time is in clip lengths.

#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    int id = 0; // Animator::StringToHash(name)
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;
};

struct AnimationCurve {
    enum class Property { Position, Rotation, Scale }; // local; rotation as Euler angles in degrees
    struct Key {
        float time = 0;
        glm::vec3 value{0};
    };
    std::string path; // of a child below the animator's object; empty for the object itself
    Property property = Property::Position;
    bool stepped = false;  // holds each key until the next one instead of blending
    std::vector<Key> keys; // by time

    glm::vec3 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string action; // described by a component of the animator's object
    ActionArgument argument;
};

struct AnimationClip {
    std::string name;
    float length = 0; // seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events; // by time
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEquals };
    int parameter = 0; // index into the parameters
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1; // state index; -1 for any state
    int to = 0;
    std::optional<float> exitTime; // in clip lengths
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    int clip = -1; // index into the clips, or -1
    float speed = 1;
    int speedParameter = -1; // a float parameter that multiplies the speed, or -1
};

class AnimatorController {
public:
    std::string name; // its key
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    /// Throws a message that names the source, the place in it and what was expected.
    static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string_view source);
    /// From data/ by key, parsed once and cached.
    static std::shared_ptr<const AnimatorController> Load(std::string_view key);

    int FindParameter(std::string_view name) const;
    int FindParameter(int id) const;
    int FindState(std::string_view name) const;
    int FindClip(std::string_view name) const;
};

} // namespace Engine

#pragma once
// The records a unit keeps for its action nodes: attack timing, a defender's wait point and its scare. Each is
// owned by one unit and made in that unit's Construct.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

#include <string_view>

namespace Engine {
class Animator;
class NavAgent;
class SceneObject;
} // namespace Engine

namespace Quillmoor {

class BasicUnit;

class AiData {
public:
    explicit AiData(BasicUnit& aiAgent);
    virtual ~AiData() = default;

    BasicUnit& Owner() const { return *owner; }
    Engine::NavAgent* Agent() const { return agent; }

protected:
    BasicUnit* owner;
    Engine::NavAgent* agent; // read at construction
};

class AttackData : public AiData {
public:
    static constexpr std::string_view ATTACK_CLIP_NAME = "Attack";

    AttackData(BasicUnit& aiAgent, float attackSpeed, Engine::Animator* animator);

    /// The game time has passed the last attack's start by the cooldown.
    bool CanAttack() const;
    /// CanAttacked is false for that many seconds of game time.
    Engine::Routine AttackDelayRoutine(float time);
    float AnimClipTime() const { return _animClipTime; }

    bool CanAttacked = false;
    float AttackStartTime = -10;  // the first attack may come at once
    float AttackCooldownTime = 1; // 1 / attack speed
    int AttackAnimHash;

private:
    Engine::Animator* _animator;
    float _animClipTime = 0;
};

class GuardData : public AiData {
public:
    using AiData::AiData;
    Engine::Ref<Engine::SceneObject> GuardPoint; // the defender's wait point; set by its tower
};

class ScaryData : public AiData {
public:
    using AiData::AiData;
    void GetScared(float duration);

    bool IsScaried = false;
    float TimePassed = 0; // seconds
    float Duration = 0;   // seconds
};

} // namespace Quillmoor

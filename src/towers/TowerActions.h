#pragma once
// How the node menu and the level input reach what a tower can do besides shooting: a marker for towers with an
// action button, the choice of road tiles that some towers make, the roads a firewall can reach, and towers that
// stand in for another tower they create.

#include "engine/core/Coroutine.h"

#include <glm/vec3.hpp>

namespace Quillmoor {

class RoadBehavior;
class TowerEntity;
class TowerNode;
struct TowerConfig;

/// A tower whose scene object carries this has a tower-action button in the node menu.
class ITowerAction {
public:
    virtual ~ITowerAction() = default;
};

/// Answers of a road choice.
enum class RoadActionResult { Rejected = 0, Accepted = 1, Complete = 2 };

/// A tower that picks road tiles while the level input is in its tower-action mode.
class IRoadAction : public ITowerAction {
public:
    /// 0 rejected, 1 accepted with more to choose, 2 accepted and complete.
    virtual int TowerAction(RoadBehavior* roadBehavior, glm::vec3 hitPosition) = 0;
    virtual void StopAction() = 0;
};

/// While a node whose tower carries this is selected, the level lights the roads that tower can reach.
class IFirewallRange {
public:
    virtual ~IFirewallRange() = default;
};

/// A tower that stands in for another one it creates on its node.
class IFacadeTower {
public:
    virtual ~IFacadeTower() = default;
    virtual TowerEntity* ActualTower() const = 0;
    virtual const TowerConfig* ActualTowerConfig() const = 0;
    virtual Engine::Task<void> CreateTower(TowerNode& currentNode, bool constructWithSound) = 0;
};

} // namespace Quillmoor

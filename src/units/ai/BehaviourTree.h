#pragma once
// The small behaviour-tree kit every unit thinks with. A unit's tree is a root, one sequence and the kind's
// decision node over its action nodes; the whole chain is walked again from the root every frame, and what a unit
// remembers between frames lives in its nodes' and records' fields, not in the tree's position.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillmoor {

class BTAgent;

class Node {
public:
    enum class Status { SUCCESS = 0, RUNNING = 1, FAILURE = 2 };

    Node() = default;
    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// The current child's result; a node without children throws std::out_of_range.
    virtual Status Process();
    /// The tree owns its nodes; answers the node added.
    Node& AddChild(std::unique_ptr<Node> node);

    Status status = Status::RUNNING; // for the kinds; the kit never writes it
    std::vector<std::unique_ptr<Node>> children;
    int currentChild = 0;
    std::string name;
};

/// The root. It always runs its first child, whatever that child answers.
class BehaviourTree : public Node {
public:
    BehaviourTree() : Node("Tree") {}
    explicit BehaviourTree(std::string treeName) : Node(std::move(treeName)) {}
    Status Process() override;
    /// Logs the tree depth first, one line a node, indented by a hyphen per level.
    void PrintTree() const;

private:
    struct NodeLevel {
        int level = 0;
        const Node* node = nullptr;
    };
};

/// Runs its children in order; a running or failed child's answer passes up unchanged.
class Sequence : public Node {
public:
    explicit Sequence(std::string sequenceName) : Node(std::move(sequenceName)) {}
    Status Process() override;
};

/// A node that runs a callback.
class Leaf : public Node {
public:
    using Tick = std::function<Status()>;
    Leaf() = default;
    /// An empty name takes the given method name.
    Leaf(Tick method, std::string leafName, std::string methodName = "Tick");
    Status Process() override;

    Tick processMethod; // FAILURE without one
};

/// A sequence that starts over after its last child and succeeds only once its main task does.
class Loop : public Node {
public:
    Loop(std::string loopName, BehaviourTree& mainTask) : Node(std::move(loopName)), _mainTask(&mainTask) {}
    Status Process() override;

private:
    BehaviourTree* _mainTask; // outlives the loop: it is the tree the loop sits in
};

/// A ready-made branch that an agent can take.
class BaseSequence {
public:
    virtual ~BaseSequence() = default;
    virtual Sequence* Init(BTAgent& agent);

    BTAgent* btAgent = nullptr;
    std::unique_ptr<Sequence> sequence;
};

} // namespace Quillmoor

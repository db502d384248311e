/*
 * Control enters at the root and passes down through each node's Process, while the Status travels
 * back up. currentChild is the position a composite keeps between ticks; Sequence and Loop advance
 * it by at most one child per tick.
 */
#include "units/ai/BehaviourTree.h"

#include "engine/core/Log.h"

#include <vector>

namespace Quillmoor {

Node::Status Node::Process() {
    return children.at(size_t(currentChild))->Process();
}

Node& Node::AddChild(std::unique_ptr<Node> node) {
    // The nodes live on the heap, so the returned reference stays valid when the vector grows.
    children.push_back(std::move(node));
    return *children.back();
}

Node::Status BehaviourTree::Process() {
    if (children.empty())
        return Status::SUCCESS;
    return children.at(size_t(currentChild))->Process();
}

void BehaviourTree::PrintTree() const {
    std::string text;
    std::vector<NodeLevel> stack{{0, this}};
    while (!stack.empty()) {
        NodeLevel next = stack.back();
        stack.pop_back();
        text += std::string(size_t(next.level), '-') + next.node->name + "\n";
        // Pushed in reverse so that the first child is popped first: a root with A and B, where A
        // holds C, prints Tree, -A, --C, -B.
        for (auto it = next.node->children.rbegin(); it != next.node->children.rend(); ++it)
            stack.push_back({next.level + 1, it->get()});
    }
    Engine::Log::Error("{}", text);
}

Node::Status Sequence::Process() {
    const Status childStatus = children.at(size_t(currentChild))->Process();
    if (childStatus == Status::RUNNING || childStatus == Status::FAILURE)
        return childStatus;
    // Three children that succeed at once take three ticks: RUNNING, RUNNING, SUCCESS.
    ++currentChild;
    if (size_t(currentChild) >= children.size()) {
        currentChild = 0;
        return Status::SUCCESS;
    }
    return Status::RUNNING;
}

Leaf::Leaf(Tick method, std::string leafName, std::string methodName)
    : Node(leafName.empty() ? std::move(methodName) : std::move(leafName)), processMethod(std::move(method)) {}

Node::Status Leaf::Process() {
    return processMethod ? processMethod() : Status::FAILURE;
}

Node::Status Loop::Process() {
    const Status childStatus = children.at(size_t(currentChild))->Process();
    if (childStatus == Status::RUNNING || childStatus == Status::FAILURE)
        return childStatus;
    ++currentChild;
    if (size_t(currentChild) >= children.size()) {
        // Reset before the main task runs, because that task may lead back into this loop and at()
        // would throw on the old index.
        currentChild = 0;
        return _mainTask->Process() == Status::SUCCESS ? Status::SUCCESS : Status::RUNNING;
    }
    return Status::RUNNING;
}

Sequence* BaseSequence::Init(BTAgent& agent) {
    btAgent = &agent;
    // Ownership stays with this object; the caller only borrows the pointer, which is null while
    // no sequence is set.
    return sequence.get();
}

} // namespace Quillmoor

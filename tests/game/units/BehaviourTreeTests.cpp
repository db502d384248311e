/*
 * Drives behaviour-tree nodes by hand, one Process call standing for one frame, and checks what
 * they answer. Scripted leaves added with Add give set answers and count their runs, so a test
 * sees both a parent's result and which child it reached. The last test goes through BTAgent::Tick
 * in a TestWorld instead.
 */
#include "support/TestWorld.h"
#include "units/ai/BTAgent.h"
#include "units/ai/BehaviourTree.h"

#include <gtest/gtest.h>

using namespace Quillmoor;
using Status = Node::Status;

namespace {
/// A leaf that answers what the test tells it, and counts its runs.
struct Scripted : Node {
    explicit Scripted(Status answer) : Node("Scripted"), answer(answer) {}
    Status Process() override {
        ++runs;
        return answer;
    }
    Status answer;
    int runs = 0;
};

template <class Parent>
Scripted& Add(Parent& parent, Status answer) {
    // The parent takes ownership, so the returned reference is good only while the parent lives.
    // The cast holds because the node just handed over is a Scripted.
    return static_cast<Scripted&>(parent.AddChild(std::make_unique<Scripted>(answer)));
}
} // namespace

TEST(BehaviourTree, ASequencePassesRunningAndFailureUpAndStartsOverAfterItsLastChild) {
    struct Row {
        Status first, second;
        std::vector<Status> answers; // three frames
    };
    // A child's success moves the sequence on but the frame still answers RUNNING, so two
    // succeeding children give RUNNING, SUCCESS, then RUNNING from the first again. A failure does
    // not rewind: in the last row the third frame is FAILURE, where a restart at the first child
    // would give RUNNING.
    for (const Row& row :
         {Row{Status::RUNNING, Status::SUCCESS, {Status::RUNNING, Status::RUNNING, Status::RUNNING}},
          Row{Status::FAILURE, Status::SUCCESS, {Status::FAILURE, Status::FAILURE, Status::FAILURE}},
          Row{Status::SUCCESS, Status::SUCCESS, {Status::RUNNING, Status::SUCCESS, Status::RUNNING}},
          Row{Status::SUCCESS, Status::FAILURE, {Status::RUNNING, Status::FAILURE, Status::FAILURE}}}) {
        Sequence sequence("AiSequence");
        Add(sequence, row.first);
        Add(sequence, row.second);
        std::vector<Status> got;
        for (int frame = 0; frame < 3; ++frame)
            got.push_back(sequence.Process());
        EXPECT_EQ(got, row.answers);
    }

    // With its single child the sequence answers that child's result every frame and never sticks on it.
    Sequence single("AiSequence");
    Scripted& kind = Add(single, Status::SUCCESS);
    EXPECT_EQ(single.Process(), Status::SUCCESS);
    EXPECT_EQ(single.Process(), Status::SUCCESS);
    EXPECT_EQ(kind.runs, 2);
}

TEST(BehaviourTree, TheRootAlwaysRunsItsFirstChildAndSucceedsWhenEmpty) {
    BehaviourTree tree;
    EXPECT_EQ(tree.name, "Tree");
    EXPECT_EQ(tree.Process(), Status::SUCCESS);
    Scripted& first = Add(tree, Status::SUCCESS);
    Scripted& second = Add(tree, Status::FAILURE);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(tree.Process(), Status::SUCCESS);
    EXPECT_EQ(first.runs, 3);
    EXPECT_EQ(second.runs, 0);
}

TEST(BehaviourTree, LeavesAndLoops) {
    Leaf empty;
    EXPECT_EQ(empty.Process(), Status::FAILURE);
    Leaf named([] { return Status::RUNNING; }, "", "Walk");
    EXPECT_EQ(named.name, "Walk");
    EXPECT_EQ(named.Process(), Status::RUNNING);

    BehaviourTree mainTask;
    Scripted& task = Add(mainTask, Status::RUNNING);
    Loop loop("Loop", mainTask);
    Add(loop, Status::SUCCESS);
    EXPECT_EQ(loop.Process(), Status::RUNNING); // the main task has not succeeded
    EXPECT_EQ(loop.currentChild, 0);
    // Changed after the loop was built: the loop has to ask the main task again, not keep its
    // first answer.
    task.answer = Status::SUCCESS;
    EXPECT_EQ(loop.Process(), Status::SUCCESS);

    Node bare("Bare");
    EXPECT_THROW(bare.Process(), std::out_of_range);
}

TEST(BehaviourTree, AnAgentWithAnEmptyTreeKeepsRunningAndProcessesNothing) {
    TestWorld world;
    auto* agent = world.Make<BTAgent>();
    agent->Init();
    agent->Tick();
    // An empty tree processed directly answers SUCCESS, so RUNNING here shows that the agent did
    // not process it.
    EXPECT_EQ(agent->TreeStatus(), Status::RUNNING);
    Scripted& leaf = Add(agent->Tree(), Status::FAILURE);
    agent->Tick();
    EXPECT_EQ(agent->TreeStatus(), Status::FAILURE);
    EXPECT_EQ(leaf.runs, 1);
}

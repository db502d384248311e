#include "support/TestWorld.h"

#include "engine/navigation/NavAgent.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(NavAgent, NeverOvershootsWhateverTheFrameTime) {
    for (float frame : {1 / 144.0f, 1 / 30.0f, 0.1f, 0.5f}) { // a frame beyond 0.1 s is cut to 0.1
        TestWorld world;
        auto* agent = world.Make<NavAgent>("Walker");
        agent->SetSpeed(7);
        agent->SetDestination({3, 0, 4});
        float closest = 10;
        for (int i = 0; i < 400; ++i) { // 5 units at 7 a second, with time to spare
            world.Step(frame);
            glm::vec3 p = agent->GetTransform().Position();
            EXPECT_LE(glm::length(p), 5 + 1e-4f) << frame; // never past the point
            closest = std::min(closest, glm::length(p - glm::vec3(3, 0, 4)));
        }
        EXPECT_LT(closest, 1e-5f) << frame;
        EXPECT_EQ(agent->RemainingDistance(), 0) << frame;
        EXPECT_EQ(agent->Velocity(), glm::vec3(0)) << frame; // standing on it
    }
}

TEST(NavAgent, ReportsItsVelocityAndHonoursStopAndStoppingDistance) {
    TestWorld world;
    auto* agent = world.Make<NavAgent>("Walker");
    agent->SetSpeed(2);
    agent->SetStoppingDistance(1);
    agent->SetDestination({10, 0, 0});
    world.Frames(10);
    EXPECT_NEAR(agent->Velocity().x, 2, 1e-3);
    EXPECT_NEAR(agent->RemainingDistance(), 10 - 2 * 10 * TestWorld::Frame, 1e-3);

    agent->SetStopped(true);
    glm::vec3 held = agent->GetTransform().Position();
    world.Frames(10);
    EXPECT_EQ(agent->GetTransform().Position(), held);
    EXPECT_EQ(agent->Velocity(), glm::vec3(0));

    agent->SetStopped(false);
    world.Run(10);
    EXPECT_NEAR(agent->GetTransform().Position().x, 9, 1e-4); // one short of the point
    EXPECT_EQ(agent->Velocity(), glm::vec3(0));

    world.SetTimeScale(0); // game time stands still, and so does the agent
    agent->SetDestination({0, 0, 0});
    world.Frames(10);
    EXPECT_NEAR(agent->GetTransform().Position().x, 9, 1e-4);
}

TEST(NavAgent, WalksThePlaneAtItsBaseOffsetAndTurnsAtItsAngularSpeed) {
    TestWorld world;
    auto* agent = world.Make<NavAgent>("Flyer");
    agent->Warp({0, -0.5f, 0});
    agent->SetBaseOffset(1);
    EXPECT_NEAR(agent->GetTransform().Position().y, 0.5f, 1e-5);
    agent->SetAngularSpeed(90);
    agent->SetSpeed(1);
    agent->SetDestination({-5, -1, 0}); // a road point lower than the agent: its height is ignored
    world.Run(0.5f);
    glm::vec3 p = agent->GetTransform().Position();
    EXPECT_NEAR(p.y, 0.5f, 1e-5);
    EXPECT_LT(p.x, 0);
    // Facing +Z at first, a quarter turn to the left takes a second at 90 degrees a second.
    EXPECT_NEAR(agent->GetTransform().EulerAngles().y, 360 - 45, 1.5);
    world.Run(1);
    EXPECT_NEAR(agent->GetTransform().EulerAngles().y, 270, 1e-2);
}

TEST(NavAgent, ADisabledAgentNeitherMovesNorTakesOrders) {
    TestWorld world;
    auto* agent = world.Make<NavAgent>("Walker");
    agent->SetDestination({5, 0, 0});
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({-5, 0, 0}));
    world.Frames(10);
    EXPECT_EQ(agent->GetTransform().Position(), glm::vec3(0));
    agent->GetTransform().SetPosition({0, 0, 3}); // teleported while off
    agent->SetEnabled(true);
    world.Run(10);
    EXPECT_NEAR(glm::length(agent->GetTransform().Position() - glm::vec3(5, 0, 0)), 0, 1e-4);
}

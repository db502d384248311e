// The aids for testing a level by hand: the debug interface that only development builds keep, and the
// single-instance helpers that name what they miss.

#include "world/debug/DebugAids.h"

#include "engine/core/Log.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillmoor;

namespace {
struct Probe {};
// Adding the component does not register it, as the check on Exist() below shows. Register lets
// the test choose the moment and see both states.
struct ProbeBehaviour : SingletonBehaviour<ProbeBehaviour> {
    static void Describe(Engine::Fields<ProbeBehaviour>&) {}
    void Register() { InitializeSingleton(); }
};
} // namespace

TEST(DebugAids, TheDebugInterfaceLivesInDevelopmentBuildsOnlyAndMissingInstancesAreNamed) {
    TestWorld world;
    auto* panel = world.CreateObject("Debug");
    panel->AddComponent<DebugModeValidator>();
    world.Frames(1);
    // Compared with the build flag itself, not with true or false, so the same check holds in a
    // development build and in a release one.
    EXPECT_EQ(panel->ActiveSelf(), IsDevelopmentBuild());

    std::string logged;
    // The listener writes to a local string by reference, so it has to be taken off before the
    // test returns. It keeps the last error only and lets lower levels pass.
    Engine::Log::SetListener([&logged](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error)
            logged = std::string(text);
    });
    Engine::Log::ExpectError("Probe instance not found.");
    EXPECT_EQ(Singleton<Probe>::Instance(), nullptr);
    Engine::Log::SetListener({});
    EXPECT_NE(logged.find("Probe instance not found."), std::string::npos) << logged;
    Singleton<Probe>::InitializeSingleton();
    EXPECT_TRUE(Singleton<Probe>::Exist());

    auto* behaviour = world.CreateObject("Probe")->AddComponent<ProbeBehaviour>();
    EXPECT_FALSE(ProbeBehaviour::Exist());
    behaviour->Register();
    EXPECT_EQ(ProbeBehaviour::Instance(), behaviour);
}

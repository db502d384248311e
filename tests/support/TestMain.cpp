// Every test fails if the game logged an error it did not expect.
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {
class NoUnexpectedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Engine::Log::ResetCounts();
        Engine::Log::ClearExpected();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(Engine::Log::ErrorCount(), 0) << "the game logged errors that the test did not expect";
    }
};
} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
#ifdef QUILLMOOR_GENERATED_DATA_DIR
    Engine::Audio::SetGeneratedRoot(QUILLMOOR_GENERATED_DATA_DIR);
#endif
    // GoogleTest owns an appended listener and deletes it. It sends end events in reverse order of
    // the list, so this check runs ahead of the default printer and its failure is part of the
    // result that gets printed.
    testing::UnitTest::GetInstance()->listeners().Append(new NoUnexpectedErrors);
    return RUN_ALL_TESTS();
}

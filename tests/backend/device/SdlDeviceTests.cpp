/*
 * Checks what the device layer answers on a desktop: the version it was given, and plain refusals
 * for services it lacks.
 */
#include "backend/device/SdlDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

TEST(SdlDevice, ADesktopWithoutAPadOrStoreSaysWhatItCannotDo) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        Backend::SdlDevice device("1.2.3");
        EXPECT_EQ(device.Version(), "1.2.3");
        // A machine with a game pad attached may really vibrate, so this is checked only without
        // one.
        if (SDL_NumJoysticks() == 0)
            EXPECT_FALSE(device.Vibrate());
        EXPECT_EQ(device.InternetReachability(), Reachability::Unknown);
        EXPECT_EQ(device.RequestReviewFlow().Result().error, ReviewError::Unavailable);
        EXPECT_EQ(device.LaunchReviewFlow({}).Result(), ReviewError::Unavailable);
        device.SetVSyncCount(0); // no context yet: only remembered
        EXPECT_EQ(device.VSyncCount(), 0);
    }
    SDL_Quit();
}

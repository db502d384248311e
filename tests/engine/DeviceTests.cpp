/*
 * Checks that a device with no hardware or store behind it reports each feature as unavailable,
 * with neutral values for language and font scale, while still recording the requests it received.
 */
#include "engine/device/HeadlessDevice.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(HeadlessDevice, AnswersUnavailableRatherThanPretending) {
    HeadlessDevice device;
    EXPECT_FALSE(device.Vibrate());
    EXPECT_FALSE(device.OpenUrl("mailto:feedback@example.org"));
    EXPECT_EQ(device.InternetReachability(), Reachability::Unknown); // not the same as offline
    EXPECT_FALSE(device.Metrics());
    EXPECT_EQ(device.SystemLanguage(), "");
    EXPECT_EQ(device.FontScale(), 1);

    auto request = device.RequestReviewFlow();
    // No world is stepped in this test, so both review tasks have to be complete when they are
    // returned.
    ASSERT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_EQ(request.Result().error, ReviewError::Unavailable);
    auto launch = device.LaunchReviewFlow(request.Result().info);
    EXPECT_EQ(launch.Result(), ReviewError::Unavailable);
    EXPECT_EQ(ReviewErrorName(launch.Result()), "Unavailable");

    // What the game asked for is remembered for the test to check.
    EXPECT_EQ(device.VibrationRequests(), 1);
    EXPECT_EQ(device.RequestedUrls(), std::vector<std::string>{"mailto:feedback@example.org"});
}

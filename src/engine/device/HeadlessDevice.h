#pragma once
// The device of tests and of the playtest driver: no screen, no vibration motor, no browser, no store. It answers
// what it was told (language, display, internet) and "unavailable" for the rest, and remembers what the game asked
// of it so that a test can check it.

#include "engine/device/Device.h"

#include <vector>

namespace Engine {

class HeadlessDevice : public Device {
public:
    struct Settings {
        std::string language;                              // empty: unknown
        Reachability reachability = Reachability::Unknown; // as the caller says: the playtest can go offline
        bool touchScreen = false;
        std::optional<DisplayMetrics> metrics;
        float fontScale = 1;
        std::string version;
    };

    HeadlessDevice() = default;
    explicit HeadlessDevice(Settings settings) : _settings(std::move(settings)) {}

    bool Vibrate() override;
    bool OpenUrl(std::string_view url) override;
    Reachability InternetReachability() const override { return _settings.reachability; }
    Task<ReviewRequest> RequestReviewFlow() override;
    Task<ReviewError> LaunchReviewFlow(ReviewInfo info) override;
    std::optional<DisplayMetrics> Metrics() const override { return _settings.metrics; }
    float FontScale() const override { return _settings.fontScale; }
    std::string SystemLanguage() const override { return _settings.language; }
    bool HasTouchScreen() const override { return _settings.touchScreen; }
    std::string Version() const override { return _settings.version; }

    Settings& Configure() { return _settings; }
    /// What the game asked for, refused or not.
    int VibrationRequests() const { return _vibrations; }
    const std::vector<std::string>& RequestedUrls() const { return _urls; }
    int ReviewRequests() const { return _reviews; }

private:
    Settings _settings;
    int _vibrations = 0;
    int _reviews = 0;
    std::vector<std::string> _urls;
};

} // namespace Engine

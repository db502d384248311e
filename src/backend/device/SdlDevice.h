#pragma once
// The desktop's device: a game pad's rumble for vibration, the system's handler for links, the display's size,
// DPI and refresh rate, and the system's preferred language. A desktop has no store review flow and cannot tell
// whether the internet is there; it says so.

#include "engine/device/Device.h"

struct _SDL_GameController;

namespace Backend {

class SdlDevice : public Engine::Device {
public:
    /// version: the game's version as the build names it.
    explicit SdlDevice(std::string version);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    bool Vibrate() override;
    bool OpenUrl(std::string_view url) override;
    Engine::Reachability InternetReachability() const override { return Engine::Reachability::Unknown; }
    Engine::Task<Engine::ReviewRequest> RequestReviewFlow() override;
    Engine::Task<Engine::ReviewError> LaunchReviewFlow(Engine::ReviewInfo info) override;
    std::optional<Engine::DisplayMetrics> Metrics() const override;
    float FontScale() const override { return 1; } // no such setting reaches a desktop game
    std::string SystemLanguage() const override;
    bool HasTouchScreen() const override;
    std::string Version() const override { return _version; }
    void SetVSyncCount(int count) override;

private:
    _SDL_GameController* Pad();

    std::string _version;
    _SDL_GameController* _pad = nullptr;
    bool _controllersReady = false;
};

} // namespace Backend

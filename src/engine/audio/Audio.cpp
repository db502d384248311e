/*
 * Holds the one mixer, the device that pulls sound from it and the folder of generated sounds in a
 * single static state. The device calls Render on the mixer through the callback given to Open,
 * and a system added to a world pumps the device at the end of the frame. Keys for clips and mixer
 * files are looked up in the data folder first, then in the generated one.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {
struct State {
    AudioMixer mixer;
    std::unique_ptr<IAudioDevice> device;
    World* installedIn = nullptr;
    std::filesystem::path generatedRoot;

    ~State() {
        if (device)
            device->Close(); // no device thread may render into a mixer that is going
    }
};
State& Get() {
    static State state;
    return state;
}

/// Lives inside the world's system: when the world goes, so does the mark that it has one.
struct InstallMark {
    World* world;
    ~InstallMark() {
        if (Get().installedIn == world)
            Get().installedIn = nullptr;
    }
};

/// The file of a key: in the data folder, or else among the sounds the build made.
std::optional<std::filesystem::path> PathOfKey(std::string_view key) {
    if (Assets::Exists(key))
        return Assets::PathOf(key);
    // Without a generated folder the search ends here, so even a malformed key gives nothing
    // instead of a throw.
    const auto& generated = Get().generatedRoot;
    if (generated.empty())
        return std::nullopt;
    Assets::PathOf(key); // throws for a key that leaves its folder
    std::error_code ec;
    auto path = generated / std::filesystem::path(key);
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    return path;
}

std::optional<std::string> ReadKey(std::string_view key) {
    if (auto text = Assets::ReadText(key))
        return text;
    const auto& generated = Get().generatedRoot;
    if (generated.empty())
        return std::nullopt;
    Assets::PathOf(key); // throws for a key that leaves its folder
    std::ifstream in(generated / std::filesystem::path(key), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

AudioMixer& Audio::Mixer() {
    return Get().mixer;
}

IAudioDevice& Audio::Device() {
    // SetDevice(nullptr) puts in a null device, so the dereference below has an object even before
    // start-up has chosen one.
    if (!Get().device)
        SetDevice(nullptr);
    return *Get().device;
}

void Audio::SetDevice(std::unique_ptr<IAudioDevice> device) {
    State& state = Get();
    // The old device is closed before it is replaced, so two devices do not pull from the mixer at
    // once.
    if (state.device)
        state.device->Close();
    state.device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    // The rate is set before Open, because the device may ask for sound as soon as it is open.
    state.mixer.SetSampleRate(state.device->SampleRate());
    state.device->Open([](float* out, int frames) { Get().mixer.Render(out, frames); });
}

void Audio::Install(World& world) {
    State& state = Get();
    if (state.installedIn == &world)
        return;
    state.installedIn = &world;
    auto mark = std::make_shared<InstallMark>(InstallMark{&world});
    // Device() is looked up on each run, so a device set later is the one that gets pumped.
    world.AddSystem(FramePhase::EndOfFrame, 40, "audio", [mark] { Device().Pump(Time::UnscaledDeltaTime()); });
}

void Audio::RegisterLoaders() {
    Assets::RegisterLoader<AudioClip>([](std::string_view key) {
        auto path = PathOfKey(key);
        if (!path)
            throw std::runtime_error(fmt::format("{}: no such sound", key));
        // The key is passed as the clip's name, so errors about the file show the key and not the
        // path on disk.
        return AudioClip::OpenWav(*path, std::string(key));
    });
}

void Audio::SetGeneratedRoot(std::filesystem::path directory) {
    Get().generatedRoot = std::move(directory);
}
const std::filesystem::path& Audio::GeneratedRoot() {
    return Get().generatedRoot;
}

void Audio::LoadMixer(std::string_view key) {
    auto text = ReadKey(key);
    // Throws before the mixer is touched, so a missing file leaves its groups as they were.
    if (!text)
        throw std::runtime_error(fmt::format("{}: no such mixer file", key));
    Mixer().LoadGroups(*text, key);
}

// The generated folder and the registered loaders stay as they are.
void Audio::Reset() {
    Mixer().Clear();
    SetDevice(nullptr);
}

} // namespace Engine

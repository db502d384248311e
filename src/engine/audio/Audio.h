#pragma once
// The game's one mixer and the device it plays through. Start-up hands in the backend's device; until then,
// and on machines without sound, a null device keeps time. Clips load by key like any asset: a key is looked
// for under data/ first and then under the folder of generated sounds, where the build renders the recipes of
// data/sounds/ and data/music/ ("sounds/click.wav", "music/menu.wav").

#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {

class AudioMixer;
class IAudioDevice;
class World;

class Audio {
public:
    static AudioMixer& Mixer();
    static IAudioDevice& Device();
    /// Closes the device in use and opens this one; none means the null device.
    static void SetDevice(std::unique_ptr<IAudioDevice> device);
    /// Moves the device on at the end of each of the world's frames. Calling it again for the same world does
    /// nothing; every audio source calls it as it wakes.
    static void Install(World& world);

    /// Registers the loader of AudioClip.
    static void RegisterLoaders();
    static void SetGeneratedRoot(std::filesystem::path directory);
    static const std::filesystem::path& GeneratedRoot();
    /// Replaces the mixer's groups with those of a mixer file ("sounds/mixer.json"); throws naming what is wrong.
    static void LoadMixer(std::string_view key);

    /// Silence, no groups and the null device: between tests.
    static void Reset();
};

} // namespace Engine

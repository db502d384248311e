/*
 * Turns real seconds into whole frames to render and discard, carrying the leftover fraction in
 * _owed to the next call.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace Engine {

void NullAudioDevice::Pump(float realSeconds) {
    if (!_render || realSeconds <= 0)
        return;
    constexpr int Block = 1024;
    _owed += double(realSeconds) * _sampleRate;
    _scratch.resize(Block * 2);
    while (_owed >= 1) {
        const int frames = int(std::min<double>(_owed, Block));
        _render(_scratch.data(), frames);
        _owed -= frames;
    }
}

} // namespace Engine

/*
 * Makes AudioSource known to the shared component registry under the string "AudioSource".
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FieldsImpl.h"

namespace Engine {

void RegisterAudioComponents() {
    ComponentRegistry::Instance().Register<AudioSource>("AudioSource");
}

} // namespace Engine

#include "engine/audio/AudioComponents.h"

// Registration needs the field traits of the registry; where they are absent this file compiles to nothing.
#if __has_include("engine/scene/FieldsImpl.h")
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FieldsImpl.h"

namespace Engine {

void RegisterAudioComponents() {
    ComponentRegistry::Instance().Register<AudioSource>("AudioSource");
}

} // namespace Engine
#endif

#include "engine/setup/EngineTypes.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterRenderComponents();
    RegisterRenderAssets();
    RegisterUiComponents();
    RegisterAudioComponents();
    Audio::RegisterLoaders();
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
    RegisterAnimationComponents();
}

} // namespace Engine

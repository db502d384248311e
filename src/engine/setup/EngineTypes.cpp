/*
 * Calls the engine modules' registration functions one after another, so that start-up code needs
 * a single entry point.
 */
#include "engine/setup/EngineTypes.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/SpriteAssets.h"
#include "engine/ui/UiComponents.h"

namespace Engine {

// Keeps no guard of its own: a second call runs every registration again, so each function called
// here must tolerate repetition.
void RegisterEngineTypes() {
    RegisterRenderComponents();
    RegisterRenderAssets();
    SpriteAssets::RegisterLoaders(); // after the render assets: sprite keys with borders, sheets and clips
    RegisterUiComponents();
    RegisterAudioComponents();
    Audio::RegisterLoaders();
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
    RegisterAnimationComponents();
}

} // namespace Engine

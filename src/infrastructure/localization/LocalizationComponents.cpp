/*
 * Registers the label for the player's name with the engine's component registry.
 */
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/localization/LocalizedData.h"

namespace Quillmoor {

void RegisterLocalizationComponents() {
    Engine::ComponentRegistry::Instance().Register<LocalizedPlayerNameText>("LocalizedPlayerNameText");
}

} // namespace Quillmoor

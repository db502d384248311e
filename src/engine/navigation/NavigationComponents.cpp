#include "engine/navigation/NavigationComponents.h"

// Built once the registry's field traits are in the engine.
#include "engine/navigation/NavAgent.h"
#include "engine/scene/FieldsImpl.h"

namespace Engine {

void RegisterNavigationComponents() {
    ComponentRegistry::Instance().Register<NavAgent>("NavAgent");
}

} // namespace Engine

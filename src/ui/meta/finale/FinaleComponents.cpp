#include "ui/meta/MetaComponents.h"

#include "engine/scene/FieldsImpl.h"

namespace Quillmoor {

void RegisterFinaleComponents() {}

} // namespace Quillmoor

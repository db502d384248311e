/*
 * Start takes one snapshot of the parent's children and Update hides them on back, so a child
 * added after Start is not covered.
 */
#include "ui/meta/map/CloseByTap.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Quillmoor {

void CloseByTap::Start() {
    _levelsPreview.clear();
    if (auto* parent = _levelsPreviewParent.Get())
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            _levelsPreview.emplace_back(parent->Child(i));
}

void CloseByTap::Update() {
    if (!Engine::Input::BackPressed())
        return;
    // Get() is checked for each entry, since a preview may be gone by now.
    for (auto& preview : _levelsPreview)
        if (auto* object = preview.Get())
            object->SetActive(false);
}

} // namespace Quillmoor

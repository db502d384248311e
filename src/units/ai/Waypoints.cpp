/*
 * Fills the static route table on Awake, replacing what an earlier instance left there, with one
 * list of child transforms per parent.
 */
#include "units/ai/Waypoints.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"

namespace Quillmoor {

void Waypoints::Describe(Engine::Fields<Waypoints>& fields) {
    fields("_pathsParent", &Waypoints::_pathsParent);
}

void Waypoints::Awake() {
    points.clear();
    for (const auto& parent : _pathsParent) {
        std::vector<Engine::Transform*> route;
        if (Engine::SceneObject* p = parent.Get())
            for (size_t i = 0; i < p->ChildCount(); ++i)
                route.push_back(&p->Child(i)->GetTransform());
        // An empty reference still adds an empty route, so route indexes keep matching
        // _pathsParent.
        points.push_back(std::move(route));
    }
}

} // namespace Quillmoor

#pragma once
// Copies of live objects: a tower's spare part, a unit made from one already on the field. The copy gets the
// original's objects, their names, activity, tags, layers and local poses, and a new component for each, with
// every described field copied; references that pointed inside the copied tree point into the copy, the rest
// stay. State a component keeps outside its described fields is not copied. The copy then wakes like a
// template's: fields, injection, Awake and OnEnable, Start before its first Update.

#include "engine/scene/Template.h"

namespace Engine {

class CopyContext;
class SceneObject;

/// Copies original and everything below it. Throws when a component's type is not registered.
SceneObject* Instantiate(const SceneObject& original, const Placement& placement = {}, const InjectHook& inject = {});
/// The same, also filling map with each original and its copy.
SceneObject* Instantiate(const SceneObject& original, const Placement& placement, const InjectHook& inject,
                         CopyContext& map);

/// Copies the object that carries component and returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& component, const Placement& placement = {}, const InjectHook& inject = {}) {
    return static_cast<T*>(InstantiateFor(component, placement, inject));
}

Component* InstantiateFor(const Component& component, const Placement& placement, const InjectHook& inject);

} // namespace Engine

#pragma once
// Whether a component is of a class, answered once for each class and kept: a failed dynamic cast compares class
// names all the way up the hierarchy, and the interface's walks ask every object for its parts several times a
// frame. A table slot holds the last class asked for there; two classes that share a slot are asked again, never
// answered wrongly.

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// What compute(component) answers for the component's class; compute is called once for each class (and again
/// only when another class took its slot).
template <class V, class Tag>
class ClassCache {
public:
    template <class F>
    static V Get(const Component& component, F&& compute) {
        const std::type_info* type = &typeid(component);
        Entry& entry = _entries[(reinterpret_cast<uintptr_t>(type) >> 4) % _entries.size()];
        if (entry.type != type) {
            entry.value = compute(component);
            entry.type = type;
        }
        return entry.value;
    }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        V value{};
    };
    static inline std::array<Entry, 509> _entries{};
};

/// True when the component is a T.
template <class T>
bool IsOfClass(const Component& component) {
    return ClassCache<bool, T>::Get(component,
                                    [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
}

/// What object.GetComponent<T>() answers, without a cast of every component before the first T: the first
/// component of a T class is the answer when it is live and enabled on an active object, and where no component
/// is of a T class there is none. Otherwise GetComponent itself is asked.
template <class T, class Object>
T* FindComponent(const Object& object) {
    static_assert(std::is_base_of_v<Component, T>);
    for (size_t i = 0, n = object.ComponentCount(); i < n; ++i) {
        Component* c = object.ComponentAt(i);
        if (IsOfClass<T>(*c))
            return c->IsActiveAndEnabled() ? static_cast<T*>(c) : object.template GetComponent<T>();
    }
    return nullptr;
}

} // namespace Engine

#pragma once
// A named node of a scene: a transform, components and children. Scene objects are created and destroyed
// through the World; destruction is deferred to the end of the frame and the object stays readable until then.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class World;

class SceneObject : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return _world; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string DebugName() const override { return Path(); }
    /// Names from the root down, joined by '/'.
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    bool IsBeingDestroyed() const { return _destroyQueued; }
    /// Kept when the world unloads its scene.
    bool Persistent() const;
    void SetPersistent(bool persistent) { _persistent = persistent; }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    SceneObject* Parent() const { return _parent; }
    /// Moves this object under parent (null: to the root). With keepWorld the world pose is kept.
    void SetParent(SceneObject* parent, bool keepWorld = false);
    size_t ChildCount() const { return _children.size(); }
    SceneObject* Child(size_t index) const { return _children.at(index).get(); }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// A descendant by a relative path of names ("Head/Barrel"); null when there is none.
    SceneObject* Find(std::string_view path) const;
    bool IsChildOf(const SceneObject* ancestor) const;

    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    /// Depth first, this object included; inactive ones too when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(size_t index) const { return _components.at(index).get(); }

private:
    friend class World;
    friend class Component;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy)
            return;
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        for (const auto& child : _children)
            child->CollectInChildren(out, includeInactive);
    }
    void PropagateActive(bool parentActive);
    void WakeComponents();
    void SleepComponents();

    World& _world;
    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyQueued = false;
    bool _persistent = false;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform{*this};
};

} // namespace Engine

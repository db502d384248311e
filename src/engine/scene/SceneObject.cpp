/*
 * Implements the tree node: ownership of children and components, activity, and moves between
 * parents. A node is owned by its parent's child list or by the world's root list, and _parent
 * tells which. Activity changes run down the tree and end in Awake, OnEnable and OnDisable, except
 * that waking goes to World::Woken while the world is creating. These hooks run in the middle of
 * the walk and may change the tree, so flags are set before each call and the walks go by index.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

SceneObject::SceneObject(World& world, std::string name) : _world(world), _name(std::move(name)) {
    ++_world._objectCount;
}

SceneObject::~SceneObject() {
    // Children go first, while this object's own components still exist; then every component is
    // unregistered before any is destroyed.
    _children.clear();
    for (auto& c : _components)
        _world.Unregister(c.get());
    _components.clear();
    --_world._objectCount;
}

std::string SceneObject::Path() const {
    std::string path = _name;
    for (const SceneObject* p = _parent; p; p = p->_parent)
        path = p->_name + "/" + path;
    return path;
}

bool SceneObject::Persistent() const {
    const SceneObject* root = this;
    while (root->_parent)
        root = root->_parent;
    return root->_persistent;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    PropagateActive(_parent ? _parent->_activeInHierarchy : true);
}

void SceneObject::PropagateActive(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    // Children depend only on this object's state in the hierarchy, so if that is unchanged
    // nothing below needs a visit.
    if (now == _activeInHierarchy)
        return;
    _activeInHierarchy = now;
    if (now) {
        if (_world.Creating())
            _world.Woken(this);
        else
            WakeComponents();
    } else {
        SleepComponents();
    }
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->PropagateActive(_activeInHierarchy);
}

void SceneObject::WakeComponents() {
    for (size_t i = 0; i < _components.size(); ++i) {
        // Tested for each component, since the Awake or OnEnable just run may have switched this
        // object off or queued it for destruction.
        if (!_activeInHierarchy || _destroyQueued)
            return;
        Component* c = _components[i].get();
        if (c->_destroyed)
            continue;
        if (!c->_awoken) {
            // Set before the call: an Awake that attaches another component to this object can
            // re-enter this method and must not run twice.
            c->_awoken = true;
            _world.Guarded(c, "Awake", [c] { c->Awake(); });
        }
        if (c->_enabled && !c->_enabledCalled && _activeInHierarchy) {
            c->_enabledCalled = true;
            _world.Guarded(c, "OnEnable", [c] { c->OnEnable(); });
            if (!c->_started)
                _world._unstarted.push_back(Ref<Component>(c));
        }
    }
}

void SceneObject::SleepComponents() {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        RoutineRunner::StopOwnedBy(c);
        // OnDisable only answers an OnEnable that was called; routines are stopped either way.
        if (c->_enabledCalled) {
            c->_enabledCalled = false;
            _world.Guarded(c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_owner = this;
    _components.push_back(std::move(component));
    _world.Register(c);
    // In an inactive object the component waits, and WakeComponents runs its Awake at the first
    // activation.
    if (!_activeInHierarchy)
        return;
    if (_world.Creating())
        _world.Woken(this);
    else
        WakeComponents();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == _parent)
        return;
    for (const SceneObject* p = parent; p; p = p->_parent)
        if (p == this)
            throw std::invalid_argument("an object cannot be moved under itself: " + Path());
    // Read before the move, because world values depend on the parent chain.
    glm::vec3 position = _transform.Position();
    glm::quat rotation = _transform.Rotation();
    glm::vec3 scale = _transform.LossyScale();

    auto& from = _parent ? _parent->_children : _world._roots;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    _parent = parent;
    (parent ? parent->_children : _world._roots).push_back(std::move(self));

    if (keepWorld) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        // A world scale of 2 under a parent at 4 becomes a local 0.5; the floor keeps a zero
        // parent scale from dividing by zero.
        glm::vec3 parentScale = parent ? parent->GetTransform().LossyScale() : glm::vec3(1);
        _transform.SetLocalScale(scale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    _transform.MarkDirty();
    // Comes last, so that OnEnable or OnDisable sees the new parent and pose.
    PropagateActive(parent ? parent->_activeInHierarchy : true);
}

size_t SceneObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _world._roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return i;
    return 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto& list = _parent ? _parent->_children : _world._roots;
    size_t current = SiblingIndex();
    // The index is the place after the move: A to 2 in A, B, C, D gives B, C, A, D, and 9 is cut
    // to 3.
    index = std::min(index, list.size() - 1);
    if (index == current)
        return;
    auto self = std::move(list[current]);
    list.erase(list.begin() + std::ptrdiff_t(current));
    list.insert(list.begin() + std::ptrdiff_t(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    auto& list = _parent ? _parent->_children : _world._roots;
    SetSiblingIndex(list.size() - 1);
}

// An empty path gives this object, and empty parts are skipped. The first child with a matching
// name is taken without going back: with two children named Head, Barrel is looked for only under
// the first.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty())
            continue;
        const SceneObject* next = nullptr;
        for (const auto& child : at->_children)
            if (child->_name == name && !child->_destroyQueued) {
                next = child.get();
                break;
            }
        if (!next)
            return nullptr;
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

// An object counts as its own child here, and a null ancestor gives false.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = this; p; p = p->_parent)
        if (p == ancestor)
            return true;
    return false;
}

} // namespace Engine

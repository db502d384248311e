/*
 * Resolves services by contract through a chain of containers and injects components with them.
 * Bindings are installed first; Start then resolves the eager ones and injects the queued
 * components. Instances made here are shared within this container and freed with it, while copies
 * are injected through a hook handed to the instantiation calls.
 */
#include "engine/inject/Container.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Engine {

Container::Container(Container* parent) : _parent(parent) {}

Container::~Container() {
    // By index: a late-dispose step may still resolve things.
    for (size_t i = 0; i < _lateDisposables.size(); ++i) {
        // An exception leaving a destructor ends the program, so a failure is logged and the
        // remaining objects still get their turn.
        try {
            _lateDisposables[i]->LateDispose();
        } catch (const std::exception& e) {
            Log::Error("late dispose failed: {}", e.what());
        }
    }
    // Once _made is empty, _order holds the last references. If A needed B, B was finished and
    // appended first, so A is freed while B still exists.
    _made.clear();
    while (!_order.empty())
        _order.pop_back();
}

void Container::AddBinding(const std::type_info& contract) {
    std::string name(World::TypeNameOf(contract));
    if (_bindings.count(contract))
        throw std::logic_error(fmt::format("{} is bound twice in one container", name));
    _bindings[contract] = Binding{{}, std::move(name)};
}

void Container::SetGetter(const std::type_info& contract, std::function<void*()> get) {
    _bindings.at(contract).get = std::move(get);
}

const Container::Binding* Container::Find(std::type_index type) const {
    for (const Container* c = this; c; c = c->_parent) {
        auto it = c->_bindings.find(type);
        if (it != c->_bindings.end())
            return &it->second;
    }
    return nullptr;
}

void* Container::ResolveErased(const std::type_info& type) {
    for (Container* c = this; c; c = c->_parent) {
        auto it = c->_bindings.find(type);
        if (it == c->_bindings.end())
            continue;
        // The nearest container that has the contract decides: an empty getter here throws instead
        // of falling back to the parent.
        if (!it->second.get)
            throw MissingBinding(fmt::format("{} is bound to nothing", it->second.contract));
        // The getter captured the container it was bound in, so a parent's service takes its own
        // dependencies from the parent, not from the container asking.
        return it->second.get();
    }
    std::string message = fmt::format("nothing is bound to {}", World::TypeNameOf(type));
    if (!_making.empty())
        message += fmt::format(", which {} needs", _making.back().second);
    throw MissingBinding(message);
}

void Container::EnterMaking(std::type_index type, const char* name) {
    // Made stores an instance only after its constructor returns, so a cycle would recurse without
    // end. If A needs B and B needs A, the message ends in A -> B -> A.
    for (const auto& [t, n] : _making)
        if (t == type) {
            std::string chain;
            for (const auto& [_, step] : _making)
                chain += step + " -> ";
            throw std::logic_error(fmt::format("circular dependency: {}{}", chain, name));
        }
    _making.emplace_back(type, name);
}

void Container::Start() {
    for (size_t i = 0; i < _nonLazy.size(); ++i) {
        const std::type_index type = _nonLazy[i];
        auto it = _bindings.find(type);
        if (it == _bindings.end() || !it->second.get)
            throw MissingBinding(fmt::format("{} is bound to nothing", type.name()));
        it->second.get();
    }
    // Moved out first, so that queueing during injection cannot disturb the loop; components
    // destroyed since they were queued are skipped.
    auto queued = std::move(_queued);
    _queued.clear();
    for (auto& ref : queued)
        if (Component* c = ref.Get())
            Inject(*c);
}

void Container::Inject(Component& component) {
    // Marked before injecting, so a component reached again through its own dependencies is not
    // injected twice. Instance ids are never reused, unlike addresses.
    if (!_injected.insert(component.InstanceId()).second)
        return;
    if (const TypeDescription* type = ComponentRegistry::Instance().FindFor(component))
        type->Inject(component, *this);
}

void Container::Inject(SceneObject& root) {
    for (size_t i = 0; i < root.ComponentCount(); ++i)
        Inject(*root.ComponentAt(i));
    for (size_t i = 0; i < root.ChildCount(); ++i)
        Inject(*root.Child(i));
}

// A fresh copy is injected once by construction: no need to remember it.
void Container::InjectFresh(SceneObject& root) {
    for (size_t i = 0; i < root.ComponentCount(); ++i) {
        Component& component = *root.ComponentAt(i);
        if (const TypeDescription* type = ComponentRegistry::Instance().FindFor(component))
            type->Inject(component, *this);
    }
    for (size_t i = 0; i < root.ChildCount(); ++i)
        InjectFresh(*root.Child(i));
}

InjectHook Container::Hook() {
    // The hook holds a bare pointer to this container and must not outlive it.
    return [this](SceneObject& root) { InjectFresh(root); };
}

void Container::Keep(SceneObject* object, const Placement& placement) {
    // Only a copy without a parent is marked persistent; a null object is passed over.
    if (object && !placement.parent)
        object->SetPersistent(true);
}

SceneObject* Container::Instantiate(const Template& original, const Placement& placement) {
    SceneObject* object = original.Instantiate(World::Current(), placement, Hook());
    Keep(object, placement);
    return object;
}

SceneObject* Container::Instantiate(std::string_view templateName, const Placement& placement) {
    return Instantiate(*Template::Load(templateName), placement);
}

SceneObject* Container::Instantiate(const SceneObject& original, const Placement& placement) {
    SceneObject* object = Engine::Instantiate(original, placement, Hook());
    Keep(object, placement);
    return object;
}

Component* Container::InstantiateCopyOf(const Component& component, const Placement& placement) {
    Component* copy = InstantiateFor(component, placement, Hook());
    Keep(&copy->Owner(), placement);
    return copy;
}

} // namespace Engine

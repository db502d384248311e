#pragma once
// The game's wiring. Installers bind each service once, as a single instance: a class the container makes on
// first request (its constructor's services resolved from the same bindings), an object that exists already,
// or a component of a scene. Components receive services through a method they declare in Describe,
// `fields.Inject(&Lantern::Construct)`, which the container calls before they wake. A scene's container asks
// the project container for whatever it does not bind itself, and is torn down with its scene.
//
//     container.Bind<ISoundService>().FromComponent(_soundService);
//     container.Bind<ITowerFactory>().To<TowerFactory>();
//     container.Bind<IGameInputStateMachine>().To<GameInputStateMachine>().NonLazy();

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Engine {

/// Nothing is bound to a type that something needs; the message names it and what needed it.
class MissingBinding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Container;

/// Binds services into a container: the project's installer once at start, a scene's installers (components
/// of that scene that also derive from Installer) when it loads.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

/// A bound object that is told when its container is torn down, before anything the container made is freed.
class LateDisposable {
public:
    virtual ~LateDisposable() = default;
    virtual void LateDispose() = 0;
};

namespace Detail {
// Stands for any one constructor argument: it becomes whatever service reference the constructor takes.
template <class Owner>
struct AnyService {
    Container* container;
    template <class U>
        requires(!std::is_same_v<std::remove_cv_t<U>, Owner>)
    operator U&() const;
};

template <class T, size_t... I>
constexpr bool ConstructibleWith(std::index_sequence<I...>) {
    return std::is_constructible_v<T, decltype((void)I, AnyService<T>{})...>;
}

// The longest constructor that takes only service references.
template <class T, size_t N = 16>
constexpr size_t ServiceArity() {
    if constexpr (ConstructibleWith<T>(std::make_index_sequence<N>()))
        return N;
    else if constexpr (N == 0)
        return size_t(-1);
    else
        return ServiceArity<T, N - 1>();
}
} // namespace Detail

class Container : public Resolver {
public:
    explicit Container(Container* parent = nullptr);
    /// Late-disposes what asks for it, then frees what it made, newest first.
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }

    template <class Contract>
    class BindingBuilder {
    public:
        /// The container makes one Impl on first request, shared by every contract bound to Impl here.
        template <class Impl = Contract>
        BindingBuilder& To() {
            static_assert(std::is_base_of_v<Contract, Impl> || std::is_same_v<Contract, Impl>);
            static_assert(!std::is_base_of_v<Component, Impl>, "components come from scenes or templates");
            static_assert(Detail::ServiceArity<Impl>() != size_t(-1),
                          "the class needs a constructor that takes only service references");
            Container* c = &_container;
            _container.SetGetter(typeid(Contract), [c]() -> void* { return static_cast<Contract*>(c->Made<Impl>()); });
            return *this;
        }
        BindingBuilder& ToSelf() { return To<Contract>(); }
        /// An object that exists already and outlives the container. A component is injected on first request.
        template <class Impl>
        BindingBuilder& FromInstance(Impl& instance) {
            static_assert(std::is_base_of_v<Contract, Impl> || std::is_same_v<Contract, Impl>);
            Container* c = &_container;
            Impl* raw = &instance;
            _container.Disposes(raw);
            _container.SetGetter(typeid(Contract), [c, raw]() -> void* {
                c->InjectInstance(raw);
                return static_cast<Contract*>(raw);
            });
            return *this;
        }
        /// A component of the scene, set in data. When it is gone, its users fail.
        template <class Impl>
        BindingBuilder& FromComponent(Ref<Impl> component) {
            static_assert(std::is_base_of_v<Contract, Impl> || std::is_same_v<Contract, Impl>);
            Container* c = &_container;
            if (Impl* raw = component.Get())
                _container.Disposes(raw);
            _container.SetGetter(typeid(Contract), [c, component]() -> void* {
                Impl* raw = component.Get();
                if (!raw)
                    throw MissingBinding(std::string(World::TypeNameOf(typeid(Contract))) +
                                         " is bound to a component that is not there");
                c->InjectInstance(raw);
                return static_cast<Contract*>(raw);
            });
            return *this;
        }
        /// Resolved as soon as the container starts, even if nothing asks for it.
        BindingBuilder& NonLazy() {
            _container._nonLazy.push_back(typeid(Contract));
            return *this;
        }

    private:
        friend class Container;
        explicit BindingBuilder(Container& container) : _container(container) {}
        Container& _container;
    };

    /// Starts a binding of Contract; binding one contract twice in one container is an error.
    template <class Contract>
    BindingBuilder<Contract> Bind() {
        AddBinding(typeid(Contract));
        return BindingBuilder<Contract>(*this);
    }
    template <class T>
    bool HasBinding() const {
        return Find(typeid(T)) != nullptr;
    }

    /// The bound T, made on first request; throws MissingBinding when nothing here or above binds it.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveErased(typeid(T)));
    }
    void* ResolveErased(const std::type_info& type) override;

    void Install(Installer& installer) { installer.InstallBindings(*this); }
    /// Injected when the container starts, even if nothing asks for it.
    void QueueForInjection(Component& component) { _queued.push_back(Ref<Component>(component)); }
    /// After installing: resolves the NonLazy bindings, then injects the queued components.
    void Start();

    /// Calls the injection methods of every component of root's tree, inactive ones too; each once.
    void Inject(SceneObject& root);
    void Inject(Component& component);
    /// The hook that templates and copies take: injects a new copy from this container.
    InjectHook Hook();

    /// Injected copies of templates and live objects. A copy made without a parent is kept across scene
    /// changes until something destroys it (the interface root is one).
    SceneObject* Instantiate(const Template& original, const Placement& placement = {});
    SceneObject* Instantiate(std::string_view templateName, const Placement& placement = {});
    SceneObject* Instantiate(const SceneObject& original, const Placement& placement = {});
    template <class T>
        requires std::is_base_of_v<Component, T>
    T* Instantiate(const T& component, const Placement& placement = {}) {
        return static_cast<T*>(InstantiateCopyOf(component, placement));
    }

private:
    template <class>
    friend struct Detail::AnyService;
    struct Binding {
        std::function<void*()> get;
        std::string contract;
    };

    void AddBinding(const std::type_info& contract);
    void SetGetter(const std::type_info& contract, std::function<void*()> get);
    const Binding* Find(std::type_index type) const;
    Component* InstantiateCopyOf(const Component& component, const Placement& placement);
    void Keep(SceneObject* object, const Placement& placement);
    void InjectFresh(SceneObject& root);

    template <class Impl>
    void Disposes(Impl* instance) {
        if constexpr (std::is_base_of_v<LateDisposable, Impl>)
            _lateDisposables.push_back(instance);
    }
    template <class Impl>
    void InjectInstance(Impl* instance) {
        if constexpr (std::is_base_of_v<Component, Impl>)
            Inject(static_cast<Component&>(*instance));
    }
    void EnterMaking(std::type_index type, const char* name);
    void LeaveMaking() { _making.pop_back(); }

    template <class Impl>
    Impl* Made() {
        auto it = _made.find(typeid(Impl));
        if (it != _made.end())
            return static_cast<Impl*>(it->second.get());
        EnterMaking(typeid(Impl), World::TypeNameOf(typeid(Impl)).data());
        std::shared_ptr<Impl> made;
        try {
            made = Construct<Impl>(std::make_index_sequence<Detail::ServiceArity<Impl>()>());
        } catch (...) {
            LeaveMaking();
            throw;
        }
        LeaveMaking();
        _made[typeid(Impl)] = made;
        _order.push_back(made);
        Disposes(made.get());
        return made.get();
    }
    template <class Impl, size_t... I>
    std::shared_ptr<Impl> Construct(std::index_sequence<I...>) {
        return std::make_shared<Impl>(((void)I, Detail::AnyService<Impl>{this})...);
    }

    Container* _parent;
    std::unordered_map<std::type_index, Binding> _bindings;
    std::vector<std::type_index> _nonLazy;
    std::vector<Ref<Component>> _queued;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _made;
    std::vector<std::shared_ptr<void>> _order; // creation order, freed newest first
    std::vector<LateDisposable*> _lateDisposables;
    std::unordered_set<uint64_t> _injected; // components injected through bindings, queues and scenes
    std::vector<std::pair<std::type_index, std::string>> _making; // what is being made, to name cycles
};

template <class Owner>
template <class U>
    requires(!std::is_same_v<std::remove_cv_t<U>, Owner>)
Detail::AnyService<Owner>::operator U&() const {
    return container->template Resolve<std::remove_cv_t<U>>();
}

} // namespace Engine

#pragma once
// The root of everything that lives in a scene: scene objects and their components. Each object holds
// a slot in one table, so that a Ref to it can tell, in two words and without owning it, whether it is still there.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

/// Thrown by Ref::operator-> when the object is gone.
class MissingObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint32_t SlotIndex() const { return _slot; }
    uint32_t SlotGeneration() const { return _generation; }
    /// A number unique for the run: never reused, unlike slots.
    uint64_t InstanceId() const { return _instanceId; }

    /// Readable name for logs.
    virtual std::string DebugName() const { return "object"; }

private:
    uint32_t _slot = 0;
    uint32_t _generation = 0;
    uint64_t _instanceId = 0;
};

/// The slot table behind every Ref.
class ObjectTable {
public:
    static Object* Lookup(uint32_t slot, uint32_t generation);
    static size_t LiveCount();

private:
    friend class Object;
    static void Add(Object* object, uint32_t& slot, uint32_t& generation);
    static void Remove(uint32_t slot);
};

/// A weak, generation-checked handle to an object or component. A destroyed object reads as none.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }
    Ref(T& object) { Assign(&object); }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) {
        Assign(other.Get());
        if (!other.Get()) {
            _slot = 0;
            _generation = 0;
        }
    }

    T* Get() const {
        Object* object = ObjectTable::Lookup(_slot, _generation);
        if (!object)
            return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(object);
        else
            return dynamic_cast<T*>(object);
    }
    T* operator->() const {
        T* object = Get();
        if (!object)
            throw MissingObject("the object behind a reference is gone");
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }

    /// Whether this handle was ever given an object (even one that is gone now).
    bool WasSet() const { return _generation != 0; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _slot == other.RawSlot() && _generation == other.RawGeneration();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    uint32_t RawSlot() const { return _slot; }
    uint32_t RawGeneration() const { return _generation; }

private:
    void Assign(T* object) {
        if (!object)
            return;
        const Object* base;
        if constexpr (std::is_base_of_v<Object, T>)
            base = object;
        else
            base = dynamic_cast<const Object*>(object);
        if (!base)
            return;
        _slot = base->SlotIndex();
        _generation = base->SlotGeneration();
    }

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::hash<uint64_t>()((uint64_t(ref.RawSlot()) << 32) | ref.RawGeneration());
    }
};

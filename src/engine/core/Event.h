#pragma once
// A multicast callback. Handlers are (object, method) pairs or lambdas bound to an owner. A raise walks the
// list as it stood when the raise began; a handler whose owner object is gone is skipped and dropped.

#include "engine/core/Object.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

using HandlerId = uint64_t;

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// obj->method(args...). When obj is an engine Object, the handler is dropped once obj is gone.
    template <class C, class M>
    HandlerId Add(C* obj, M method) {
        Handler h;
        h.call = [obj, method](Args... args) { (obj->*method)(args...); };
        h.owner = obj;
        BindGuard(h, obj);
        std::memcpy(h.key, &method, std::min(sizeof(method), sizeof(h.key)));
        h.keySize = sizeof(method);
        return Push(std::move(h));
    }
    /// A lambda; when owner is an engine Object the handler lives only as long as it.
    template <class F>
    HandlerId Add(F&& function, const void* owner = nullptr) {
        Handler h;
        h.call = std::function<void(Args...)>(std::forward<F>(function));
        h.owner = owner;
        return Push(std::move(h));
    }
    template <class F, class O>
        requires std::is_base_of_v<Object, O>
    HandlerId AddOwned(O* owner, F&& function) {
        Handler h;
        h.call = std::function<void(Args...)>(std::forward<F>(function));
        h.owner = owner;
        BindGuard(h, owner);
        return Push(std::move(h));
    }

    /// Removes the newest registration of obj->method; nothing when there is none.
    template <class C, class M>
    void Remove(C* obj, M method) {
        char key[sizeof(Handler::key)] = {};
        std::memcpy(key, &method, std::min(sizeof(method), sizeof(key)));
        RemoveWhere([&](const Handler& h) {
            return h.owner == obj && h.keySize == sizeof(method) && std::memcmp(h.key, key, sizeof(key)) == 0;
        });
    }
    void Remove(HandlerId id) {
        RemoveWhere([&](const Handler& h) { return h.id == id; });
    }
    /// Every handler of this owner.
    void RemoveOwner(const void* owner) {
        auto list = Current();
        auto next = std::make_shared<List>();
        for (const auto& h : *list)
            if (h.owner != owner)
                next->push_back(h);
        _handlers = next;
    }
    void Clear() { _handlers = std::make_shared<List>(); }

    void Raise(Args... args) {
        auto list = Current(); // the list as it stands now; changes during the raise make a new one
        bool dead = false;
        for (const auto& h : *list) {
            if (h.guarded && !ObjectTable::Lookup(h.guardSlot, h.guardGeneration)) {
                dead = true;
                continue;
            }
            h.call(args...);
        }
        if (dead)
            DropDead();
    }
    void operator()(Args... args) { Raise(args...); }

    size_t Count() const { return _handlers ? _handlers->size() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    struct Handler {
        std::function<void(Args...)> call;
        const void* owner = nullptr;
        char key[16] = {};
        size_t keySize = 0;
        HandlerId id = 0;
        bool guarded = false;
        uint32_t guardSlot = 0, guardGeneration = 0;
    };
    using List = std::vector<Handler>;

    template <class O>
    static void BindGuard(Handler& h, O* owner) {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, O>)
            object = owner;
        else if constexpr (std::is_polymorphic_v<O>)
            object = dynamic_cast<const Object*>(owner);
        if (object) {
            h.guarded = true;
            h.guardSlot = object->SlotIndex();
            h.guardGeneration = object->SlotGeneration();
        }
    }

    std::shared_ptr<const List> Current() {
        if (!_handlers)
            _handlers = std::make_shared<List>();
        return _handlers;
    }
    HandlerId Push(Handler h) {
        static HandlerId nextId = 1;
        h.id = nextId++;
        auto next = std::make_shared<List>(*Current());
        next->push_back(std::move(h));
        _handlers = next;
        return next->back().id;
    }
    template <class P>
    void RemoveWhere(P predicate) {
        auto list = Current();
        for (size_t i = list->size(); i-- > 0;) {
            if (predicate((*list)[i])) {
                auto next = std::make_shared<List>(*list);
                next->erase(next->begin() + std::ptrdiff_t(i));
                _handlers = next;
                return;
            }
        }
    }
    void DropDead() {
        auto list = Current();
        auto next = std::make_shared<List>();
        for (const auto& h : *list)
            if (!h.guarded || ObjectTable::Lookup(h.guardSlot, h.guardGeneration))
                next->push_back(h);
        _handlers = next;
    }

    std::shared_ptr<const List> _handlers;
};

} // namespace Engine

/*
 * Gives each Object a slot and generation on construction and frees the slot on destruction, so a
 * Ref can tell whether its target still exists. Freed slots are reused with a new generation.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Slot 0 is never handed out, so a default Ref reads as none.
std::vector<Slot>& Slots() {
    // Built on first use, so Objects constructed during static initialization find a working
    // table.
    static std::vector<Slot> slots(1);
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t live = 0;
uint64_t nextInstance = 1;
} // namespace

Object::Object() {
    ObjectTable::Add(this, _slot, _generation);
    _instanceId = nextInstance++;
}

Object::~Object() {
    // The base destructor runs last, so Refs still resolve while derived destructors run.
    ObjectTable::Remove(_slot);
}

Object* ObjectTable::Lookup(uint32_t slot, uint32_t generation) {
    auto& slots = Slots();
    if (slot == 0 || slot >= slots.size())
        return nullptr;
    const Slot& s = slots[slot];
    // An object in slot 5 with generation 1 dies and its successor there gets generation 2, so the
    // old handle (5, 1) reads as null.
    return s.generation == generation ? s.object : nullptr;
}

size_t ObjectTable::LiveCount() {
    return live;
}

void ObjectTable::Add(Object* object, uint32_t& slot, uint32_t& generation) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = uint32_t(slots.size());
        slots.push_back({});
    }
    slots[slot].object = object;
    generation = slots[slot].generation;
    ++live;
}

void ObjectTable::Remove(uint32_t slot) {
    auto& slots = Slots();
    slots[slot].object = nullptr;
    // Generation 0 is reserved for "never set"; skip it on wrap-around.
    if (++slots[slot].generation == 0)
        slots[slot].generation = 1;
    FreeSlots().push_back(slot);
    --live;
}

} // namespace Engine

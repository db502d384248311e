#include "engine/tween/FrameSystem.h"

namespace Engine {

struct FrameSystem::Token {
    Token(FrameSystem* o, World* w) : owner(o), world(w) {}
    Token(const Token&) = delete;
    FrameSystem* owner;
    World* world;
    ~Token() {
        if (owner->_world != world)
            return;
        owner->_world = nullptr;
        if (owner->_worldGone)
            owner->_worldGone();
    }
};

FrameSystem::FrameSystem(FramePhase phase, int order, std::string name, std::function<void()> run,
                         std::function<void()> worldGone)
    : _phase(phase), _order(order), _name(std::move(name)), _run(std::move(run)), _worldGone(std::move(worldGone)) {}

void FrameSystem::Ensure() {
    if (!World::Exists())
        return;
    World& world = World::Current();
    if (_world == &world)
        return;
    _world = &world;
    // The world keeps the only copies of the token inside its system list, so the token dies with that list.
    auto token = std::make_shared<Token>(this, &world);
    world.AddSystem(_phase, _order, _name, [this, token] { _run(); });
}

} // namespace Engine

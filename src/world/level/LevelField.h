#pragma once
// Put on the root of a level scene's field: when the scene wakes it reads data/levels/<level>.json and expands
// it below itself, with the stage animator, and hands the new tiles to the scene's container.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>

namespace Engine {
class Container;
}

namespace Quillmoor {

class LevelField : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelField>& fields);

    void Construct(Engine::Container& container) { _container = &container; }
    const std::string& Level() const { return _level; }
    void SetLevel(std::string level) { _level = std::move(level); }
    /// Expands the level now (once); a bad file throws Engine::DataError.
    void Build();

protected:
    void Awake() override { Build(); }

private:
    std::string _level;
    Engine::Container* _container = nullptr;
    bool _built = false;
};

} // namespace Quillmoor

#pragma once
// Put on the root of a level scene's field: when the scene is injected (or, without injection, when it wakes)
// it reads data/levels/<level>.json and expands it below itself, with the stage animator, and gives the new
// tiles the update hub they tick on.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>

namespace Quillmoor {

class IUpdateBehaviourService;

class LevelField : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelField>& fields);

    /// The field is laid out here, while the scene is injected, so that its tower nodes are injected too.
    void Construct(IUpdateBehaviourService& updateBehaviourService) {
        _updateBehaviourService = &updateBehaviourService;
        Build();
    }
    const std::string& Level() const { return _level; }
    void SetLevel(std::string level) { _level = std::move(level); }
    /// Expands the level now (once); a bad file throws Engine::DataError.
    void Build();

protected:
    void Awake() override { Build(); }

private:
    std::string _level;
    IUpdateBehaviourService* _updateBehaviourService = nullptr;
    bool _built = false;
};

} // namespace Quillmoor

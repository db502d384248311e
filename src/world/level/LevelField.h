#pragma once
// Put on the root of a level scene's field: when the scene is injected (or, without injection, when it wakes)
// it reads data/levels/<level>.json and expands it below itself, with the stage animator, and gives the new
// tiles the update hub they tick on. The level's part of the day tints the scene: the sky behind the field, the
// key light and ambient, the fog, and the colour of the ground and its props.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Quillmoor {

class IUpdateBehaviourService;

/// How one part of the day lights the field; the level scene lists one for each, morning first.
struct DaytimeLook {
    glm::vec4 background{0, 0, 0, 1}; // the sky the camera clears to
    glm::vec3 keyColor{1};
    glm::vec3 skyColor{0.3f};    // the ambient from above
    glm::vec3 groundColor{0.1f}; // and from below
    glm::vec3 fogColor{0};
    glm::vec4 groundTint{1}; // multiplies the board's own colours
    glm::vec4 propTint{1};   // and the props'

    static void Describe(Engine::Fields<DaytimeLook>& fields);
};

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
    /// The scene's camera, light and fog take the look of the part of the day; none listed leaves them.
    void ApplyDaytime(int daytime);

protected:
    void Awake() override { Build(); }

private:
    std::string _level;
    std::vector<DaytimeLook> _daytimes;
    IUpdateBehaviourService* _updateBehaviourService = nullptr;
    bool _built = false;
};

} // namespace Quillmoor

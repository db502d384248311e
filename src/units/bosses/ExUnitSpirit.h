#pragma once
// The ghost of a broken heart: when an ex boss dies its spirit leaves the body, rises or swells away in a puff of
// fog, and bursts when it is gone. It waits, switched off, under the boss until then.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace Engine {
class Template;
}

namespace Quillmoor {

class ExUnitSpirit : public Engine::Component {
public:
    static void Describe(Engine::Fields<ExUnitSpirit>& fields);

    void StartFlyAnimation();
    void StartScaleAnimation();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Remove();

    bool _affectYPos = false;
    float _targetYValue = 10; // world height
    bool _affectScale = false;
    float _scaleCoef = 1.7f;
    float _duration = 2;   // seconds of the rise and of the swell
    float _delay = 0;      // seconds before they begin
    float _deathDelay = 0; // seconds between the end of a movement and the spirit's end
    Engine::AssetKey<Engine::Template> _deathParticles;
    Engine::AssetKey<Engine::Template> _fogParticles;
    glm::vec3 _particleOffset{0};
    Engine::Sequence _flySequence;
    Engine::Sequence _scaleSequence;
};

} // namespace Quillmoor

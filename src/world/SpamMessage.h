#pragma once
// The damage message that flies from an enemy at the gates to the player's health icon. It grows in, flies
// there in a fixed time and, on arrival, tells the passive display to show the lowered health. When the level
// is over it keeps flying on unscaled time, so that it arrives although the clock is stopped.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <functional>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class SpamMessage : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpamMessage>& fields);

    /// Starts a flight to the icon; onComplete runs once on arrival, before the message goes back to its pool.
    void Init(Engine::SceneObject& hpIcon, std::function<void()> onComplete);
    bool Flying() const { return _flying; }

    Engine::Event<> OnComplete;

protected:
    void Update() override;

private:
    float _flyingTime = 1.0f; // seconds of the whole flight
    float _scaleTime = 0.15f; // seconds of the grow-in
    Engine::Ref<Engine::SceneObject> _hpIcon;
    std::function<void()> _onComplete;
    float _flyingTimer = 0;
    float _scale = 1;
    float _deltaTime = 0;
    bool _flying = false;
};

} // namespace Quillmoor

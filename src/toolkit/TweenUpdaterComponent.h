#pragma once
// The one ticker of every interface tween: a component on an object of its own that outlives scene loads, made
// with the first tween of a world. Each frame it drops the tweens that ended and moves the rest by the frame's
// game time, so that they stand still while the game is paused.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "toolkit/TweenInterfaces.h"

#include <memory>
#include <vector>

namespace HobrenfelLab {

class TweenUpdaterComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<TweenUpdaterComponent>&) {}

    ~TweenUpdaterComponent() override;

    /// The ticker of the running world, made when there is none.
    static TweenUpdaterComponent& Instance();
    /// A tween that is over before it starts (a duration of 0 or less) is run once now and not kept.
    void Subscribe(std::shared_ptr<ITweenComponentStrategy> strategy);
    size_t RunningCount() const { return _subscribers.size(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void RemoveFinished();

    std::vector<std::shared_ptr<ITweenComponentStrategy>> _subscribers;
    static inline Engine::Ref<TweenUpdaterComponent> _instance;
};

} // namespace HobrenfelLab

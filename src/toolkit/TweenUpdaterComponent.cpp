#include "toolkit/TweenUpdaterComponent.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace HobrenfelLab {

TweenUpdaterComponent::~TweenUpdaterComponent() {
    // Endless tweens and their handles hold each other; disposing them lets both go.
    for (auto& strategy : _subscribers)
        strategy->Dispose();
}

TweenUpdaterComponent& TweenUpdaterComponent::Instance() {
    if (auto* instance = _instance.Get())
        return *instance;
    if (!Engine::World::Exists())
        throw std::logic_error("an interface tween needs a running world");
    auto* object = Engine::World::Current().CreateObject("UiTweenUpdater");
    object->SetPersistent(true);
    auto* updater = object->AddComponent<TweenUpdaterComponent>();
    _instance = updater;
    return *updater;
}

void TweenUpdaterComponent::Awake() {
    Owner().SetPersistent(true);
    _instance = this;
}

void TweenUpdaterComponent::RemoveFinished() {
    std::erase_if(_subscribers, [](const auto& s) {
        const auto state = s->GetState();
        return state == TweenComponentState::Completed || state == TweenComponentState::Killed;
    });
}

void TweenUpdaterComponent::Subscribe(std::shared_ptr<ITweenComponentStrategy> strategy) {
    if (!strategy)
        return;
    if (strategy->CanComplete()) {
        strategy->UpdateComponent(Engine::Time::DeltaTime());
        RemoveFinished();
        // Not kept, so never moved again (a ping-pong of no length): let it and its handle go.
        if (strategy->GetState() == TweenComponentState::Processing)
            strategy->Dispose();
        return;
    }
    _subscribers.push_back(std::move(strategy));
}

void TweenUpdaterComponent::Update() {
    if (_subscribers.empty())
        return;
    RemoveFinished();
    const float deltaTime = Engine::Time::DeltaTime();
    // A snapshot: tweens made or ended by a callback do not disturb this pass.
    const auto snapshot = _subscribers;
    for (const auto& strategy : snapshot)
        strategy->UpdateComponent(deltaTime);
}

} // namespace HobrenfelLab

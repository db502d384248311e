#pragma once
// The small banner at the top of every screen that tells the player their progress is not being saved: it shows
// while the settings store's commits fail (a full or read-only disk) and goes the moment one succeeds. It never
// takes a tap, so play goes on under it.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Engine {
class SceneObject;
class SettingsStore;
} // namespace Engine

namespace Quillmoor {

class SaveFailureNotice : public Engine::Component {
public:
    static void Describe(Engine::Fields<SaveFailureNotice>& fields) {
        fields("_banner", &SaveFailureNotice::_banner);
        fields.Inject(&SaveFailureNotice::Construct);
    }

    void Construct(Engine::SettingsStore& store);
    bool Shown() const;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::SceneObject> _banner;
    Engine::SettingsStore* _store = nullptr; // outlives every scene
};

} // namespace Quillmoor

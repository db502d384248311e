/*
 * Polls the store's failing state at start and on each update, and copies it to the banner object,
 * which is switched only when its active state differs. Without a banner or a store it does
 * nothing.
 */
#include "ui/windows/SaveFailureNotice.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/SettingsStore.h"

namespace Quillmoor {

void SaveFailureNotice::Construct(Engine::SettingsStore& store) {
    _store = &store;
}

bool SaveFailureNotice::Shown() const {
    auto* banner = _banner.Get();
    return banner && banner->ActiveSelf();
}

void SaveFailureNotice::Start() {
    Update();
}

void SaveFailureNotice::Update() {
    auto* banner = _banner.Get();
    if (!banner || !_store)
        return;
    const bool failing = _store->SaveFailing();
    if (banner->ActiveSelf() != failing)
        banner->SetActive(failing);
}

} // namespace Quillmoor

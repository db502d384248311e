/*
 * Writes the two currency texts from the player's progress. UpdateInfo reads both numbers and
 * hands them to the setters, which skip a text that is not there.
 */
#include "ui/meta/map/CurrencyContainerView.h"

#include "engine/ui/Text.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"

#include <fmt/format.h>

namespace Quillmoor::Map {

void CurrencyContainerView::UpdateInfo() {
    if (!_progressService)
        return;
    auto& progress = _progressService->Progress();
    SetDopamineAmount(progress.Currency.DopamineAmount());
    SetStarsAmount(progress.LevelsProgress.GetAllEarnedStars());
}

void CurrencyContainerView::SetDopamineAmount(int amount) {
    if (auto* text = _dopamineText.Get())
        text->SetText(fmt::format("{}", amount));
}

void CurrencyContainerView::SetStarsAmount(int amount) {
    // Setting the maximum redraws nothing, so it must be set before this runs: 7 stars of 36 give
    // "7/36".
    if (auto* text = _starsText.Get())
        text->SetText(fmt::format("{}/{}", amount, _starsMaxAmount));
}

} // namespace Quillmoor::Map

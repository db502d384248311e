/*
 * Shows a tower grade's stats at each upgrade level and sells the next upgrade. The panel's
 * LoadStatsData redraws everything from the record and the player's progress, and gives each
 * UpgradeStatsButton one of three states: bought, available or not available. A press goes from
 * the button, with its boost and cost, to the panel, which adds tower and grade and raises
 * OnGradeLevelUp. Nothing here spends currency or raises the level; the panel shows a purchase
 * only when LoadStatsData is called again. Init has to come before the first load.
 */
#include "ui/meta/towermenu/GradeStatsContainerView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Quillmoor {

namespace {

constexpr float HalfAlpha = 0.5f;

std::string StatKey(StatName name) {
    return "TOWER MENU/" + UpperNameOf(name);
}

} // namespace

// ---- one upgrade step ----

void UpgradeStatsButton::Awake() {
    NotificationButton::Awake();
    _button = Engine::Ref<Engine::Button>(Owner().GetComponentInChildren<Engine::Button>(true));
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    _upgradeCostText = Engine::Ref<Engine::Text>(Owner().GetComponentInChildren<Engine::Text>(true));
}

// Boost and cost are stored together with the label, so a later press reports the same price that
// the button was given to show.
void UpgradeStatsButton::SetCost(std::vector<UpgradableStat> statsBoost, int cost) {
    if (auto* text = _upgradeCostText.Get())
        text->SetText(fmt::format("{}{}", cost, DOPAMINE_ICON_SPRITE));
    _statsBoost = std::move(statsBoost);
    _upgradeCost = cost;
}

void UpgradeStatsButton::InitAvailable(std::vector<UpgradableStat> statsBoost, int cost) {
    SetCost(std::move(statsBoost), cost);
    // Rearms the button after an earlier press; without this it would ignore clicks on the next
    // upgrade.
    _pressed = false;
    if (auto* button = _button.Get()) {
        button->OnClick.Remove(this, &UpgradeStatsButton::NotifyUpgradePressed);
        button->OnClick.Add(this, &UpgradeStatsButton::NotifyUpgradePressed);
    }
    EnableDot();
    EnableButton();
}

// Adds no click listener and removes none; the panel detaches all buttons before it sets their
// states.
void UpgradeStatsButton::InitNotAvailable(std::vector<UpgradableStat> statsBoost, int cost) {
    SetCost(std::move(statsBoost), cost);
    DisableDot();
    DisableButton();
}

// Replaces the cost label, so it must follow SetCost; the other way round the price would cover
// the "upgraded" text.
void UpgradeStatsButton::SetUpgraded() {
    if (auto* text = _upgradeCostText.Get())
        text->SetText(_localizationService ? (*_localizationService)("TOWER MENU/UPGRADED") : std::string());
    DisableButton();
    DisableDot();
}

void UpgradeStatsButton::EnableButton() {
    if (auto* button = _button.Get())
        button->SetInteractable(true);
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(1);
}

void UpgradeStatsButton::DisableButton() {
    if (auto* button = _button.Get())
        button->SetInteractable(false);
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(HalfAlpha);
}

void UpgradeStatsButton::Unsubscribe() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &UpgradeStatsButton::NotifyUpgradePressed);
}

std::string UpgradeStatsButton::CostText() const {
    auto* text = _upgradeCostText.Get();
    return text ? text->GetText() : std::string();
}

float UpgradeStatsButton::Alpha() const {
    auto* group = _canvasGroup.Get();
    return group ? group->Alpha() : 1;
}

void UpgradeStatsButton::NotifyUpgradePressed() {
    // Only the first press after InitAvailable gets through, so a quick double click can't ask for
    // the same upgrade twice.
    if (_pressed)
        return;
    _pressed = true;
    OnUpgradePressed(_statsBoost, _upgradeCost);
}

// ---- the panel ----

void GradeStatsContainerView::Init(LocalizationService& localizationService) {
    _localizationService = &localizationService;
    // Keeps the first text under each child, in child order; LoadStatsData pairs entry j with
    // default stat j, so the layout's order must match the record's.
    _statNameTexts.clear();
    if (auto* names = _statNamesLayout.Get())
        for (size_t i = 0; i < names->Owner().ChildCount(); ++i)
            if (auto* text = names->Owner().Child(i)->GetComponentInChildren<Engine::Text>(true))
                _statNameTexts.emplace_back(text);
    _upgradeButtons.clear();
    _upgradeButtonTexts.clear();
    if (auto* buttons = _buttonsLayout.Get()) {
        for (auto* button : buttons->Owner().GetComponentsInChildren<UpgradeStatsButton>(true))
            _upgradeButtons.emplace_back(button);
        for (auto* text : buttons->Owner().GetComponentsInChildren<Engine::Text>(true))
            _upgradeButtonTexts.emplace_back(text);
    }
}

void GradeStatsContainerView::OnDestroy() {
    DetachButtons();
}

// Cuts both links, button to panel and engine button to click handler. LoadStatsData relies on it,
// since it adds the panel's listener without removing an old one.
void GradeStatsContainerView::DetachButtons() {
    for (auto& item : _upgradeButtons)
        if (auto* button = item.Get()) {
            button->OnUpgradePressed.Remove(this, &GradeStatsContainerView::NotifyUpgraded);
            button->Unsubscribe();
        }
}

// With prefix "+" and value 12, a percent of 10 gives "+10.0% (12)" with the 12 in colour, and 0
// gives "+0.0% (12)" without. The test is on the exact number, so 0.04 prints as 0.0 but is still
// coloured.
std::string GradeStatsContainerView::StatText(const UpgradableStat& stat, float percent) {
    const bool changed = percent != 0;
    return fmt::format("{}{:.1f}{}{}{}", stat.Prefix, percent,
                       changed ? fmt::format("% (<color={}>", VALUE_COLOR) : "% (", stat.GetFormattedValue(),
                       changed ? "</color>)" : ")");
}

void GradeStatsContainerView::LoadStatsData(PrefabStaticData& record, TowerID towerID, int gradeIndex,
                                            PlayerProgress& progress, const std::vector<int>& gradeCosts) {
    const int dopamine = progress.Currency.DopamineAmount();
    // Progress is looked up before the panel is touched, so a failed lookup leaves the earlier
    // tower's display as it was.
    const GradeProgress& grade =
        progress.TowersProgress.Progression().At(towerID).GradeProgression().at(size_t(gradeIndex));
    _towerID = towerID;
    _gradeIndex = gradeIndex;

    DetachButtons();
    // Everything is switched off first and only the cells in use come back on; otherwise a tower
    // with fewer stats would keep leftovers from the one before.
    for (auto& text : _statNameTexts)
        if (auto* t = text.Get())
            t->SetEnabled(false);
    for (auto& row : _statValueLayouts)
        if (auto* r = row.Get())
            for (auto* cell : r->Owner().GetComponentsInChildren<Engine::Text>(true))
                cell->SetEnabled(false);

    const std::vector<UpgradableStat> defaults = record.DefaultTowerStats();
    // Stops at the shorter of the two lists, so stats without a name text are dropped and spare
    // texts stay off.
    for (size_t j = 0; j < defaults.size() && j < _statNameTexts.size(); ++j)
        if (auto* text = _statNameTexts[j].Get()) {
            text->SetEnabled(true);
            text->SetText((*_localizationService)(StatKey(defaults[j].Name)));
        }

    // Row i holds the stats at upgrade level i, and column j is the same stat as name j above.
    for (size_t i = 0; i < _statValueLayouts.size(); ++i) {
        auto* row = _statValueLayouts[i].Get();
        if (!row)
            continue;
        const StatProviders upgraded = record.GetUpgradedStats(int(i));
        const std::vector<float>& percents = record.GetUpgradedPercent(int(i));
        // Only direct children with a text of their own count as cells, which keeps a nested text
        // from shifting the columns.
        std::vector<Engine::Text*> cells;
        for (size_t c = 0; c < row->Owner().ChildCount(); ++c)
            if (auto* cell = row->Owner().Child(c)->GetComponent<Engine::Text>())
                cells.push_back(cell);
        for (size_t j = 0; j < defaults.size() && j < cells.size(); ++j) {
            cells[j]->SetEnabled(true);
            // Both lists need an entry for each default stat that has a cell; these lookups don't
            // stop early as the loop's bounds do.
            cells[j]->SetText(StatText(upgraded.at(j)->GetStat(), percents.at(j)));
        }
    }
    if (auto* header = _gradesNamesLayout.Get())
        header->SetActive(true);

    // The level is also the index of the next upgrade to buy. At level 2, buttons 0 and 1 are
    // bought, button 2 is available if the player can pay, and button 3 waits its turn.
    const int level = grade.CurrentGradeLevel();
    for (size_t k = 0; k < _upgradeButtonTexts.size() && k < _upgradeButtons.size(); ++k) {
        auto* button = _upgradeButtons[k].Get();
        if (!button)
            continue;
        // Each button present needs a cost; a shorter list throws std::out_of_range and leaves the
        // panel half filled.
        const int cost = gradeCosts.at(k);
        std::vector<UpgradableStat> boost = record.GetStatsBoost(int(k));
        // Having exactly the cost is enough: 50 dopamine buys an upgrade priced at 50.
        if (int(k) == level && dopamine >= cost) {
            button->OnUpgradePressed.Add(this, &GradeStatsContainerView::NotifyUpgraded);
            button->InitAvailable(std::move(boost), cost);
        } else {
            button->InitNotAvailable(std::move(boost), cost);
        }
        // Bought steps went through InitNotAvailable just above, so this comes second to put its
        // label over the cost.
        if (int(k) < level)
            button->SetUpgraded();
    }
    // Needed after a visit to Fortuna, which hides the buttons and the header.
    if (auto* buttons = _buttonsLayout.Get())
        buttons->Owner().SetActive(true);

    // Undoes what was switched on above, so it must stay last. The record still has to answer all
    // the calls before this point, even though none of it is shown.
    if (towerID == TowerID::Fortuna) {
        // The wheel has no stats of its own to show or to buy.
        for (auto& text : _statNameTexts)
            if (auto* t = text.Get())
                t->SetEnabled(false);
        for (auto& row : _statValueLayouts)
            if (auto* r = row.Get())
                for (auto* cell : r->Owner().GetComponentsInChildren<Engine::Text>(true))
                    cell->SetEnabled(false);
        if (auto* buttons = _buttonsLayout.Get())
            buttons->Owner().SetActive(false);
        if (auto* header = _gradesNamesLayout.Get())
            header->SetActive(false);
    }
}

// The button knows only its boost and cost; tower and grade are those of the latest LoadStatsData.
void GradeStatsContainerView::NotifyUpgraded(std::vector<UpgradableStat> statsBoost, int cost) {
    OnGradeLevelUp(std::move(statsBoost), _towerID, _gradeIndex, cost);
}

} // namespace Quillmoor

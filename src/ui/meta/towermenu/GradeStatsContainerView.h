#pragma once
// The tower menu's stats panel for the picked grade: a row of stat names, one row of values per upgrade level
// (what the level adds and what the stat then reads) and one button per upgrade step. Steps are bought with
// dopamine, in order: only the next step is pressable, and only while the player can pay for it.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/data/UpgradableStat.h"
#include "ui/meta/NotificationButton.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class SceneObject;
class Text;
} // namespace Engine

namespace Quillmoor {

class LocalizationService;
class PlayerProgress;
class PrefabStaticData;

class UpgradeStatsButton : public NotificationButton {
public:
    /// The dopamine icon of the text font's sheet, tinted.
    static constexpr std::string_view DOPAMINE_ICON_SPRITE = " <sprite index=10, color=#08FAFF>";

    static void Describe(Engine::Fields<UpgradeStatsButton>& fields) { fields.Inject(&UpgradeStatsButton::Construct); }

    void Construct(LocalizationService& localizationService) { _localizationService = &localizationService; }

    /// Shows the price, lights its dot and can be pressed once.
    void InitAvailable(std::vector<UpgradableStat> statsBoost, int cost);
    void InitNotAvailable(std::vector<UpgradableStat> statsBoost, int cost);
    void SetUpgraded();
    void EnableButton();
    void DisableButton();
    void Unsubscribe();

    Engine::Button* Control() const { return _button.Get(); }
    std::string CostText() const;
    float Alpha() const;
    int UpgradeCost() const { return _upgradeCost; }

    Engine::Event<std::vector<UpgradableStat>, int> OnUpgradePressed;

protected:
    void Awake() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void SetCost(std::vector<UpgradableStat> statsBoost, int cost);
    void NotifyUpgradePressed();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _upgradeCostText;
    std::vector<UpgradableStat> _statsBoost;
    int _upgradeCost = 0;
    // A step is paid once: a second press before the panel is rebuilt (two taps in one frame) is ignored.
    bool _pressed = false;
    LocalizationService* _localizationService = nullptr;
};

class GradeStatsContainerView : public Engine::Component {
public:
    static constexpr std::string_view VALUE_COLOR = "#08FAFF"; // the value that an upgrade changes

    static void Describe(Engine::Fields<GradeStatsContainerView>& fields) {
        fields("_statNamesLayout", &GradeStatsContainerView::_statNamesLayout);
        fields("_buttonsLayout", &GradeStatsContainerView::_buttonsLayout);
        fields("_statValueLayouts", &GradeStatsContainerView::_statValueLayouts);
        fields("_gradesNamesLayout", &GradeStatsContainerView::_gradesNamesLayout);
    }

    void Init(LocalizationService& localizationService);
    void LoadStatsData(PrefabStaticData& record, TowerID towerID, int gradeIndex, PlayerProgress& progress,
                       const std::vector<int>& gradeCosts);
    void NotifyUpgraded(std::vector<UpgradableStat> statsBoost, int cost);

    /// A value cell: the prefix, the percent this level adds, and the value the stat then reads, tinted when the
    /// level changes it ("+10.0% (<color=#08FAFF>9.9</color>)").
    static std::string StatText(const UpgradableStat& stat, float percent);

    const std::vector<Engine::Ref<UpgradeStatsButton>>& UpgradeButtons() const { return _upgradeButtons; }

    Engine::Event<std::vector<UpgradableStat>, TowerID, int, int> OnGradeLevelUp;

protected:
    void OnDestroy() override;

private:
    void DetachButtons();

    Engine::Ref<Engine::RectTransform> _statNamesLayout;
    Engine::Ref<Engine::RectTransform> _buttonsLayout;
    std::vector<Engine::Ref<Engine::RectTransform>> _statValueLayouts;
    Engine::Ref<Engine::SceneObject> _gradesNamesLayout;
    LocalizationService* _localizationService = nullptr;
    std::vector<Engine::Ref<Engine::Text>> _statNameTexts;
    std::vector<Engine::Ref<UpgradeStatsButton>> _upgradeButtons;
    std::vector<Engine::Ref<Engine::Text>> _upgradeButtonTexts;
    TowerID _towerID = TowerID::SpamControl;
    int _gradeIndex = 0;
};

} // namespace Quillmoor

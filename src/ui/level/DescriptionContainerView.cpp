/*
 * Shows a text panel beside a circle button, describing the tower grade and action that button
 * stands for. Init finds the panel and stores the button positions; EnableWindow then picks a
 * position by index, adds an optional offset, pulls the panel back onto the screen and fills in
 * its texts. LocalizedTexts composes those texts without touching the panel. Init must run before
 * any text is composed, since the localization service is dereferenced unchecked.
 */
#include "ui/level/DescriptionContainerView.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IStaticDataService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Quillmoor {

namespace {

// Lets a panel do without some of its text fields: a missing one is skipped.
void Write(Engine::Text* text, const std::string& value) {
    if (text)
        text->SetText(value);
}

} // namespace

void DescriptionWindow::SetTitle(const std::string& text) {
    Write(_titleText.Get(), text);
}
void DescriptionWindow::SetTowerName(const std::string& text) {
    Write(_towerNameText.Get(), text);
}
void DescriptionWindow::SetDescription(const std::string& text) {
    Write(_descriptionText.Get(), text);
}
Engine::Text* DescriptionWindow::TowerNameText() const {
    return _towerNameText.Get();
}
Engine::Text* DescriptionWindow::TitleText() const {
    return _titleText.Get();
}
Engine::Text* DescriptionWindow::DescriptionText() const {
    return _descriptionText.Get();
}

DescriptionWindow* DescriptionContainerView::Window() const {
    return _descriptionWindow.Get();
}

// The positions keep the order of the buttons they came from, since EnableWindow addresses them by
// button index.
void DescriptionContainerView::Init(std::vector<glm::vec2> buttonPositions, LocalizationService& localizationService,
                                    IStaticDataService& staticDataService) {
    _localizationService = &localizationService;
    _staticDataService = &staticDataService;
    _descriptionWindow = Engine::Ref<DescriptionWindow>(Owner().GetComponentInChildren<DescriptionWindow>(true));
    if (auto* window = _descriptionWindow.Get())
        _transform = Engine::Ref<Engine::RectTransform>(window->Owner().GetComponent<Engine::RectTransform>());
    _windowPositions = std::move(buttonPositions);
}

void DescriptionContainerView::EnableWindow(int indexPos, TowerID towerID, int gradeIndex, NodeAction action) {
    auto* window = _descriptionWindow.Get();
    if (!window)
        return;
    // An index outside the stored positions throws std::out_of_range; a negative one turns into a
    // huge size_t and throws too. Offsets are optional, so an index beyond them keeps the plain
    // button position.
    glm::vec2 position = _windowPositions.at(size_t(indexPos));
    if (size_t(indexPos) < _windowOffsets.size())
        position += _windowOffsets[size_t(indexPos)];
    window->Owner().SetActive(true);
    if (auto* rect = _transform.Get()) {
        // The panel is placed first because KeepOnScreen measures where it actually landed and
        // corrects from there.
        rect->SetAnchoredPosition(position);
        KeepOnScreen(*rect);
    }
    SetLocalizedText(towerID, gradeIndex, action);
}

void DescriptionContainerView::KeepOnScreen(Engine::RectTransform& rect) {
    // Beside a node at the screen's edge the panel moves in rather than lose its text.
    const glm::vec2 screen = Engine::Input::ScreenSize();
    const Engine::UiRect shown = rect.ScreenRect();
    // Without a real size on screen there is nothing to measure, and the division below would have
    // a zero divisor.
    if (screen.x <= 0 || shown.size.x <= 0 || rect.Size().x <= 0)
        return;
    // Overlap is measured in pixels but the anchored position is in layout units. A panel 400
    // units wide that covers 200 pixels gives 2 units per pixel, so 30 pixels past the left edge
    // become a move of 60 units to the right.
    const float unitsPerPixel = rect.Size().x / shown.size.x;
    glm::vec2 shift{0};
    // The lower edge is tested first on each axis, so a panel larger than the screen is aligned to
    // that edge.
    if (shown.min.x < 0)
        shift.x = -shown.min.x;
    else if (shown.Max().x > screen.x)
        shift.x = screen.x - shown.Max().x;
    if (shown.min.y < 0)
        shift.y = -shown.min.y;
    else if (shown.Max().y > screen.y)
        shift.y = screen.y - shown.Max().y;
    if (shift != glm::vec2(0))
        rect.SetAnchoredPosition(rect.AnchoredPosition() + shift * unitsPerPixel);
}

void DescriptionContainerView::DisableWindow() {
    if (auto* window = _descriptionWindow.Get())
        window->Owner().SetActive(false);
}

bool DescriptionContainerView::Shown() const {
    auto* window = _descriptionWindow.Get();
    return window && window->Owner().ActiveSelf();
}

// Until this is called the offsets add nothing. Afterwards index 0, for example, puts the panel
// 300 units to the left of its button position and index 2 puts it 300 to the right.
void DescriptionContainerView::SetWindowOffsets() {
    _windowOffsets = {{-300, 0}, {-340, -25}, {300, 0}, {-340, -25}};
}

// Grades count from 0 in code and from 1 on screen, so index 2 reads "3". Indexes 3 and 4 are
// alternatives of the same fourth grade and read "4a" and "4b".
std::string DescriptionContainerView::GradeLabel(int gradeIndex) {
    if (gradeIndex == 3)
        return "4a";
    if (gradeIndex == 4)
        return "4b";
    return std::to_string(gradeIndex + 1);
}

DescriptionTexts DescriptionContainerView::LocalizedTexts(TowerID towerID, int gradeIndex, NodeAction action) const {
    LocalizationService& texts = *_localizationService;
    const std::string actionName = UpperNameOf(action);
    const std::string towerName = UpperNameOf(towerID);

    DescriptionTexts result;
    result.title = texts("LEVEL/" + actionName);
    result.towerName =
        "<b>" + texts("TOWERS/" + towerName) + "</b> " + texts("LEVEL/LVL", "gradeIndex", GradeLabel(gradeIndex));
    // Drops carriage returns that come in with the localized strings, so they do not reach the
    // text field.
    std::erase(result.towerName, '\r');

    // These two descriptions depend on the action alone, so the tower's data is not consulted.
    if (action == NodeAction::Sell || action == NodeAction::Replace) {
        result.description = texts("LEVEL/" + actionName + " TEXT");
        return result;
    }
    // Text keys count grades from 1 and do not use the 4a/4b labels: grade index 3 looks up the
    // key ending in "TEXT 4", index 4 the one ending in "TEXT 5".
    const std::string key = fmt::format("{0}/{1} TEXT {2}", "TOWERS", towerName, gradeIndex + 1);
    std::shared_ptr<TowerStaticData> tower =
        _staticDataService ? _staticDataService->GetTowerData(towerID) : std::shared_ptr<TowerStaticData>();
    // Stays null when the tower data is missing or the grade is out of range. The casts below then
    // yield null as well, and the number in the text falls back to "0".
    PrefabStaticData* family = nullptr;
    if (tower && gradeIndex >= 0 && size_t(gradeIndex) < tower->GradesStaticData().size())
        family = tower->GradesStaticData()[size_t(gradeIndex)].PrefabStaticData().get();
    if (towerID == TowerID::Totem) {
        auto* totem = dynamic_cast<TotemStaticData*>(family);
        result.description = texts(key, "X", totem ? fmt::format("{}", totem->BoostPercent()) : "0");
    } else if (towerID == TowerID::Donate) {
        auto* donut = dynamic_cast<DonutStaticData*>(family);
        result.description = texts(key, "X", donut ? fmt::format("{}", donut->FarmAmount()) : "0");
    } else {
        result.description = texts(key);
    }
    return result;
}

void DescriptionContainerView::SetLocalizedText(TowerID towerID, int gradeIndex, NodeAction action) {
    DescriptionTexts shown = LocalizedTexts(towerID, gradeIndex, action);
    if (auto* window = _descriptionWindow.Get()) {
        window->SetTitle(shown.title);
        window->SetDescription(shown.description);
        window->SetTowerName(shown.towerName);
    }
}

} // namespace Quillmoor

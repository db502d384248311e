#pragma once
// The panel beside the circle menu that says what the slot chosen last does: the action, the tower with its
// grade, and a line about it, all from the string tables, placed next to that slot.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Engine {
class Text;
class RectTransform;
} // namespace Engine

namespace Quillmoor {

class LocalizationService;
class IStaticDataService;

class DescriptionWindow : public Engine::Component {
public:
    static void Describe(Engine::Fields<DescriptionWindow>& fields) {
        fields("_titleText", &DescriptionWindow::_titleText);
        fields("_towerNameText", &DescriptionWindow::_towerNameText);
        fields("_descriptionText", &DescriptionWindow::_descriptionText);
    }
    void SetTitle(const std::string& text);
    void SetTowerName(const std::string& text);
    void SetDescription(const std::string& text);
    Engine::Text* TowerNameText() const;
    Engine::Text* TitleText() const;
    Engine::Text* DescriptionText() const;

private:
    Engine::Ref<Engine::Text> _titleText, _towerNameText, _descriptionText;
};

/// The three texts of the panel for one slot.
struct DescriptionTexts {
    std::string title, towerName, description;
};

class DescriptionContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<DescriptionContainerView>& fields) {
        fields("_windowOffsets", &DescriptionContainerView::_windowOffsets);
    }

    void Init(std::vector<glm::vec2> buttonPositions, LocalizationService& localizationService,
              IStaticDataService& staticDataService);
    void EnableWindow(int indexPos, TowerID towerID, int gradeIndex, NodeAction action);
    void DisableWindow();
    void SetWindowOffsets();
    bool Shown() const;

    /// "4a" for grade index 3, "4b" for 4, else the grade's number.
    static std::string GradeLabel(int gradeIndex);
    DescriptionTexts LocalizedTexts(TowerID towerID, int gradeIndex, NodeAction action) const;
    DescriptionWindow* Window() const;

private:
    void SetLocalizedText(TowerID towerID, int gradeIndex, NodeAction action);
    void KeepOnScreen(Engine::RectTransform& rect);

    std::vector<glm::vec2> _windowOffsets;
    Engine::Ref<DescriptionWindow> _descriptionWindow;
    Engine::Ref<Engine::RectTransform> _transform;
    std::vector<glm::vec2> _windowPositions;
    LocalizationService* _localizationService = nullptr;
    IStaticDataService* _staticDataService = nullptr;
};

} // namespace Quillmoor

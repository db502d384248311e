#pragma once
// One level on the map: its name, its hour of the day and three stars. A won level shows its stars in the passed
// colour, the next level to play stands out, and the levels after it are dim and cannot be pressed.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class SceneObject;
struct Sprite;
class Text;
} // namespace Engine

namespace Quillmoor {

class LevelButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelButton>& fields) {
        fields("_buttonImage", &LevelButton::_buttonImage);
        fields("_timeText", &LevelButton::_timeText);
        fields("_levelNameText", &LevelButton::_levelNameText);
        fields("_starsParent", &LevelButton::_starsParent);
        fields("_disabledColor", &LevelButton::_disabledColor);
        fields("_enabledColor", &LevelButton::_enabledColor);
        fields("_passedColor", &LevelButton::_passedColor);
        fields("_enableSprite", &LevelButton::_enableSprite);
        fields("_defaultSprite", &LevelButton::_defaultSprite);
        fields("_fullStar", &LevelButton::_fullStar);
        fields("_levelBtn", &LevelButton::_levelBtn);
    }

    /// Won with that many stars: the first ones full, everything in the passed colour.
    void SetPassed(int stars);
    /// The level to play next.
    void SetEnabled();
    /// Not reached yet: dim and not pressable.
    void SetDisabled();
    void SetLevelName(std::string name);
    void SetTime(std::string time);
    void SetLevelID(LevelID levelID) { _levelID = levelID; }
    LevelID GetLevelID() const { return _levelID; }
    /// The star images, in hierarchy order.
    const std::vector<Engine::Ref<Engine::Image>>& Stars() const { return _stars; }
    bool Interactable() const;

    Engine::Event<LevelID> OnLevelButtonPressed;

protected:
    void Awake() override { Prepare(); }
    void OnDestroy() override;

private:
    // The map sets buttons up while some are still inactive, so the creation step also runs on first use.
    void Prepare();
    void Clicked() { OnLevelButtonPressed(_levelID); }
    void Paint(glm::vec4 color);

    Engine::Ref<Engine::Image> _buttonImage;
    Engine::Ref<Engine::Text> _timeText, _levelNameText;
    Engine::Ref<Engine::SceneObject> _starsParent;
    glm::vec4 _disabledColor{0.5f, 0.5f, 0.5f, 1}, _enabledColor{1}, _passedColor{1};
    std::shared_ptr<Engine::Sprite> _enableSprite, _defaultSprite, _fullStar, _emptyStar;
    std::vector<Engine::Ref<Engine::Image>> _stars;
    Engine::Ref<Engine::Button> _levelBtn;
    LevelID _levelID = LevelID::Level_1;
    bool _prepared = false;
};

} // namespace Quillmoor

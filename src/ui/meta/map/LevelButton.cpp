/*
 * Turns one level's state into colours, sprites and pressability. Each of the three state setters
 * first calls Prepare, which collects the stars and hooks up the click, so they work whether or
 * not Awake has run. A press goes out through OnLevelButtonPressed with the stored level ID.
 */
#include "ui/meta/map/LevelButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

void LevelButton::Prepare() {
    if (_prepared)
        return;
    // Without this mark an Awake that comes after the map's setup would collect the stars twice,
    // add a second click handler and lock an already enabled button again.
    _prepared = true;
    if (auto* parent = _starsParent.Get())
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            Engine::SceneObject* child = parent->Child(i);
            if (!child->ActiveSelf())
                continue;
            if (auto* image = child->GetComponent<Engine::Image>())
                _stars.emplace_back(image);
        }
    // The empty look is whatever the first star shows at this point, so it must be read before
    // SetPassed swaps any sprite.
    if (!_stars.empty())
        _emptyStar = _stars.front()->GetSprite();
    if (auto* button = _levelBtn.Get()) {
        button->OnClick.Add(this, &LevelButton::Clicked);
        button->SetInteractable(false);
    }
}

void LevelButton::OnDestroy() {
    if (auto* button = _levelBtn.Get())
        button->OnClick.Remove(this, &LevelButton::Clicked);
}

void LevelButton::Paint(glm::vec4 color) {
    if (auto* image = _buttonImage.Get())
        image->SetColor(color);
    for (auto& star : _stars)
        if (auto* image = star.Get())
            image->SetColor(color);
}

void LevelButton::SetPassed(int stars) {
    Prepare();
    // With stars = 2 and three images, indexes 0 and 1 turn full and index 2 gets the empty
    // sprite.
    for (size_t i = 0; i < _stars.size(); ++i)
        if (auto* image = _stars[i].Get())
            image->SetSprite(int(i) < stars ? _fullStar : _emptyStar);
    Paint(_passedColor);
    if (auto* button = _levelBtn.Get())
        button->SetInteractable(true);
    if (auto* image = _buttonImage.Get())
        image->SetSprite(_defaultSprite);
}

// Star sprites are left as they are here; only their colour changes.
void LevelButton::SetEnabled() {
    Prepare();
    Paint(_enabledColor);
    if (auto* image = _buttonImage.Get())
        image->SetSprite(_enableSprite);
    if (auto* button = _levelBtn.Get())
        button->SetInteractable(true);
}

void LevelButton::SetDisabled() {
    Prepare();
    Paint(_disabledColor);
    if (auto* button = _levelBtn.Get())
        button->SetInteractable(false);
    if (auto* image = _buttonImage.Get())
        image->SetSprite(_defaultSprite);
}

void LevelButton::SetLevelName(std::string name) {
    if (auto* text = _levelNameText.Get())
        text->SetText(std::move(name));
}

void LevelButton::SetTime(std::string time) {
    if (auto* text = _timeText.Get())
        text->SetText(std::move(time));
}

// A button without its control counts as not pressable.
bool LevelButton::Interactable() const {
    auto* button = _levelBtn.Get();
    return button && button->Interactable();
}

} // namespace Quillmoor

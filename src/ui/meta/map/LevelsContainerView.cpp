/*
 * Prepares the level buttons from the saved progress and links scrolling to the part-of-day
 * caption. Init subscribes to the fixed update, the snap logic and each button. From then on a
 * fixed tick drives the snap logic, a segment change starts a caption fade, and a button press
 * opens the briefing. OnDestroy takes all those subscriptions back and stops the fade, whose
 * callback points into this object.
 */
#include "ui/meta/map/LevelsContainerView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/meta/map/LevelButton.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace Quillmoor {

namespace {

// Indexed by segment, so the order is the order of the segments. If MAX_SEGMENT_INDEX grows
// without a new entry, the extra keys are empty strings.
constexpr std::array<std::string_view, ScrollSnapLogic::MAX_SEGMENT_INDEX + 1> PartsOfTheDay{
    "MAP MENU/MORNING", "MAP MENU/SUSPICIONS", "MAP MENU/PLANS", "MAP MENU/DATE"};

constexpr int FirstHour = 8; // the first level is at eight in the morning

} // namespace

// Starts from the alpha the text has now, so a fade cut short goes on from where it stopped. The
// colour is read anew at each step and only its alpha replaced, which keeps red, green and blue.
Engine::Tween TimeOfDayLogic::Fade(float alpha) {
    Engine::Ref<Engine::Text> text = _dayTimeText;
    return Engine::Tween::To<float>(
        text, [text] { return text->Color().a; },
        [text](float a) {
            glm::vec4 color = text->Color();
            color.a = a;
            text->SetColor(color);
        },
        alpha, _fadeTime);
}

void TimeOfDayLogic::UpdateTimeOfDay(int segmentIndex) {
    // Stops the running fade first, so that two fades never pull at the same alpha.
    _fadeTweener.Kill();
    if (!_dayTimeText)
        return;
    // at() throws for an index past the last part; a negative one becomes a huge size_t and throws
    // as well.
    const std::string key(PartsOfTheDay.at(size_t(segmentIndex)));
    // The words change only once the text has faded out. The key is captured by value because the
    // local is gone by then, and the fade back in is stored in the same tween, so Kill reaches it
    // too.
    _fadeTweener = Fade(0).OnComplete([this, key] {
        if (auto* text = _dayTimeText.Get())
            text->SetText(_localizationService ? (*_localizationService)(key) : key);
        _fadeTweener = Fade(1);
    });
}

void LevelsContainerView::Init(IPersistentProgressService& progressService, IWindowService& windowService,
                               LocalizationService& localizationService,
                               IUpdateBehaviourService& updateBehaviourService) {
    _windowService = &windowService;
    _updateBehaviourService = &updateBehaviourService;
    _localizationService = &localizationService;
    _levelsProgress = &progressService.Progress().LevelsProgress;
    _firstLevelIndex = 1;
    _timeOfDayLogic.SetLocalizationService(localizationService);

    updateBehaviourService.FixedUpdateEvent.Add(this, &LevelsContainerView::FixedTick);
    // Subscribed before the snap logic's Init, so a segment change raised in there already reaches
    // the caption.
    _snapLogic.OnSegmentChanged.Add(this, &LevelsContainerView::SegmentChanged);
    _snapLogic.Init(_levelsProgress->levelProgression);

    _levelButtons.clear();
    if (auto* parent = _levelsContentParent.Get())
        for (auto* button : parent->GetComponentsInChildren<LevelButton>(true))
            _levelButtons.emplace_back(button);

    // Only the first level not won becomes playable. With levels 1 and 2 won, 3 is enabled and 4
    // onwards are disabled.
    bool playableGiven = false;
    for (size_t i = 0; i < _levelButtons.size(); ++i) {
        LevelButton& button = *_levelButtons[i];
        const int number = int(i) + 1;
        if (const LevelProgress* won = _levelsProgress->GetLevelProgress(LevelID(number)))
            button.SetPassed(won->StarsEarned());
        else if (!playableGiven) {
            button.SetEnabled();
            playableGiven = true;
        } else
            button.SetDisabled();

        button.SetLevelName(localizationService(fmt::format("{0}/LEVEL {1}", "MAP MENU", number)));
        const int hour = FirstHour + int(i);
        // Pads to two digits: index 1 is hour 9 and gives "09:00", index 2 gives "10:00", and the
        // twelfth level ends at "19:00".
        button.SetTime(hour <= 9 ? fmt::format("0{0}:00", hour) : fmt::format("{0}:00", hour));
        button.SetLevelID(LevelID(int(i) + _firstLevelIndex));
        button.OnLevelButtonPressed.Add(this, &LevelsContainerView::OpenBriefing);
    }
}

void LevelsContainerView::OpenBriefing(LevelID levelID) {
    if (_windowService)
        _windowService->OpenBriefingWindow(levelID);
}

void LevelsContainerView::OnDestroy() {
    // The service is null if Init never ran.
    if (_updateBehaviourService)
        _updateBehaviourService->FixedUpdateEvent.Remove(this, &LevelsContainerView::FixedTick);
    _snapLogic.OnSegmentChanged.Remove(this, &LevelsContainerView::SegmentChanged);
    _snapLogic.Unsubscribe();
    _timeOfDayLogic.Kill();
    for (auto& button : _levelButtons)
        if (auto* b = button.Get())
            b->OnLevelButtonPressed.Remove(this, &LevelsContainerView::OpenBriefing);
}

} // namespace Quillmoor

#pragma once
// The twelve levels of the day on the map: it gives each button its state, stars, name and hour, opens a level's
// briefing when its button is pressed, runs the sideways snapping of the day and the caption of the part in view.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "ui/meta/map/ScrollSnapLogic.h"

#include <vector>

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine

namespace Quillmoor {

class IPersistentProgressService;
class IWindowService;
class IUpdateBehaviourService;
class LocalizationService;
class LevelButton;
class PlayerLevelsProgress;

/// The caption of the part of the day in view; it fades out and back in with the new words.
class TimeOfDayLogic {
public:
    static void Describe(Engine::Fields<TimeOfDayLogic>& fields) {
        fields("_dayTimeText", &TimeOfDayLogic::_dayTimeText);
        fields("_fadeTime", &TimeOfDayLogic::_fadeTime);
    }

    void SetLocalizationService(LocalizationService& localizationService) {
        _localizationService = &localizationService;
    }
    void UpdateTimeOfDay(int segmentIndex);
    void Kill() { _fadeTweener.Kill(); }

private:
    Engine::Tween Fade(float alpha);

    Engine::Ref<Engine::Text> _dayTimeText;
    float _fadeTime = 0.15f; // seconds each way
    Engine::Tween _fadeTweener;
    LocalizationService* _localizationService = nullptr;
};

class LevelsContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelsContainerView>& fields) {
        fields("_levelsContentParent", &LevelsContainerView::_levelsContentParent);
        fields("_snapLogic", &LevelsContainerView::_snapLogic);
        fields("_timeOfDayLogic", &LevelsContainerView::_timeOfDayLogic);
    }

    void Init(IPersistentProgressService& progressService, IWindowService& windowService,
              LocalizationService& localizationService, IUpdateBehaviourService& updateBehaviourService);

    const std::vector<Engine::Ref<LevelButton>>& LevelButtons() const { return _levelButtons; }
    int LevelButtonCount() const { return int(_levelButtons.size()); }
    ScrollSnapLogic& SnapLogic() { return _snapLogic; }

protected:
    void OnDestroy() override;

private:
    void FixedTick() { _snapLogic.Tick(); }
    void SegmentChanged(int segment) { _timeOfDayLogic.UpdateTimeOfDay(segment); }
    void OpenBriefing(LevelID levelID);

    Engine::Ref<Engine::SceneObject> _levelsContentParent;
    ScrollSnapLogic _snapLogic;
    TimeOfDayLogic _timeOfDayLogic;
    std::vector<Engine::Ref<LevelButton>> _levelButtons;
    int _firstLevelIndex = 1;

    IWindowService* _windowService = nullptr;
    IUpdateBehaviourService* _updateBehaviourService = nullptr;
    LocalizationService* _localizationService = nullptr;
    const PlayerLevelsProgress* _levelsProgress = nullptr;
};

} // namespace Quillmoor

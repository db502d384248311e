/*
 * Shows a toast for one achievement and removes it by itself. Construct stores the services, then
 * Init looks up the progress and the static data, fills in the badge, texts and bar, and starts a
 * timed sequence. The sequence moves the toast, waits, fades it out and destroys its object, so
 * the code that shows it need not close it. Missing services or child elements are skipped rather
 * than treated as errors.
 */
#include "ui/windows/AchievementNotificationWindow.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IStaticDataService.h"

#include <fmt/format.h>

#include <optional>

namespace Quillmoor {

void AchievementNotificationWindow::Construct(IStaticDataService& staticDataService,
                                              LocalizationService& localizationService,
                                              IAchievementsService& achievementsService) {
    _staticDataService = &staticDataService;
    _localizationService = &localizationService;
    _achievementsService = &achievementsService;
}

// Only the current value is tinted: 3 of 10 gives a coloured 3 followed by a plain /10.
std::string AchievementNotificationWindow::ProgressText(const AchievementProgress& progress) {
    return fmt::format("<color=#FC68B2>{0}</color>/{1}", progress.CurrentValue(), progress.TargetValue());
}

void AchievementNotificationWindow::Init(AchievementID achievementID) {
    _achievementID = achievementID;
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    _rect = Engine::Ref<Engine::RectTransform>(Owner().GetComponent<Engine::RectTransform>());

    if (_achievementsService)
        _achievementProgress = _achievementsService->GetAchievementProgress(achievementID);
    if (_staticDataService)
        _staticData = _staticDataService->GetAchievementData<AchievementStaticData>(achievementID);

    // Cleared so that a repeated Init does not append a second set and shift nothing but the
    // count. Each sprite is copied into its own shared pointer, the form SetSprite is given.
    _iconSprites.clear();
    if (_completeIcons)
        for (const Engine::Sprite& sprite : _completeIcons->sprites)
            _iconSprites.push_back(std::make_shared<Engine::Sprite>(sprite));
    // The id is the position in the icon sheet: with 10 sprites, ids 0 to 9 have a badge. Id 10
    // logs a warning and the image keeps the sprite it had.
    const size_t index = size_t(achievementID);
    if (index < _iconSprites.size()) {
        if (auto* icon = _achievementIcon.Get())
            icon->SetSprite(_iconSprites[index]);
    } else {
        Engine::Log::Warning("The achievement {} has no badge among {} icons", NameOf(achievementID),
                             _iconSprites.size());
    }

    ShowTexts();
    StartSequence();

    if (auto* bar = _progressBarImage.Get()) {
        const int target = _achievementProgress.TargetValue();
        // The casts keep the fraction: 3 of 4 fills 0.75, where integer division would give 0. A
        // target of 0 or less shows an empty bar instead of dividing by it.
        bar->SetFillAmount(target > 0 ? float(_achievementProgress.CurrentValue()) / float(target) : 0.0f);
    }
    if (auto* text = _progressText.Get())
        text->SetText(ProgressText(_achievementProgress));
}

void AchievementNotificationWindow::ShowTexts() {
    if (!_localizationService)
        return;
    LocalizationService& localized = *_localizationService;
    // Ids count from 0 and the text keys from 1, so id 0 reads ACHIEVEMENT 1 and ACHIEVEMENT TEXT
    // 1.
    const int number = int(_achievementID) + 1;

    // Stays empty for an achievement of neither kind and for missing static data, as casting a
    // null pointer gives null. The description is then looked up without a value.
    std::optional<std::string> value;
    if (auto counted = std::dynamic_pointer_cast<AchievementValueStaticData>(_staticData))
        value = std::to_string(counted->AchievementValue());
    else if (auto level = std::dynamic_pointer_cast<AchievementLevelStaticData>(_staticData))
        value = localized(fmt::format("{0}/LEVEL {1}", LocalizationConst::MAP_MENU, int(level->LevelID())));

    if (auto* name = _achievementName.Get())
        name->SetText(localized(fmt::format("{0}/ACHIEVEMENT {1}", LocalizationConst::ACHIEVEMENTS, number)));
    if (auto* description = _achievementDescription.Get()) {
        const std::string key = fmt::format("{0}/ACHIEVEMENT TEXT {1}", LocalizationConst::ACHIEVEMENTS, number);
        description->SetText(value ? localized(key, "X", *value) : localized(key));
    }
}

void AchievementNotificationWindow::StartSequence() {
    // Stops the sequence of an earlier Init, which would otherwise destroy the toast on its old
    // schedule.
    _notificationSequence.Kill();
    Engine::Ref<Engine::Object> self(this);
    _notificationSequence = Engine::Sequence::Create();
    // Moves y alone: x is read again at each step and written back unchanged. Without a rect, an
    // interval of the same length keeps the later steps on time.
    if (Engine::Ref<Engine::RectTransform> rect = _rect; rect.Get())
        _notificationSequence.Append(Engine::Tween::To<float>(
            rect, [rect] { return rect->AnchoredPosition().y; },
            [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); }, _moveYPos, _moveTime));
    else
        _notificationSequence.AppendInterval(_moveTime);
    // The steps run one after another, so the times add up: a move of 0.5, a delay of 2 and a fade
    // of 0.5 seconds would destroy the toast after 3.
    _notificationSequence.AppendInterval(_fadeDelay);
    if (Engine::Ref<Engine::CanvasGroup> group = _canvasGroup; group.Get())
        _notificationSequence.Append(Engine::Tween::To<float>(
            group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 0.0f,
            _fadeTime));
    else
        _notificationSequence.AppendInterval(_fadeTime);
    // The callback holds a reference and checks it, since the toast may have been destroyed before
    // the sequence ends.
    Engine::Ref<AchievementNotificationWindow> toast(this);
    _notificationSequence.AppendCallback([toast] {
        if (auto* window = toast.Get())
            window->GetWorld().Destroy(&window->Owner());
    });
    _notificationSequence.SetRealTime().BindTo(self);
}

void AchievementNotificationWindow::OnDestroy() {
    // Covers a toast destroyed early, for example with its scene, so no step is left running for
    // it.
    _notificationSequence.Kill();
}

} // namespace Quillmoor

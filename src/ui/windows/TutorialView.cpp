/*
 * Pages through a manual, with every move going through ChangePage. The next button and arrows
 * step by one, a dot click is turned into a step, and Initialize draws the first page with a step
 * of zero. ChangePage updates the buttons, hands the page to ShowMedia and ShowText, moves the
 * filled dot and only then stores the new index. OnAwake collects the dots that the enable
 * handlers and ChangePage work on, so it has to run before them.
 */
#include "ui/windows/TutorialView.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "infrastructure/helpers/LocalizationHelper.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "ui/windows/LocalizedLabel.h"
#include "ui/windows/Widgets.h"

#include <fmt/format.h>

namespace Quillmoor {

namespace {

// Builds a "TABLE/ENTRY" path, so "NEXT" becomes the MANUAL table name followed by "/NEXT".
std::string ManualKey(std::string_view entry) {
    return fmt::format("{}/{}", LocalizationConst::MANUAL, entry);
}

} // namespace

// Keeps only the address, so the service must stay alive for as long as this window may use it.
void TutorialView::ConstructTutorial(IGlobalInputService& globalInputService) {
    _globalInputService = &globalInputService;
}

void TutorialView::Show(Engine::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void TutorialView::OnAwake() {
    if (auto* next = _nextPageButton.Get())
        _nextButtonText = Engine::Ref<Engine::Text>(next->Owner().GetComponentInChildren<Engine::Text>(true));
    WindowBase::OnAwake();

    _videoPlayer = Engine::Ref<Engine::VideoPlayer>(Owner().GetComponentInChildren<Engine::VideoPlayer>(true));
    _dots.clear();
    if (auto* parent = _dotsParent.Get())
        for (DotView* dot : parent->GetComponentsInChildren<DotView>())
            _dots.emplace_back(dot);
    // Every dot is switched off first, then one is switched on per page. With five dots and three
    // pages, dots 0 to 2 show. A single page shows none.
    for (const auto& dot : _dots)
        Show(&dot->Owner(), false);

    const size_t pages = _pages.size();
    if (pages > 1)
        for (size_t i = 0; i < pages && i < _dots.size(); ++i)
            Show(&_dots[i]->Owner(), true);
    const bool arrows = pages != 1;
    if (auto* left = _leftArrowButton.Get())
        Show(&left->Owner(), arrows);
    if (auto* right = _rightArrowButton.Get())
        Show(&right->Owner(), arrows);

    // A bad picture or clip key fails here, where the window is made, rather than when its page is reached.
    for (const TutorialPage& page : _pages) {
        (void)page.Sprite.Get();
        (void)page.VideoClip.Get();
    }
}

// Dots are listened to only while the window is enabled. OnDisable removes the same handlers, so
// hiding and showing the window does not stack them.
void TutorialView::OnEnable() {
    for (const auto& dot : _dots)
        if (auto* view = dot.Get())
            view->DotClick.Add(this, &TutorialView::OnDotClick);
}

void TutorialView::OnDisable() {
    for (const auto& dot : _dots)
        if (auto* view = dot.Get())
            view->DotClick.Remove(this, &TutorialView::OnDotClick);
}

void TutorialView::Initialize() {
    _currentPageIndex = 0;
    // A step of zero still runs the whole update, which is how page 0 gets its media, text, button
    // states and filled dot.
    ChangePage(0);
    if (_shownInMapMenu) {
        if (auto* title = _titleText.Get()) {
            // A label on the title would put its own key back when the language changes.
            if (auto* label = title->Owner().GetComponent<LocalizedLabel>())
                label->SetKey(ManualKey("NEW"));
            else
                title->SetText(Localized(ManualKey("NEW")));
        }
    }
}

void TutorialView::SubscribeUpdates() {
    _subscribed = true;
    if (auto* close = CloseButton.Get())
        close->OnClick.Add(this, &TutorialView::NotifyTutorialDone);
    if (_globalInputService)
        _globalInputService->OnEscapeButtonPressed.Add(this, &TutorialView::PressCloseButton);
    if (auto* next = _nextPageButton.Get())
        next->OnClick.Add(this, &TutorialView::NextPage);
    if (_pages.size() > 1) {
        if (auto* right = _rightArrowButton.Get())
            right->OnClick.Add(this, &TutorialView::NextPage);
        if (auto* left = _leftArrowButton.Get())
            left->OnClick.Add(this, &TutorialView::PreviousPage);
    }
}

void TutorialView::Cleanup() {
    // Nothing to take back if SubscribeUpdates never ran.
    if (!_subscribed)
        return;
    if (auto* close = CloseButton.Get())
        close->OnClick.Remove(this, &TutorialView::NotifyTutorialDone);
    if (_globalInputService)
        _globalInputService->OnEscapeButtonPressed.Remove(this, &TutorialView::PressCloseButton);
}

void TutorialView::PressCloseButton() {
    if (auto* close = CloseButton.Get())
        close->Click();
}

void TutorialView::ChangePage(int step) {
    const int count = int(_pages.size());
    const int target = _currentPageIndex + step;
    // Stepping past the end finishes the manual: with three pages, index 2 plus 1 gives 3, which
    // equals the count. The index stays at 2. An empty page list finishes at once, since 0 equals
    // 0.
    if (target == count) {
        NotifyTutorialDone();
        Owner().SetActive(false);
        return;
    }
    // Any other target outside the list is ignored, such as -1 from page 0. Below this check
    // target is a valid index into _pages.
    if (target < 0 || target > count)
        return;
    const int last = count - 1;

    if (auto* left = _leftArrowButton.Get())
        left->SetInteractable(target != 0);
    if (auto* right = _rightArrowButton.Get())
        right->SetInteractable(target != last);
    if (auto* close = CloseButton.Get())
        Show(&close->Owner(), target != last);

    // The last page reads "PLAY", except in the map menu, where the label is "NEXT" on every page.
    if (auto* label = _nextButtonText.Get())
        label->SetText(Localized(ManualKey(_shownInMapMenu || target != last ? "NEXT" : "PLAY")));

    const TutorialPage& page = _pages[size_t(target)];
    ShowMedia(page);
    ShowText(page);

    // The old dot is emptied before the new one is filled, so a step of zero, where both are the
    // same dot, leaves it filled. The bounds checks allow for fewer dots than pages.
    if (_currentPageIndex >= 0 && size_t(_currentPageIndex) < _dots.size())
        if (auto* dot = _dots[size_t(_currentPageIndex)].Get())
            dot->SetFilledSprite(false);
    if (size_t(target) < _dots.size())
        if (auto* dot = _dots[size_t(target)].Get())
            dot->SetFilledSprite(true);
    _currentPageIndex = target;
}

// Shows one medium and hides the other, since both images persist from page to page. A page with
// neither picture nor clip hides both.
void TutorialView::ShowMedia(const TutorialPage& page) {
    Engine::Image* image = _image.Get();
    Engine::RawImage* video = _videoImage.Get();
    if (auto sprite = page.Sprite.Get()) {
        if (image) {
            image->SetSprite(std::move(sprite));
            Show(&image->Owner(), true);
        }
        if (video)
            Show(&video->Owner(), false);
        return;
    }
    if (image)
        Show(&image->Owner(), false);
    auto clip = page.VideoClip.Get();
    if (video)
        Show(&video->Owner(), clip != nullptr);
    if (clip)
        if (auto* player = _videoPlayer.Get())
            player->SetClip(std::move(clip));
}

void TutorialView::ShowText(const TutorialPage& page) {
    auto* text = _text.Get();
    if (!text || !_localizationService)
        return;
    // Pages that name variables pass their looked-up values along with the path; the others pass
    // the path alone.
    if (page.AdditionalLocalizationParams.empty())
        text->SetText((*_localizationService)(page.LocalizationPath));
    else
        text->SetText((*_localizationService)(
            page.LocalizationPath, LocalizationHelper::GetKeyValuePairByKey(page.AdditionalLocalizationParams)));
}

// Without a localization service the path itself is shown as the text.
std::string TutorialView::Localized(const std::string& path) {
    return _localizationService ? (*_localizationService)(path) : path;
}

void TutorialView::OnDotClick(DotView* dot) {
    for (size_t i = 0; i < _dots.size(); ++i)
        if (_dots[i].Get() == dot) {
            // The dot's position is its page index, turned into a relative step: from page 1, dot
            // 3 gives a step of 2. Clicking the current page's dot does nothing.
            if (int(i) != _currentPageIndex)
                ChangePage(int(i) - _currentPageIndex);
            return;
        }
}

} // namespace Quillmoor

/*
 * Leads the player through the login pages, from the name to the two avatar pickers, and then
 * starts the first level. Each step writes its answer into the narrative progress and raises the
 * page index, and CheckLastPage either swaps the pages or marks the login as passed, saves and
 * loads the level. Pages swap by fading the old one out before the new one comes in. In a picker,
 * SnapScroller turns the scroll bar's position into a selected cell each frame, and the window
 * reads that cell through ChosenObject when the player goes on.
 */
#include "ui/windows/LoginWindow.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "ui/windows/Widgets.h"
#include "world/SystemActions.h"

#include <algorithm>

namespace Quillmoor {

namespace {

// Takes a percentage, so 40 gives an alpha of 0.4. The avatar's fields named as fill amounts are
// passed here and act as opacity.
void SetOpacity(const Engine::Ref<Engine::Image>& image, float percent) {
    if (auto* target = image.Get()) {
        glm::vec4 color = target->Color();
        color.a = percent / 100.0f;
        target->SetColor(color);
    }
}

// Blanks inside the text stay: "  Ann b " has its first letter at 2 and its last at 6, so five
// characters, "Ann b", are returned. A text of blanks alone gives an empty string; the early
// return is needed because substr would throw on npos.
std::string Trimmed(const std::string& value) {
    constexpr const char* Blanks = " \t\n\r\f\v";
    const size_t first = value.find_first_not_of(Blanks);
    if (first == std::string::npos)
        return {};
    const size_t last = value.find_last_not_of(Blanks);
    return value.substr(first, last - first + 1);
}

} // namespace

// ---- pages

void LoginPageView::Init() {
    // The group is looked up here, so Init has to run before the page can fade; a page without a
    // group switches at once.
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    Owner().SetActive(false);
}

Engine::Tween LoginPageView::FadeTo(float alpha) {
    Engine::Ref<Engine::CanvasGroup> group = _canvasGroup;
    return Engine::Tween::To<float>(
               group, [group] { return group->Alpha(); }, [group](float v) { group->SetAlpha(v); }, alpha,
               FADE_DURATION)
        .BindTo(Engine::Ref<Engine::Object>(this));
}

void LoginPageView::EnablePage() {
    // Alpha drops to zero before the object is switched on, so the page doesn't flash at full
    // strength ahead of its fade.
    auto* group = _canvasGroup.Get();
    if (group)
        group->SetAlpha(0);
    Owner().SetActive(true);
    _fadeTween.Kill();
    _fadeSet = false;
    if (!group)
        return;
    Engine::Ref<LoginPageView> self(this);
    _fadeTween = FadeTo(1).OnComplete([self] {
        auto* page = self.Get();
        if (!page)
            return;
        // DisablePage turned raycasts off when the page was last left, and they come back only
        // once it is fully visible.
        if (auto* g = page->_canvasGroup.Get())
            g->SetBlocksRaycasts(true);
        page->_fadeSet = false;
    });
    _fadeSet = true;
}

// The next page is enabled from the end of this one's fade, so the two don't overlap. Raycasts go
// off first, which keeps a page on its way out from taking another tap. A null nextPage just hides
// this one.
void LoginPageView::DisablePage(LoginPageView* nextPage) {
    Engine::Ref<LoginPageView> self(this), next(nextPage);
    auto finish = [self, next] {
        if (auto* page = self.Get())
            page->Owner().SetActive(false);
        if (auto* page = next.Get())
            page->EnablePage();
    };
    auto* group = _canvasGroup.Get();
    if (group)
        group->SetBlocksRaycasts(false);
    _fadeTween.Kill();
    if (!group) {
        finish();
        return;
    }
    _fadeTween = FadeTo(0).OnComplete(finish);
    _fadeSet = true;
}

void LoginPageView::KillFade() {
    _fadeTween.Kill();
}

// ---- avatar cells

void Avatar::Awake() {
    _button = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
}

void Avatar::OnEnable() {
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &Avatar::Clicked);
}

void Avatar::OnDisable() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &Avatar::Clicked);
}

const std::shared_ptr<Engine::Sprite>& Avatar::AvatarSprite() const {
    // The result is returned by reference, so the case without an image needs an empty pointer
    // that outlives the call.
    static const std::shared_ptr<Engine::Sprite> none;
    auto* image = _ava.Get();
    return image ? image->GetSprite() : none;
}

// The part after the last slash, so "icons/fox" gives "fox" and a name without a slash is returned
// whole. This is the name stored in the progress and the one used to match cells between the two
// pickers.
std::string Avatar::AvaName() const {
    const auto& sprite = AvatarSprite();
    if (!sprite)
        return {};
    const std::string& key = sprite->name;
    const size_t slash = key.find_last_of('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

// Changes only the look of the cell; whether its object is shown is decided elsewhere, through
// Owner().
void Avatar::SetActive() {
    SetOpacity(_bg, _bgActiveFillAmount);
    SetOpacity(_ava, _avaActiveFillAmount);
    if (auto* bg = _bg.Get())
        bg->SetSprite(_bgSpriteSelected);
    if (auto* fade = _fade.Get())
        fade->Owner().SetSiblingIndex(1);
    if (auto* glow = _glow.Get())
        glow->SetEnabled(true);
}

void Avatar::SetInactive() {
    SetOpacity(_bg, _bgInactiveFillAmount);
    SetOpacity(_ava, _avaInactiveFillAmount);
    if (auto* bg = _bg.Get())
        bg->SetSprite(_bgSprite);
    if (auto* fade = _fade.Get())
        fade->Owner().SetSiblingIndex(2);
    if (auto* glow = _glow.Get())
        glow->SetEnabled(false);
}

// ---- picker

Avatar* SnapScroller::ChosenObject() const {
    if (_selectedIndex < 0 || size_t(_selectedIndex) >= _content.size())
        return nullptr;
    return _content[size_t(_selectedIndex)].Get();
}

void SnapScroller::Awake() {
    // The scroll view follows the bar both ways: the snap moves the bar, a drag moves the view.
    if (auto* view = Owner().GetComponentInChildren<Engine::ScrollRect>(true))
        view->SetScrollbars(_scrollbar.Get(), nullptr);
}

void SnapScroller::OnEnable() {
    // Rebuilt on each enabling because the set of shown cells can change:
    // SavePlayerAvatarAndContinue hides a cell in the match's picker before that page appears.
    // With five cells the spacing is 0.25 and the positions are 0, 0.25, 0.5, 0.75 and 1.
    _content.clear();
    _dots.clear();
    if (auto* parent = _contentParent.Get())
        for (Avatar* cell : parent->GetComponentsInChildren<Avatar>(true))
            if (cell->Owner().ActiveSelf())
                _content.emplace_back(cell);
    if (auto* parent = _dotsParent.Get())
        for (DotView* dot : parent->GetComponentsInChildren<DotView>(true))
            _dots.emplace_back(dot);

    const size_t n = _content.size();
    // One cell sits alone at 0 with the whole bar as its window.
    _distance = n > 1 ? 1.0f / float(n - 1) : 1.0f;
    _pos.assign(n, 0);
    for (size_t i = 0; i < n; ++i)
        _pos[i] = _distance * float(i);
    // An index kept from a longer list is pulled back in: 4 becomes 3 when five cells shrink to
    // four. The inner max keeps the upper bound at zero for an empty list, as clamp needs its
    // bounds in order.
    _selectedIndex = std::clamp(_selectedIndex, 0, std::max(int(n) - 1, 0));
    for (size_t i = 0; i < _dots.size(); ++i)
        _dots[i]->Owner().SetActive(i < n);

    if (auto* arrow = _leftArrow.Get())
        arrow->OnClick.Add(this, &SnapScroller::StepLeft);
    if (auto* arrow = _rightArrow.Get())
        arrow->OnClick.Add(this, &SnapScroller::StepRight);
    for (auto& cell : _content)
        cell->AvatarClick.Add(this, &SnapScroller::CellClicked);
    for (auto& dot : _dots)
        dot->DotClick.Add(this, &SnapScroller::DotClicked);
}

void SnapScroller::OnDisable() {
    if (auto* arrow = _leftArrow.Get())
        arrow->OnClick.Remove(this, &SnapScroller::StepLeft);
    if (auto* arrow = _rightArrow.Get())
        arrow->OnClick.Remove(this, &SnapScroller::StepRight);
    // Handlers come off the same lists OnEnable put them on, so the lists must not be rebuilt in
    // between.
    for (auto& cell : _content)
        if (auto* c = cell.Get())
            c->AvatarClick.Remove(this, &SnapScroller::CellClicked);
    for (auto& dot : _dots)
        if (auto* d = dot.Get())
            d->DotClick.Remove(this, &SnapScroller::DotClicked);
}

bool SnapScroller::InWindow(size_t i) const {
    const float half = _distance / 2;
    return _scrollPosition > _pos[i] - half && _scrollPosition < _pos[i] + half;
}

void SnapScroller::Update() {
    const float dt = Engine::Time::DeltaTime();
    auto* bar = _scrollbar.Get();
    const bool held = Engine::Input::GetMouseButton(Engine::MouseButton::Left) || Engine::Input::TouchCount() > 0;
    // A press anywhere counts, not just one on the picker. While it lasts the bar's value
    // overwrites _scrollPosition, so a position set by Select takes hold only after the release.
    if (held) {
        if (bar)
            _scrollPosition = bar->Value();
    } else if (bar) {
        for (size_t i = 0; i < _content.size(); ++i) {
            if (!InWindow(i))
                continue;
            const float value = bar->Value();
            // Covers a share of the remaining gap each frame while _scrollPosition stays put as
            // the aim. A speed of 10 and a frame of 0.02 seconds close a fifth of the gap; the
            // clamp makes a very long frame land on the cell instead of shooting past it.
            bar->SetValue(value + (_pos[i] - value) * std::clamp(_snapSpeed * dt, 0.0f, 1.0f));
        }
    }

    const float step = std::clamp(_scaleSpeed * dt, 0.0f, 1.0f);
    for (size_t i = 0; i < _content.size(); ++i) {
        Avatar* cell = _content[i].Get();
        if (!cell)
            continue;
        const bool selected = InWindow(i);
        if (selected) {
            _selectedIndex = int(i);
            cell->SetActive();
        } else {
            cell->SetInactive();
        }
        const float target = selected ? 1.0f : _scaleCoef;
        auto& transform = cell->Owner().GetTransform();
        glm::vec3 scale = transform.LocalScale();
        scale.x += (target - scale.x) * step;
        scale.y += (target - scale.y) * step;
        transform.SetLocalScale(scale);
    }
    for (size_t i = 0; i < _dots.size(); ++i)
        if (auto* dot = _dots[i].Get())
            dot->SetFilledSprite(int(i) == _selectedIndex);
}

void SnapScroller::ChangeSelectedIndex(int value) {
    const int next = _selectedIndex + value;
    if (next < 0 || next >= int(_content.size()))
        return;
    Select(next);
}

void SnapScroller::Select(int index) {
    if (index < 0 || index >= int(_content.size()))
        return;
    // Set at once so that ChosenObject is right before the next Update, which works the index out
    // again from _scrollPosition; the two have to be changed together.
    _selectedIndex = index;
    _scrollPosition = _pos[size_t(index)];
}

void SnapScroller::CellClicked(Avatar* cell) {
    for (size_t i = 0; i < _content.size(); ++i)
        if (_content[i].Get() == cell)
            return Select(int(i));
}

// Dots and cells are paired by index alone, and Select refuses a dot that has no cell.
void SnapScroller::DotClicked(DotView* dot) {
    for (size_t i = 0; i < _dots.size(); ++i)
        if (_dots[i].Get() == dot)
            return Select(int(i));
}

// ---- the window

void LoginWindow::ConstructLogin(IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                                 SystemActions& systemActions) {
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
    _systemActions = &systemActions;
}

void LoginWindow::OnEnable() {
    if (auto* field = _playerNameInputField.Get())
        field->OnValueChanged.Add(this, &LoginWindow::ValidatePlayerNameInput);
    if (_globalInputService)
        _globalInputService->OnEscapeButtonPressed.Add(this, &LoginWindow::OnBackButtonClick);
    // Hidden until ValidatePlayerNameInput has seen a name that isn't blank.
    if (auto* next = _playerNameInputNextButton.Get())
        next->Owner().SetActive(false);
}

void LoginWindow::OnDisable() {
    Unsubscribe();
}

void LoginWindow::Cleanup() {
    Unsubscribe();
}

void LoginWindow::Unsubscribe() {
    if (auto* field = _playerNameInputField.Get())
        field->OnValueChanged.Remove(this, &LoginWindow::ValidatePlayerNameInput);
    if (_globalInputService)
        _globalInputService->OnEscapeButtonPressed.Remove(this, &LoginWindow::OnBackButtonClick);
    // A fade left running could still go on to enable the next page of a window that is closing.
    for (auto& page : _pageViews)
        if (auto* view = page.Get())
            view->KillFade();
}

void LoginWindow::Initialize() {
    _pageViews.clear();
    for (LoginPageView* view : Owner().GetComponentsInChildren<LoginPageView>(true)) {
        view->Init();
        _pageViews.emplace_back(view);
    }
    _currentPageIndex = 0;
    if (!_pageViews.empty()) {
        _currentPage = _pageViews.front();
        _currentPage->EnablePage();
    }
    // Every cell of the match's picker, hidden ones too: one hidden by the data must still be found by its name.
    _sorvaneAvatars.clear();
    if (auto* container = _sorvaneAvatarsContainer.Get())
        for (Avatar* cell : container->GetComponentsInChildren<Avatar>(true))
            _sorvaneAvatars.emplace_back(cell);
}

void LoginWindow::ValidatePlayerNameInput(const std::string& value) {
    // The name is kept exactly as typed, blanks at the ends aside: no markup, no variables.
    if (!_progressService)
        return;
    std::string name = Trimmed(value);
    auto* next = _playerNameInputNextButton.Get();
    if (name.empty()) {
        if (next)
            next->Owner().SetActive(false);
        return;
    }
    if (next)
        next->Owner().SetActive(true);
    // Stored on every change of the field, so OnContinueButtonClick has nothing left to write and
    // only moves on.
    _progressService->Progress().NarrativeProgress.SetPlayerName(std::move(name));
}

Avatar* LoginWindow::FindSorvaneAvatar(const std::string& name) const {
    for (const auto& cell : _sorvaneAvatars)
        if (auto* avatar = cell.Get(); avatar && avatar->AvaName() == name)
            return avatar;
    return nullptr;
}

void LoginWindow::OnContinueButtonClick() {
    if (_completed || !_progressService)
        return;
    ++_currentPageIndex;
    CheckLastPage();
}

// The earlier picture is given back before the new one is withheld, and the order matters when the
// player comes back and picks the same one again: its cell is shown, then hidden, and ends hidden
// as it should. Without a chosen cell the page stays.
void LoginWindow::SavePlayerAvatarAndContinue() {
    if (_completed || !_progressService)
        return;
    auto* scroller = _playerAvatarSroller.Get();
    Avatar* chosen = scroller ? scroller->ChosenObject() : nullptr;
    if (!chosen)
        return;
    // The match's picker gives back the picture chosen before and withholds the one chosen now.
    if (auto* previous = _playerAvatar.Get())
        if (auto* cell = FindSorvaneAvatar(previous->AvaName()))
            cell->Owner().SetActive(true);
    _playerAvatar = Engine::Ref<Avatar>(chosen);
    const std::string name = chosen->AvaName();
    if (auto* cell = FindSorvaneAvatar(name))
        cell->Owner().SetActive(false);
    _progressService->Progress().NarrativeProgress.SetPlayerAvatar(name);
    ++_currentPageIndex;
    CheckLastPage();
}

void LoginWindow::SaveSorvaneAvatarAndContinue() {
    if (_completed || !_progressService)
        return;
    auto* scroller = _sorvaneAvatarSroller.Get();
    Avatar* chosen = scroller ? scroller->ChosenObject() : nullptr;
    if (!chosen)
        return;
    _sorvaneAvatar = Engine::Ref<Avatar>(chosen);
    _progressService->Progress().NarrativeProgress.SetSorvaneAvatar(chosen->AvaName());
    ++_currentPageIndex;
    CheckLastPage();
}

// Also answers the escape key, so it can be called on any page and has to refuse by itself on the
// first one. Answers already stored are left as they are.
void LoginWindow::OnBackButtonClick() {
    if (_completed || _currentPageIndex == 0 || !_progressService)
        return;
    auto* current = _currentPage.Get();
    if (current && current->HasFade())
        return;
    // Nor while the page being left still fades out: the two fades would end on the wrong page.
    for (const auto& page : _pageViews)
        if (auto* view = page.Get(); view && view->IsFading())
            return;
    --_currentPageIndex;
    CheckLastPage();
}

void LoginWindow::CheckLastPage() {
    // A filled _pages can shorten the sequence but not lengthen it: two entries against three page
    // views make two pages, and index 2 ends the login.
    const size_t count = _pages.empty() ? _pageViews.size() : std::min(_pages.size(), _pageViews.size());
    if (size_t(_currentPageIndex) >= count) {
        // Set before the save and the level load, so a further tap or key press during them is
        // ignored by the handlers.
        _completed = true;
        _progressService->Progress().NarrativeProgress.SetLoginPassed();
        _saveLoadService->SaveMainProgress();
        _systemActions->LoadLevelByID(LevelID::Level_1);
        return;
    }
    LoginPageView* next = _pageViews[size_t(_currentPageIndex)].Get();
    // DisablePage brings the next page in when its fade ends, yet _currentPage moves on right
    // away. For that moment the page fading out is no longer the current one, which is why
    // OnBackButtonClick looks through all the pages.
    if (auto* current = _currentPage.Get())
        current->DisablePage(next);
    else if (next)
        next->EnablePage();
    _currentPage = Engine::Ref<LoginPageView>(next);
}

} // namespace Quillmoor

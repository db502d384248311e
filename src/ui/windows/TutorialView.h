#pragma once
// The paged manual window that every tutorial template carries: a picture or a looping clip, a few lines of text
// and a row of dots for each page, arrows and a next button to leaf through them, and a close button. Whoever
// opened it learns through OnTutorialDone that the player has finished or closed it. After the last page it is
// hidden, not destroyed; the close button and the back key destroy it.

#include "engine/core/Event.h"
#include "engine/scene/Fields.h"
#include "ui/windows/WindowBase.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class RawImage;
class SceneObject;
class Text;
class VideoPlayer;
struct Sprite;
struct VideoClip;
} // namespace Engine

namespace Quillmoor {

class DotView;
class IGlobalInputService;

/// One page of a manual: a picture or a clip (the picture wins when both are set), and the key of its text with
/// the names of the variables the text fills in ("playerName").
struct TutorialPage {
    static void Describe(Engine::Fields<TutorialPage>& fields) {
        fields("Sprite", &TutorialPage::Sprite);
        fields("VideoClip", &TutorialPage::VideoClip);
        fields("LocalizationPath", &TutorialPage::LocalizationPath);
        fields("AdditionalLocalizationParams", &TutorialPage::AdditionalLocalizationParams);
    }

    Engine::AssetKey<Engine::Sprite> Sprite;
    Engine::AssetKey<Engine::VideoClip> VideoClip;
    std::string LocalizationPath; // "TABLE/ENTRY"
    std::vector<std::string> AdditionalLocalizationParams;
};

class TutorialView : public WindowBase {
public:
    static void Describe(Engine::Fields<TutorialView>& fields) {
        fields.Base<WindowBase>();
        fields("_nextPageButton", &TutorialView::_nextPageButton);
        fields("_leftArrowButton", &TutorialView::_leftArrowButton);
        fields("_rightArrowButton", &TutorialView::_rightArrowButton);
        fields("_text", &TutorialView::_text);
        fields("_titleText", &TutorialView::_titleText);
        fields("_image", &TutorialView::_image);
        fields("_videoImage", &TutorialView::_videoImage);
        fields("_dotsParent", &TutorialView::_dotsParent);
        fields("_shownInMapMenu", &TutorialView::_shownInMapMenu);
        fields("_pages", &TutorialView::_pages);
        fields.Inject(&TutorialView::ConstructTutorial);
    }

    void ConstructTutorial(IGlobalInputService& globalInputService);

    /// Raised when the player has finished or closed the manual.
    Engine::Event<> OnTutorialDone;

    void NotifyTutorialDone() { OnTutorialDone(); }
    /// Runs everything the close button's click runs: the back key closes the manual even on the last page,
    /// where the close button is hidden.
    void PressCloseButton();
    /// Moves by step pages; one past the last page finishes the manual and hides the window.
    void ChangePage(int step);
    /// Jumps to the dot's page.
    void OnDotClick(DotView* dot);

    int CurrentPageIndex() const { return _currentPageIndex; }
    const std::vector<Engine::Ref<DotView>>& Dots() const { return _dots; }

protected:
    void OnAwake() override;
    void Initialize() override;
    void SubscribeUpdates() override;
    void Cleanup() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void NextPage() { ChangePage(+1); }
    void PreviousPage() { ChangePage(-1); }
    void ShowMedia(const TutorialPage& page);
    void ShowText(const TutorialPage& page);
    std::string Localized(const std::string& path);
    static void Show(Engine::SceneObject* object, bool shown);

    Engine::Ref<Engine::Button> _nextPageButton;
    Engine::Ref<Engine::Button> _leftArrowButton;
    Engine::Ref<Engine::Button> _rightArrowButton;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::RawImage> _videoImage;
    Engine::Ref<Engine::SceneObject> _dotsParent;
    bool _shownInMapMenu = false;
    std::vector<TutorialPage> _pages;

    std::vector<Engine::Ref<DotView>> _dots;
    int _currentPageIndex = 0;
    Engine::Ref<Engine::Text> _nextButtonText;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    bool _subscribed = false;
};

} // namespace Quillmoor

#pragma once
// The talents of the development tree. A TalentButton is one talent on a page: not available (greyed), available
// (lit, with a red dot when the stars left cover its price) or purchased, and a purchase opens the talents it links
// to and closes its alternative. A TalentTree is one page of buttons built from the saved talent progress, and the
// TalentTreesContainerView shows one page at a time and forwards every press.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"
#include "ui/meta/NotificationButton.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Image;
class SceneObject;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class PlayerTalentsProgress;

namespace DevelopmentTree {

class CurrencyContainerView;

class TalentButton : public NotificationButton {
public:
    static void Describe(Engine::Fields<TalentButton>& fields) {
        fields.Base<NotificationButton>();
        fields("_talentID", &TalentButton::_talentID);
        fields("_talentCost", &TalentButton::_talentCost);
        fields("_relatedTalents", &TalentButton::_relatedTalents);
        fields("_alternativeTalent", &TalentButton::_alternativeTalent);
        fields("_paddingImage", &TalentButton::_paddingImage);
        fields("_talentImage", &TalentButton::_talentImage);
        fields("_selectedPaddingImage", &TalentButton::_selectedPaddingImage);
        fields("_availableLine", &TalentButton::_availableLine);
        fields("_purchasedLine", &TalentButton::_purchasedLine);
        fields("_notAvailableTalentSprite", &TalentButton::_notAvailableTalentSprite);
        fields("_purchasedPaddingSprite", &TalentButton::_purchasedPaddingSprite);
        fields("_notAvailablePaddingColor", &TalentButton::_notAvailablePaddingColor);
        fields("_defaultPaddingColor", &TalentButton::_defaultPaddingColor);
    }

    /// Raised on every press, whatever the talent's status.
    Engine::Event<TalentButton&> OnTalentPressed;

    /// Resets the button to not available for a build with this many stars left, and listens to its control.
    void Init(int starsLeft);
    void TalentNotAvailable();
    void TalentAvailable();
    /// Marks it bought, opens its related talents and closes its alternative.
    void TalentPurchased();
    void SelectTalent();
    void DeselectTalent();

    ::Quillmoor::TalentID TalentID() const { return _talentID; }
    int TalentCost() const { return _talentCost; }
    ::Quillmoor::TalentStatus TalentStatus() const { return _talentStatus; }
    const std::vector<Engine::Ref<TalentButton>>& RelatedTalents() const { return _relatedTalents; }
    Engine::Ref<TalentButton> AlternativeTalent() const { return _alternativeTalent; }

protected:
    void OnDestroy() override;

private:
    void Pressed() { OnTalentPressed(*this); }
    void ShowLines(bool available, bool purchased);

    ::Quillmoor::TalentID _talentID = ::Quillmoor::TalentID::BROAD_COVERAGE;
    int _talentCost = 3; // stars
    std::vector<Engine::Ref<TalentButton>> _relatedTalents;
    Engine::Ref<TalentButton> _alternativeTalent;
    Engine::Ref<Engine::Image> _paddingImage, _talentImage, _selectedPaddingImage;
    Engine::Ref<Engine::SceneObject> _availableLine, _purchasedLine; // the connector towards this talent, optional
    std::shared_ptr<Engine::Sprite> _notAvailableTalentSprite, _purchasedPaddingSprite;
    glm::vec4 _notAvailablePaddingColor{0.45f, 0.42f, 0.6f, 1};
    glm::vec4 _defaultPaddingColor{1};

    bool _spritesCaptured = false;
    std::shared_ptr<Engine::Sprite> _defaultPaddingSprite, _defaultTalentSprite;
    Engine::Ref<Engine::Button> _button;
    int _starsLeft = 0;
    ::Quillmoor::TalentStatus _talentStatus = ::Quillmoor::TalentStatus::NotAvailable;
};

class TalentTree : public Engine::Component {
public:
    static void Describe(Engine::Fields<TalentTree>& fields) { fields("_buttonsParent", &TalentTree::_buttonsParent); }

    Engine::Event<TalentID, TalentStatus, int> OnTalentPressed;

    /// Builds the page from the saved statuses of its tree; a rebuild first lets go of the previous buttons.
    void Init(TreeID id, PlayerTalentsProgress& progress, int starsLeft);
    /// Applies the saved statuses in hierarchy order, without resetting the buttons first.
    void UpdateTreeProgress();
    void EnableTree();
    void DisableTree();
    void DeselectAllTalents();
    bool IsNotificationEnabled() const;
    /// Stops listening to its buttons.
    void CleanUp();

    TreeID ID() const { return _id; }
    const std::vector<Engine::Ref<TalentButton>>& Buttons() const { return _talentButtons; }
    TalentButton* FindButton(TalentID id) const;

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void TalentPressed(TalentButton& button);

    Engine::Ref<Engine::SceneObject> _buttonsParent;
    std::vector<Engine::Ref<TalentButton>> _talentButtons;
    PlayerTalentsProgress* _talentsProgress = nullptr;
    TreeID _id = TreeID::SpamChameleon;
};

class TalentTreesContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<TalentTreesContainerView>&) {}

    Engine::Event<TalentID, TalentStatus, int> OnTalentPressed;

    /// Builds every page under it (page i is tree i) and shows the page on show before, or the first.
    void Init(PlayerTalentsProgress& progress, CurrencyContainerView& currency);
    /// Shows page index with its selection cleared; throws std::out_of_range for a page that is not there.
    void OpenTree(int index);
    void UpdateTrees();
    bool IsNotificationEnabled(TreeID id) const;
    bool IsNotificationEnabled() const;
    void CleanUp();

    /// The page on show; SpamChameleon before the first build.
    TreeID CurrentTreeID() const;
    TalentTree* CurrentTree() const { return _currentTree.Get(); }
    const std::vector<Engine::Ref<TalentTree>>& Trees() const { return _trees; }

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void TreeTalentPressed(TalentID id, TalentStatus status, int cost) { OnTalentPressed(id, status, cost); }

    std::vector<Engine::Ref<TalentTree>> _trees;
    Engine::Ref<TalentTree> _currentTree;
    PlayerTalentsProgress* _talentsProgress = nullptr;
    Engine::Ref<CurrencyContainerView> _currencyContainer;
};

} // namespace DevelopmentTree
} // namespace Quillmoor

#pragma once
// The menu that opens around a tapped tower node: build slots for an empty node; upgrade, sell, move and the tower's
// own action for a built one. It follows its node on screen, dispatches a confirmed action to the node and the
// in-level input, and finishes a move on the node the player taps next.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/Enums.h"

namespace Engine {
class CanvasGroup;
}

namespace Quillmoor {

class CircleContainerView;
class DescriptionContainerView;
class IPersistentProgressService;
class TowerConstructor;
class IGameInputStateMachine;
class Shop;
class IStaticDataService;
class LocalizationService;
class ISoundService;
class TowerNode;
struct TowerConfig;

class NodeActionsView : public Engine::Component {
public:
    static constexpr float FADE_TIME = 0.1f;  // seconds of real time
    static constexpr float SCALE_TIME = 0.2f; // seconds of real time

    static void Describe(Engine::Fields<NodeActionsView>& fields);

    void Construct(TowerConstructor& towerConstructor, IGameInputStateMachine& gameInputStateMachine,
                   IPersistentProgressService& progressService, Shop& shop, IStaticDataService& staticDataService,
                   ISoundService& soundService, LocalizationService& localizationService);
    void Init();

    void SetTarget(TowerNode& towerNode, const TowerConfig* towerConfig);
    void DoNodeAction(NodeAction mode);
    void ReplaceTower(TowerNode& newNode);
    void DisableNodeActions();
    void UpdateTowerCosts();
    void EnableNodeActions();
    void EnableUpgradeMenu();
    void EnableBuildMenu();
    void CheckTowerAction();
    void DoNodeAnimation(int value);
    void SetCurrentNode(TowerNode* newTowerNode);
    void ClearSelectedNode() { SelectedTowerNode = nullptr; }

    IGameInputStateMachine& InputStateMachine() const { return *_gameInputStateMachine; }
    CircleContainerView* Circle() const;

    TowerNode* SelectedTowerNode = nullptr;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Cleanup();
    void FollowNode();

    Engine::Ref<CircleContainerView> _circleContainer;
    Engine::Ref<DescriptionContainerView> _descriptionContainer;
    IPersistentProgressService* _progressService = nullptr;
    TowerConstructor* _towerConstructor = nullptr;
    IGameInputStateMachine* _gameInputStateMachine = nullptr;
    Shop* _shop = nullptr;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Tween _canvasGroupTween, _canvasGroupTween2;
    IStaticDataService* _staticDataService = nullptr;
    LocalizationService* _localizationService = nullptr;
    ISoundService* _soundService = nullptr;
    bool _subscribed = false;
};

} // namespace Quillmoor

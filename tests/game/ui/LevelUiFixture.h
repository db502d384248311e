#pragma once
// The level's interface as the game makes it: its real templates copied through the container, served by real
// texts, progress and stats, a shop of towers the test prices, and doubles for the sound, the windows and the
// game's actions.

#include "../ProfileFixture.h"
#include "../StaticDataFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/level/CircleContainerView.h"
#include "ui/level/DescriptionContainerView.h"
#include "ui/level/LevelUiComponents.h"
#include "ui/level/NodeActionButtons.h"
#include "ui/level/NodeActionsView.h"
#include "ui/level/TowerConstructor.h"
#include "world/Stats.h"
#include "world/TowerNode.h"
#include "world/WorldComponents.h"
#include "world/input/IGameInputStateMachine.h"

namespace Quillmoor {

/// The in-level input as the menus see it.
struct StillInput : IGameInputStateMachine {
    void Init() override {}
    void CleanUp() override {}
    Input::IState* ActiveState() const override { return nullptr; }

protected:
    void Switch(std::type_index) override {}
};

struct CountingSound : QuietSound {
    int extraMoney = 0, gates = 0, nodeClips = 0;
    void PlayExtraMoneySound() override { ++extraMoney; }
    void PlayUnitPassedGates() override { ++gates; }
    void PlayNodeUIClip() override { ++nodeClips; }
};

/// Opens nothing; remembers what was asked.
struct RecordingWindows : IWindowService {
    std::vector<WindowID> opened;
    static Engine::Task<Engine::Ref<Engine::SceneObject>> None() { co_return Engine::Ref<Engine::SceneObject>{}; }
    void Open(WindowID id) override { opened.push_back(id); }
    Engine::Task<Engine::Ref<Engine::SceneObject>> OpenAndReturn(WindowID id) override {
        opened.push_back(id);
        return None();
    }
    void OpenWonWindow(int, bool) override {}
    void OpenBriefingWindow(LevelID) override {}
    void OpenEnemyAlert(EnemyType) override {}
    Engine::Task<Engine::Ref<Engine::SceneObject>> SpawnAchievementNotification(AchievementID) override {
        return None();
    }
    void ClearUIRoot() override {}
    Engine::Task<Engine::Ref<RandomCallWindow>> OpenRandomCallWindow() override {
        co_return Engine::Ref<RandomCallWindow>{};
    }
    Engine::Task<Engine::Ref<BossWindow>> OpenBossWindow(UnitType) override { co_return Engine::Ref<BossWindow>{}; }
};

/// A tower record whose grades cost what the test says and sell for what it says.
inline std::shared_ptr<TowerStaticData> PricedTower(std::vector<int> costs, std::vector<int> sells = {}) {
    auto tower = std::make_shared<TowerStaticData>();
    for (size_t i = 0; i < costs.size(); ++i) {
        GradeStaticData grade;
        grade.SetGradeCost(costs[i]);
        grade.SetSellCost(i < sells.size() ? sells[i] : 0);
        tower->GradesStaticData().push_back(grade);
    }
    return tower;
}

struct LevelUiFixture : ProfileFixture {
    CountingSound levelSound;
    StaticDataFixture staticData;
    RecordingWindows windows;
    StillInput input;
    ShopTowersData shopData;
    Stats stats;
    Engine::SceneObject* menuObject = nullptr;
    TowerConstructor* constructor = nullptr;
    Shop* shop = nullptr;
    NodeActionsView* menu = nullptr;

    LevelUiFixture() {
        RegisterLevelUiComponents();
        RegisterWorldComponents(); // the flying message of a breach is the world's
        EventHub::Reset();
        Stats::Reset();
        container.Bind<IStaticDataService>().FromInstance(staticData);
        container.Bind<IWindowService>().FromInstance(windows);
    }

    /// A level with these towers in its shop and this much rating, its node menu set up as the level does.
    void OpenLevel(std::vector<std::pair<TowerID, std::shared_ptr<TowerStaticData>>> towers, int money) {
        for (auto& [id, record] : towers) {
            shopData.TowersInShop.push_back({record, id});
            staticData.towers[id] = record;
        }
        stats.Init(money);
        Engine::SceneObject* level = world.CreateObject("Constructor");
        constructor = level->AddComponent<TowerConstructor>();
        shop = level->AddComponent<Shop>();
        // Made plainly and served by hand: the level's tower context does not exist in a test.
        menuObject = Engine::Template::Load("level/ui/NodeActions")->Instantiate(world);
        menu = menuObject->GetComponent<NodeActionsView>();
        constructor->Construct(*menu);
        shop->Construct(*constructor, staticData);
        shop->Offer(&shopData);
        menu->Construct(*constructor, input, progress, *shop, staticData, levelSound, localization);
        constructor->Init();
        menu->Init();
        world.Frames(1);
    }

    TowerNode* EmptyNode(const char* name = "Node") { return world.Make<TowerNode>(name); }

    template <class C>
    C& Part(const char* path) {
        return At<C>(*menuObject, path);
    }
    BuildTowerButton& Build(int i) { return Part<BuildTowerButton>(("Menu/Circle/Build" + std::to_string(i)).c_str()); }
    std::string PriceOf(int i) {
        return Part<Engine::Text>(("Menu/Circle/Build" + std::to_string(i) + "/Price").c_str()).GetText();
    }
    /// A tap on a build slot, first step or confirm, as the engine's button sends it.
    void Tap(NodeActionsButton& button) {
        Engine::Button* target = button.InConfirmStep()
                                     ? menuObject->Find(Path(button) + "/Confirm")->GetComponent<Engine::Button>()
                                     : button.GetButton();
        if (target->IsInteractable()) // a disabled control does not answer a finger
            target->Click();
    }
    std::string Path(Engine::Component& component) {
        std::string path = component.Owner().Name();
        for (Engine::SceneObject* up = component.Owner().Parent(); up && up != menuObject; up = up->Parent())
            path = up->Name() + "/" + path;
        return path;
    }
};

} // namespace Quillmoor

#pragma once
// Skill records read from the same JSON that unit records hold, and a field of tower nodes for the skills that
// act on towers: the game's spam-control record and templates, the real tower factory, and a boss that is only
// an enemy standing at a point with its skill beside it.

#include "../StaticDataFixture.h"
#include "../towers/TowerRig.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/assets/AssetProvider.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/factories/ContainerFactory.h"
#include "infrastructure/factories/TowerFactory.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "ui/level/TowerConstructor.h"
#include "world/TowerNode.h"
#include "world/collectors/TowerNodeCollector.h"
#include "world/input/IGameInputStateMachine.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillmoor {

/// A record of any described kind from a line of JSON, as a unit record carries it.
template <class R>
R SkillRecord(const std::string& json) {
    R record;
    Engine::LoadContext context("test", "");
    Engine::FieldTraits<R>::Read(record, Engine::Json::parse(json), context);
    return record;
}

/// Authored fields of a component, as its template would give them.
template <class C>
void Author(C& component, const std::string& json) {
    Engine::LoadContext context("test", "");
    Engine::ReadRecord(Engine::DescriptionOf<C>(), static_cast<Engine::Component*>(&component),
                       Engine::Json::parse(json), context);
}

/// A static data service whose shop holds the towers a test puts in.
struct ShopFixture : StaticDataFixture {
    ShopFixture() : _game(std::make_shared<GameStaticData>()) {
        Engine::LoadContext context("test", "");
        Engine::ReadRecord(Engine::DescriptionOf<GameStaticData>(), _game.get(),
                           Engine::Json::parse(R"({"_shopTowersData": "ShopTowersData"})"), context);
        Shop().clear();
    }
    ~ShopFixture() { Shop().clear(); } // the shop list is run-time state of the shared record
    const std::shared_ptr<GameStaticData>& Data() const override { return _game; }
    std::vector<TowerConfig>& Shop() { return _game->ShopTowersData()->TowersInShop; }

private:
    std::shared_ptr<GameStaticData> _game;
};

struct SkillNodeRig : TowerRig {
    ShopFixture staticData;
    AssetProvider assets;
    PersistentProgressService progress;
    std::unique_ptr<ContainerFactory> containerFactory;
    std::unique_ptr<TowerFactory> factory;
    TowerConstructor* constructor = nullptr;
    TowerConfig spam;

    struct QuietInput : IGameInputStateMachine {
        void Init() override {}
        void CleanUp() override {}
        Input::IState* ActiveState() const override { return nullptr; }
        void Switch(std::type_index) override {}
    } input;

    SkillNodeRig() {
        Bind();
        container.Bind<IStaticDataService>().FromInstance(static_cast<IStaticDataService&>(staticData));
        container.Bind<IPersistentProgressService>().FromInstance(static_cast<IPersistentProgressService&>(progress));
        assets.Initialize();
        spam = {Record<TowerStaticData>("towers/SpamControl"), TowerID::SpamControl};
        staticData.towers[TowerID::SpamControl] = spam.towerStaticData;
        progress.Progress().TowersProgress.Progression().Set(TowerID::SpamControl, TowerProgress(3));
        containerFactory = std::make_unique<ContainerFactory>(assets, container);
        factory = std::make_unique<TowerFactory>(staticData, *containerFactory, progress, sound);
        constructor = world.Make<TowerConstructor>("Constructor");
    }
    ~SkillNodeRig() { TowerNodeCollector().CleanUp(); }

    /// An empty node at a point of the field.
    TowerNode* Node(glm::vec3 position) {
        auto* node = world.Make<TowerNode>("Node");
        node->GetTransform().SetPosition(position);
        node->Construct(*constructor, *factory, sound, achievements, input);
        return node;
    }
    /// A node with a spam-control tower of that grade standing on it.
    TowerNode* Built(glm::vec3 position, int grade) {
        TowerNode* node = Node(position);
        node->BuildSpecificTower(spam, grade);
        return node;
    }
    /// Lets the builds finish and lists the nodes, as the level does when it starts.
    void Ready() {
        world.Run(1);
        TowerNodeCollector().Init();
    }

    /// The boss: an enemy at a point with a skill of kind T on its object, set up from the record.
    template <class T>
    T* Boss(glm::vec3 position, const SkillData& record) {
        EnemyUnit* boss = Enemy(position);
        auto* skill = boss->Owner().AddComponent<T>();
        container.Inject(*skill);
        skill->Init(*boss, record, sound);
        return skill;
    }
};

} // namespace Quillmoor

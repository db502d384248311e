/*
 * Spawns enemies and defenders from their unit records. Both paths look the record up, await a
 * copy of its template, place it, and then call Init, Construct and OnSpawn in that order. Enemies
 * may also get a path, a boss introduction and a first-sighting alert that is saved to the
 * progress. Defenders instead receive stat boosts, the talent service and an optional parent.
 */
#include "infrastructure/factories/UnitFactory.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IContainerFactory.h"
#include "infrastructure/services/ICutSceneService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/ITalentService.h"
#include "infrastructure/services/IWindowService.h"
#include "units/BasicUnit.h"
#include "units/ai/MoveData.h"
#include "units/defenders/DefenderUnit.h"

#include <algorithm>
#include <stdexcept>

namespace Quillmoor {

UnitFactory::UnitFactory(IStaticDataService& staticDataService, IContainerFactory& containerFactory,
                         ISoundService& soundService, ITalentService& talentService, ICutSceneService& cutSceneService,
                         IWindowService& windowService, ISaveLoadService& saveLoadService,
                         IPersistentProgressService& progressService)
    : _staticDataService(staticDataService), _containerFactory(containerFactory), _soundService(soundService),
      _talentService(talentService), _cutSceneService(cutSceneService), _windowService(windowService),
      _saveLoadService(saveLoadService), _progressService(progressService) {}

// Decides who gets a cut scene in SpawnEnemy. A new boss type must be listed here, or it spawns
// like a common enemy.
bool UnitFactory::IsBoss(UnitType unitType) {
    switch (unitType) {
    case UnitType::TrollBoss:
    case UnitType::VirusBoss:
    case UnitType::Hacker:
    case UnitType::Ex1:
    case UnitType::Ex2:
    case UnitType::Ex3:
        return true;
    default:
        return false;
    }
}

namespace {

// A missing object and a missing component end in the same logic_error, so callers get a reference
// they need not test. The text in "what" also picks the component named in the message.
template <class T>
T& TakeComponent(Engine::SceneObject* object, std::string_view what) {
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component)
        throw std::logic_error(std::string("the template of a ") + std::string(what) + " carries no " +
                               std::string(what == "defender" ? "DefenderUnit" : "unit"));
    return *component;
}

} // namespace

Engine::Task<Engine::Ref<BasicUnit>> UnitFactory::SpawnEnemy(UnitType unitType, glm::vec3 position, glm::quat rotation,
                                                             bool autoPathCalculate) {
    // This shared_ptr keeps the record alive across the wait, as Construct reads it afterwards.
    std::shared_ptr<BaseUnitStaticData> record = _staticDataService.GetUnitData(unitType);
    if (!record)
        throw std::out_of_range("no unit record for " + std::string(NameOf(unitType)));
    Engine::Ref<Engine::SceneObject> object =
        co_await _containerFactory.Instantiate(AssetReference{record->PrefabReference().Key()});
    BasicUnit& unit = TakeComponent<BasicUnit>(object.Get(), "unit");
    // The caller receives this handle and not a bare reference, because the unit can be destroyed
    // while the caller still holds it.
    Engine::Ref<BasicUnit> handle = unit;
    unit.GetTransform().SetPosition(position);
    unit.GetTransform().SetRotation(rotation);
    unit.Init();
    unit.Construct(*record, _soundService);
    unit.OnSpawn();
    // Comes after placement and construction, so the path is calculated for a unit that already
    // stands at its spawn position.
    if (autoPathCalculate)
        unit.GetMoveData()->CalculatePath();
    if (IsBoss(unitType))
        IntroduceBoss(unitType, unit);
    NoteFirstSighting(unitType);
    co_return handle;
}

// Every boss gets the cut scene, but only Ex2 and Ex3 start the boss music from here.
void UnitFactory::IntroduceBoss(UnitType unitType, BasicUnit& unit) {
    _cutSceneService.StartBossCutScene(unitType, &unit);
    if (unitType == UnitType::Ex2 || unitType == UnitType::Ex3)
        _soundService.PlayBossMusic();
}

// Ex2 and Ex3 never raise an alert or enter the bestiary through this path, though Ex1 does.
void UnitFactory::NoteFirstSighting(UnitType unitType) {
    if (unitType == UnitType::Ex2 || unitType == UnitType::Ex3)
        return;
    // Converted by number, so the two enums must keep equal values for the same enemy. Renumbering
    // one alone would record the wrong type.
    const auto enemyType = EnemyType(int(unitType));
    PlayerBestiaryProgress& bestiary = _progressService.Progress().BestiaryProgress;
    const auto& known = bestiary.EnemyInBestiary();
    // A type already listed returns early, so the alert, the sound and the save happen once per
    // type and the list gains no duplicates.
    if (std::find(known.begin(), known.end(), enemyType) != known.end())
        return;
    _windowService.OpenEnemyAlert(enemyType);
    _soundService.PlayAlertClip();
    // The entry must be added before the save. In the other order the saved progress would lack
    // it, and the alert would come again after a reload.
    bestiary.AddNewEnemyType(enemyType);
    _saveLoadService.SaveMainProgress();
}

// The boosts are taken by value, so they stay valid in the coroutine's frame until Construct uses
// them.
Engine::Task<Engine::Ref<DefenderUnit>> UnitFactory::SpawnDefender(UnitType unitType, glm::vec3 position,
                                                                   glm::quat rotation, Engine::SceneObject* parent,
                                                                   std::vector<UpgradableStat> statBoost) {
    // Wrapped before the wait, since the parent may be destroyed while the copy is being made.
    Engine::Ref<Engine::SceneObject> parentHandle = parent;
    std::shared_ptr<BaseUnitStaticData> record = _staticDataService.GetUnitData(unitType);
    if (!record)
        throw std::out_of_range("no unit record for " + std::string(NameOf(unitType)));
    Engine::Ref<Engine::SceneObject> object =
        co_await _containerFactory.Instantiate(AssetReference{record->PrefabReference().Key()});
    DefenderUnit& defender = TakeComponent<DefenderUnit>(object.Get(), "defender");
    Engine::Ref<DefenderUnit> handle = defender;
    defender.GetTransform().SetPosition(position);
    defender.GetTransform().SetRotation(rotation);
    // With no parent given, or one that has gone, the defender still spawns and stays unparented.
    // SpawnTower, by contrast, throws when its parent has vanished.
    if (Engine::SceneObject* tower = parentHandle.Get())
        defender.Owner().SetParent(tower, true);
    defender.Init();
    defender.Construct(*record, statBoost, _soundService, _talentService);
    defender.OnSpawn();
    co_return handle;
}

} // namespace Quillmoor

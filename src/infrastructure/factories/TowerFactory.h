#pragma once
// The tower factory: looks the grade's family record and the player's bought increments up, makes the grade's
// template through the container factory, sets the tower up, hands the replaced tower's state over and removes it.

#include "infrastructure/services/ITowerFactory.h"

namespace Quillmoor {

class IContainerFactory;
class IPersistentProgressService;
class ISoundService;
class IStaticDataService;

class TowerFactory : public ITowerFactory {
public:
    TowerFactory(IStaticDataService& staticDataService, IContainerFactory& containerFactory,
                 IPersistentProgressService& progressService, ISoundService& soundService);

    Engine::Task<Engine::Ref<TowerEntity>> SpawnTower(TowerID towerID, int towerGradeIndex, glm::vec3 position,
                                                      glm::quat rotation, Engine::Ref<Engine::SceneObject> parent,
                                                      bool constructWihSound,
                                                      Engine::Ref<TowerEntity> currentTower) override;

    /// The old tower's state goes to a new tower of the same family; then the old one is sold off.
    static void HandOver(TowerEntity& oldTower, TowerEntity& newTower);

private:
    IStaticDataService& _staticDataService;
    IContainerFactory& _containerFactory;
    IPersistentProgressService& _progressService;
    ISoundService& _soundService;
};

} // namespace Quillmoor

#pragma once
// Makes enemies and defenders from their kinds' templates, in the order their set-up needs: made with their
// services, placed, Init, Construct, OnSpawn; an enemy then finds its road, a boss gets its introduction and a
// kind the player has never met opens its alert and enters the bestiary.

#include "infrastructure/services/IUnitFactory.h"

namespace Quillmoor {

class ICutSceneService;
class IContainerFactory;
class IPersistentProgressService;
class ISaveLoadService;
class ISoundService;
class IStaticDataService;
class ITalentService;
class IWindowService;

class UnitFactory : public IUnitFactory {
public:
    UnitFactory(IStaticDataService& staticDataService, IContainerFactory& containerFactory, ISoundService& soundService,
                ITalentService& talentService, ICutSceneService& cutSceneService, IWindowService& windowService,
                ISaveLoadService& saveLoadService, IPersistentProgressService& progressService);

    Engine::Task<Engine::Ref<BasicUnit>> SpawnEnemy(UnitType unitType, glm::vec3 position, glm::quat rotation,
                                                    bool autoPathCalculate) override;
    Engine::Task<Engine::Ref<DefenderUnit>> SpawnDefender(UnitType unitType, glm::vec3 position, glm::quat rotation,
                                                          Engine::SceneObject* parent,
                                                          std::vector<UpgradableStat> statBoost) override;

    static bool IsBoss(UnitType unitType);

private:
    void IntroduceBoss(UnitType unitType, BasicUnit& unit);
    void NoteFirstSighting(UnitType unitType);

    IStaticDataService& _staticDataService;
    IContainerFactory& _containerFactory;
    ISoundService& _soundService;
    ITalentService& _talentService;
    ICutSceneService& _cutSceneService;
    IWindowService& _windowService;
    ISaveLoadService& _saveLoadService;
    IPersistentProgressService& _progressService;
};

} // namespace Quillmoor

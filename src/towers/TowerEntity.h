#pragma once
// The base of every tower on the field. The tower factory makes it from a grade's template, calls Init and
// Construct, and TowerReady once it stands; from then on it is listed among the living towers and ticks every
// frame through the update hub until it is sold or replaced. A virus switches it off for a while.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/services/ISoundService.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Quillmoor {

class ColorChangeComponent;
class IAchievementsService;
class ISoundService;
class IUpdateBehaviourService;
class PrefabStaticData;
struct UpgradableStat;

class TowerEntity : public Engine::Component {
public:
    static void Describe(Engine::Fields<TowerEntity>& fields);

    void Inject(IUpdateBehaviourService& updateBehaviourService, IAchievementsService& achievementsService);

    virtual void Init();
    virtual void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                           ISoundService& soundService, bool constructWihSound);
    virtual void TowerReady();
    virtual void Tick() {}
    virtual void OnTowerSell();
    virtual void Subscribe() {}
    virtual void Unsubscribe();
    virtual void ChangeActiveStateFromVirus(bool active);

    IUpdateBehaviourService* UpdateService() const { return _updateBehaviourService; }
    Engine::Transform* TowerEntityTransform() const { return _towerEntityTransform; }
    /// Whether Tick is on the update hub now: between TowerReady and a sale, and not while a virus holds it.
    bool Ticking() const { return _ticking; }
    /// Sold or replaced: it is going and nothing switches it on again.
    bool Sold() const { return _sold; }

protected:
    void OnDestroy() override;
    void PlayBuildSound();
    void SubscribeTick();
    void UnsubscribeTick();

    ISoundService* _soundService = nullptr; // services outlive every scene
    Engine::Transform* _cachedTransform = nullptr;
    Engine::Ref<ColorChangeComponent> _colorChange;
    IUpdateBehaviourService* _updateBehaviourService = nullptr;
    IAchievementsService* _achievementsService = nullptr;
    bool _constructWihSound = false;
    SoundClip _buildSound;
    int _randomNumber = 0;

private:
    Engine::Transform* _towerEntityTransform = nullptr;
    bool _ticking = false;
    bool _listed = false;
    bool _sold = false;
};

} // namespace Quillmoor

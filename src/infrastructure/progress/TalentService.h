#pragma once
// Answers from the saved talent statuses and writes the boosts of the ten talents that change tower records.
// It keeps nothing itself: statuses live in the progress, values in the configuration, boosts in the records.

#include "infrastructure/services/ITalentService.h"

#include <span>

namespace Quillmoor {

class IPersistentProgressService;
class IStaticDataService;

class TalentService : public ITalentService {
public:
    TalentService(IPersistentProgressService& progressService, IStaticDataService& staticDataService)
        : _progressService(progressService), _staticDataService(staticDataService) {}

    bool HasTalentRecord(TalentID talentID, std::shared_ptr<TalentStaticData>& record) const override;
    void LoadTalents() override;

    /// The towers whose records a boost talent writes into; empty for the talents read live.
    static std::span<const TowerID> BoostedTowers(TalentID talentID);

private:
    void LoadTalent(TalentID talentID, std::span<const TowerID> towers);

    IPersistentProgressService& _progressService;
    IStaticDataService& _staticDataService;
};

} // namespace Quillmoor

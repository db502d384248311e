/*
 * Turns purchased talents into boosts on the tower records. LoadTalents starts with the clean-up,
 * then walks the talent ids; BoostedTowers picks the towers for each id, and LoadTalent passes the
 * talent's value to their records. Ownership is read from the progress on each call, so a later
 * purchase reaches the records only when LoadTalents runs again.
 */
#include "infrastructure/progress/TalentService.h"

#include "engine/core/Log.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/IStaticDataService.h"

namespace Quillmoor {

namespace {
// The spans handed out by BoostedTowers point into these arrays, which live as long as the
// program, so callers may keep them.
constexpr TowerID SpamAndChameleon[] = {TowerID::SpamControl, TowerID::Chameleon};
constexpr TowerID TrasholdAndFirewall[] = {TowerID::Trashold, TowerID::Firewall};
constexpr TowerID TrasholdOnly[] = {TowerID::Trashold};
constexpr TowerID ModeratorOnly[] = {TowerID::Moderator};
} // namespace

std::span<const TowerID> TalentService::BoostedTowers(TalentID talentID) {
    switch (talentID) {
    case TalentID::BROAD_COVERAGE:
    case TalentID::CRAZY_CASHBACK:
    case TalentID::IMMEDIATE_BAN:
        return SpamAndChameleon;
    case TalentID::DOUBLE_FILTRATION:
    case TalentID::LOYALTY_PROGRAM:
        return TrasholdAndFirewall;
    case TalentID::STUNNING_SUCCESS:
    case TalentID::COLLECTIVE_RESPONSIBILITY:
        return TrasholdOnly;
    case TalentID::BIG_UPDATE:
    case TalentID::PROTEIN_SHAKE:
    case TalentID::LAUGHTER_DEATH:
        return ModeratorOnly;
    // An empty span makes LoadTalents skip the talent.
    default:
        return {};
    }
}

bool TalentService::HasTalentRecord(TalentID talentID, std::shared_ptr<TalentStaticData>& record) const {
    // Cleared first, so a false answer never leaves the caller with an older record.
    record = nullptr;
    if (_progressService.Progress().TalentsProgress.GetTalentStatus(talentID) != TalentStatus::Purchased)
        return false;
    // True means purchased, even if this lookup yields null; callers check the record separately.
    record = _staticDataService.GetTalentData(talentID);
    return true;
}

void TalentService::LoadTalents() {
    _staticDataService.TowersDataCleanUp();
    for (TalentID id : AllValues<TalentID>()) {
        auto towers = BoostedTowers(id);
        if (!towers.empty())
            LoadTalent(id, towers);
    }
}

void TalentService::LoadTalent(TalentID talentID, std::span<const TowerID> towers) {
    std::shared_ptr<SingleValueTalentData> record;
    if (!HasTalent(talentID, record))
        return;
    if (!record) {
        // A bought talent without a value to apply changes nothing rather than stopping the others.
        Engine::Log::Warning("The talent {} is bought but has no single-value record; it boosts nothing",
                             NameOf(talentID));
        return;
    }
    // A bought DOUBLE_FILTRATION passes one record to both Trashold and Firewall; a tower without
    // data is skipped.
    for (TowerID tower : towers)
        if (auto data = _staticDataService.GetTowerData(tower))
            data->ActivateTalent(talentID, *record);
}

} // namespace Quillmoor

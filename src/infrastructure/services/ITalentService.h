#pragma once
// Whether the player has bought a talent, with its configuration record, and the writing of the bought boosts
// into the shared tower and defender records.

#include "infrastructure/data/Enums.h"

#include <memory>

namespace Quillmoor {

class TalentStaticData;

class ITalentService {
public:
    virtual ~ITalentService() = default;

    /// True when the talent is purchased in any tree; record is then the talent's record, or none when it is
    /// missing. False leaves record empty.
    virtual bool HasTalentRecord(TalentID talentID, std::shared_ptr<TalentStaticData>& record) const = 0;
    /// Clears every boost and writes those of the purchased talents again.
    virtual void LoadTalents() = 0;

    /// As HasTalentRecord, with the record only when it is of kind T.
    template <class T>
    bool HasTalent(TalentID talentID, std::shared_ptr<T>& staticData) const {
        std::shared_ptr<TalentStaticData> record;
        bool purchased = HasTalentRecord(talentID, record);
        staticData = std::dynamic_pointer_cast<T>(record);
        return purchased;
    }
};

} // namespace Quillmoor

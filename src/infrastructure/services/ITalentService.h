#pragma once
// Applies the purchased talents to the shared configuration records.

namespace Quillmoor {

class ITalentService {
public:
    virtual ~ITalentService() = default;
    virtual void LoadTalents() = 0;
};

} // namespace Quillmoor

#pragma once
// Keeps the player's achievements and checks them as levels end.

namespace Quillmoor {

class IAchievementsService {
public:
    virtual ~IAchievementsService() = default;
    virtual void Initialize() = 0;
};

} // namespace Quillmoor

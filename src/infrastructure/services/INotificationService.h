#pragma once
// The map screens' notices and their hidden meta windows.

namespace Quillmoor {

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void Initialize() = 0;
};

} // namespace Quillmoor

#pragma once
// The map screens' notices and their hidden meta windows.

namespace Quillmoor {

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void Initialize() = 0;
    /// After a level's first win: the story chat has an unread message (nothing while it has no record).
    virtual void ResetChatNotification() {}
};

} // namespace Quillmoor

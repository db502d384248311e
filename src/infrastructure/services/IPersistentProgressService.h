#pragma once
// Holds the one live progress of the run. Everything that reads or changes the player's progress goes through
// it; replacing the progress (a reset, the developer fill) saves nothing by itself.

#include <memory>

namespace Quillmoor {

class PlayerProgress;

class IPersistentProgressService {
public:
    virtual ~IPersistentProgressService() = default;
    virtual PlayerProgress& Progress() = 0;
    virtual const std::shared_ptr<PlayerProgress>& ProgressPtr() const = 0;
    virtual void SetProgress(std::shared_ptr<PlayerProgress> progress) = 0;
};

} // namespace Quillmoor

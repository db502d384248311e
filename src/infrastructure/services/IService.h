#pragma once
// Marks a service of the run that the container binds once.

namespace Quillmoor {

class IService {
public:
    virtual ~IService() = default;
};

} // namespace Quillmoor

#pragma once
// The hacker's decisions: it only ever walks; its masks decide when it stands still.

#include "units/ai/AiSequences.h"

namespace Quillmoor {

class HackerSequenceFactory : public ISequenceCreator {
public:
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};

class HackerBossAiSequence : public AiSequence {
public:
    explicit HackerBossAiSequence(BasicUnit& aiBtAgent);
    Status Process() override;

private:
    Node* _moveNode = nullptr;
};

} // namespace Quillmoor

/*
 * Builds the child nodes of a unit's decision node and, for the spider, chooses between them. The
 * spider's constructor calls Build, which asks AiSequenceFactory for the nodes by the sequence's
 * class, takes ownership of them and initialises them for the unit. After that its Process resets
 * the unit and runs either the walk or the attack.
 */
#include "units/ai/AiSequences.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "units/MeleeCombat.h"
#include "units/ai/AttackNodes.h"
#include "units/ai/MoveNodes.h"
#include "units/ai/sequences/ContactSequences.h"
#include "units/ai/sequences/DefenderSequences.h"
#include "units/ai/sequences/EnemySequences.h"
#include "units/ai/sequences/HackerSequence.h"
#include "units/enemies/EnemyUnit.h"

#include <stdexcept>
#include <typeinfo>

namespace Quillmoor {

AiSequence::AiSequence(std::string nodeName, BasicUnit& aiBtAgent) : Node(std::move(nodeName)), owner(&aiBtAgent) {}

// Must be called from the constructor of the concrete class, not from AiSequence's own. The
// factory picks by dynamic type, and while the base constructor runs that type is still
// AiSequence, which no factory serves, so Build would throw.
void AiSequence::Build() {
    auto nodes = AiSequenceFactory::CreateSequence(this, *owner);
    if (!nodes)
        throw std::logic_error("no sequence factory serves " + name);
    for (auto& node : *nodes)
        children.push_back(std::move(node));
    // Runs once all nodes are in place, since a node has no owner or agent until Init gives it
    // one.
    for (auto& child : children)
        dynamic_cast<AiNode&>(*child).Init(*owner);
}

std::vector<std::unique_ptr<Node>> SpiderSequenceFactory::CreateSequence(BasicUnit& aiAgent) const {
    std::vector<std::unique_ptr<Node>> nodes;
    // The order is a contract: SpiderAiSequence looks for the walk at index 0 and the attack at
    // index 1.
    nodes.push_back(std::make_unique<SimpleMoveNode>());
    // The unit must have made its attack data before its sequence, because the attack node takes
    // it by reference.
    AttackData* attackData = aiAgent.GetAttackData();
    if (!attackData)
        throw std::logic_error(aiAgent.DebugName() + " has no attack data for its bite");
    // No detect component is passed: the attack node finds its foe through the unit's combat
    // component.
    nodes.push_back(std::make_unique<CloseRangeEnemyAttackNode>(*attackData, nullptr));
    return nodes;
}

std::optional<std::vector<std::unique_ptr<Node>>> AiSequenceFactory::CreateSequence(const Node* sequence,
                                                                                    BasicUnit& aiAgent) {
    // Made once, on first use; they hold no state.
    static const BearSequenceFactory bearSequenceFactory;
    static const SpiderSequenceFactory spiderSequenceFactory;
    static const SmileSequenceFactory smileSequenceFactory;
    static const PiggySequenceFactory piggySequenceFactory;
    static const TrollSequenceFactory trollSequenceFactory;
    static const ModeratorSequenceFactory moderatorSequenceFactory;
    static const RangeModeratorSequenceFactory rangeModeratorSequenceFactory;
    static const FakeSequenceFactory fakeSequenceFactory;
    static const VirusMinionSequenceFactory virusMinionSequenceFactory;
    static const VirusBossSequenceFactory virusBossSequenceFactory;
    static const CheesySequenceFactory cheesySequenceFactory;
    static const ExSequenceFactory exSequenceFactory;
    static const HackerSequenceFactory hackerSequenceFactory;
    if (!sequence)
        return std::nullopt;
    // The first match wins, and a cast also matches derived classes. A sequence derived from
    // another one listed here must be tested ahead of its base.
    if (dynamic_cast<const BearAiSequence*>(sequence))
        return bearSequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const SpiderAiSequence*>(sequence))
        return spiderSequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const SmileAiSequence*>(sequence))
        return smileSequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const PiggyAiSequence*>(sequence))
        return piggySequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const TrollAiSequence*>(sequence) || dynamic_cast<const TrollBossAiSequence*>(sequence))
        return trollSequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const ModeratorAiSequence*>(sequence))
        return moderatorSequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const RangeModeratorAiSequence*>(sequence))
        return rangeModeratorSequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const FakeAiSequence*>(sequence))
        return fakeSequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const VirusMinionAiSequence*>(sequence))
        return virusMinionSequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const VirusBossAiSequence*>(sequence))
        return virusBossSequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const CheesyAiSequence*>(sequence))
        return cheesySequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const ExAiSequence*>(sequence))
        return exSequenceFactory.CreateSequence(aiAgent);
    if (dynamic_cast<const HackerBossAiSequence*>(sequence))
        return hackerSequenceFactory.CreateSequence(aiAgent);
    // Build turns this empty answer into an exception, whereas an empty list of nodes would pass
    // as served.
    return std::nullopt;
}

SpiderAiSequence::SpiderAiSequence(BasicUnit& aiBtAgent) : AiSequence("SpiderAiSequence", aiBtAgent) {
    Build();
    // These are borrowed pointers; children owns the nodes and keeps them alive as long as the
    // sequence.
    _spiderMoveNode = children.size() > 0 ? dynamic_cast<MoveNode*>(children[0].get()) : nullptr;
    _closeRangeAttackNode = children.size() > 1 ? dynamic_cast<CloseRangeEnemyAttackNode*>(children[1].get()) : nullptr;
    _enemyUnit = dynamic_cast<EnemyUnit*>(&aiBtAgent);
}

void SpiderAiSequence::ResetStates() {
    Engine::NavAgent* agent = owner->Agent();
    if (agent && agent->Enabled())
        agent->SetStopped(false);
    if (Engine::Animator* animator = owner->GetAnimator(); animator && animator->HasController())
        animator->SetBool("Walk", false);
}

// ResetStates comes first because the attack node stops the agent again once the spider is in
// place; resetting afterwards would release it.
Node::Status SpiderAiSequence::Process() {
    ResetStates();
    EnemyCombatComponent* combat = _enemyUnit ? _enemyUnit->CombatComponent() : nullptr;
    if (combat && combat->TargetDefender())
        return _closeRangeAttackNode->Process();
    return _spiderMoveNode->Process();
}

} // namespace Quillmoor

#pragma once
// A pad beside a road on which the player builds a tower. The level loader places the nodes and numbers them in
// reading order of the level's map; what a node does when tapped lives with the towers.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Quillmoor {

class TowerNode : public Engine::Component {
public:
    static void Describe(Engine::Fields<TowerNode>& fields) { fields("_index", &TowerNode::_index); }

    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

private:
    int _index = 0;
};

} // namespace Quillmoor

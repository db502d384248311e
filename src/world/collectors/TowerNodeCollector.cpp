/*
 * Fills the shared node list by one scene search that replaces the previous contents.
 */
#include "world/collectors/TowerNodeCollector.h"

#include "infrastructure/helpers/DataExtensions.h"
#include "world/TowerNode.h"

namespace Quillmoor {

void TowerNodeCollector::Init() {
    _towerNodes = DataExtensions::GetAllObjectsOnlyInScene<TowerNode>();
}

} // namespace Quillmoor

#pragma once
// What winning a level unlocks of one tower: the level's record lists these, and the saved tower progress
// applies them.

#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"

namespace Quillmoor {

struct TowerProgressWriters {
    static void Describe(Engine::Fields<TowerProgressWriters>& fields) {
        fields("towerID", &TowerProgressWriters::towerID);
        fields("availableGrades", &TowerProgressWriters::availableGrades);
    }
    TowerProgressWriters() = default;
    TowerProgressWriters(TowerID towerID, int availableGrades) : towerID(towerID), availableGrades(availableGrades) {}

    TowerID towerID{};
    int availableGrades = 0;
};

} // namespace Quillmoor

// The skills that act on towers: which nodes are within a boss's reach, the bolts that show a switch-off, the
// downgrade that never touches a first grade, and the grade a swapped tower gets.
#include "SkillRig.h"

#include "engine/scene/Pool.h"
#include "towers/projectiles/LightningBase.h"
#include "units/skills/TowerDeactivationSkillComponent.h"
#include "units/skills/TowerDowngradeSkillComponent.h"
#include "units/skills/TowerSwapSkillComponent.h"

#include <gtest/gtest.h>

#include <set>

using namespace Quillmoor;

namespace {

// Half a unit above the nodes, which the tests put at y = -1, so distances in space are slightly
// longer than those on the ground.
const glm::vec3 BossAt{0, -0.5f, 0};

// Counts active bolts among the root objects only. One that is switched off, as a pooled object is
// while it waits for its next use, does not count.
int Bolts(Engine::World& world) {
    int bolts = 0;
    for (size_t i = 0; i < world.RootCount(); ++i)
        if (auto* bolt = world.Root(i)->GetComponent<TowerDeactivationBolt>(); bolt && world.Root(i)->ActiveSelf())
            ++bolts;
    return bolts;
}

} // namespace

TEST(TowerSkills, SwitchOffEveryTowerInReachWithABoltEachAndLeaveTheRestAlone) {
    SkillNodeRig rig;
    TowerNode* near = rig.Built({2, -1, 0}, 0);
    // 2.9 along z and 0.5 in height make the square root of 8.66, about 2.94: just inside the
    // radius of 3, whether height counts or not.
    TowerNode* edge = rig.Built({0, -1, 2.9f}, 1);
    TowerNode* far = rig.Built({4, -1, 0}, 0);
    TowerNode* empty = rig.Node({1, -1, 0});
    // Comes after the last node is placed, so that the list it takes holds all four.
    rig.Ready();
    auto record = SkillRecord<TowerDeactivationSkillData>(R"({"_duration": 2, "_radius": 3})");
    auto* skill = rig.Boss<TowerDeactivationSkillComponent>(BossAt, record);
    // The skill is added by code and not from a template, so the bolt it shows has to be given to
    // it before Perform.
    Author(*skill, R"({"_deactivationParticles": "units/DeactivationBolt"})");
    const std::vector<TowerNode*> found = skill->FindNearestTowerNodes();
    // Compared as sets, because the order in which nodes are found does not matter.
    EXPECT_EQ(std::set<TowerNode*>(found.begin(), found.end()), (std::set<TowerNode*>{near, edge}));

    int uses = 0;
    skill->OnSkillUse.Add([&uses] { ++uses; });
    skill->Perform().Forget();
    EXPECT_EQ(uses, 1);
    // No frame has run since Perform: the towers are switched off within the call itself.
    EXPECT_FALSE(near->CurrentTowerEntity()->Ticking());
    EXPECT_FALSE(edge->CurrentTowerEntity()->Ticking());
    EXPECT_TRUE(far->CurrentTowerEntity()->Ticking());
    EXPECT_EQ(empty->CurrentTowerEntity(), nullptr);
    EXPECT_EQ(Bolts(rig.world), 2);

    // Just past the 2 s duration, when the towers must be working again.
    rig.world.Run(2.1f);
    EXPECT_TRUE(near->CurrentTowerEntity()->Ticking());
    EXPECT_EQ(Bolts(rig.world), 0); // the bolts reached their towers and went back to the pool
}

TEST(TowerSkills, ADowngradeNeverPicksAFirstGradeAndWithNoneInReachOnlyHaltsTheBoss) {
    SkillNodeRig rig;
    TowerNode* first = rig.Built({1, -1, 0}, 0);
    TowerNode* second = rig.Built({-1, -1, 0}, 2);
    rig.Ready();
    auto record = SkillRecord<TowerDowngradeSkillData>(R"({"_radius": 3})");
    auto* skill = rig.Boss<TowerDowngradeSkillComponent>(BossAt, record);
    // Both towers stand equally far from the boss, so only the grade can keep the first one out.
    EXPECT_EQ(skill->FindTowerNodesForDowngrade(), std::vector<TowerNode*>{second});

    // Each use takes one grade off the second tower, from index 2 to 1 and then to 0. The second
    // of running time after each lets the rebuilt tower settle before the next.
    skill->Perform().Forget();
    rig.world.Run(1);
    EXPECT_EQ(first->TowerGradeIndex(), 0);
    EXPECT_EQ(second->TowerGradeIndex(), 1);
    skill->Perform().Forget();
    rig.world.Run(1);
    EXPECT_EQ(second->TowerGradeIndex(), 0);

    int uses = 0;
    skill->OnSkillUse.Add([&uses] { ++uses; });
    // Both towers are at index 0 by now. A use that finds nothing still reports itself and still
    // counts as running.
    skill->Perform().Forget();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(skill->Status(), ESkillStatus::Running);
    EXPECT_TRUE(skill->FindTowerNodesForDowngrade().empty());
}

TEST(TowerSkills, ASwappedTowerKeepsItsGradeAsFarAsTheNewTowerHasOne) {
    SkillNodeRig rig;
    // The grades are empty entries; only their number matters to the choice of a new grade.
    auto tower = [](TowerID id, int grades) {
        auto record = std::make_shared<TowerStaticData>();
        record->GradesStaticData().resize(size_t(grades));
        return TowerConfig{record, id};
    };
    const TowerConfig totem = tower(TowerID::Totem, 5), donate = tower(TowerID::Donate, 5),
                      firewall = tower(TowerID::Firewall, 5), fortuna = tower(TowerID::Fortuna, 4);
    // Firewall has progress 5, totem 4, and donate and fortuna have none set; the cases below turn
    // on these differences.
    rig.progress.Progress().TowersProgress.Progression().Set(TowerID::Firewall, TowerProgress(5));
    rig.progress.Progress().TowersProgress.Progression().Set(TowerID::Totem, TowerProgress(4));
    auto record = SkillRecord<TowerSwapSkillData>(R"({"_radius": 3})");
    auto* skill = rig.Boss<TowerSwapSkillComponent>(BossAt, record);

    struct Case {
        int grade;
        TowerConfig to;
        std::vector<int> allowed;
    };
    // Index 4 comes out only for firewall: a 4 stays 4, and a 3 may stay or rise to 4. Totem and
    // donate have five grades as well, but a 4 turned into one of them becomes 3. Lower grades
    // pass unchanged.
    const std::vector<Case> cases{
        {4, totem, {3}},    {4, donate, {3}}, {4, firewall, {4}}, {3, firewall, {3, 4}}, {3, totem, {3}},
        {2, firewall, {2}}, {0, donate, {0}}, {4, fortuna, {3}},  {3, fortuna, {3}}, // four grades: never a fifth
    };
    for (const Case& c : cases) {
        TowerNode* node = rig.Node({0, -1, 1});
        node->BuildSpecificTower(rig.spam, c.grade); // the grade is the node's at once
        std::set<int> seen;
        // The result for firewall at index 3 varies from call to call, and the set must show both
        // values. Were they equally likely, 40 equal rolls in a row would come up about once in 5
        // * 10^11 tries.
        for (int roll = 0; roll < 40; ++roll)
            seen.insert(skill->GetNewGradeIndex(c.to, *node));
        EXPECT_EQ(seen, std::set<int>(c.allowed.begin(), c.allowed.end()))
            << "grade " << c.grade << " into " << int(c.to.towerID);
        // Taken away at once, as the next case puts its node at the same point.
        rig.world.DestroyImmediate(&node->Owner());
    }
}

TEST(TowerSkills, ASwapBuildsAnotherShopTowerAndChangesNothingWhenTheShopHasNoOther) {
    SkillNodeRig rig;
    TowerNode* node = rig.Built({1, -1, 0}, 1);
    rig.Ready();
    auto record = SkillRecord<TowerSwapSkillData>(R"({"_radius": 3})");
    auto* skill = rig.Boss<TowerSwapSkillComponent>(BossAt, record);

    // One entry is the tower already standing and the other has no record to build from, so no
    // candidate is left.
    rig.staticData.Shop() = {rig.spam, TowerConfig{nullptr, TowerID::Trashold}}; // the other has no record
    EXPECT_FALSE(skill->GetNewTowerConfig(*node).has_value());
    TowerEntity* standing = node->CurrentTowerEntity();
    skill->Perform().Forget();
    rig.world.Run(1);
    // The same entity, not merely the same kind of tower: a rebuild would have replaced the
    // object.
    EXPECT_EQ(node->CurrentTowerEntity(), standing);

    // Another record of the same family is another tower of the shop.
    TowerConfig other{std::make_shared<TowerStaticData>(), TowerID::SpamControl};
    // Both entries carry the id SpamControl, so what sets a candidate apart from the standing
    // tower is its record and not its id.
    rig.staticData.Shop() = {rig.spam, other};
    const std::optional<TowerConfig> next = skill->GetNewTowerConfig(*node);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->towerStaticData, other.towerStaticData);
    skill->Perform().Forget();
    // Checked without running a frame, since the node takes on the new config and grade within
    // Perform.
    EXPECT_EQ(node->TowerGradeIndex(), 1);
    ASSERT_TRUE(node->CurrentTowerConfig().has_value());
    EXPECT_EQ(node->CurrentTowerConfig()->towerStaticData, other.towerStaticData);
}

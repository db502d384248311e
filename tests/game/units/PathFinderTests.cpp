#include "game/units/UnitRig.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {
void ExpectPath(const std::vector<glm::vec3>& got, const std::vector<glm::vec3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(glm::distance(got[i], want[i]), 0, 1e-4f) << "point " << i;
}
} // namespace

TEST(PathFinder, FollowsTheRoadToTheGateThroughItsBendsAndBranches) {
    struct Row {
        const char* what;
        std::vector<std::string> map;
        glm::ivec2 start;
        float yaw;
        std::vector<glm::ivec2> turns; // tiles where it bends or branches, then the gate
    };
    const std::vector<Row> rows = {
        {"a straight road gives the start and the gate", {"#####@"}, {0, 0}, 90, {{5, 0}}},
        {"a bend is a point", {"...@", "...#", "####"}, {0, 0}, 90, {{3, 0}, {3, 2}}},
        {"at a T the left branch is tried first and a dead end gives way to the right",
         {".####@", "...#..", "...#..", "...#.."},
         {3, 0},
         0,
         {{3, 3}, {5, 3}}},
        {"when both branches of a T reach a gate, the left one wins",
         {"@#####@", "...#...", "...#..."},
         {3, 0},
         0,
         {{3, 2}, {0, 2}}},
        {"at a crossroad the way ahead wins",
         {"...@...", "...#...", "@#####@", "...#...", "...#..."},
         {3, 0},
         0,
         {{3, 2}, {3, 4}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UnitRig rig;
        rig.Roads(row.map);
        SpiderUnit* spidey = rig.Spidey(UnitRig::At(row.start.x, row.start.y), row.yaw);
        std::vector<glm::vec3> want{UnitRig::At(row.start.x, row.start.y)};
        for (glm::ivec2 turn : row.turns)
            want.push_back(UnitRig::At(turn.x, turn.y)); // a tile at -1 raised by 0.5
        ExpectPath(spidey->GetMoveData()->Path(), want);
        // The search moves the unit about; it stands where it stood afterwards.
        EXPECT_NEAR(glm::distance(spidey->GetTransform().Position(), want.front()), 0, 1e-5f);
        EXPECT_NEAR(spidey->GetTransform().EulerAngles().y, row.yaw, 1e-3f);
    }
}

TEST(PathFinder, AUnitFacingAcrossTheRoadTurnsOntoItAndOneFacingAwayTriesAgainTurnedRight) {
    UnitRig rig;
    rig.Roads({"####@"});
    // Facing forward, only the ray to its right meets the road: it records where it stands and turns.
    SpiderUnit* across = rig.Spidey(UnitRig::At(0, 0), 0);
    ExpectPath(across->GetMoveData()->Path(),
               {UnitRig::At(0, 0), UnitRig::At(0, 0) + glm::vec3(0, 0.5f, 0), UnitRig::At(4, 0)});
    // Facing away, nothing is ahead, left or right; turned right it faces forward and finds the road as above.
    SpiderUnit* away = rig.Spidey(UnitRig::At(0, 0), 270);
    ExpectPath(away->GetMoveData()->Path(), across->GetMoveData()->Path());
    EXPECT_NEAR(away->GetTransform().EulerAngles().y, 270, 1e-3f);
}

TEST(PathFinder, ARingOfTilesEndsTheSearchAndAnEnemyWithNoRoadLeavesTheFieldWithAnError) {
    UnitRig rig;
    rig.Roads({"###", "#.#", "###"});
    Engine::Log::ExpectError("finds no road to the gate");
    int errors = 0;
    Engine::Log::SetListener([&errors](Engine::LogLevel level, std::string_view text) {
        errors += level == Engine::LogLevel::Error && text.find("finds no road") != std::string_view::npos;
    });
    SpiderUnit* lost = rig.Spidey(UnitRig::At(1, 0), 90);
    EXPECT_EQ(lost->GetMoveData()->Path().size(), 1u);
    Engine::Log::SetListener({});
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(lost->HasLeft());
    rig.world.Frames(1);
    EXPECT_EQ(rig.despawned.size(), 1u); // the wave can end without it
    EXPECT_EQ(rig.PlayerHealth(), 20);
    EXPECT_EQ(rig.Money(), 0);
}

TEST(PathFinder, ARoadOutOfARingStillLeadsToTheGate) {
    UnitRig rig;
    rig.Roads({"###..", "#.####@", "###.."});
    // Entering the ring from its right-hand side, the way on to the gate lies ahead at the first branch.
    SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90);
    const auto& path = spidey->GetMoveData()->Path();
    ASSERT_GE(path.size(), 2u);
    EXPECT_NEAR(glm::distance(path.back(), UnitRig::At(6, 1)), 0, 1e-4f);
}

TEST(PathFinder, AFlashedUnitWalksBackPointByPointThenForwardAgain) {
    UnitRig rig;
    rig.Roads({"#####@"});
    SpiderUnit* spidey = rig.Spidey(UnitRig::At(0, 0), 90, false);
    MoveData& move = *spidey->GetMoveData();
    auto path = std::make_shared<const std::vector<glm::vec3>>(std::vector<glm::vec3>{
        UnitRig::At(0, 0), UnitRig::At(1, 0), UnitRig::At(2, 0), UnitRig::At(3, 0), UnitRig::At(5, 0)});
    move.SetPath(path, 3);
    move.CancelFlash(); // not flashed: nothing
    EXPECT_EQ(move.WaypointIndex, 3);
    move.ReverseWaypoints();
    move.ReverseWaypoints(); // already flashed: nothing
    std::vector<int> walked{move.WaypointIndex};
    for (int i = 0; i < 4; ++i) {
        move.GetNextWaypoint();
        walked.push_back(move.WaypointIndex);
    }
    EXPECT_EQ(walked, (std::vector<int>{2, 1, 0, 1, 2}));
    EXPECT_FALSE(move.Flashed);
    EXPECT_EQ(move.TargetToMove, UnitRig::At(2, 0));
    move.GetNextWaypoint();
    move.GetNextWaypoint();
    EXPECT_EQ(rig.PlayerHealth(), 20);
    move.GetNextWaypoint(); // past the last point: the end of the road
    EXPECT_EQ(rig.PlayerHealth(), 18);
}

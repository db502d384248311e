/*
 * Builds moderator towers from their templates and static records in a small test world, and
 * checks where the collection point stands, when defenders are requested, and what becomes of the
 * squad on death, virus, closed roads and upgrade. Desk joins the rig's world and container to
 * SquadFactory, which answers the tower's spawn requests and logs their type and game time, so
 * tests read that log rather than the tower's timers. Tests lay roads first, then make the tower,
 * call TowerReady and run the world. The last test needs no tower: it measures the models of the
 * five grades.
 */
#include "game/towers/TowerRig.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/factories/TowerFactory.h"
#include "infrastructure/services/IUnitFactory.h"
#include "towers/moderator/ModeratorSpawnComponent.h"
#include "towers/moderator/ModeratorTowerActionComponent.h"
#include "towers/moderator/ModeratorTowerAnimator.h"
#include "towers/moderator/ModeratorTowerEntity.h"
#include "units/ai/AiData.h"
#include "units/defenders/DefenderUnit.h"
#include "world/Stats.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadCollector.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

/// Makes plain defenders where the tower asks, and remembers each request.
struct SquadFactory : IUnitFactory {
    // Derived from the static data so that its constructor can fill _defenceTypes in code, with no
    // record file behind it.
    struct Record : MeleeModeratorStaticData {
        Record() { _defenceTypes = {{DamageType::Physical, 1}}; }
    };
    Engine::Task<Engine::Ref<BasicUnit>> SpawnEnemy(UnitType, glm::vec3, glm::quat, bool) override {
        co_return Engine::Ref<BasicUnit>();
    }
    // There is no co_await in the body, so once started it runs through to a finished defender
    // within one frame. The rotation and the bought stats are ignored.
    Engine::Task<Engine::Ref<DefenderUnit>> SpawnDefender(UnitType type, glm::vec3 position, glm::quat,
                                                          Engine::SceneObject* parent,
                                                          std::vector<UpgradableStat>) override {
        auto* object = world->CreateObject("Defender", parent);
        object->GetTransform().SetPosition(position);
        // The agent and the health component go on before DefenderUnit, so both are already on the
        // object when the unit's Init and Construct run.
        object->AddComponent<Engine::NavAgent>();
        object->AddComponent<HealthComponent>();
        auto* defender = object->AddComponent<DefenderUnit>();
        defender->Init();
        defender->Construct(record, {}, sound, talents);
        types.push_back(type);
        times.push_back(float(Engine::Time::GameTime()));
        co_return Engine::Ref<DefenderUnit>(defender);
    }
    // Not owned. Desk sets it before binding the factory, and SpawnDefender uses it without a
    // check.
    Engine::World* world = nullptr;
    Record record;
    QuietSound sound;
    QuietTalents talents;
    // Grows in step with times: index i in both describes the same request.
    std::vector<UnitType> types;
    std::vector<float> times;
};

struct Desk {
    TowerRig rig;
    SquadFactory factory;
    // In the order the points were given to Roads, so tests can close, open or tap a tile by its
    // index.
    std::vector<RoadBehavior*> tiles;

    Desk() {
        factory.world = &rig.world;
        rig.container.Bind<IUnitFactory>().FromInstance(factory);
        rig.Bind();
        Stats::Reset();
        Stats().Init(0);
    }
    // EventHub and Stats are reached through static calls, so what a test leaves in them would
    // outlast the Desk. This body runs before the members, the rig among them, are destroyed.
    ~Desk() {
        EventHub::Reset();
        Stats::Reset();
    }

    /// Road tiles at these points; the collector lists them.
    void Roads(std::initializer_list<glm::vec3> points) {
        for (glm::vec3 at : points) {
            auto* tile = rig.world.CreateObject("Road");
            tile->GetTransform().SetPosition(at);
            auto* road = tile->AddComponent<RoadBehavior>();
            road->Construct(*rig.hub);
            rig.world.CreateObject("Slab", tile)->AddComponent<Engine::MeshRenderer>()->GetMaterial(1);
            tiles.push_back(road);
        }
        // Constructed only after the loop, when the last tile is in the world. The object itself
        // ends with this function; its construction is all that is wanted.
        RoadCollector collector;
    }

    /// The shipped grade, made as the tower factory makes it; waitPoints of its three are kept.
    ModeratorTowerEntity* Tower(int grade = 0, size_t waitPoints = 3, glm::vec3 at = {0, -1, 0}) {
        // The cast gives null if the loaded record has another type, and Construct below needs a
        // real one.
        record = std::dynamic_pointer_cast<ModeratorTowerStaticData>(
            StaticRecords::Load("towers/Moderator_" + std::to_string(grade)));
        Engine::SceneObject* object =
            Engine::Template::Load("towers/Moderator_" + std::to_string(grade))
                ->Instantiate(rig.world, Engine::Placement{nullptr, at, glm::quat(1, 0, 0, 0)},
                              [this](Engine::SceneObject& root) { rig.container.Inject(root); });
        auto* tower = object->GetComponent<ModeratorTowerEntity>();
        Engine::SceneObject* point = object->GetComponent<ModeratorTowerActionComponent>()->CollectionPoint();
        // Walks down from the last child, so detaching one does not shift those still to visit.
        // With three children and waitPoints 2 only index 2 is detached; with 3 nothing is. It
        // comes before Init, so the tower is set up with the reduced set.
        for (size_t i = point->ChildCount(); i-- > waitPoints;)
            point->Child(i)->SetParent(nullptr);
        // TowerReady is left to the test, which leaves room for HandOver between construction and
        // readiness.
        tower->Init();
        tower->Construct(*record, {}, rig.sound, false);
        return tower;
    }
    // Index i is slot i, with null for a slot that holds nobody. The result is empty when
    // Moderators() yields no slots at all.
    static std::vector<DefenderUnit*> Squad(ModeratorTowerEntity* tower) {
        std::vector<DefenderUnit*> alive;
        if (const auto& slots = tower->SpawnComponent()->Moderators())
            for (const auto& slot : *slots)
                alive.push_back(slot.Get());
        return alive;
    }
    static glm::vec3 Point(ModeratorTowerEntity* tower) {
        return tower->ActionComponent()->CollectionPoint()->GetTransform().Position();
    }
    // Replaced by each call of Tower, so after a second grade is made it describes the newer tower
    // only.
    std::shared_ptr<ModeratorTowerStaticData> record;
};

} // namespace

TEST(ModeratorTower, SendsOneModeratorPerWaitPointAQuarterSecondApartFromItsOpeningDoors) {
    Desk f;
    f.Roads({{0, -1, 1.5f}});
    ModeratorTowerEntity* tower = f.Tower(0, 2);
    tower->TowerReady();
    EXPECT_TRUE(tower->ActionComponent()->HasActiveRoad());
    EXPECT_FLOAT_EQ(Desk::Point(tower).z, 1.5f); // on the road tile, at its own height
    EXPECT_FLOAT_EQ(Desk::Point(tower).y, -0.5f);
    f.rig.world.Run(1);

    auto squad = Desk::Squad(tower);
    ASSERT_EQ(squad.size(), 3u);
    ASSERT_TRUE(squad[0] && squad[1]);
    EXPECT_EQ(squad[2], nullptr); // a slot without a wait point stays free
    ASSERT_EQ(f.factory.times.size(), 2u);
    // Only the gap is compared, so the test does not depend on when the first door opening let
    // someone out.
    EXPECT_NEAR(f.factory.times[1] - f.factory.times[0], ModeratorSpawnComponent::ModeratorSpawnDelay, 1e-4f);
    EXPECT_EQ(f.factory.types[0], UnitType::Moderator_1);
    // Counted per moderator sent, not per slot: two wait points give 2 although there are three
    // slots.
    EXPECT_EQ(f.rig.achievements.increased[AchievementID::CHAIRBORNE], 2);
    EXPECT_EQ(squad[0]->Home(), &tower->Owner());
    EXPECT_EQ(squad[1]->GetGuardData()->GuardPoint.Get(), tower->ActionComponent()->CollectionPoint()->Child(1));
    EXPECT_TRUE(tower->Owner().GetComponent<Engine::Animator>()->GetBool("Open"));
    // The doors are still open one second after readiness and must be shut by 4.5 seconds.
    f.rig.world.Run(3.5f);
    EXPECT_FALSE(tower->Owner().GetComponent<Engine::Animator>()->GetBool("Open"));
}

TEST(ModeratorTower, AFallenModeratorComesBackAfterItsDelayIntoTheLowestFreeSlotButNotDuringAVirus) {
    Desk f;
    f.Roads({{0, -1, 1.5f}});
    ModeratorTowerEntity* tower = f.Tower();
    tower->TowerReady();
    f.rig.world.Run(1);
    // The middle slot is chosen on purpose: with 0 and 2 still taken, a replacement found at index
    // 1 must have filled the gap.
    DefenderUnit* fallen = Desk::Squad(tower)[1];
    const float delay = fallen->RespawnDelay();
    const float diedAt = float(Engine::Time::GameTime());
    fallen->KilledInBattle();
    fallen->KilledInBattle(); // a second death queues nothing more
    EXPECT_EQ(tower->SpawnComponent()->RespawnQueue().size(), 1u);

    tower->ChangeActiveStateFromVirus(false);
    // Runs past the due time while the tower is switched off. The slot stays empty and the log
    // stays at the three requests of the first squad.
    f.rig.world.Run(delay + 1);
    EXPECT_EQ(Desk::Squad(tower)[1], nullptr);
    EXPECT_EQ(f.factory.times.size(), 3u);

    tower->ChangeActiveStateFromVirus(true);
    // One frame is enough, because the queued time passed during the virus and waking does not
    // start the delay again.
    f.rig.world.Frames(1);
    ASSERT_EQ(f.factory.times.size(), 4u);
    EXPECT_GE(f.factory.times.back(), diedAt + delay);
    DefenderUnit* back = Desk::Squad(tower)[1];
    ASSERT_TRUE(back);
    // The replacement guards the wait point that belongs to its slot, the same one the fallen
    // moderator had.
    EXPECT_EQ(back->GetGuardData()->GuardPoint.Get(), tower->ActionComponent()->CollectionPoint()->Child(1));
    EXPECT_TRUE(tower->SpawnComponent()->RespawnQueue().empty());
}

TEST(ModeratorTower, ComesBackOnTheFirstFrameItsRespawnTimeHasCome) {
    Desk f;
    f.Roads({{0, -1, 1.5f}});
    ModeratorTowerEntity* tower = f.Tower();
    tower->TowerReady();
    f.rig.world.Run(1);
    DefenderUnit* fallen = Desk::Squad(tower)[0];
    fallen->KilledInBattle();
    const float due = tower->SpawnComponent()->RespawnQueue().at(0).RespawnTime;
    // Steps frame by frame so that the logged time is exact to a frame. The bound of due + 1 ends
    // the loop if no request ever comes, and the assertion below then fails.
    while (f.factory.times.size() == 3 && Engine::Time::GameTime() < due + 1)
        f.rig.world.Frames(1);
    ASSERT_EQ(f.factory.times.size(), 4u);
    EXPECT_GE(f.factory.times.back(), due);
    // The due time may fall between two frames, so the first frame at or after it can be late by
    // up to one frame; the rest is float slack.
    EXPECT_LT(f.factory.times.back(), due + TestWorld::Frame + 1e-4f);
}

TEST(ModeratorTower, MovesItsPointToATappedActiveRoadWithinItsRange) {
    Desk f;
    f.Roads({{0, -1, 1.5f}, {3, -1, 0}});
    ModeratorTowerEntity* tower = f.Tower();
    tower->TowerReady();
    ModeratorTowerActionComponent* action = tower->ActionComponent();
    const float range = f.record->Range();
    // A result of 0 means the tap was refused and the point stays where it was; 2 means it moved.
    // Here no road was tapped at all.
    EXPECT_EQ(action->TowerAction(nullptr, {0, -0.85f, 1}), 0);
    // The tower stands at x = 0, so the tap's x is its distance, here just beyond the range.
    EXPECT_EQ(action->TowerAction(f.tiles[1], {range + 0.01f, -1, 0}), 0);
    EXPECT_FLOAT_EQ(Desk::Point(tower).z, 1.5f);
    EXPECT_EQ(action->TowerAction(f.tiles[1], {range, -1, 0}), 2); // the border counts
    // The point goes to the tapped place itself, not to the tile's own position.
    EXPECT_FLOAT_EQ(Desk::Point(tower).x, range);
    EXPECT_FLOAT_EQ(Desk::Point(tower).y, -0.5f);
    f.tiles[0]->DeactivateRoad();
    // This is where the point first stood, so distance cannot be the reason for the refusal; only
    // the tile's closed state is left.
    EXPECT_EQ(action->TowerAction(f.tiles[0], {0, -1, 1.5f}), 0); // a closed road is refused
    ASSERT_TRUE(action->GetDataToUpgrade());
}

TEST(ModeratorTower, FollowsItsRoadWhenAStageClosesItAndStandsItsSquadDownWithoutOne) {
    Desk f;
    f.Roads({{0, -1, 1.5f}, {1.5f, -1, 1.5f}});
    ModeratorTowerEntity* tower = f.Tower();
    tower->TowerReady();
    f.rig.world.Run(1);
    f.tiles[0]->DeactivateRoad();
    // Raised after the tile has changed state, since this event is what makes the tower look for a
    // road again.
    EventHub::RoadAnimationDone();
    EXPECT_FLOAT_EQ(Desk::Point(tower).x, 1.5f); // the next tile within reach
    // The squad follows the point: no new requests beyond the first three.
    EXPECT_EQ(f.factory.times.size(), 3u);

    f.tiles[1]->DeactivateRoad();
    EventHub::RoadAnimationDone();
    // Checked before another frame runs, so the spawning must stop within the event itself. The
    // slots are looked at one frame later.
    EXPECT_FALSE(tower->SpawnComponent()->Enabled());
    f.rig.world.Frames(1);
    for (DefenderUnit* slot : Desk::Squad(tower))
        EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(tower->SpawnComponent()->RespawnQueue().size(), 3u); // they fell in play

    f.tiles[0]->ActivateRoad();
    EventHub::RoadAnimationDone();
    EXPECT_TRUE(tower->SpawnComponent()->Enabled());
    // Long enough for the three queued delays to run out, so the log goes from 3 to 6.
    f.rig.world.Run(11);
    EXPECT_EQ(f.factory.times.size(), 6u); // each came back when its time had come
}

TEST(ModeratorTower, ANewGradeKeepsTheOldPointAndTheOldSquadGoes) {
    Desk f;
    f.Roads({{0, -1, 1.5f}, {1.5f, -1, 1.5f}});
    ModeratorTowerEntity* old = f.Tower(0);
    old->TowerReady();
    // A tap off the tile's centre at (1.5, 1.5), so the values checked later can only come from
    // the old tower and not from a fresh choice of road.
    old->ActionComponent()->TowerAction(f.tiles[1], {1.8f, -1, 1.2f});
    f.rig.world.Run(1);
    // Held as refs because these turn false once the unit is gone; raw pointers could not be asked
    // after the old squad has left.
    std::vector<Engine::Ref<DefenderUnit>> oldSquad;
    for (DefenderUnit* unit : Desk::Squad(old))
        oldSquad.emplace_back(unit);

    ModeratorTowerEntity* next = f.Tower(1);
    // Must come before TowerReady, so the new tower has the old point when it becomes ready.
    TowerFactory::HandOver(*old, *next);
    next->TowerReady();
    EXPECT_FLOAT_EQ(Desk::Point(next).x, 1.8f);
    EXPECT_FLOAT_EQ(Desk::Point(next).z, 1.2f);
    const glm::quat turn = next->ActionComponent()->CollectionPoint()->GetTransform().Rotation();
    // A w of 1 means no turn. The absolute value is taken because a quaternion and its negative
    // are the same rotation.
    EXPECT_NEAR(std::abs(turn.w), 1, 1e-5f);
    f.rig.world.Run(1);
    EXPECT_EQ(f.factory.types.back(), UnitType::Moderator_2);
    ASSERT_EQ(oldSquad.size(), 3u);
    for (const auto& unit : oldSquad)
        EXPECT_FALSE(unit);
}

TEST(ModeratorTower, EachGradeIsATallerBoothInsideItsNodeWithinTheLooksBudget) {
    TowerRig rig;
    // The two fourth grades are alternatives, so each only has to stand over the third.
    const int below[] = {-1, 0, 1, 2, 2};
    // Filled in grade order, and each entry of below names an earlier grade, so the height
    // compared against is already there. Grade 4 is compared with 2, not with 3; grade 0 has -1
    // and skips the comparison.
    float heights[5] = {};
    for (int grade = 0; grade < 5; ++grade) {
        SCOPED_TRACE(grade);
        auto model = Engine::Assets::Load<Engine::Model>("models/towers/moderator_" + std::to_string(grade) + ".json");
        EXPECT_GE(model->TriangleCount(), 300u);
        EXPECT_LE(model->TriangleCount(), 1200u);
        const Engine::ModelPart* booth = model->FindPart("booth");
        ASSERT_NE(booth, nullptr);
        // The largest horizontal distance from the model's upright axis over the base and the
        // booth; y plays no part. The limit of 0.801 leaves a thousandth over 0.8 for rounding.
        float reach = 0;
        for (const char* name : {"base", "booth"})
            for (const auto& vertex : model->FindPart(name)->mesh->vertices)
                reach = std::max(reach, glm::length(glm::vec2(vertex.position.x, vertex.position.z)));
        EXPECT_LE(reach, 0.801f);
        heights[grade] = booth->mesh->bounds.max.y;
        if (below[grade] >= 0)
            EXPECT_GT(heights[grade], heights[below[grade]] + 0.1f);
    }
}

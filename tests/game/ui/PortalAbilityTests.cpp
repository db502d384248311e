// The portal ability: placing a pair on the road by taps, calling placing off, the pair carrying enemies from its
// entry to its exit, and both portals closing together.
#include "../units/UnitRig.h"
#include "support/GameData.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/scene/SceneContextService.h"
#include "ui/level/LevelUiComponents.h"
#include "ui/level/TowerConstructor.h"
#include "ui/level/abilities/PortalAbilityButton.h"
#include "units/UnitComponents.h"
#include "world/GameFieldVisual.h"
#include "world/WorldComponents.h"
#include "world/abilities/Portal.h"
#include "world/collectors/UnitCollector.h"
#include "world/input/GameInputStateMachine.h"
#include "world/input/PCInput.h"
#include "world/road/RoadBehavior.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Quillmoor;

namespace {

// Counts plays per clip. Reading a name that was not played gives 0, since the map adds missing
// entries with that value; a sound without a clip is not counted.
struct CountingSound : QuietSound {
    std::map<std::string, int> played; // by clip name
    void PlaySound(const SoundClip& clip) override {
        if (clip.Clip)
            ++played[clip.Clip->Name()];
    }
};

/// Talents bought with the values a test gives them.
struct BoughtTalents : QuietTalents {
    // What is absent from this map counts as not bought: the lookup answers false and leaves the
    // caller's record untouched.
    std::map<TalentID, float> values;
    bool HasTalentRecord(TalentID id, std::shared_ptr<TalentStaticData>& out) const override {
        auto it = values.find(id);
        if (it == values.end())
            return false;
        auto record = std::make_shared<SingleValueTalentData>();
        record->TalentValue = it->second;
        out = record;
        return true;
    }
};

// The base values the tests calculate with: cooldown 20, duration 5 and range 5. The button's
// references name a child and, where needed, the component on it. The cross starts inactive, which
// CrossShown relies on.
constexpr const char* ButtonTemplate = R"({
  "name": "Portal",
  "components": {
    "Button": {}, "CanvasGroup": {},
    "PortalAbilityButton": { "_cooldownBar": "Cooldown:Image", "_iconTransform": "Icon", "_crossIcon": "Cross:Image",
                             "_cooldown": 20, "_duration": 5, "_range": 5 }
  },
  "children": [
    { "name": "Cooldown", "components": { "Image": {} } },
    { "name": "Icon", "components": { "Image": {} } },
    { "name": "Cross", "active": false, "components": { "Image": {} } }
  ]
})";

/// Roads with tiles as the level makes them, the field that lights them, the level input and the portal button.
/// Columns run along x and rows along z, 1.5 apart; the first line of a map is the farthest row.
struct PortalField {
    PortalField(const std::vector<std::string>& map, const BoughtTalents& talents = {}) {
        // Component types are registered before anything is parsed or made from them; the button's
        // template further down names its components by these registrations.
        UseGameData();
        RegisterWorldComponents();
        RegisterUnitComponents();
        RegisterLevelUiComponents();
        units.Init(rig.world.CreateObject("Enemies"));
        for (size_t r = 0; r < map.size(); ++r)
            for (size_t c = 0; c < map[r].size(); ++c)
                if (map[r][c] == '#' || map[r][c] == '@')
                    MakeRoad(*rig.Tile(int(c), int(map.size() - 1 - r), map[r][c] == '@'));
        rig.world.CreateObject("Fog")->SetTag("Fog");
        field = rig.world.Make<GameFieldVisual>("Field");
        field->Init();

        input = rig.world.Make<PCInput>("Input");
        constructor = rig.world.Make<TowerConstructor>("Constructor");
        noInput = std::make_unique<Input::NoInputState>(*input);
        main = std::make_unique<Input::MainState>(*input);
        nodeActions = std::make_unique<Input::NodeActionsState>(*input, *constructor);
        towerAction = std::make_unique<Input::TowerActionState>(*input, *constructor);
        towerReplace = std::make_unique<Input::TowerReplaceState>(*input, *constructor);
        portalState = std::make_unique<Input::PortalAbilityState>(*input);
        // The machine is handed references to the states, so they have to exist first and stay
        // alive as long as it does.
        machine = std::make_unique<GameInputStateMachine>(machineTicks, context, *noInput, *main, *nodeActions,
                                                          *towerAction, *towerReplace, *portalState);
        machine->Init();

        auto original = Engine::Template::Parse(ButtonTemplate, "templates/tests/portal_button.json");
        button = original->Instantiate(rig.world)->GetComponent<PortalAbilityButton>();
        button->Inject(sound, rig.achievements);
        button->InitButton(field, machine.get(), const_cast<BoughtTalents&>(talents), sound);
    }
    // The body runs before the members are destroyed, so the machine and the unit collector are
    // cleaned up while the world and its objects still exist.
    ~PortalField() {
        machine->CleanUp();
        units.Cleanup();
    }

    void MakeRoad(Engine::SceneObject& tile) {
        auto* road = tile.AddComponent<RoadBehavior>();
        road->SetPathfinderCollider(tile.GetComponent<Engine::BoxCollider>());
        road->Construct(*rig.hub);
        rig.world.CreateObject("Slab", &tile)->AddComponent<Engine::MeshRenderer>()->GetMaterial(1);
    }
    /// The road tile's own position, as the input passes it on a tap.
    static glm::vec3 Tile(int column, int row) { return {column * UnitRig::Cell, -1, row * UnitRig::Cell}; }
    // Goes through the static road collector and not through this field's own tiles, so the counts
    // in the tests hold only while one field is alive.
    std::vector<RoadBehavior*> Lit() const {
        std::vector<RoadBehavior*> lit;
        for (auto* road : RoadCollector::Roads())
            if (road->RoadHighlighted())
                lit.push_back(road);
        return lit;
    }
    bool CrossShown() const { return button->Owner().Find("Cross")->ActiveSelf(); }
    bool Interactable() const { return button->Owner().GetComponent<Engine::Button>()->Interactable(); }
    // The achievement advances once per enemy carried, which makes this the tests' counter of
    // teleports.
    int OutOfSight() const {
        const auto& ids = rig.achievements.advanced;
        return int(std::count(ids.begin(), ids.end(), AchievementID::OUT_OF_SIGHT));
    }
    /// Taps the button, then the two tiles; answers the pair.
    std::pair<Portal*, Portal*> PlacePair(glm::vec3 entry, glm::vec3 exit) {
        // The positions go straight to the button, without the input. The tests below place exits
        // 6 and 7.5 from their entry this way, so the range of 5 does not stop this call. A
        // refused tap leaves a null pointer in the pair.
        button->ActivateAbility();
        button->DoAbilityAction(entry);
        button->DoAbilityAction(exit);
        return {button->EntryPortal(), button->ExitPortal()};
    }

    // Members are destroyed in reverse order, so the order here matters: the machine goes first,
    // then the states it refers to, then its ticks and context, and last the rig with the world
    // that owns the scene objects.
    UnitRig rig;
    UnitCollector units;
    CountingSound sound;
    GameFieldVisual* field = nullptr;
    PCInput* input = nullptr;
    TowerConstructor* constructor = nullptr;
    IUpdateBehaviourService machineTicks; // never raised: the states are not played here
    SceneContextService context;
    std::unique_ptr<Input::NoInputState> noInput;
    std::unique_ptr<Input::MainState> main;
    std::unique_ptr<Input::NodeActionsState> nodeActions;
    std::unique_ptr<Input::TowerActionState> towerAction;
    std::unique_ptr<Input::TowerReplaceState> towerReplace;
    std::unique_ptr<Input::PortalAbilityState> portalState;
    std::unique_ptr<GameInputStateMachine> machine;
    PortalAbilityButton* button = nullptr;
};

// Eleven road tiles, columns 0 to 10, with the gate on the last. At 1.5 per column the road runs
// from x = 0 to x = 15.
const std::vector<std::string> LongRoad = {"##########@"};

} // namespace

TEST(PortalAbility, PlacesAnEntryThenAnExitWithinReachAndCoolsDownOnlyOnceThePairIsOpen) {
    PortalField f(LongRoad);
    f.button->ActivateAbility();
    EXPECT_TRUE(f.machine->IsActive<Input::PortalAbilityState>());
    EXPECT_EQ(f.Lit().size(), 11u) << "every road is lit";
    EXPECT_TRUE(f.CrossShown());

    f.button->DoAbilityAction(PortalField::Tile(2, 0));
    Portal* entry = f.button->EntryPortal();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Type(), EStage::Enter);
    EXPECT_FALSE(entry->IsActive()) << "it waits for its exit";
    // The entry stands in column 2. Column 5 is 3 * 1.5 = 4.5 away and is lit, column 6 is 6 away
    // and is not; to the left the road ends at column 0, 3 away.
    EXPECT_EQ(f.Lit().size(), 6u) << "only the tiles within 5 of the entry: columns 0 to 5";
    EXPECT_TRUE(f.Interactable()) << "placing can still be called off";

    f.button->DoAbilityAction(PortalField::Tile(2, 0));
    EXPECT_EQ(f.button->ExitPortal(), nullptr) << "the entry's own tile again does nothing";
    // A refused tap does not end placing, so the player can pick another tile.
    EXPECT_TRUE(f.button->Placing());

    // The exit completes the pair, and everything follows from this one call: both portals are
    // linked and opened, the input goes back to its main state, the lights and the cross go out
    // and the cooldown starts.
    f.button->DoAbilityAction(PortalField::Tile(5, 0));
    Portal* exit = f.button->ExitPortal();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Type(), EStage::Exit);
    EXPECT_EQ(entry->LinkedPortal(), exit);
    EXPECT_TRUE(entry->IsActive());
    EXPECT_TRUE(exit->IsActive());
    EXPECT_TRUE(f.machine->IsActive<Input::MainState>());
    EXPECT_TRUE(f.Lit().empty());
    EXPECT_FALSE(f.CrossShown());
    EXPECT_TRUE(f.button->CoolingDown());
    EXPECT_FALSE(f.Interactable());
    // One opening sound for each portal of the pair.
    EXPECT_EQ(f.sound.played["sounds/portal_open.wav"], 2);

    // The entry's rim is cyan, the exit's pink.
    auto* entryMesh = entry->Owner().Find("Swirl")->GetComponent<Engine::MeshRenderer>();
    auto* exitMesh = exit->Owner().Find("Swirl")->GetComponent<Engine::MeshRenderer>();
    EXPECT_NE(entryMesh->GetMaterial(1).color, exitMesh->GetMaterial(1).color);
    // Both meshes use the same two colours with their places exchanged: material 1 of the entry
    // equals material 2 of the exit.
    EXPECT_EQ(entryMesh->GetMaterial(1).color, exitMesh->GetMaterial(2).color);
}

TEST(PortalAbility, TalentsWidenTheReachLengthenThePairAndShortenTheCooldown) {
    BoughtTalents talents;
    // Two values are shares and one is an amount. The range becomes 5 * (1 + 0.5) = 7.5, the
    // duration 5 + 2 = 7 and the cooldown 20 * (1 - 0.25) = 15.
    talents.values = {
        {TalentID::BACKUP_SERVER, 0.5f}, {TalentID::POWERFUL_ALGORITHM, 2}, {TalentID::FAST_CHARGING, -0.25f}};
    PortalField f(LongRoad, talents);
    EXPECT_FLOAT_EQ(f.button->Range(), 7.5f);
    EXPECT_FLOAT_EQ(f.button->Duration(), 7);
    EXPECT_FLOAT_EQ(f.button->Cooldown(), 15);

    f.button->ActivateAbility();
    f.button->DoAbilityAction(PortalField::Tile(0, 0));
    // Column 5 is exactly 5 * 1.5 = 7.5 from the entry, so this also checks that the border counts
    // as within reach.
    EXPECT_EQ(f.Lit().size(), 6u) << "columns 0 to 5: 7.5 away, border included";
}

TEST(PortalAbility, PlacingEndsCleanlyWhenCalledOffOrWhenTheGameIsPaused) {
    enum class Interruption { ButtonAgain, PausedByTutorial, SettingsWindow };
    for (auto interruption :
         {Interruption::ButtonAgain, Interruption::PausedByTutorial, Interruption::SettingsWindow}) {
        // Each interruption is tried before and after the entry is placed, six cases in all, and
        // each gets a field of its own so that nothing carries over.
        for (bool entryPlaced : {false, true}) {
            SCOPED_TRACE(testing::Message() << "case " << int(interruption) << ", entry placed " << entryPlaced);
            PortalField f(LongRoad);
            f.button->ActivateAbility();
            // A Ref and not a plain pointer, because it turns empty when the portal is destroyed.
            // In the cases without an entry it is empty from the start, so the same check fits
            // both.
            Engine::Ref<Portal> entry;
            if (entryPlaced) {
                f.button->DoAbilityAction(PortalField::Tile(3, 0));
                entry = Engine::Ref<Portal>(f.button->EntryPortal());
            }
            switch (interruption) {
            case Interruption::ButtonAgain:
                // The same call that starts placing ends it while placing is under way.
                f.button->ActivateAbility();
                break;
            case Interruption::PausedByTutorial:
                EventHub::GamePaused();
                break;
            case Interruption::SettingsWindow:
                f.rig.world.SetTimeScale(0); // the settings stop the clock without a word
                break;
            }
            // A stopped clock raises no event, so the button can notice it only during a frame.
            // The frames also let the unfinished entry be removed.
            f.rig.world.Frames(2);
            EXPECT_FALSE(f.button->Placing());
            EXPECT_FALSE(f.CrossShown());
            EXPECT_TRUE(f.Lit().empty());
            EXPECT_FALSE(entry) << "the unfinished entry is removed";
            EXPECT_EQ(f.button->EntryPortal(), nullptr);
            // Calling placing off costs nothing: the cooldown belongs to a completed pair, so the
            // button can be used at once.
            EXPECT_FALSE(f.button->CoolingDown());
            EXPECT_TRUE(f.Interactable());
            if (interruption == Interruption::PausedByTutorial) {
                EXPECT_TRUE(f.machine->IsActive<Input::NoInputState>()) << "the pause keeps the input";
                // After a pause the main state comes back with this event and not when placing
                // ends; in the other two cases the input is already there.
                EventHub::GameResumed();
            }
            // The clock has to run again before the next tap, since placing does not start at a
            // time scale of 0.
            f.rig.world.SetTimeScale(1);
            EXPECT_TRUE(f.machine->IsActive<Input::MainState>());

            // The next tap starts afresh.
            f.button->ActivateAbility();
            EXPECT_TRUE(f.machine->IsActive<Input::PortalAbilityState>());
            EXPECT_EQ(f.Lit().size(), 11u);
        }
    }
}

TEST(PortalAbility, TheEntryCarriesEnemiesToTheExitOnceOpenAndTheExitCarriesNobody) {
    PortalField f(LongRoad);
    SpiderUnit* early = f.rig.Spidey(UnitRig::At(0, 0), 90);
    f.button->ActivateAbility();
    f.button->DoAbilityAction(PortalField::Tile(2, 0));
    // The spider walks about 2 units a second, so it is near x = 4 after this, past the entry at x
    // = 3.
    f.rig.world.Run(2);
    EXPECT_GT(early->GetTransform().Position().x, 3.5f) << "a waiting entry lets it walk over";
    EXPECT_LT(early->GetTransform().Position().x, 5);
    EXPECT_EQ(f.OutOfSight(), 0);

    f.button->DoAbilityAction(PortalField::Tile(7, 0));
    // A second enemy from the start of the road, because the first has already passed the entry.
    SpiderUnit* caught = f.rig.Spidey(UnitRig::At(0, 0), 90);
    int frames = 0;
    // Steps one frame at a time so that the loop ends on the frame of the teleport and the
    // position can be checked right there. The limit of 120 keeps a failed teleport from looping
    // forever.
    while (f.OutOfSight() == 0 && frames < 120) {
        f.rig.world.Frames(1);
        ++frames;
    }
    // The entry is 2 * 1.5 = 3 units away and catches an enemy 0.4 before its centre: 2.6 units at
    // speed 2 take 1.3 seconds.
    EXPECT_NEAR(float(frames) * TestWorld::Frame, (2 * UnitRig::Cell - 0.4f) / 2, 0.05f) << "walked into the entry";
    const glm::vec3 there = caught->GetTransform().Position();
    EXPECT_NEAR(there.x, 7 * UnitRig::Cell, 0.05f) << "at the exit, a frame's step on";
    EXPECT_NEAR(there.y, -0.5f, 1e-4f) << "at the height it walks";
    EXPECT_EQ(f.OutOfSight(), 1);
    EXPECT_TRUE(caught->Agent()->IsActiveAndEnabled());
    // The path was calculated anew from x = 10.5; with the old one the enemy would turn back
    // toward the road before the entry.
    EXPECT_NEAR(caught->GetMoveData()->Path().front().x, 7 * UnitRig::Cell, 0.05f) << "a new road from the exit";

    f.rig.world.Run(0.6f);
    // 0.6 seconds at speed 2 lead from 10.5 to about 11.7, still well short of the gate at 15.
    EXPECT_GT(caught->GetTransform().Position().x, 11.0f) << "on from the exit toward the gate";
    EXPECT_EQ(f.OutOfSight(), 1) << "once per teleport; standing on the exit carried it nowhere";
    EXPECT_FALSE(caught->HasLeft());
}

TEST(PortalAbility, AnEnemyWithNoRoadFromTheExitStaysOnItsOwnRoad) {
    // The exit lies on a dead end that leads to no gate.
    PortalField f({"#########@", "..........", "###......."});
    // Row 2 is the first line of the map, the road with the gate. The exit goes to row 0, whose
    // three tiles connect to nothing.
    SpiderUnit* spidey = f.rig.Spidey(UnitRig::At(0, 2), 90);
    f.PlacePair(PortalField::Tile(2, 2), PortalField::Tile(1, 0));
    f.rig.world.Run(2);
    const glm::vec3 at = spidey->GetTransform().Position();
    EXPECT_GT(at.x, 3.5f) << "it walked on past the entry";
    // The z of row 2 is unchanged, so the enemy was not moved to the exit even for a moment that
    // left it there.
    EXPECT_NEAR(at.z, 2 * UnitRig::Cell, 1e-3f);
    EXPECT_FALSE(spidey->HasLeft()) << "not deleted for want of a road";
    EXPECT_EQ(f.OutOfSight(), 0); // and no error for a road not found: the test would fail on one
}

TEST(PortalAbility, BothPortalsFadeInCloseTogetherAndAreGoneThreeSecondsLater) {
    PortalField f(LongRoad);
    auto [entry, exit] = f.PlacePair(PortalField::Tile(2, 0), PortalField::Tile(6, 0));
    // The raw pointers serve while the portals exist; the Refs are what can still be asked after
    // they are destroyed.
    Engine::Ref<Portal> entryRef(entry), exitRef(exit);
    // Reveal counts down: the end value means fully hidden and 0 means whole. Closing runs it back
    // to the end value.
    EXPECT_NEAR(entry->Reveal(), Portal::CLIP_END_VALUE, 1e-4f) << "hidden at first";
    f.rig.world.Run(2.05f);
    EXPECT_NEAR(entry->Reveal(), 0, 1e-4f) << "whole after the reveal";
    auto* sparks = exit->Owner().GetComponentInChildren<Engine::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->IsEmitting());

    // Stays at -1 unless some frame ends with one portal open and the other closed.
    int framesApart = -1, frames = 0;
    while (entry->IsActive() || exit->IsActive()) {
        f.rig.world.Frames(1);
        ++frames;
        if (entry->IsActive() != exit->IsActive())
            framesApart = frames;
        // Ends the test if the pair does not close, which would otherwise keep the loop running.
        ASSERT_LT(frames, 400);
    }
    EXPECT_EQ(framesApart, -1) << "they close in the same frame";
    // The 2.05 seconds already run are added, because the five seconds count from the opening and
    // include the reveal.
    EXPECT_NEAR(float(frames) * TestWorld::Frame + 2.05f, 5, 0.05f) << "after the pair's five seconds";
    EXPECT_FALSE(sparks->IsEmitting());
    EXPECT_EQ(f.sound.played["sounds/portal_close.wav"], 2);

    f.rig.world.Run(2.05f);
    EXPECT_NEAR(entry->Reveal(), Portal::CLIP_END_VALUE, 1e-4f) << "dissolved";
    // Dissolved but still there: the object outlives its closing animation by about a second.
    // After the next run, entry and exit no longer point to living portals.
    EXPECT_TRUE(entryRef);
    f.rig.world.Run(1);
    EXPECT_FALSE(entryRef) << "gone three seconds after closing";
    EXPECT_FALSE(exitRef);
}

TEST(PortalAbility, AClosingPortalIsNeverTheEntryOfTheNextPair) {
    PortalField f(LongRoad);
    auto [oldEntry, oldExit] = f.PlacePair(PortalField::Tile(1, 0), PortalField::Tile(4, 0));
    Engine::Ref<Portal> closing(oldEntry);
    // 30 is more than the whole cooldown of 20, so the button becomes ready long before it would
    // by itself.
    f.button->AddTimerTimeAmount(30); // waves called: the ability is ready while the old pair still closes
    // Just past the pair's five seconds: both portals have closed, but they are removed three
    // seconds after that. The ASSERTs below make sure the test really stands in this interval.
    f.rig.world.Run(5.1f);
    ASSERT_FALSE(f.button->CoolingDown());
    ASSERT_TRUE(closing);
    ASSERT_FALSE(closing->IsActive());

    f.button->ActivateAbility();
    f.button->DoAbilityAction(PortalField::Tile(8, 0));
    Portal* fresh = f.button->EntryPortal();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, closing.Get());
    EXPECT_EQ(fresh->Type(), EStage::Enter);
    EXPECT_EQ(f.button->ExitPortal(), nullptr) << "the first tap is a new entry, not an exit for the old one";
    // The new entry leaves the old pair's link as it was.
    EXPECT_EQ(closing->LinkedPortal(), oldExit);
    EXPECT_TRUE(f.button->Placing());

    f.button->ActivateAbility(); // calling it off removes only the new entry
    f.rig.world.Frames(1);
    // One frame is far too short for the old entry's own removal, so if it were gone, calling off
    // would have taken it along.
    EXPECT_TRUE(closing);
}

TEST(PortalAbility, TwoOpenPairsNeverShareATileNorLoopAnEnemy) {
    PortalField f(LongRoad);
    auto [entry, exit] = f.PlacePair(PortalField::Tile(1, 0), PortalField::Tile(4, 0));
    f.button->AddTimerTimeAmount(30); // ready again while the first pair is still open
    // Two frames are enough for the added time to end the cooldown, while the first pair has
    // nearly all of its five seconds left.
    f.rig.world.Frames(2);
    ASSERT_FALSE(f.button->CoolingDown());
    ASSERT_TRUE(entry->IsActive());

    // The second pair may not start or end where the first one stands.
    f.button->ActivateAbility();
    // The exit's tile is tried first and then the entry's; both are occupied, so no new entry
    // appears.
    for (glm::vec3 taken : {PortalField::Tile(4, 0), PortalField::Tile(1, 0)}) {
        f.button->DoAbilityAction(taken);
        EXPECT_EQ(f.button->EntryPortal(), nullptr);
    }
    f.button->DoAbilityAction(PortalField::Tile(5, 0));
    ASSERT_NE(f.button->EntryPortal(), nullptr);
    f.button->DoAbilityAction(PortalField::Tile(1, 0));
    // The refusal comes from the occupied tile and not from the distance: this exit would be 6
    // from its entry, as far as the pair in the closing test, which was accepted.
    EXPECT_EQ(f.button->ExitPortal(), nullptr) << "the first pair's entry takes no exit of the second";
    EXPECT_TRUE(f.button->Placing());
}

TEST(PortalAbility, PlacingDoesNotStartWhileTheGameStandsStill) {
    PortalField f(LongRoad);
    // The time scale is static, so it is put back at the end for the tests that follow. The EXPECT
    // between does not leave the test early, so that line is reached even when the check fails.
    Engine::Time::SetTimeScale(0);
    f.button->ActivateAbility();
    EXPECT_FALSE(f.button->Placing());
    Engine::Time::SetTimeScale(1);
}

/*
 * Exercises the level's ability buttons twice over: as children of an ability bar that decides
 * which to offer, and as a Disconnect button that slows real units. In the bar tests, buttons are
 * hung under the bar and the talent value is set before InitBar, because the checks right after it
 * expect levels and talents to be applied already. A click then starts a cooldown, which advances
 * with the world's clock and with the time that the bar is told to add. The Disconnect test sets
 * up units on two layers and calls InitButton itself, then follows one slow from click to expiry.
 */
#include "../ProfileFixture.h"
#include "../StaticDataFixture.h"
#include "../units/UnitRig.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "infrastructure/data/MetaStaticData.h"
#include "ui/level/AbilityContainerView.h"
#include "ui/level/abilities/AbilityButtonBase.h"
#include "ui/level/abilities/DisconnectAbilityButton.h"
#include "units/UnitComponents.h"
#include "units/effects/StunComponent.h"
#include "world/collectors/UnitCollector.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

/// A button whose ability does nothing but start its cooldown.
class PlainAbilityButton : public AbilityButtonBase {
public:
    static void Describe(Engine::Fields<PlainAbilityButton>&) {}
    void Configure(LevelID levelToOpen, Engine::Image* cooldownBar) {
        _levelToOpen = levelToOpen;
        _cooldownBar = Engine::Ref<Engine::Image>(cooldownBar);
    }
    void ActivateAbility() override {
        ++used;
        StartCooldown();
    }
    int used = 0;
};

/// Answers FAST_CHARGING as bought with the value the test sets.
struct FastCharging : QuietTalents {
    // The same record object is handed out on each request, so a value the test writes before
    // InitBar is the one the buttons get.
    std::shared_ptr<SingleValueTalentData> record = std::make_shared<SingleValueTalentData>();
    bool HasTalentRecord(TalentID id, std::shared_ptr<TalentStaticData>& out) const override {
        // For other talents the answer is false and the out parameter stays untouched.
        if (id != TalentID::FAST_CHARGING)
            return false;
        out = record;
        return true;
    }
};

struct CountingClips : QuietSound {
    int played = 0;
    void PlaySound(const SoundClip&) override { ++played; }
};

struct AbilityBar : ::testing::Test {
    ProfileFixture f;
    StaticDataFixture staticData;
    FastCharging talents;
    CountingClips clips;
    AbilityContainerView* bar = nullptr;

    PlainAbilityButton* AddButton(LevelID levelToOpen) {
        auto* object = f.world.CreateObject("Ability", &bar->Owner());
        object->AddComponent<Engine::Button>();
        object->AddComponent<Engine::CanvasGroup>();
        auto* fill = f.world.CreateObject("Cooldown", object)->AddComponent<Engine::Image>();
        // Since the object starts inactive, a button found active after InitBar must have been
        // switched on by the bar.
        object->SetActive(false); // as the bar's template keeps buttons of later levels
        auto* button = object->AddComponent<PlainAbilityButton>();
        button->Configure(levelToOpen, fill);
        return button;
    }
    void SetUp() override { bar = f.world.Make<AbilityContainerView>("Abilities"); }
    void InitBar(LevelID current) {
        // The level has to be set before Init, which decides there and then which buttons to
        // offer.
        staticData.current = current;
        bar->Init(f.progress, nullptr, nullptr, talents, clips, staticData);
    }
    static float Fill(PlainAbilityButton& button) {
        return button.Owner().Find("Cooldown")->GetComponent<Engine::Image>()->FillAmount();
    }
    static Engine::Button& ButtonOf(PlainAbilityButton& button) {
        return *button.Owner().GetComponent<Engine::Button>();
    }
};

TEST_F(AbilityBar, OffersOnlyTheButtonsOfThisLevelAndEarlierWithTheirTalentsApplied) {
    auto* early = AddButton(LevelID::Level_1);
    auto* current = AddButton(LevelID::Level_3);
    auto* later = AddButton(LevelID::Level_4);
    // The value is a signed fraction of the cooldown: 20 * (1 - 0.25) = 15 s, so a negative talent
    // shortens the wait.
    talents.record->TalentValue = -0.25f;
    InitBar(LevelID::Level_3);

    EXPECT_TRUE(early->Owner().ActiveSelf());
    EXPECT_TRUE(current->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(current->Cooldown(), 15); // a quarter off 20 s
    EXPECT_FALSE(later->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(later->Cooldown(), 20); // left as the template has it
}

TEST_F(AbilityBar, CooldownRunsInGameTimeAndEachWaveCallAdvancesItByTheTimeBetweenWaves) {
    auto* button = AddButton(LevelID::Level_1);
    // A zero talent keeps the full 20 s, on which the sums below are based.
    talents.record->TalentValue = 0;
    InitBar(LevelID::Level_1);
    bar->AddTimerTimeAmount(15); // gathered while ready: thrown away at the next use

    ButtonOf(*button).OnClick();
    EXPECT_EQ(button->used, 1);
    EXPECT_TRUE(button->CoolingDown());
    EXPECT_FALSE(ButtonOf(*button).Interactable());
    EXPECT_FLOAT_EQ(button->Owner().GetComponent<Engine::CanvasGroup>()->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(button->FillAmountBoost(), 0);

    bar->AddTimerTimeAmount(15); // a wave called right after the use leaves 5 s of 20
    f.world.Run(4.9f);
    EXPECT_TRUE(button->CoolingDown());
    // 15 s from the wave call and 4.9 s of running make 19.9 of 20 s, so the bar fills as the
    // cooldown passes. The tolerance of 0.01 equals 0.2 s and absorbs the frame steps.
    EXPECT_NEAR(Fill(*button), 19.9f / 20, 0.01f);
    f.world.Run(0.2f);
    EXPECT_FALSE(button->CoolingDown());
    EXPECT_TRUE(ButtonOf(*button).Interactable());
    EXPECT_FLOAT_EQ(button->Owner().GetComponent<Engine::CanvasGroup>()->Alpha(), 1);

    // Paused, the cooldown stands still; at double speed it takes half the real time.
    ButtonOf(*button).OnClick();
    f.world.SetTimeScale(0);
    f.world.Run(30);
    EXPECT_TRUE(button->CoolingDown());
    f.world.SetTimeScale(2);
    // At double speed 9.9 s are 19.8 s of game time, just under 20, and the next 0.2 s bring it to
    // 20.2. The 15 s from the earlier wave call must not carry over into this use, or it would end
    // far sooner.
    f.world.Run(9.9f);
    EXPECT_TRUE(button->CoolingDown());
    f.world.Run(0.2f);
    EXPECT_FALSE(button->CoolingDown());
}

/// Disconnect as authored for the enemy layer, with talents that loosen the connection and lengthen the slow.
class EnemyDisconnect : public DisconnectAbilityButton {
public:
    static void Describe(Engine::Fields<EnemyDisconnect>&) {}
    // Turns a layer index into a mask with that single bit set.
    void AffectOnly(int layer) { _affectLayerMask = Engine::LayerMask(1u << layer); }
};

// Talents looked up in a map, so a test can grant several at once; an id without an entry counts
// as not bought.
struct DisconnectTalents : QuietTalents {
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

TEST(Disconnect, SlowsEveryEnemyOnItsLayersForItsTalentedDurationAndRatio) {
    RegisterUnitComponents();
    UnitRig rig;
    UnitCollector registry;
    registry.Init(rig.world.CreateObject("Enemies"));
    rig.Roads({"#####@"});
    SpiderUnit* caught = rig.Spidey(UnitRig::At(0, 0), 90);
    SpiderUnit* elsewhere = rig.Spidey(UnitRig::At(1, 0), 90);
    caught->Owner().SetLayer(UnitLayers::Enemy);
    elsewhere->Owner().SetLayer(UnitLayers::Defender);
    // At 60 s this slow would outlast the disconnect's 7 s. If it were only covered and not
    // replaced, the last check would read 0.9 instead of 1.
    caught->GetStunComponent()->SlowForce(60, 0.9f); // replaced by the disconnect

    auto* object = rig.world.CreateObject("Disconnect");
    object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<EnemyDisconnect>();
    button->AffectOnly(UnitLayers::Enemy);
    DisconnectTalents talents;
    talents.values = {{TalentID::LOOSE_CONNECTION, -0.2f}, {TalentID::POWERFUL_ALGORITHM, 2}};
    QuietSound sound;
    button->InitButton(nullptr, nullptr, talents, sound);
    EXPECT_FLOAT_EQ(button->SlowDownRatio(), 0.3f);
    EXPECT_FLOAT_EQ(button->Duration(), 7);

    object->GetComponent<Engine::Button>()->OnClick();
    EXPECT_FLOAT_EQ(caught->GetStunComponent()->SlowRatio, 0.3f);
    // A ratio of 1 means full speed: this unit sits on a layer outside the button's mask.
    EXPECT_FLOAT_EQ(elsewhere->GetStunComponent()->SlowRatio, 1);
    EXPECT_TRUE(button->CoolingDown());
    // 6.9 s is just inside the 7 s duration, and 0.2 s more steps past it.
    rig.world.Run(6.9f);
    EXPECT_FLOAT_EQ(caught->GetStunComponent()->SlowRatio, 0.3f);
    rig.world.Run(0.2f);
    EXPECT_FLOAT_EQ(caught->GetStunComponent()->SlowRatio, 1); // over, and the earlier long slow is gone too
    // Done while the rig's world and its units still exist.
    registry.Cleanup();
}

} // namespace

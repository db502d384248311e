// The totem: its boost of every other tower, the stat change behind the icons' whirl, a virus, a sale and an
// upgrade, each taking back exactly what it gave; on the game's own totem and spam-control grades.
#include "TowerRig.h"

#include "engine/assets/Assets.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "infrastructure/factories/TowerFactory.h"
#include "towers/components/DetectComponent.h"
#include "towers/components/ProjectileShooters.h"
#include "towers/spam/SpamControlTower.h"
#include "towers/totem/TotemTower.h"
#include "ui/level/LevelLinks.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace Quillmoor {
namespace {

// Tests fill this by position, so the order of the fields matters. Crit is a fraction: 20 points
// are 0.2.
struct Values {
    float damage, range, crit, speed;
};

// Adds spam-control towers, whose stats show the boost, and totems of a chosen grade to the common
// rig. Tests take the values before a totem exists and compare later readings with them.
struct TotemRig : TowerRig {
    std::shared_ptr<SpamControlStaticData> spam;

    TotemRig() {
        Bind();
        spam = Record<SpamControlStaticData>("towers/SpamControl_0");
    }
    SpamControlTower* Spam(glm::vec3 at = {3, -1, 0}) {
        return Tower<SpamControlTower>("towers/SpamControl_0", *spam, {}, at);
    }
    std::shared_ptr<TotemStaticData> TotemRecord(int grade) {
        return Record<TotemStaticData>("towers/Totem_" + std::to_string(grade));
    }
    TotemTower* Totem(int grade = 3, glm::vec3 at = {0, -1, 0}) {
        auto record = TotemRecord(grade);
        // Kept by the rig because the tower is given the record by reference, and this local
        // pointer ends with the function.
        records.push_back(record);
        return Tower<TotemTower>("towers/Totem_" + std::to_string(grade), *record, {}, at);
    }
    /// A totem made as the factory makes an upgrade: set up, handed the old one's data, then ready.
    TotemTower* Upgrade(TotemTower& old, int grade) {
        auto record = TotemRecord(grade);
        records.push_back(record);
        auto original = Engine::Template::Load("towers/Totem_" + std::to_string(grade));
        Engine::SceneObject* object =
            original->Instantiate(world, Engine::Placement{nullptr, old.GetTransform().Position(), {}},
                                  [this](Engine::SceneObject& root) { container.Inject(root); });
        auto* tower = object->GetComponent<TotemTower>();
        tower->Init();
        tower->Construct(*record, {}, sound, false);
        // Both towers exist at this moment. The new one takes over the chosen stat and the icons'
        // state before TowerReady starts its work.
        TowerFactory::HandOver(old, *tower);
        tower->TowerReady();
        return tower;
    }
    // A snapshot by value, read from the live shooter and detector, so a base taken earlier does
    // not move when a boost arrives.
    static Values Of(SpamControlTower* tower) {
        return {tower->Shooter()->AttackDetails().DamageAmount, tower->Detector()->DetectRange(),
                tower->Shooter()->AttackDetails().CritChance, tower->Shooter()->AttackSpeed()};
    }
    /// Past the end of a stat change, whose whirl lasts the record's time.
    void FinishChange(TotemTower* totem) { world.Run(totem->IconComponent()->ChangeAnimationTime() + 0.1f); }
    std::vector<std::shared_ptr<TotemStaticData>> records;
};

void ExpectValues(const Values& actual, const Values& expected) {
    EXPECT_NEAR(actual.damage, expected.damage, 1e-4f);
    EXPECT_NEAR(actual.range, expected.range, 1e-4f);
    EXPECT_NEAR(actual.crit, expected.crit, 1e-4f);
    EXPECT_NEAR(actual.speed, expected.speed, 1e-4f);
}

TEST(Totem, BoostsEveryOtherTowerAddsUpWithAnotherAndTakesBackItsOwnWhenSold) {
    TotemRig rig;
    SpamControlTower* before = rig.Spam();
    const Values base = TotemRig::Of(before);
    ASSERT_GT(base.damage, 0);

    TotemTower* first = rig.Totem(3); // 20 %
    // The component holds a fraction while the record holds percent: 20 becomes 0.2.
    ASSERT_FLOAT_EQ(first->BoostComponent()->BoostPercent(), 0.2f);
    TotemTower* second = rig.Totem(3, {6, -1, 0});
    SpamControlTower* after = rig.Spam({0, -1, 6}); // built later: boosted at once
    // Two boosts add up on the basic value: 1 + 0.2 + 0.2 = 1.4. Multiplying them would give 1.44.
    for (SpamControlTower* tower : {before, after})
        ExpectValues(TotemRig::Of(tower), {base.damage * 1.4f, base.range, base.crit, base.speed});
    EXPECT_EQ(first->BoostComponent()->BoostedCount(), 2u); // never the other totem
    EXPECT_EQ(second->BoostComponent()->BoostedCount(), 2u);

    first->OnTowerSell();
    rig.world.Frames(1);
    // The sold totem takes back 0.2 of the basic value, 1.4 - 0.2 = 1.2. Dividing the current
    // value by 1.2 would leave about 1.17.
    for (SpamControlTower* tower : {before, after})
        ExpectValues(TotemRig::Of(tower), {base.damage * 1.2f, base.range, base.crit, base.speed});
}

TEST(Totem, EachStatIsRaisedByTheTowersOwnBasicValueAndCritByPoints) {
    struct Case {
        StatName stat;
        Values factor; // multiplied by the base, except crit, which gains points
    };
    // A totem starts on damage, so the rows for other stats also check that the damage boost is
    // taken away: their damage factor is 1. The first row picks damage again and must end at 1.1,
    // not 1.2.
    const Case cases[] = {
        {StatName::Damage, {1.1f, 1, 0, 1}},     {StatName::Range, {1, 1.1f, 0, 1}},
        {StatName::CritChance, {1, 1, 0.1f, 1}}, {StatName::AttackSpeed, {1, 1, 0, 1.1f}},
        {StatName::Health, {1, 1, 0, 1}}, // no tower stat: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stat));
        // A new rig for each case, so no boost or icon state carries over from the one before.
        TotemRig rig;
        SpamControlTower* tower = rig.Spam();
        const Values base = TotemRig::Of(tower);
        TotemTower* totem = rig.Totem(0); // 10 %
        totem->StartBoostEffectChange(c.stat);
        rig.FinishChange(totem);
        ExpectValues(TotemRig::Of(tower), {base.damage * c.factor.damage, base.range * c.factor.range,
                                           base.crit + c.factor.crit, base.speed * c.factor.speed});
        if (c.stat == StatName::Health)
            EXPECT_EQ(totem->IconComponent()->CurrentIconId(), 0); // shown as damage
    }
}

TEST(Totem, ABoughtLevelAddsPercentagePoints) {
    TotemRig rig;
    SpamControlTower* tower = rig.Spam();
    const float damage = TotemRig::Of(tower).damage;
    auto record = rig.TotemRecord(0);
    rig.Tower<TotemTower>("towers/Totem_0", *record, {UpgradableStat(StatName::BoostPercent, 2)});
    // The bought 2 is added to the record's percent before dividing: 10 gives 1 + 12 / 100 = 1.12,
    // not 10 % raised by a fiftieth.
    EXPECT_NEAR(TotemRig::Of(tower).damage, damage * (1 + (record->BoostPercent() + 2) / 100), 1e-4f);
}

TEST(Totem, ChangingTheStatMovesTheBoostOnlyWhenTheIconsSettleAndOnlyForTheLastChoice) {
    TotemRig rig;
    SpamControlTower* tower = rig.Spam();
    const Values base = TotemRig::Of(tower);
    TotemTower* totem = rig.Totem(3);
    IconChangeComponent* icons = totem->IconComponent();
    ASSERT_EQ(icons->Icons().size(), 4u);
    ASSERT_EQ(icons->CurrentIconId(), 0);

    totem->StartBoostEffectChange(StatName::Range);
    // The choice is recorded at once, while the boost itself still sits on damage until the whirl
    // ends.
    EXPECT_EQ(totem->CurrentStat, StatName::Range);
    const float time = icons->ChangeAnimationTime();
    // Past the middle of the whirl, where the icon is swapped, but before its end, where the boost
    // moves.
    rig.world.Run(time * 0.6f);
    EXPECT_EQ(icons->CurrentIconId(), 1); // swapped at the smallest
    ExpectValues(TotemRig::Of(tower), {base.damage * 1.2f, base.range, base.crit, base.speed});

    // A second choice cuts the first short: its end never applies.
    totem->StartBoostEffectChange(StatName::CritChance);
    // Now 1.2 whirl times after the first choice, so that one would have ended by now and moved
    // the boost to range. The second is only at 0.6.
    rig.world.Run(time * 0.6f);
    ExpectValues(TotemRig::Of(tower), {base.damage * 1.2f, base.range, base.crit, base.speed});
    // Brings the second whirl to 1.1 of its time, past its end, so crit gains its 0.2 and damage
    // returns to its base in the same change.
    rig.world.Run(time * 0.5f);
    EXPECT_EQ(icons->CurrentIconId(), 2);
    EXPECT_NEAR(icons->IconParent()->GetTransform().LocalScale().x, 1, 1e-4f);
    EXPECT_TRUE(icons->Idling()); // the slow spin is back
    ExpectValues(TotemRig::Of(tower), {base.damage, base.range, base.crit + 0.2f, base.speed});
}

TEST(Totem, AVirusCycleRestoresEveryTowerAndBoostsOneBuiltMeanwhileOnceOnWaking) {
    TotemRig rig;
    SpamControlTower* before = rig.Spam();
    const Values base = TotemRig::Of(before);
    TotemTower* totem = rig.Totem(3);

    totem->ChangeActiveStateFromVirus(false);
    // Repeated on purpose: a second switch-off that took the boost back again would leave damage
    // at 0.8 of its base.
    totem->ChangeActiveStateFromVirus(false);
    ExpectValues(TotemRig::Of(before), base);
    EXPECT_FALSE(totem->IconComponent()->Idling());
    // Built while the totem is off, so it must start unboosted and get its share only on waking.
    SpamControlTower* meanwhile = rig.Spam({0, -1, 6});
    ExpectValues(TotemRig::Of(meanwhile), base);

    totem->ChangeActiveStateFromVirus(true);
    // Again a repeat: a second waking that gave the boost anew would show 1.4 instead of 1.2.
    totem->ChangeActiveStateFromVirus(true);
    for (SpamControlTower* tower : {before, meanwhile})
        ExpectValues(TotemRig::Of(tower), {base.damage * 1.2f, base.range, base.crit, base.speed});
    EXPECT_TRUE(totem->IconComponent()->Idling());
}

TEST(Totem, WhatHappensWhileSwitchedOffTakesNothingBackTwice) {
    // A change of stat that ends while the totem is off gives nothing; it applies when the totem wakes.
    {
        TotemRig rig;
        SpamControlTower* tower = rig.Spam();
        const Values base = TotemRig::Of(tower);
        TotemTower* totem = rig.Totem(3);
        totem->StartBoostEffectChange(StatName::Range);
        // Switched off in the middle of the whirl, so the damage boost is taken back before the
        // new stat has been applied.
        totem->ChangeActiveStateFromVirus(false);
        rig.FinishChange(totem);
        ExpectValues(TotemRig::Of(tower), base);
        totem->ChangeActiveStateFromVirus(true);
        // On waking the boost goes straight to range, the stat chosen before the switch-off, and
        // damage stays at its base.
        ExpectValues(TotemRig::Of(tower), {base.damage, base.range * 1.2f, base.crit, base.speed});
    }
    // A totem sold while off has nothing left to take back, from old towers or from new ones.
    {
        TotemRig rig;
        SpamControlTower* tower = rig.Spam();
        const Values base = TotemRig::Of(tower);
        TotemTower* totem = rig.Totem(3);
        totem->ChangeActiveStateFromVirus(false);
        SpamControlTower* meanwhile = rig.Spam({0, -1, 6});
        // The boost already went back at the switch-off. Taking it back once more here would push
        // the first tower below its base, and the second, which never had it, too.
        totem->OnTowerSell();
        rig.world.Frames(2);
        ExpectValues(TotemRig::Of(tower), base);
        ExpectValues(TotemRig::Of(meanwhile), base);
    }
}

TEST(Totem, AnUpgradeKeepsTheStatAndTheIconsTurnAndSwapsTheBoostOnce) {
    TotemRig rig;
    SpamControlTower* tower = rig.Spam();
    const Values base = TotemRig::Of(tower);
    TotemTower* old = rig.Totem(0);
    old->StartBoostEffectChange(StatName::AttackSpeed);
    rig.FinishChange(old);
    rig.world.Run(0.4f); // the idle spin has turned the icons somewhere
    const glm::quat turn = old->IconComponent()->CurrentIconRotation();
    // Makes sure the icons have really turned; with no turn to carry over, the comparison after
    // the upgrade would prove little.
    ASSERT_GT(std::abs(glm::angle(turn)), 0.01f);
    ExpectValues(TotemRig::Of(tower), {base.damage, base.range, base.crit, base.speed * 1.1f});

    TotemTower* upgraded = rig.Upgrade(*old, 1); // 13 %
    EXPECT_EQ(upgraded->CurrentStat, StatName::AttackSpeed);
    // Icons are numbered 0 damage, 1 range, 2 crit, 3 attack speed, as the tests here show.
    EXPECT_EQ(upgraded->IconComponent()->CurrentIconId(), 3);
    // A dot product of 1 or -1 means the same rotation, since a quaternion and its negative turn
    // alike.
    EXPECT_NEAR(std::abs(glm::dot(upgraded->IconComponent()->CurrentIconRotation(), turn)), 1, 1e-4f);
    rig.world.Frames(2); // the old one's object goes
    // Only the new grade's 13 % is left. Had the old 10 % stayed, the factor would be 1.23.
    ExpectValues(TotemRig::Of(tower), {base.damage, base.range, base.crit, base.speed * 1.13f});
}

TEST(Totem, TheNodeMenusChoiceReachesTheTotemAndIsIgnoredOnceItIsGone) {
    TotemRig rig;
    SpamControlTower* tower = rig.Spam();
    const Values base = TotemRig::Of(tower);
    TotemTower* totem = rig.Totem(3);
    // Held as the general component type that the menu link takes, so the link has to find the
    // totem behind it. The handle does not keep the totem alive.
    Engine::Ref<Engine::Component> handle(static_cast<Engine::Component*>(totem));

    LevelLinks::TotemStartBoost(handle, StatName::Range);
    EXPECT_TRUE(totem->IconComponent()->Changing());
    rig.FinishChange(totem);
    ExpectValues(TotemRig::Of(tower), {base.damage, base.range * 1.2f, base.crit, base.speed});

    totem->OnTowerSell();
    rig.world.Frames(2);
    LevelLinks::TotemStartBoost(handle, StatName::Damage); // the totem is gone: nothing happens
    // Gives a change that had started in spite of the missing totem time to show up in the tower's
    // values.
    rig.world.Run(3);
    ExpectValues(TotemRig::Of(tower), base);
}

TEST(Totem, FourGradesPricedByTheCostRuleEachTallerWithAStrongerBoostAndFourIcons) {
    TotemRig rig;
    auto tower = rig.Record<TowerStaticData>("towers/Totem");
    ASSERT_EQ(tower->GradesStaticData().size(), 4u);
    // The menu shows the family's own action picture only when it can find it.
    EXPECT_TRUE(Engine::Assets::Exists(tower->TowerActionSprite.Key()));
    // Copied before CleanUp, which writes over the costs in place. The loop then checks that the
    // derived costs equal the authored ones, so the data files and the rule cannot drift apart.
    std::vector<std::pair<int, int>> authored;
    for (const auto& grade : tower->GradesStaticData())
        authored.emplace_back(grade.GradeCost(), grade.SellCost());
    tower->CleanUp(); // derives every cost from grade 0
    // Starting from zero makes the first grade pass the same checks: it must be taller than 0.2
    // and have a boost above nothing.
    float lastHeight = 0, lastBoost = 0;
    for (int grade = 0; grade < 4; ++grade) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(tower->GradesStaticData()[size_t(grade)].GradeCost(), authored[size_t(grade)].first);
        EXPECT_EQ(tower->GradesStaticData()[size_t(grade)].SellCost(), authored[size_t(grade)].second);
        auto model = Engine::Assets::Load<Engine::Model>("models/towers/totem_" + std::to_string(grade) + ".json");
        EXPECT_GE(model->TriangleCount(), 300u);
        EXPECT_LE(model->TriangleCount(), 1200u);
        const float height = model->ModelBounds().max.y;
        EXPECT_GT(height, lastHeight + 0.2f);
        lastHeight = height;

        // Each grade gets its own place, 3 units from the last, because the earlier totems stay in
        // the world. Totems do not boost each other, so the readings stay independent.
        TotemTower* totem = rig.Totem(grade, {3.0f * float(grade), -1, 6});
        EXPECT_GT(totem->BoostComponent()->BoostPercent(), lastBoost);
        lastBoost = totem->BoostComponent()->BoostPercent();
        EXPECT_EQ(totem->IconComponent()->Icons().size(), 4u);
        EXPECT_EQ(rig.TotemRecord(grade)->GradeLevelsList().size(), 3u);
    }
}

} // namespace
} // namespace Quillmoor

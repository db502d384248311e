/*
 * Checks that the talent service counts only purchased talents and that their boosts reach the
 * tower records shared through the static data. A temporary directory of JSON files becomes the
 * asset root, and the tower records are loaded from it. Each test sets talent statuses in the
 * progress object, then asks the service or reads the damage back through a tower's first grade.
 * Boosts are written into the records themselves, so the tests call LoadTalents after a status
 * change and before they read a damage.
 */
#include "StaticDataFixture.h"

#include "engine/assets/Assets.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/progress/TalentService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace Quillmoor;

namespace {

/// Two tower records with one grade each, read from data as the game reads them.
struct Towers {
    // Takes the current root during member initialization, before the constructor body replaces
    // it, so the destructor can put it back.
    std::filesystem::path root, previous = Engine::Assets::Root();
    StaticDataFixture data;
    PersistentProgressService progress;
    // Declared after progress and data because it is built from both.
    TalentService talents{progress, data};

    Towers() {
        // The random number keeps test processes that run at the same time out of each other's
        // files.
        root = std::filesystem::temp_directory_path() / ("talents-" + std::to_string(std::random_device()()));
        Write("towers/TrasholdFamily", R"({"kind": "BasicTrasholdStaticData", "_damageAmount": 10})");
        Write("towers/FirewallFamily", R"({"kind": "FirewallStaticData", "_damageAmount": 4})");
        Write("towers/Trashold", R"({"kind": "TowerStaticData", "_gradesStaticData": [
                 {"prefabStaticData": "towers/TrasholdFamily", "_gradeCost": 100, "_sellCost": 60}]})");
        Write("towers/Firewall", R"({"kind": "TowerStaticData", "_gradesStaticData": [
                 {"prefabStaticData": "towers/FirewallFamily", "_gradeCost": 120, "_sellCost": 72}]})");
        // The root and the record kinds must be in place before the two loads below.
        Engine::Assets::SetRoot(root);
        RegisterStaticDataRecords();
        data.towers[TowerID::Trashold] = Tower("towers/Trashold");
        data.towers[TowerID::Firewall] = Tower("towers/Firewall");
        auto doubleFiltration = std::make_shared<SingleValueTalentData>();
        // A fraction of the base damage: 10 becomes 15 and 4 becomes 6.
        doubleFiltration->TalentValue = 0.5f;
        data.talents[TalentID::DOUBLE_FILTRATION] = doubleFiltration;
        data.talents[TalentID::BREATHE_FIRE] = std::make_shared<DurationChanceTalentData>();
    }
    ~Towers() {
        // The root is restored before the directory goes, so it never names a deleted one.
        Engine::Assets::ReleaseAll();
        Engine::Assets::SetRoot(previous);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& key, const std::string& text) {
        // The key towers/Trashold becomes config/towers/Trashold.json under the root.
        auto path = root / "config" / (key + ".json");
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a load reads it.
        std::ofstream(path) << text;
    }
    static std::shared_ptr<TowerStaticData> Tower(const std::string& key) {
        return std::dynamic_pointer_cast<TowerStaticData>(StaticRecords::Load(key));
    }
    // Family must be the type the grade's record was loaded as, because the cast gives null for
    // another one.
    template <class Family>
    float Damage(TowerID id) {
        auto family = data.towers[id]->GradesStaticData()[0].PrefabStaticData();
        return std::dynamic_pointer_cast<Family>(family)->DamageAmount();
    }
};

} // namespace

TEST(TalentService, OnlyPurchasedTalentsCountAndAnswerTheirRecordByKind) {
    Towers t;
    std::shared_ptr<SingleValueTalentData> single;
    EXPECT_FALSE(t.talents.HasTalent(TalentID::DOUBLE_FILTRATION, single)) << "Available is not bought";
    EXPECT_EQ(single, nullptr);

    auto& talents = t.progress.Progress().TalentsProgress;
    talents.UpdateTalentStatus(TreeID::Abilities, TalentID::BREATHE_FIRE, TalentStatus::Purchased);
    // This later, lower status in a second tree must not hide the purchase in the first.
    talents.UpdateTalentStatus(TreeID::TrasholdFirewall, TalentID::BREATHE_FIRE, TalentStatus::Available);
    std::shared_ptr<DurationChanceTalentData> chance;
    EXPECT_TRUE(t.talents.HasTalent(TalentID::BREATHE_FIRE, chance)) << "bought in one tree is enough";
    EXPECT_NE(chance, nullptr);
    std::shared_ptr<DurationTalentData> otherKind;
    EXPECT_TRUE(t.talents.HasTalent(TalentID::BREATHE_FIRE, otherKind));
    // The result tells of the purchase and the pointer of the record's type, so a caller has to
    // check both.
    EXPECT_EQ(otherKind, nullptr);
}

TEST(TalentService, BoostsGoIntoSharedRecordsAndComeOffWithTheRollback) {
    Towers t;
    auto& talents = t.progress.Progress().TalentsProgress;
    talents.UpdateTalentStatus(TreeID::TrasholdFirewall, TalentID::DOUBLE_FILTRATION, TalentStatus::Purchased);
    t.talents.LoadTalents();
    t.talents.LoadTalents(); // applying twice gives the same records
    // A boost that stacked would give 20 or 22.5 here.
    EXPECT_FLOAT_EQ(t.Damage<TrasholdStaticData>(TowerID::Trashold), 15);
    EXPECT_FLOAT_EQ(t.Damage<FirewallStaticData>(TowerID::Firewall), 6);

    talents.ResetProgress();
    // The reset changes only the progress; this call takes the boosts off the records.
    t.talents.LoadTalents();
    EXPECT_FLOAT_EQ(t.Damage<TrasholdStaticData>(TowerID::Trashold), 10);
    EXPECT_FLOAT_EQ(t.Damage<FirewallStaticData>(TowerID::Firewall), 4);

    // A bought boost talent without a value record is skipped; the rest still apply.
    talents.UpdateTalentStatus(TreeID::TrasholdFirewall, TalentID::STUNNING_SUCCESS, TalentStatus::Purchased);
    talents.UpdateTalentStatus(TreeID::TrasholdFirewall, TalentID::DOUBLE_FILTRATION, TalentStatus::Purchased);
    t.talents.LoadTalents();
    EXPECT_FLOAT_EQ(t.Damage<TrasholdStaticData>(TowerID::Trashold), 15);
}

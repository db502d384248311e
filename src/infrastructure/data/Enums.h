/*
 * Gives each enumeration fixed integer values, and gives some of them a constexpr table of value
 * and name pairs, built as a specialisation of EnumNames. NameOf and Parse search that table in
 * opposite directions, UpperNameOf puts the result of NameOf in capitals, and AllValues copies out
 * the values. Since these templates know only the table, a new member has to be added both to its
 * enumeration and to its table, or it has no text form. An enumeration without a table can be
 * stored and compared, but passing it to these templates does not compile.
 */
#pragma once
// The game's shared enumerations, with the integer values that saves and configuration hold. Member names are
// also read and written as text: scenes and level records are named after LevelID members, the playtest driver
// spells towers and enemies by name, and upper-cased tower, enemy and action names form text keys.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quillmoor {

// Level_2 to Level_12 take their values by counting up from Level_1, so Level_12 is 12 and a
// member inserted between them would shift the later ones and change what stored numbers mean.
// Zero belongs to no member: a value-initialised LevelID{} is no level, and NameOf gives an empty
// name for it.
enum class LevelID {
    // The two menus are negative and the levels positive, so the sign alone tells a menu from a
    // level.
    MainMenu = -2,
    LevelSelectMenu = -1,
    Level_1 = 1,
    Level_2,
    Level_3,
    Level_4,
    Level_5,
    Level_6,
    Level_7,
    Level_8,
    Level_9,
    Level_10,
    Level_11,
    Level_12,
    Level_Test = 13,
};

// Empty is zero, which the window records use as their default. There is no name table for this
// enumeration, so it exists as a number only and NameOf or Parse on it does not compile.
enum class WindowID {
    Empty = 0,
    MainMenu = 1,
    LevelSelectMenu = 2,
    LevelBriefing = 3,
    TowerMenu = 4,
    Gameplay = 5,
    NodeActions = 6,
    SettingsMain = 7,
    LevelPassed = 8,
    LevelLost = 9,
    EnemyAlert = 10,
    Login = 11,
    DevelopmentTree = 12,
    Bestiary = 13,
    Chat = 14,
    SettingsLevel = 15,
    RandomCall = 16,
    Boss = 17,
    RaycastBlocker = 18,
    SettingsMap = 19,
    FinalScene = 20,
    Achievements = 21,
    AchievementNotification = 22,
    NoInternetConnection = 23,
};

// None is the default of a level's start, event and end windows, so a level whose record sets none
// of them holds None in all three. Like WindowID, it has no name table.
enum class TutorialWindowID {
    None = 0,
    GameBasics = 1,
    Crossroads = 2,
    Towers2Grade = 3,
    Towers3GradeAndChameleonTower = 4,
    Towers4GradeAndTotemTower = 5,
    DonatTower = 6,
    EventCall = 7,
    EventMagicPendal = 8,
    FirewallPlate = 9,
    FortuneTower = 10,
    SpeedUpAndDisconnect = 11,
    Firewall3Grade = 12,
    Portal = 13,
    TowerMenuInfo = 14,
    DevTreeInfo = 15,
};

// The member names are part of the text keys, so renaming one changes its key as well: SpamControl
// becomes "SPAMCONTROL". The spelling of Trashold therefore has to stay the same here, in the
// table and in the texts that use it.
enum class TowerID {
    SpamControl = 0,
    Moderator = 1,
    Trashold = 2,
    Firewall = 3,
    Chameleon = 4,
    Totem = 5,
    Donate = 6,
    Fortuna = 7
};

// The values 0 to 13 have to stay in step with EnemyType, because a number in that range means the
// same kind in both. A new kind is best given a number after the last one, as moving the existing
// ones would change the meaning of stored numbers.
enum class UnitType {
    Spidey = 0,
    Teddy = 1,
    Smile = 2,
    TrollBoss = 3,
    Piggy = 4,
    VirusBoss = 5,
    Fake = 6,
    VirusMinion = 7,
    Cheesy = 8,
    Troll = 9,
    Hacker = 10,
    Ex1 = 11,
    Ex2 = 12,
    Ex3 = 13,
    // From here on the units have no counterpart in EnemyType. Casting Moderator_1 to EnemyType
    // gives 14, a value without a name there, so NameOf returns an empty view for it.
    Moderator_1 = 14,
    Moderator_2 = 15,
    Moderator_3 = 16,
    Moderator_4A = 17,
    Moderator_4B = 18,
};

/// The enemy kinds: the first fourteen unit types, with the same values.
enum class EnemyType {
    Spidey = 0,
    Teddy = 1,
    Smile = 2,
    TrollBoss = 3,
    Piggy = 4,
    VirusBoss = 5,
    Fake = 6,
    VirusMinion = 7,
    Cheesy = 8,
    Troll = 9,
    Hacker = 10,
    Ex1 = 11,
    Ex2 = 12,
    Ex3 = 13,
};

// Physical is zero and also the default in AttackDetails, so an attack that sets no kind deals
// physical damage.
enum class DamageType { Physical = 0, Fire = 1, Lightning = 2, Laser = 3 };
enum class EResistanceType { None = 0, Resistance = 1, Vulnerability = 2 };

// The capitalised names serve as text keys without separators between words: RespawnTime becomes
// "RESPAWNTIME".
enum class StatName {
    Damage = 0,
    Range = 1,
    CritChance = 2,
    StunChance = 3,
    Health = 4,
    RespawnTime = 5,
    RatingFarm = 6,
    BoostPercent = 7,
    AttackSpeed = 8,
};

// Counting starts at 1, so a value-initialised TalentID{} is no talent and has no name. The names
// are already in capitals, which makes NameOf and UpperNameOf give the same text.
enum class TalentID {
    BROAD_COVERAGE = 1,
    FIRE_EYE = 2,
    INTERFERENCE_ON_THE_LINE = 3,
    CRAZY_CASHBACK = 4,
    IMMEDIATE_BAN = 5,
    DOUBLE_FILTRATION = 6,
    STUNNING_SUCCESS = 7,
    BREATHE_FIRE = 8,
    LOYALTY_PROGRAM = 9,
    COLLECTIVE_RESPONSIBILITY = 10,
    FLOOR_IS_LAVA = 11,
    BIG_UPDATE = 12,
    PROTEIN_SHAKE = 13,
    COUNTERSTRIKE = 14,
    LAUGHTER_DEATH = 15,
    LOOSE_CONNECTION = 16,
    FAST_CHARGING = 17,
    BACKUP_SERVER = 18,
    POWERFUL_ALGORITHM = 19,
};
enum class TreeID { SpamChameleon = 0, TrasholdFirewall = 1, ModeratorsHalt = 2, Abilities = 3 };
enum class TalentStatus { NotAvailable = 0, Available = 1, Purchased = 2 };

// Unlike TalentID this starts at 0, so a value-initialised AchievementID{} is a real member,
// BAPTISM_OF_FIRE, and cannot serve as a mark for "not set".
enum class AchievementID {
    BAPTISM_OF_FIRE = 0,
    DESERT_ISLAND = 1,
    PERFECT_MATCH = 2,
    A_STAR_IS_BORN = 3,
    TROLL_SLAYER = 4,
    BOOSTER_VACCINE = 5,
    HACK_IT = 6,
    DEATH_RAY = 7,
    MOVE_TO_JUNK = 8,
    PLAYING_FIRE = 9,
    ARACHNOPHOBE = 10,
    CHAIRBORNE = 11,
    HANGING_BALANCE = 12,
    RISK_TIER = 13,
    WASTE_OF_MONEY = 14,
    BE_ZEN = 15,
    RIDING_WAVE = 16,
    OUT_OF_SIGHT = 17,
    NOBODY_MOVE = 18,
    STROKE_FORTUNE = 19,
    FARM_FRENZY = 20,
    LESS_PERFECT = 21,
};

enum class NodeAction { Build = 0, Upgrade = 1, Sell = 2, Replace = 3, TowerAction = 4 };

enum class SoundType {
    Background = 0,
    Event = 1,
    Tower = 2,
    Enemy = 3,
    Projectile = 4,
    Spell = 5,
    UI = 6,
    LaserLooped = 7,
    GlobalEvent = 8,
    EventWithMute = 9,
};

enum class RandomEventType { Wind = 0, RandomCall = 1, Gift = 2 };
enum class EAbilityType { Disconnect = 0, Portal = 1 };
enum class EAiState { Idle = 0, Move = 1, Attack = 2, Inactive = 3, Dead = 4 };
enum class EStage { Enter = 0, Update = 1, Exit = 2 };
enum class EMoveType { Ground = 0, Air = 1 };

/// Member names by value, for the enumerations whose names the game reads or writes as text.
template <class E>
struct EnumNames;

// Expands to a specialisation of EnumNames for E. The pairs have to come in through the variadic
// part because the preprocessor splits arguments at the commas inside braces. The array takes its
// length from the pairs given, and AllValues relies on that length. The macro is undefined after
// the last table, so it stays out of the files that include this one.
#define QUILLMOOR_ENUM_NAMES(E, ...)                                                                                   \
    template <>                                                                                                        \
    struct EnumNames<E> {                                                                                              \
        static constexpr std::pair<E, std::string_view> Values[] = {__VA_ARGS__};                                      \
    };

// The rows follow the declaration order, which is the order AllValues hands out. Nothing checks a
// table against its enumeration: a forgotten row compiles and shows up only as an empty name or a
// failed Parse.
QUILLMOOR_ENUM_NAMES(LevelID, {LevelID::MainMenu, "MainMenu"}, {LevelID::LevelSelectMenu, "LevelSelectMenu"},
                     {LevelID::Level_1, "Level_1"}, {LevelID::Level_2, "Level_2"}, {LevelID::Level_3, "Level_3"},
                     {LevelID::Level_4, "Level_4"}, {LevelID::Level_5, "Level_5"}, {LevelID::Level_6, "Level_6"},
                     {LevelID::Level_7, "Level_7"}, {LevelID::Level_8, "Level_8"}, {LevelID::Level_9, "Level_9"},
                     {LevelID::Level_10, "Level_10"}, {LevelID::Level_11, "Level_11"}, {LevelID::Level_12, "Level_12"},
                     {LevelID::Level_Test, "Level_Test"})
QUILLMOOR_ENUM_NAMES(TowerID, {TowerID::SpamControl, "SpamControl"}, {TowerID::Moderator, "Moderator"},
                     {TowerID::Trashold, "Trashold"}, {TowerID::Firewall, "Firewall"},
                     {TowerID::Chameleon, "Chameleon"}, {TowerID::Totem, "Totem"}, {TowerID::Donate, "Donate"},
                     {TowerID::Fortuna, "Fortuna"})
QUILLMOOR_ENUM_NAMES(UnitType, {UnitType::Spidey, "Spidey"}, {UnitType::Teddy, "Teddy"}, {UnitType::Smile, "Smile"},
                     {UnitType::TrollBoss, "TrollBoss"}, {UnitType::Piggy, "Piggy"}, {UnitType::VirusBoss, "VirusBoss"},
                     {UnitType::Fake, "Fake"}, {UnitType::VirusMinion, "VirusMinion"}, {UnitType::Cheesy, "Cheesy"},
                     {UnitType::Troll, "Troll"}, {UnitType::Hacker, "Hacker"}, {UnitType::Ex1, "Ex1"},
                     {UnitType::Ex2, "Ex2"}, {UnitType::Ex3, "Ex3"}, {UnitType::Moderator_1, "Moderator_1"},
                     {UnitType::Moderator_2, "Moderator_2"}, {UnitType::Moderator_3, "Moderator_3"},
                     {UnitType::Moderator_4A, "Moderator_4A"}, {UnitType::Moderator_4B, "Moderator_4B"})
QUILLMOOR_ENUM_NAMES(EnemyType, {EnemyType::Spidey, "Spidey"}, {EnemyType::Teddy, "Teddy"}, {EnemyType::Smile, "Smile"},
                     {EnemyType::TrollBoss, "TrollBoss"}, {EnemyType::Piggy, "Piggy"},
                     {EnemyType::VirusBoss, "VirusBoss"}, {EnemyType::Fake, "Fake"},
                     {EnemyType::VirusMinion, "VirusMinion"}, {EnemyType::Cheesy, "Cheesy"},
                     {EnemyType::Troll, "Troll"}, {EnemyType::Hacker, "Hacker"}, {EnemyType::Ex1, "Ex1"},
                     {EnemyType::Ex2, "Ex2"}, {EnemyType::Ex3, "Ex3"})
QUILLMOOR_ENUM_NAMES(DamageType, {DamageType::Physical, "Physical"}, {DamageType::Fire, "Fire"},
                     {DamageType::Lightning, "Lightning"}, {DamageType::Laser, "Laser"})
QUILLMOOR_ENUM_NAMES(NodeAction, {NodeAction::Build, "Build"}, {NodeAction::Upgrade, "Upgrade"},
                     {NodeAction::Sell, "Sell"}, {NodeAction::Replace, "Replace"},
                     {NodeAction::TowerAction, "TowerAction"})
QUILLMOOR_ENUM_NAMES(StatName, {StatName::Damage, "Damage"}, {StatName::Range, "Range"},
                     {StatName::CritChance, "CritChance"}, {StatName::StunChance, "StunChance"},
                     {StatName::Health, "Health"}, {StatName::RespawnTime, "RespawnTime"},
                     {StatName::RatingFarm, "RatingFarm"}, {StatName::BoostPercent, "BoostPercent"},
                     {StatName::AttackSpeed, "AttackSpeed"})
QUILLMOOR_ENUM_NAMES(TalentID, {TalentID::BROAD_COVERAGE, "BROAD_COVERAGE"}, {TalentID::FIRE_EYE, "FIRE_EYE"},
                     {TalentID::INTERFERENCE_ON_THE_LINE, "INTERFERENCE_ON_THE_LINE"},
                     {TalentID::CRAZY_CASHBACK, "CRAZY_CASHBACK"}, {TalentID::IMMEDIATE_BAN, "IMMEDIATE_BAN"},
                     {TalentID::DOUBLE_FILTRATION, "DOUBLE_FILTRATION"},
                     {TalentID::STUNNING_SUCCESS, "STUNNING_SUCCESS"}, {TalentID::BREATHE_FIRE, "BREATHE_FIRE"},
                     {TalentID::LOYALTY_PROGRAM, "LOYALTY_PROGRAM"},
                     {TalentID::COLLECTIVE_RESPONSIBILITY, "COLLECTIVE_RESPONSIBILITY"},
                     {TalentID::FLOOR_IS_LAVA, "FLOOR_IS_LAVA"}, {TalentID::BIG_UPDATE, "BIG_UPDATE"},
                     {TalentID::PROTEIN_SHAKE, "PROTEIN_SHAKE"}, {TalentID::COUNTERSTRIKE, "COUNTERSTRIKE"},
                     {TalentID::LAUGHTER_DEATH, "LAUGHTER_DEATH"}, {TalentID::LOOSE_CONNECTION, "LOOSE_CONNECTION"},
                     {TalentID::FAST_CHARGING, "FAST_CHARGING"}, {TalentID::BACKUP_SERVER, "BACKUP_SERVER"},
                     {TalentID::POWERFUL_ALGORITHM, "POWERFUL_ALGORITHM"})
QUILLMOOR_ENUM_NAMES(AchievementID, {AchievementID::BAPTISM_OF_FIRE, "BAPTISM_OF_FIRE"},
                     {AchievementID::DESERT_ISLAND, "DESERT_ISLAND"}, {AchievementID::PERFECT_MATCH, "PERFECT_MATCH"},
                     {AchievementID::A_STAR_IS_BORN, "A_STAR_IS_BORN"}, {AchievementID::TROLL_SLAYER, "TROLL_SLAYER"},
                     {AchievementID::BOOSTER_VACCINE, "BOOSTER_VACCINE"}, {AchievementID::HACK_IT, "HACK_IT"},
                     {AchievementID::DEATH_RAY, "DEATH_RAY"}, {AchievementID::MOVE_TO_JUNK, "MOVE_TO_JUNK"},
                     {AchievementID::PLAYING_FIRE, "PLAYING_FIRE"}, {AchievementID::ARACHNOPHOBE, "ARACHNOPHOBE"},
                     {AchievementID::CHAIRBORNE, "CHAIRBORNE"}, {AchievementID::HANGING_BALANCE, "HANGING_BALANCE"},
                     {AchievementID::RISK_TIER, "RISK_TIER"}, {AchievementID::WASTE_OF_MONEY, "WASTE_OF_MONEY"},
                     {AchievementID::BE_ZEN, "BE_ZEN"}, {AchievementID::RIDING_WAVE, "RIDING_WAVE"},
                     {AchievementID::OUT_OF_SIGHT, "OUT_OF_SIGHT"}, {AchievementID::NOBODY_MOVE, "NOBODY_MOVE"},
                     {AchievementID::STROKE_FORTUNE, "STROKE_FORTUNE"}, {AchievementID::FARM_FRENZY, "FARM_FRENZY"},
                     {AchievementID::LESS_PERFECT, "LESS_PERFECT"})
#undef QUILLMOOR_ENUM_NAMES

/// The member name of a value ("Level_3"), or empty for a value without a name.
template <class E>
constexpr std::string_view NameOf(E value) {
    // A linear search in which the first matching row wins. For Level_3 it passes the two menus,
    // Level_1 and Level_2 and returns the name from the fifth row. The view points at a string
    // literal, so it stays valid after the call.
    for (const auto& [v, name] : EnumNames<E>::Values)
        if (v == value)
            return name;
    // An empty view is the only sign of an unknown value, such as a number read from a save and
    // cast to E, so callers that build keys or scene names from it have to test for it.
    return {};
}

/// Latin letters in capitals, as text keys spell names; other characters stay.
inline std::string UpperCase(std::string_view text) {
    // Works on a copy and only touches the bytes a to z, whatever the locale: 'c' is 99, and 99 -
    // 97 + 65 gives 67, which is 'C'. Digits, underscores and the bytes of multi-byte characters
    // stay, so "Moderator_4A" becomes "MODERATOR_4A".
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

/// The member name in capitals, as text keys spell it ("SPAMCONTROL", "CRITCHANCE").
template <class E>
std::string UpperNameOf(E value) {
    // A value without a name gives an empty string here too.
    return UpperCase(NameOf(value));
}

/// The value of a member name, exactly as written.
template <class E>
constexpr std::optional<E> Parse(std::string_view name) {
    // The comparison is case-sensitive, so the capitalised form does not always lead back:
    // Parse<TowerID>("Totem") gives Totem, while "TOTEM" finds nothing.
    for (const auto& [v, n] : EnumNames<E>::Values)
        if (n == name)
            return v;
    // An unknown name gives nullopt rather than a default value, because zero is a real member in
    // most of the tables.
    return std::nullopt;
}

/// Every named value in declaration order.
template <class E>
constexpr auto AllValues() {
    // The array's size is the number of rows, known at compile time: 8 for TowerID, 15 for
    // LevelID. The braces set the elements to zero first, which a constexpr function needed before
    // C++20.
    std::array<E, std::size(EnumNames<E>::Values)> out{};
    // Copies whatever the table holds, so for LevelID the result starts with the two menus and
    // ends with Level_Test. A caller that wants only the numbered levels has to filter.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = EnumNames<E>::Values[i].first;
    return out;
}

} // namespace Quillmoor

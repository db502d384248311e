// The campaign by taps alone: from the main menu through the first-run profile, every open level in turn (its
// briefing's loadout, the level played by a strategy, its result window), the map between levels (the rate
// prompt declined, lessons read, rewards taken, dopamine and stars spent), and the finale with its credits.
#include "Answers.h"
#include "Driver.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/helpers/TowerDamage.h"
#include "infrastructure/progress/AchievementProgress.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/meta/briefing/LevelBriefing.h"
#include "ui/windows/TutorialView.h"

#include <algorithm>
#include <set>

namespace Playtest {

using namespace Quillmoor;

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
std::string LastName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// How much a family is wanted for a level: its role, and how little the level's enemies resist its damage.
float LoadoutWorth(const IStaticDataService& staticData, TowerID tower, const LevelStaticData* level) {
    float role = 0.5f;
    switch (tower) {
    case TowerID::SpamControl:
    case TowerID::Trashold:
    case TowerID::Chameleon:
        role = 1.0f;
        break;
    case TowerID::Firewall:
        role = 0.9f;
        break;
    case TowerID::Moderator:
        role = 0.85f;
        break;
    case TowerID::Totem:
        role = 0.6f;
        break;
    default:
        break;
    }
    // Fakes stay hidden from the guns until a guard holds them up: a level that sends them wants the guards first.
    if (tower == TowerID::Moderator && level && level->SpawnerStaticData())
        for (const Wave& wave : level->SpawnerStaticData()->Waves())
            for (const EnemyGroup& group : wave.EnemyGroups())
                if (dynamic_cast<const FakeStaticData*>(
                        staticData.GetUnitData(UnitType(int(group.Enemy().enemyType))).get()))
                    return 1.2f;
    auto data = staticData.GetTowerData(tower);
    if (!data || data->GradesStaticData().empty() || !level || !level->SpawnerStaticData())
        return role;
    const PrefabStaticData* grade = data->GradesStaticData().front().PrefabStaticData().get();
    const std::optional<DamageType> damage = DamageTypeOf(grade);
    if (!damage)
        return role;
    double taken = 0, total = 0;
    for (const Wave& wave : level->SpawnerStaticData()->Waves())
        for (const EnemyGroup& group : wave.EnemyGroups()) {
            auto unit = staticData.GetUnitData(UnitType(int(group.Enemy().enemyType)));
            if (!unit)
                continue;
            float factor = 1;
            for (const DefenceType& defence : unit->DefenceTypes())
                if (defence.DamageType == *damage)
                    factor = defence.CurrentResistanceRatio;
            const double weight = double(group.Enemy().amount) * double(std::max(1.0f, unit->Health()));
            taken += weight * factor;
            total += weight;
        }
    return role * (total > 0 ? float(taken / total) : 1.0f);
}
} // namespace

bool Driver::TapShown(const std::string& name, const std::string& under) {
    auto control = ShownControl(
        [&](const std::string& p) {
            return (p == name || EndsWith(p, "/" + name)) && (under.empty() || Contains(p, "/" + under + "/"));
        },
        true);
    if (!control)
        return false;
    TapAt(control->rect.Center());
    return true;
}

bool Driver::WindowShown(const std::string& name) {
    Engine::SceneObject* root = UIRoot();
    for (size_t i = 0; root && i < root->ChildCount(); ++i)
        if (Engine::SceneObject* window = root->Child(i);
            window->Name() == name && window->ActiveSelf() && !window->IsBeingDestroyed())
            return true;
    return false;
}

bool Driver::DotShown(const std::string& path) {
    Engine::SceneObject* object = _host.World().Find(path + "/Dot");
    return object && object->ActiveInHierarchy();
}

void Driver::TakeRewards(const std::string& window) {
    // Every control of the window that carries a red dot is looked at, and whatever it offers is taken: a
    // reward collected, an upgrade or a talent bought, until nothing more is on offer.
    std::map<std::string, int> tapped;
    for (int round = 0; round < 120; ++round) {
        const auto listing = _host.Ui().Listing();
        std::optional<Engine::UiListing::Control> pick;
        for (const auto& c : listing.controls) {
            if (!c.interactable || !Contains(c.path, "/" + window + "/"))
                continue;
            const std::string name = LastName(c.path);
            if (Contains(name, "Rollback") || Contains(name, "Close") || Contains(name, "Quit") || name == "Back")
                continue;
            const bool take = name == "Collect" || name == "BuyTalent";
            if ((take || DotShown(c.path)) && tapped[c.path] < 3) {
                pick = c;
                if (take)
                    break;
            }
        }
        if (!pick)
            return;
        tapped[pick->path]++;
        TapAt(pick->rect.Center());
        StepSeconds(0.6);
        // A question that asks again is answered yes.
        if (TapShown("ConfirmButton") || TapShown("Yes"))
            StepSeconds(0.6);
    }
}

bool Driver::MapTurn() {
    // What covers the map first: the rate prompt, a lesson.
    if (TapShown("Later", "RateApp")) {
        StepSeconds(1);
        return true;
    }
    if (TutorialView* tutorial = ShownTutorial()) {
        _seen.tutorials.insert(tutorial->Owner().Name());
        // Read to its end by its next button; one without it goes by its close button.
        if (!TapShown("Next", tutorial->Owner().Name()))
            if (Engine::Button* close = tutorial->CloseButton.Get())
                if (auto* rect = close->Owner().GetComponent<Engine::RectTransform>();
                    rect && close->Owner().ActiveInHierarchy())
                    TapAt(rect->ScreenRect().Center());
        StepSeconds(0.3);
        return true;
    }
    return false;
}

void Driver::VisitMetaWindows() {
    static const std::pair<const char*, const char*> windows[] = {{"ChatButton", "Chat"},
                                                                  {"BestiaryButton", "Bestiary"},
                                                                  {"AchievementsButton", "Achievements"},
                                                                  {"TowerMenuButton", "TowerMenu"},
                                                                  {"DevelopmentTreeButton", "DevelopmentTree"}};
    auto clear = [this] {
        for (int i = 0; i < 40 && MapTurn(); ++i) {
        }
    };
    for (const auto& [button, window] : windows) {
        clear();
        if (!TapShown(button))
            continue;
        StepSeconds(1);
        clear(); // a window may open with its lesson
        if (WindowShown(window))
            TakeRewards(window);
        clear();
        // Meta windows go by the back key.
        for (int i = 0; i < 3 && WindowShown(window); ++i) {
            Engine::InputEvent e;
            e.type = Engine::InputEvent::Type::Back;
            _host.Inject(e);
            StepSeconds(1);
        }
    }
}

bool Driver::FillLoadout(int level) {
    auto& staticData = _host.Project().Resolve<IStaticDataService>();
    const auto record = staticData.GetLevelData("Level_" + std::to_string(level));
    // The shown slots of the loadout, left to right; none while the loadout is locked.
    std::vector<ItemSlot*> slots;
    for (ItemSlot* slot : DataExtensions::GetAllObjectsOnlyInScene<ItemSlot>())
        if (slot->Owner().ActiveInHierarchy())
            slots.push_back(slot);
    auto rectOf = [](Engine::Component& c) {
        auto* rect = c.Owner().GetComponent<Engine::RectTransform>();
        return rect ? rect->ScreenRect() : Engine::UiRect{};
    };
    std::sort(slots.begin(), slots.end(),
              [&](ItemSlot* a, ItemSlot* b) { return rectOf(*a).min.x < rectOf(*b).min.x; });
    if (slots.empty())
        return true;
    // The towers in the columns, best for this level's enemies first; a dimmed one is not owned yet.
    std::vector<std::pair<float, TowerID>> wanted;
    std::set<TowerID> seen;
    for (TowerItemDragDrop* item : DataExtensions::GetAllObjectsOnlyInScene<TowerItemDragDrop>())
        if (item->Owner().ActiveInHierarchy() && item->Enabled() && !item->CurrentSlot() &&
            seen.insert(item->GetTowerID()).second)
            wanted.push_back({LoadoutWorth(staticData, item->GetTowerID(), record.get()), item->GetTowerID()});
    // A family with grades not yet built is wanted the more, so that the top grades get their try once open.
    auto untried = [&](TowerID tower) {
        auto data = staticData.GetTowerData(tower);
        for (size_t grade = 0; data && grade < data->GradesStaticData().size(); ++grade)
            if (!_seen.built.count(std::string(NameOf(tower)) + " " + std::to_string(grade + 1)))
                return true;
        return false;
    };
    for (auto& [worth, tower] : wanted)
        if (untried(tower))
            worth *= 1.25f;
    // Late in the day, a gun whose family lacks only its second top grade comes along to be raised to it, though
    // the enemies resist it: at most one such gun a level, placed behind the best one.
    if (level >= 10 && wanted.size() > 1) {
        std::sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& [worth, tower] : wanted) {
            auto data = staticData.GetTowerData(tower);
            if (tower == wanted.front().second || !data || data->GradesStaticData().size() < 5)
                continue;
            bool onlyTopLeft = !_seen.built.count(std::string(NameOf(tower)) + " 5");
            for (int grade = 1; grade <= 4; ++grade)
                onlyTopLeft =
                    onlyTopLeft && _seen.built.count(std::string(NameOf(tower)) + " " + std::to_string(grade));
            if (onlyTopLeft) {
                worth = wanted.front().first * 0.99f;
                break;
            }
        }
    }
    std::sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The last slot goes to a helper beside the guns, the donut, the totem or the wheel of fortune, the one least
    // tried so far; once each has stood at all its grades, the guns have all the slots again.
    auto isHelper = [](TowerID tower) {
        return tower == TowerID::Donate || tower == TowerID::Totem || tower == TowerID::Fortuna;
    };
    auto builtGrades = [&](TowerID tower) {
        int built = 0;
        for (int grade = 1; grade <= 5; ++grade)
            built += int(_seen.built.count(std::string(NameOf(tower)) + " " + std::to_string(grade)));
        return built;
    };
    std::vector<TowerID> helpers;
    for (const auto& [worth, tower] : wanted)
        if (isHelper(tower) && untried(tower))
            helpers.push_back(tower);
    // The least built first; on a tie, the one wanted more.
    std::vector<std::pair<int, size_t>> ranks;
    for (size_t i = 0; i < helpers.size(); ++i)
        ranks.push_back({builtGrades(helpers[i]), i});
    std::sort(ranks.begin(), ranks.end());
    std::vector<TowerID> ranked;
    for (const auto& [built, i] : ranks)
        ranked.push_back(helpers[i]);
    helpers = ranked;
    // A helper earns its slot on a long level, ten waves or more, where its rating or its boost has time to tell.
    const size_t waves = record && record->SpawnerStaticData() ? record->SpawnerStaticData()->Waves().size() : 0;
    if (!helpers.empty() && slots.size() > 1 && waves >= 10) {
        std::vector<std::pair<float, TowerID>> guns, order;
        for (const auto& entry : wanted)
            if (!isHelper(entry.second))
                guns.push_back(entry);
        const size_t first = std::min(guns.size(), slots.size() - 1);
        order.assign(guns.begin(), guns.begin() + std::ptrdiff_t(first));
        for (TowerID helper : helpers)
            order.push_back({0.0f, helper});
        order.insert(order.end(), guns.begin() + std::ptrdiff_t(first), guns.end());
        wanted = order;
    }
    auto inSlots = [&](TowerID tower) {
        for (ItemSlot* slot : slots)
            if (slot->CurrentTowerItem() && slot->CurrentTowerItem()->GetTowerID() == tower)
                return true;
        return false;
    };
    auto columnItem = [&](TowerID tower) -> TowerItemDragDrop* {
        for (TowerItemDragDrop* item : DataExtensions::GetAllObjectsOnlyInScene<TowerItemDragDrop>())
            if (item->Owner().ActiveInHierarchy() && !item->CurrentSlot() && item->GetTowerID() == tower)
                return item;
        return nullptr;
    };
    size_t next = 0;
    for (size_t s = 0; s < slots.size(); ++s) {
        // The slot keeps a tower that is among the best ones; otherwise the best one not yet placed goes in.
        auto placedWell = [&](ItemSlot* slot) {
            if (!slot->CurrentTowerItem())
                return false;
            for (size_t i = 0; i < std::min(wanted.size(), slots.size()); ++i)
                if (wanted[i].second == slot->CurrentTowerItem()->GetTowerID())
                    return true;
            return false;
        };
        if (placedWell(slots[s]))
            continue;
        while (next < wanted.size()) {
            const TowerID tower = wanted[next++].second;
            if (inSlots(tower))
                continue;
            TowerItemDragDrop* item = columnItem(tower);
            if (!item)
                continue;
            const glm::vec2 from = rectOf(*item).Center(), to = rectOf(*slots[s]).Center();
            PointerDown(from);
            Step(1);
            for (int i = 1; i <= 12; ++i) {
                PointerMove(from + (to - from) * (float(i) / 12));
                Step(1);
            }
            PointerUp(to);
            StepSeconds(0.3);
            if (slots[s]->CurrentTowerItem() && slots[s]->CurrentTowerItem()->GetTowerID() == tower)
                break; // a tower not owned yet does not move
        }
    }
    std::string chosen;
    for (ItemSlot* slot : slots)
        if (slot->CurrentTowerItem())
            chosen += (chosen.empty() ? "" : ", ") + std::string(NameOf(slot->CurrentTowerItem()->GetTowerID()));
    Engine::Log::Info("campaign: the loadout of Level_{}: {}", level, chosen);
    return true;
}

Json Driver::Campaign(const Command& c) {
    if (c.args.size() != 1 || (c.args[0] != "idle" && c.args[0] != "novice" && c.args[0] != "expert"))
        return Fail("usage: campaign idle | novice | expert");
    const std::string strategy = c.args[0];
    const int fps = std::max(1, _options.host.fps);
    const uint64_t stuckAfter = uint64_t(600) * uint64_t(fps); // ten minutes of game time
    uint64_t progress = _frames;
    std::string where = "the start";
    auto progressed = [&](const std::string& what) {
        progress = _frames;
        if (what != where)
            Engine::Log::Info("campaign: {} at {:.0f} s", what, double(_frames) / fps);
        where = what;
    };

    struct Played {
        int level = 0;
        std::string outcome = "none";
        int stars = 0;
        double seconds = 0;
        int tries = 0;
    };
    std::vector<Played> played;
    std::set<int> won;
    int current = 1; // the profile leads straight into the first level
    bool finaleSeen = false, finished = false;
    int finaleTaps = 0;
    std::string stopped;

    auto answer = [&](bool ok, const std::string& error) {
        Json levels = Json::array();
        for (const Played& p : played)
            levels.push_back({{"level", p.level},
                              {"outcome", p.outcome},
                              {"stars", p.stars},
                              {"seconds", p.seconds},
                              {"tries", p.tries}});
        Json a = ok ? Ok() : Fail(error);
        a["levels"] = levels;
        a["finished"] = finished;
        // What the campaign met, for the account of the levels' content.
        Json seen = Json::object();
        seen["grades"] = _seen.grades;
        seen["built"] = _seen.built;
        seen["enemies"] = _seen.enemies;
        seen["calls"] = _seen.calls;
        seen["gusts"] = _seen.gusts;
        seen["tutorials"] = _seen.tutorials;
        if (_booted) {
            // Each achievement as far as it got: "done" or its count against its target.
            Json achievements = Json::object();
            auto& service = _host.Project().Resolve<IAchievementsService>();
            for (AchievementID id : AllValues<AchievementID>()) {
                const AchievementProgress& progress = service.GetAchievementProgress(id);
                achievements[std::string(NameOf(id))] =
                    progress.Completed()
                        ? std::string("done")
                        : std::to_string(progress.CurrentValue()) + "/" + std::to_string(progress.TargetValue());
            }
            seen["achievements"] = achievements;
        }
        a["seen"] = seen;
        if (!stopped.empty())
            a["stopped"] = stopped;
        return a;
    };

    // Idle and novice players are expected to stop on the way; the expert is not: its stop fails the campaign.
    auto stop = [&] { return answer(strategy != "expert", "the campaign stopped: " + stopped); };

    while (!finished) {
        if (_frames - progress > stuckAfter)
            return answer(false, "stuck at " + where + " for ten minutes");
        const std::string scene = _host.World().SceneName();
        if (_host.Loading()) {
            Step(1);
            continue;
        }
        if (scene == "MainMenu") {
            if (WindowShown("Login")) {
                // The first-run profile: a name, a picture for each, and off.
                TapShown("NameField");
                Type(Command{"type", {"Robin"}, "Robin"});
                StepSeconds(0.5);
                TapShown("Next", "Login");
                StepSeconds(1.5);
                TapShown("F2");
                TapShown("Next", "Login");
                StepSeconds(1.5);
                TapShown("F3");
                if (TapShown("Go"))
                    progressed("the profile");
                StepSeconds(1);
                continue;
            }
            if (finaleSeen) {
                finished = true;
                break;
            }
            if (TapShown("PlayButton")) {
                StepSeconds(2);
                continue;
            }
            Step(1);
            continue;
        }
        if (InLevel()) {
            if (!ResultShown()) {
                if (played.empty() || played.back().level != current)
                    played.push_back({current});
                Played& p = played.back();
                p.tries++;
                Json result = PlayToResult(strategy);
                if (!result.value("ok", false))
                    return answer(false, "Level_" + std::to_string(current) + ": " + result.value("error", ""));
                p.outcome = result["outcome"].get<std::string>();
                p.stars = result["stars"].get<int>();
                p.seconds = result["seconds"].get<double>();
                progressed("the result of Level_" + std::to_string(current));
                continue;
            }
            // The result window: the reward taken with the message, then on to the map or another try.
            StepSeconds(2);
            Played& p = played.back();
            if (p.outcome == "won") {
                won.insert(current);
                if (TapShown("Read")) {
                    StepSeconds(2);
                    if (!TapShown("Close", "Chat")) {
                        Engine::InputEvent e;
                        e.type = Engine::InputEvent::Type::Back;
                        _host.Inject(e);
                    }
                    StepSeconds(1);
                }
                TapShown("ToMap");
            } else if (p.tries < 3) {
                TapShown("Replay");
                p.outcome = "none";
            } else {
                stopped = "Level_" + std::to_string(current) + " was lost three times";
                TapShown("ToMap");
                StepSeconds(3);
                return stop();
            }
            StepSeconds(1);
            progressed("the result window of Level_" + std::to_string(current));
            continue;
        }
        if (scene == "LevelSelectMenu") {
            StepSeconds(1);
            if (WindowShown("FinalScene")) {
                // The finale: the dialog stepped through, the epilogue left, the credits run to their end.
                if (!finaleSeen)
                    progressed("the finale");
                finaleSeen = true;
                if (finaleTaps < 20 && (TapShown("Next", "FinalScene") || TapShown("Continue", "FinalScene"))) {
                    ++finaleTaps;
                    Engine::Log::Info("campaign: a step of the finale at {:.0f} s", double(_frames) / fps);
                }
                StepSeconds(1);
                continue;
            }
            if (finaleSeen) {
                finished = true; // the credits ended and the map is back
                break;
            }
            if (MapTurn())
                continue;
            VisitMetaWindows();
            progressed("the map");
            // The next open level not yet won, found on the part of the day that shows it.
            int next = 0;
            for (int n = 1; n <= 12 && !next; ++n)
                if (!won.count(n))
                    next = n;
            if (!next) {
                StepSeconds(2); // the finale is on its way
                if (!WindowShown("FinalScene")) {
                    stopped = "every level is won, but no finale came";
                    return stop();
                }
                continue;
            }
            const std::string button = "Level" + std::to_string(next);
            bool opened = false;
            for (int turn = 0; turn < 8 && !opened; ++turn) {
                if (TapShown(button)) {
                    opened = true;
                    break;
                }
                if (!TapShown(turn < 4 ? "LeftArrow" : "RightArrow"))
                    continue;
                StepSeconds(1);
            }
            StepSeconds(1);
            if (!opened || !WindowShown("LevelBriefing")) {
                stopped = "Level_" + std::to_string(next) + " is not open";
                return stop();
            }
            current = next;
            FillLoadout(next);
            StepSeconds(0.5);
            if (!TapShown("Start")) {
                stopped = "the briefing of Level_" + std::to_string(next) + " did not start";
                return stop();
            }
            progressed("the briefing of Level_" + std::to_string(next));
            StepSeconds(1);
            continue;
        }
        Step(1);
    }
    return answer(true, "");
}

} // namespace Playtest

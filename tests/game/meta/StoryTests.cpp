/*
 * Builds the chat, bestiary and achievement windows from their templates and checks both what they
 * show (texts, sprites, dots, heights) and what they leave behind in the progress and the
 * notification record. The wins, met enemies and counts that a window is to show are set before
 * Make builds it. Helpers look parts up by their path in the template, so renaming an object there
 * means changing the path here. The closing test reaches the chat through the level-passed window
 * instead, with ChatFactory making it on request.
 */
#include "StoryFixture.h"

#include "../ui/LevelUiFixture.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/data/MetaStaticData.h"
#include "ui/meta/achievements/AchievementViews.h"
#include "ui/meta/achievements/AchievementsWindow.h"
#include "ui/meta/bestiary/BestiaryViews.h"
#include "ui/meta/bestiary/BestiaryWindow.h"
#include "ui/meta/chat/ChatWindow.h"
#include "ui/meta/chat/MessageView.h"
#include "ui/windows/LevelDoneWindow.h"
#include "ui/windows/NotificationDot.h"

#include <fmt/format.h>

#include <set>

using namespace Quillmoor;

namespace {

// Wins levels 1 to count, relying on the LevelID values matching the level numbers. A count of
// zero changes nothing.
void WinLevels(PlayerProgress& progress, int count) {
    for (int level = 1; level <= count; ++level)
        progress.LevelsProgress.UpdateLevelProgress(LevelID(level), 3);
}

// ---- the chat ----

struct ChatThread : ::testing::Test {
    // Made anew by gtest for each test, so wins and notifications never carry over from one test
    // to another.
    StoryFixture f;
    static constexpr const char* Content = "Panel/Thread/Viewport/Content";

    /// The messages of the day, in the order they came.
    std::vector<MessageView*> Today(ChatWindow& chat) {
        // Picks the children with a message index above zero; the messages of the evening they
        // matched have none and are left out. Children without a MessageView are skipped too. The
        // pointers belong to the chat's scene objects, so they are good only as long as that
        // window exists.
        std::vector<MessageView*> today;
        Engine::SceneObject& content = *chat.Owner().Find(Content);
        for (size_t i = 0; i < content.ChildCount(); ++i)
            if (auto* view = content.Child(i)->GetComponent<MessageView>(); view && view->MessageIndex() > 0)
                today.push_back(view);
        return today;
    }
    static std::string Time(MessageView& view) { return StoryFixture::TextAt(view.Owner(), "Bubble/Time"); }
    static std::string Message(MessageView& view) { return StoryFixture::TextAt(view.Owner(), "Bubble/Message"); }
    // The sender is told by the type of the view, not by anything in its text.
    static bool FromPlayer(MessageView* view) { return dynamic_cast<PlayerMessageView*>(view) != nullptr; }
};

// Every win adds a message from the match, and every win but the newest also has the player's
// reply, so n wins give 2n - 1 messages. Three wins give five messages, two of them replies.
TEST_F(ChatThread, TheThreadHasOneExchangePerWonLevelAndTheNewestWaitsForAReply) {
    // The three lists run side by side, one item for each message, and must have the same length.
    struct Row {
        int won;
        std::vector<std::string> times;
        std::vector<bool> player, read;
    };
    for (const Row& row :
         {Row{1, {"8:01"}, {false}, {true}}, Row{2, {"8:01", "8:03", "8:19"}, {false, true, false}, {true, true, true}},
          Row{3,
              {"8:01", "8:03", "8:19", "9:05", "9:40"},
              {false, true, false, true, false},
              {true, true, true, true, true}}}) {
        SCOPED_TRACE(row.won);
        // Hides the fixture's own f with a new one for each row; otherwise the wins and the window
        // of one row would still be there in the next.
        StoryFixture f;
        // Set before the chat is made, because the text of the first win has the name put into it.
        f.progress.Progress().NarrativeProgress.SetPlayerName("Robin");
        WinLevels(f.progress.Progress(), row.won);
        auto& chat = f.Make<ChatWindow>("Chat");
        auto today = Today(chat);
        // Must stop the test on a mismatch, since the loop below indexes the row's lists by the
        // number of messages found.
        ASSERT_EQ(today.size(), row.times.size());
        for (size_t i = 0; i < today.size(); ++i) {
            EXPECT_EQ(Time(*today[i]), row.times[i]) << i;
            EXPECT_EQ(FromPlayer(today[i]), row.player[i]) << i;
            EXPECT_EQ(today[i]->IsRead(), row.read[i]) << i;
        }
        EXPECT_EQ(Message(*today[0]), f.texts.Get("LEVEL/LEVEL 1 WIN", {{"playerName", "Robin"}}));
        // Needed beside the line above: if the text lost its place for the name, both sides there
        // would still be equal.
        EXPECT_NE(Message(*today[0]).find("Robin"), std::string::npos);
        // With a single win there is only message 0, so the reply and the second win can't be
        // looked up.
        if (row.won >= 2) {
            EXPECT_EQ(Message(*today[1]), f.texts.Get("CHAT/LEVEL 1 CHAT"));
            EXPECT_EQ(Message(*today[2]), f.texts.Get("LEVEL/LEVEL 2 WIN"));
        }
        // The newest win has no reply yet: one win gives 0, three wins give 2.
        EXPECT_EQ(chat.PlayerMessages().size(), size_t(row.won - 1));
    }
}

// Two wins are the fewest that give a reply to look at.
TEST_F(ChatThread, ARepliedMessageIsSentUntilTheNextOneComes) {
    // A reply only shows as read once the match has answered it; the last reply before that has one check.
    WinLevels(f.progress.Progress(), 2);
    auto& chat = f.Make<ChatWindow>("Chat");
    auto& reply = *chat.PlayerMessages().at(0);
    EXPECT_TRUE(reply.IsRead());
    auto& check = StoryFixture::At<Engine::Image>(reply.Owner(), "Bubble/Check");
    auto data = f.staticData.root->ChatWindowData();
    ASSERT_TRUE(data);
    // An instance straight from the prefab, which the chat has not touched, shows the check a
    // reply starts with. Comparing the sprites proves that the chat changed it for a reply that
    // was read.
    auto fresh = data->PlayerMessagePrefab().Get()->Instantiate(f.world);
    EXPECT_NE(StoryFixture::At<Engine::Image>(*fresh, "Bubble/Check").GetSprite(), check.GetSprite())
        << "a new reply starts with a single check";
}

TEST_F(ChatThread, TwelveWonLevelsFillTheDayUpToSeven) {
    // Made before any win and never enabled, this chat gives the height of the content without
    // messages of the day. It is the base for the height check further down.
    auto& empty = f.Make<ChatWindow>("Chat", false);
    const float emptyHeight = StoryFixture::At<Engine::RectTransform>(empty.Owner(), Content).SizeDelta().y;
    WinLevels(f.progress.Progress(), 12);
    auto& chat = f.Make<ChatWindow>("Chat");
    auto today = Today(chat);
    // Twelve wins and eleven replies. The message for level k sits at index 2k - 2 and the reply
    // to it at 2k - 1, so level 12 is at 22, the last one, and the reply to level 11 is at 21.
    ASSERT_EQ(today.size(), 23u);
    EXPECT_EQ(Time(*today.back()), "19:00");
    EXPECT_EQ(Message(*today.back()), f.texts.Get("LEVEL/LEVEL 12 WIN"));
    EXPECT_EQ(Message(*today[21]), f.texts.Get("CHAT/LEVEL 11 CHAT"));
    const float bubble = today.front()->Owner().GetComponent<Engine::RectTransform>()->SizeDelta().y;
    // A bubble of no height would let the next check pass without the content growing at all.
    EXPECT_GT(bubble, 0);
    // The content must grow by one bubble for each message of the day. The first bubble stands for
    // all of them, so this holds only while they share one height.
    EXPECT_FLOAT_EQ(StoryFixture::At<Engine::RectTransform>(chat.Owner(), Content).SizeDelta().y,
                    emptyHeight + 23 * bubble);

    // Level_Test serves as the win after the twelfth. The chat is built again to take it in, and
    // the count must stay at 23 rather than go to 25.
    f.progress.Progress().LevelsProgress.UpdateLevelProgress(LevelID::Level_Test, 1);
    EXPECT_EQ(Today(f.Make<ChatWindow>("Chat")).size(), 23u) << "a thirteenth won level still ends the day at seven";
}

// Runs with no level won, so the thread holds just the messages of the evening they matched.
TEST_F(ChatThread, TheEveningTheyMatchedIsReadAndWearsTheirAvatars) {
    auto& narrative = f.progress.Progress().NarrativeProgress;
    narrative.SetPlayerAvatar("M2");
    narrative.SetSorvaneAvatar("nobody"); // an unknown name falls back to the first picture
    auto& chat = f.Make<ChatWindow>("Chat");
    auto data = f.staticData.root->ChatWindowData();
    Engine::SceneObject& content = *chat.Owner().Find(Content);
    size_t old = 0;
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        auto* view = content.Child(i)->GetComponent<MessageView>();
        // Objects without a message don't move old on, which keeps it equal to the message's place
        // in the list of times.
        if (!view)
            continue;
        SCOPED_TRACE(old);
        // Throws when there are more messages than times, so a thread that is too long fails here.
        EXPECT_EQ(Time(*view), ChatWindow::OldMessageTimes().at(old));
        EXPECT_TRUE(view->IsRead());
        EXPECT_FALSE(Message(*view).empty());
        const auto& avatar = StoryFixture::At<Engine::Image>(view->Owner(), "Avatar").GetSprite();
        // The player's side must wear the chosen M2. The other side was given a name that doesn't
        // exist and must wear F1.
        EXPECT_EQ(avatar, (FromPlayer(view) ? data->GetAvatarByName("M2") : data->GetAvatarByName("F1")).Get());
        ++old;
    }
    // Without this the test would pass on a thread where the loop found no message.
    EXPECT_GT(old, 0u);
    EXPECT_LE(old, ChatWindow::OldMessageTimes().size());
    EXPECT_TRUE(Today(chat).empty()) << "no level won yet";
}

TEST_F(ChatThread, HidingReadsTheMessageSavesTheRecordAndTellsTheMap) {
    auto& chat = f.Make<ChatWindow>("Chat");
    int updates = 0;
    chat.OnNotificationUpdate().Add([&] { ++updates; });
    // Hides the same window twice, first with a message waiting and then with none, since the save
    // and the update must come in both cases.
    for (bool waiting : {true, false}) {
        SCOPED_TRACE(waiting);
        if (waiting)
            f.notifications.record.ChatNotifications().ResetNotification();
        EXPECT_EQ(chat.HasNotification(), waiting);
        chat.Enable();
        f.world.Frames(1);
        // Taken after the reset and the showing, so that saves made by those are not counted and
        // the one expected below comes from hiding.
        const int saves = f.notifications.saves;
        chat.DisableWindow();
        EXPECT_FALSE(chat.HasNotification());
        EXPECT_EQ(f.notifications.saves, saves + 1) << "saved even when nothing was waiting";
        // The notification and the save are checked right after the call, but the object is only
        // expected to be inactive once this half second has run.
        f.world.Run(0.5f);
        EXPECT_FALSE(chat.Owner().ActiveSelf());
    }
    // One update for each hide; showing the window must not send any.
    EXPECT_EQ(updates, 2);
}

// ---- the bestiary ----

/// A kind of enemy with the numbers the test gives it.
template <class Base>
struct MadeEnemy : Base {
    // Writes the fields of the base directly. They need this-> because Base is a template
    // parameter and its members are not looked up otherwise.
    MadeEnemy(std::vector<DefenceType> defences, float health, float speed, int toBase) {
        this->_defenceTypes = std::move(defences);
        this->_health = health;
        this->_movingSpeed = speed;
        this->_damageToBase = toBase;
    }
};
// An enemy that also damages units, and so has a damage type. Health, speed and damage to the base
// are fixed here, and the stats test expects them as 42, 1.25 and 3.
struct MadeBiter : MadeEnemy<SpideyStaticData> {
    MadeBiter(std::vector<DefenceType> defences, Quillmoor::DamageType type, float damage)
        : MadeEnemy(std::move(defences), 42, 1.255f, 3) {
        _damageType = type;
        _damageToUnits = damage;
    }
};

struct BestiaryPages : ::testing::Test {
    StoryFixture f;
    static constexpr const char* Details = "Panel/Details";

    // The kind is the name of the entry's object in the grid, such as "Spidey".
    SpamItem& Entry(BestiaryWindow& window, const char* kind) {
        return StoryFixture::At<SpamItem>(window.Owner(), (std::string("Panel/Grid/") + kind).c_str());
    }
    Engine::Button& Collect(BestiaryWindow& window) {
        return StoryFixture::At<Engine::Button>(window.Owner(), "Panel/Reward/Collect");
    }
    // Unlocks the entry of this kind. The tests call it before they make the window.
    void Meet(EnemyType type) { f.progress.Progress().BestiaryProgress.AddNewEnemyType(type); }
    // Builds paths such as "Panel/Details/Stats/Damage/Text"; the layout is either Stats or
    // Resistances.
    std::string Line(BestiaryWindow& window, const char* layout, const char* name) {
        return StoryFixture::TextAt(window.Owner(), fmt::format("{}/{}/{}/Text", Details, layout, name).c_str());
    }
};

TEST_F(BestiaryPages, AFreshProgressLocksEveryEntryAndShowsNoDot) {
    auto& window = f.Make<BestiaryWindow>("Bestiary");
    auto items = window.Owner().GetComponentsInChildren<SpamItem>(true);
    ASSERT_EQ(items.size(), 14u);
    // Counting items alone would miss two entries set to the same kind; the set would then hold
    // fewer than 14.
    std::set<EnemyType> kinds;
    for (SpamItem* item : items) {
        kinds.insert(item->EnemyType());
        EXPECT_TRUE(item->Locked());
        EXPECT_FALSE(item->NotificationEnabled());
        EXPECT_FALSE(item->Owner().GetComponent<Engine::Button>()->IsInteractable());
        EXPECT_TRUE(item->Owner().Find("Locked")->ActiveSelf());
    }
    EXPECT_EQ(kinds.size(), 14u) << "one entry for each kind";
    EXPECT_FALSE(window.HasNotification());
    EXPECT_FALSE(window.Owner().Find(Details)->ActiveSelf());
    EXPECT_FALSE(window.Owner().Find("Panel/Reward/Collect")->ActiveSelf());
}

// A dot has two reasons to show: the entry was not opened yet, or its reward was not taken.
// Opening the entry settles the first, so the dot stays until the reward is collected.
TEST_F(BestiaryPages, AMetEnemyKeepsItsDotUntilItsRewardIsTakenOnceEvenOnTwoTaps) {
    Meet(EnemyType::Spidey);
    auto& window = f.Make<BestiaryWindow>("Bestiary");
    auto& spidey = Entry(window, "Spidey");
    EXPECT_FALSE(spidey.Locked());
    EXPECT_TRUE(spidey.NotificationEnabled());
    EXPECT_TRUE(window.HasNotification());

    spidey.Owner().GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(window.Owner().Find(Details)->ActiveSelf());
    EXPECT_EQ(StoryFixture::TextAt(window.Owner(), "Panel/Details/Name"), f.texts.Get("SPAM/SPIDEY CAPS"));
    EXPECT_EQ(StoryFixture::TextAt(window.Owner(), "Panel/Details/Story"), f.texts.Get("SPAM/SPIDEY BESTIARY"));
    EXPECT_TRUE(f.notifications.record.BestiaryNotifications().IsEnemyNotificationSeen(EnemyType::Spidey));
    EXPECT_TRUE(spidey.NotificationEnabled()) << "the reward still waits";
    auto& collect = Collect(window);
    EXPECT_TRUE(collect.IsInteractable());
    EXPECT_EQ(StoryFixture::TextAt(window.Owner(), "Panel/Reward/Collect/Label"),
              f.texts.Get("BESTIARY/RECEIVE") + "<color=#FC68B2> <size=120%>+50 <sprite index=0, color=#FC68B2>");

    // Read after the entry was opened, so the difference below comes from the taps alone.
    const int before = f.progress.Progress().Currency.DopamineAmount();
    collect.Click();
    collect.Click(); // the second tap of the same frame
    EXPECT_EQ(f.progress.Progress().Currency.DopamineAmount(), before + 50);
    EXPECT_EQ(f.Reloaded()->Currency.DopamineAmount(), before + 50);
    // Comparing the whole list also catches a reward that was written down twice.
    EXPECT_EQ(f.Reloaded()->BestiaryProgress.EnemyRewardCollected(), std::vector<EnemyType>{EnemyType::Spidey});
    EXPECT_FALSE(spidey.NotificationEnabled());
    EXPECT_FALSE(window.HasNotification());
    EXPECT_FALSE(collect.IsInteractable());
    EXPECT_FLOAT_EQ(collect.Owner().GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_EQ(StoryFixture::TextAt(window.Owner(), "Panel/Reward/Collect/Label"), f.texts.Get("BESTIARY/RECEIVED"));
}

// The other half of the dot's rule: with the reward already taken, opening the entry is enough to
// clear it.
TEST_F(BestiaryPages, ATakenRewardOfAnEntryNeverOpenedStillShowsItsDot) {
    Meet(EnemyType::Teddy);
    f.progress.Progress().BestiaryProgress.CollectEnemyReward(EnemyType::Teddy);
    auto& window = f.Make<BestiaryWindow>("Bestiary");
    auto& teddy = Entry(window, "Teddy");
    EXPECT_TRUE(teddy.NotificationEnabled());
    teddy.Owner().GetComponent<Engine::Button>()->Click();
    EXPECT_FALSE(teddy.NotificationEnabled());
    EXPECT_FALSE(Collect(window).IsInteractable());
    // Counted since the fixture was made, so building the window must save nothing and opening the
    // entry exactly once.
    EXPECT_EQ(f.notifications.saves, 1);
}

TEST_F(BestiaryPages, ResistancesReadAsWeakResistantOrNormalInTheirColours) {
    // Replaced before the window is used, so that the page shows these numbers and not the game's
    // own. Factors below 1 (0.8 and 0.5) read as a resistance, 1.2 as a vulnerability and exactly
    // 1 as neither.
    f.staticData.units[UnitType::Spidey] =
        std::make_shared<MadeBiter>(std::vector<DefenceType>{{DamageType::Fire, 0.8f},
                                                             {DamageType::Lightning, 1.2f},
                                                             {DamageType::Laser, 1.0f},
                                                             {DamageType::Physical, 0.5f}},
                                    DamageType::Lightning, 7.4f);
    Meet(EnemyType::Spidey);
    auto& window = f.Make<BestiaryWindow>("Bestiary");
    Entry(window, "Spidey").Owner().GetComponent<Engine::Button>()->Click();

    auto colour = [&](const char* name) {
        return StoryFixture::At<Engine::Text>(window.Owner(),
                                              fmt::format("{}/Resistances/{}/Text", Details, name).c_str())
            .Color();
    };
    EXPECT_EQ(Line(window, "Resistances", "Fire"), f.texts.Get("BESTIARY/RESISTANCE"));
    EXPECT_EQ(colour("Fire"), glm::vec4(8 / 255.0f, 250 / 255.0f, 1, 1));
    EXPECT_EQ(Line(window, "Resistances", "Lightning"), f.texts.Get("BESTIARY/VULNERABILITY"));
    EXPECT_EQ(colour("Lightning"), glm::vec4(252 / 255.0f, 104 / 255.0f, 178 / 255.0f, 1));
    EXPECT_EQ(Line(window, "Resistances", "Laser"), f.texts.Get("BESTIARY/NONE"));
    EXPECT_EQ(colour("Laser"), glm::vec4(244 / 255.0f, 241 / 255.0f, 1, 1));
    EXPECT_EQ(Line(window, "Resistances", "Physical"), f.texts.Get("BESTIARY/RESISTANCE"));

    EXPECT_EQ(Line(window, "Stats", "Damage"), "7");
    EXPECT_EQ(Line(window, "Stats", "Health"), "42");
    // The float nearest to 1.255 lies slightly below it, so two decimals give 1.25 and not 1.26.
    EXPECT_EQ(Line(window, "Stats", "Speed"), "1.25");
    EXPECT_EQ(Line(window, "Stats", "Base"), "3");
    Engine::SceneObject* type = window.Owner().Find("Panel/Details/Name/DamageType");
    EXPECT_TRUE(type->ActiveSelf());
    // The bite is Lightning, so the icon beside the name must be the one of the Lightning row.
    EXPECT_EQ(type->GetComponent<Engine::Image>()->GetSprite(),
              StoryFixture::At<Engine::Image>(window.Owner(), "Panel/Details/Resistances/Lightning/Icon").GetSprite())
        << "the icon of its own damage type";
}

TEST_F(BestiaryPages, AnEnemyThatHurtsNobodyOnTheRoadShowsADashAndNoDamageType) {
    // Built on MadeEnemy directly, without the damage to units that MadeBiter adds.
    f.staticData.units[UnitType::Piggy] =
        std::make_shared<MadeEnemy<PiggyStaticData>>(std::vector<DefenceType>{{DamageType::Fire, 1.2f}}, 60, 0.9f, 2);
    Meet(EnemyType::Piggy);
    Meet(EnemyType::Spidey);
    auto& window = f.Make<BestiaryWindow>("Bestiary");
    // Opened first so that Piggy's page has to hide the icon again. An icon that was merely hidden
    // from the start would prove nothing.
    Entry(window, "Spidey").Owner().GetComponent<Engine::Button>()->Click(); // the icon shows for a biter
    Entry(window, "Piggy").Owner().GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Line(window, "Stats", "Damage"), f.texts.Get("BESTIARY/-"));
    EXPECT_EQ(Line(window, "Stats", "Speed"), "0.90");
    EXPECT_FALSE(window.Owner().Find("Panel/Details/Name/DamageType")->ActiveSelf());
    EXPECT_EQ(Line(window, "Resistances", "Fire"), f.texts.Get("BESTIARY/VULNERABILITY"));
}

// ---- the achievement list ----

struct AchievementList : ::testing::Test {
    StoryFixture f;
    // The rows are named by the number of their AchievementID, from 0 to 21.
    AchievementItem& Row(AchievementsWindow& window, int i) {
        return StoryFixture::At<AchievementItem>(window.Owner(),
                                                 fmt::format("Panel/List/Viewport/Content/Achievement_{}", i).c_str());
    }
    std::string Text(AchievementsWindow& window, int i, const char* part) {
        return StoryFixture::TextAt(window.Owner(),
                                    fmt::format("Panel/List/Viewport/Content/Achievement_{}/{}", i, part).c_str());
    }
    // The part must exist in the template, because the result of Find is used unchecked. It is
    // also found when inactive, as the checks on hidden parts need.
    Engine::SceneObject& Part(AchievementsWindow& window, int i, const char* part) {
        return *window.Owner().Find(fmt::format("Panel/List/Viewport/Content/Achievement_{}/{}", i, part));
    }
    float Fill(AchievementsWindow& window, int i) {
        return Part(window, i, "Bar/Fill").GetComponent<Engine::Image>()->FillAmount();
    }
};

TEST_F(AchievementList, AFreshMapShowsTwentyTwoRowsToBeEarnedWithGreyBadges) {
    auto& window = f.Make<AchievementsWindow>("Achievements");
    auto rows = window.Owner().GetComponentsInChildren<AchievementItem>(true);
    ASSERT_EQ(rows.size(), 22u);
    auto inactive = Engine::Assets::Load<Engine::SpriteSheet>("sprites/achievements/inactive.json");
    for (int i = 0; i < 22; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Row(window, i).Index(), AchievementID(i));
        // The target of 3 comes from CountedAchievements, which gives it to all the achievements.
        EXPECT_EQ(Text(window, i, "Progress"), "<color=#FC68B2>0</color>/3");
        EXPECT_FLOAT_EQ(Fill(window, i), 0);
        EXPECT_FALSE(Part(window, i, "Collect").ActiveSelf());
        EXPECT_FALSE(Row(window, i).NotificationEnabled());
        EXPECT_FALSE(Row(window, i).Owner().GetComponent<Engine::Button>()->IsInteractable());
        // The text keys count from 1 and the ids from 0, so id 0 takes the text of ACHIEVEMENT 1.
        EXPECT_EQ(Text(window, i, "Name"), f.texts.Get(fmt::format("ACHIEVEMENTS/ACHIEVEMENT {}", i + 1)));
        // Compares the area in the sheet instead of the sprite itself, so the row may hold its own
        // copy of the sprite.
        EXPECT_EQ(Part(window, i, "IconBack/Icon").GetComponent<Engine::Image>()->GetSprite()->rect,
                  inactive->Find(fmt::format("InactiveIcon_{}", i))->rect);
    }
    EXPECT_FALSE(window.HasNotification());
}

TEST_F(AchievementList, ACompletedAchievementPaysItsRewardOnceEvenOnTwoTaps) {
    // Refers to the entry that GetAchievementProgress hands to the window, so what the window does
    // to it can be checked here later.
    auto& done = f.achievements.map[AchievementID::TROLL_SLAYER];
    // Brings the count to its target of 3, which completes the achievement.
    done.AddProgress(3);
    auto& window = f.Make<AchievementsWindow>("Achievements");
    const int i = int(AchievementID::TROLL_SLAYER);
    auto& row = Row(window, i);
    EXPECT_TRUE(row.NotificationEnabled());
    EXPECT_TRUE(window.HasNotification());
    EXPECT_TRUE(Part(window, i, "Collect").ActiveSelf());
    EXPECT_FALSE(Part(window, i, "Bar").ActiveSelf());
    EXPECT_FALSE(Part(window, i, "Progress").ActiveSelf());
    EXPECT_EQ(Text(window, i, "Collect"), f.texts.Get("ACHIEVEMENTS/RECEIVE") + " +50 <sprite index=10 color=#FC68B2>");
    auto complete = Engine::Assets::Load<Engine::SpriteSheet>("sprites/achievements/icons.json");
    // The coloured badge is taken by its position in the sheet, whereas the grey ones are found by
    // name.
    EXPECT_EQ(Part(window, i, "IconBack/Icon").GetComponent<Engine::Image>()->GetSprite()->rect,
              complete->sprites.at(size_t(i)).rect);

    const int before = f.progress.Progress().Currency.DopamineAmount();
    auto& button = *row.Owner().GetComponent<Engine::Button>();
    button.Click();
    button.Click();
    // The second click must not even reach the achievements service.
    EXPECT_EQ(f.achievements.rewardsTaken, 1);
    EXPECT_TRUE(done.Collected());
    EXPECT_EQ(f.progress.Progress().Currency.DopamineAmount(), before + 50);
    EXPECT_EQ(f.Reloaded()->Currency.DopamineAmount(), before + 50);
    EXPECT_TRUE(f.notifications.record.AchievementNotifications().IsNotificationSeen(AchievementID::TROLL_SLAYER));
    EXPECT_EQ(Text(window, i, "Collect"), f.texts.Get("ACHIEVEMENTS/RECEIVED"));
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_FALSE(window.HasNotification());

    // Listens only from here on, so updates sent while building the window or taking the reward
    // don't count, and hiding must send exactly one.
    int updates = 0;
    window.OnNotificationUpdate().Add([&] { ++updates; });
    window.DisableWindow();
    EXPECT_EQ(updates, 1);
}

TEST_F(AchievementList, ATakenRewardStaysTakenInTheNextBuild) {
    auto& done = f.achievements.map[AchievementID::BE_ZEN];
    done.AddProgress(3);
    // Marks the progress itself instead of going through the service, so the window meets a reward
    // taken before it was made.
    done.RewardCollected();
    auto& window = f.Make<AchievementsWindow>("Achievements");
    const int i = int(AchievementID::BE_ZEN);
    EXPECT_FALSE(Row(window, i).NotificationEnabled());
    EXPECT_EQ(Text(window, i, "Collect"), f.texts.Get("ACHIEVEMENTS/RECEIVED"));
    EXPECT_FALSE(Row(window, i).Owner().GetComponent<Engine::Button>()->IsInteractable());
}

TEST_F(AchievementList, TheBarShowsHowFarTheCountHasComeAndTheLineNamesItsTarget) {
    f.achievements.map[AchievementID::ARACHNOPHOBE].AddProgress(2);
    auto& window = f.Make<AchievementsWindow>("Achievements");
    EXPECT_FLOAT_EQ(Fill(window, int(AchievementID::ARACHNOPHOBE)), 2.0f / 3.0f);
    EXPECT_EQ(Text(window, int(AchievementID::ARACHNOPHOBE), "Progress"), "<color=#FC68B2>2</color>/3");

    // The X in a description has two sources: the caption of a level for one kind of record and a
    // plain number for the other. One achievement of each kind is checked.
    auto level = f.staticData.GetAchievementData<AchievementLevelStaticData>(AchievementID::DESERT_ISLAND);
    auto counted = f.staticData.GetAchievementData<AchievementValueStaticData>(AchievementID::ARACHNOPHOBE);
    ASSERT_TRUE(level && counted);
    const std::string caption = f.texts.Get(fmt::format("MAP MENU/LEVEL {}", int(level->LevelID())));
    EXPECT_EQ(Text(window, int(AchievementID::DESERT_ISLAND), "Description"),
              f.texts.Get("ACHIEVEMENTS/ACHIEVEMENT TEXT 2", {{"X", caption}}));
    // Makes sure the caption really went into the text, which the comparison above can't tell if
    // the text has no X.
    EXPECT_NE(Text(window, int(AchievementID::DESERT_ISLAND), "Description").find(caption), std::string::npos);
    EXPECT_EQ(Text(window, int(AchievementID::ARACHNOPHOBE), "Description"),
              f.texts.Get("ACHIEVEMENTS/ACHIEVEMENT TEXT 11", {{"X", std::to_string(counted->AchievementValue())}}));
}

TEST(AchievementBadges, AreSortedByTheNumberInTheirNames) {
    Engine::SpriteSheet sheet;
    // Sorted as plain text, Icon_10 would come before Icon_2. InactiveIcon_1 contains Icon_1, so
    // the pattern for complete badges must not accept a part of a name, and Frame must match
    // neither pattern.
    for (const char* name : {"Icon_10", "Icon_2", "InactiveIcon_1", "Icon_0", "Frame", "Icon_1"}) {
        Engine::Sprite sprite;
        sprite.name = name;
        sheet.sprites.push_back(sprite);
    }
    std::vector<std::string> names;
    for (const auto& sprite : AchievementItem::SortedSprites(&sheet, AchievementItem::COMPLETE_ICON_NAME_PATTERN))
        names.push_back(sprite->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Icon_0", "Icon_1", "Icon_2", "Icon_10"}));
    names.clear();
    for (const auto& sprite : AchievementItem::SortedSprites(&sheet, AchievementItem::INCOMPLETE_ICON_NAME_PATTERN))
        names.push_back(sprite->name);
    EXPECT_EQ(names, std::vector<std::string>{"InactiveIcon_1"});
}

} // namespace

namespace {

/// Makes the chat from its template when the level-passed window asks for it.
struct ChatFactory : QuietUIFactory {
    // Must be set before the first window is asked for, as its factory and root are used to make
    // the chat.
    StoryFixture* f = nullptr;
    int made = 0;
    Engine::Task<Engine::Ref<WindowBase>> OpenAndReturnMetaWindow(WindowID id) override {
        // Counts requests for other windows as well, so a count of 1 in the test also means that
        // nothing else was opened.
        ++made;
        if (id != WindowID::Chat)
            co_return Engine::Ref<WindowBase>{};
        // Unlike StoryFixture::Make, this neither initialises nor enables the window; that is left
        // to whoever asked for it.
        Engine::SceneObject* window = f->factory.Instantiate(*Engine::Template::Load("windows/Chat"), f->root);
        co_return Engine::Ref<WindowBase>(window->GetComponent<WindowBase>());
    }
};

TEST(LevelPassedChat, TheReadButtonOpensTheChatWithTheNewMessageInIt) {
    StoryFixture f;
    RegisterLevelUiComponents();
    ChatFactory ui;
    ui.f = &f;
    RecordingWindows windows;
    // Bound before the level-passed window is instantiated, so that these doubles are in the
    // container when it is made.
    f.container.Bind<IUIFactory>().FromInstance(ui);
    f.container.Bind<IWindowService>().FromInstance(windows);
    Stats stats;
    stats.Init(0);
    WinLevels(f.progress.Progress(), 3);
    // Leaves a chat message waiting, which the end of the test expects to find read.
    f.notifications.record.ChatNotifications().ResetNotification();

    Engine::SceneObject* passed = f.factory.Instantiate(*Engine::Template::Load("windows/LevelPassed"), f.root);
    passed->GetComponent<LevelPassedWindow>()->Init(3, true);
    f.world.Frames(1);
    StoryFixture::At<Engine::Button>(*passed, "Panel/Read").Click();
    f.world.Frames(2);
    // Stops here if the click opened nothing, before the chat is looked for.
    ASSERT_EQ(ui.made, 1);
    auto* chat = f.root->GetComponentInChildren<ChatWindow>();
    ASSERT_TRUE(chat);
    EXPECT_TRUE(chat->Owner().ActiveInHierarchy());
    // Overwritten by each message of the day, so the last child wins. It stays empty, and fails
    // the check, if there is none.
    std::string newest;
    Engine::SceneObject& content = *chat->Owner().Find("Panel/Thread/Viewport/Content");
    for (size_t i = 0; i < content.ChildCount(); ++i)
        if (auto* view = content.Child(i)->GetComponent<MessageView>(); view && view->MessageIndex() > 0)
            newest = StoryFixture::TextAt(view->Owner(), "Bubble/Message");
    EXPECT_EQ(newest, f.texts.Get("LEVEL/LEVEL 3 WIN"));

    // Closes through the chat's own button. The notification must be read at once, with no frame
    // run in between.
    StoryFixture::At<Engine::Button>(chat->Owner(), "Panel/Close").Click();
    EXPECT_FALSE(f.notifications.record.ChatNotifications().HasNotification()) << "read from the level as well";
}

} // namespace

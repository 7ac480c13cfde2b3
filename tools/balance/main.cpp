// ashgrove_balance: fights every monster of the first two combat areas with the
// game's own offline fight (the rules an hour away runs) and writes a Markdown
// table of how long a player lasts, how many kills an hour brings and the gold
// they pay. Two players: a new one (Attack, Strength and Defence at level 1,
// Hitpoints at the new player's level 10) and one with ten levels more in all
// four, both without equipment and food.
//
//   ashgrove_balance                 prints the table
//   ashgrove_balance --out FILE      writes it to FILE
//   ashgrove_balance --check FILE    exit status 1 when FILE differs from it
//
// Every fight starts a fresh game on the shipped design data, so the results
// depend on nothing but the data and the rules.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Game.h"
#include "LongRun.h"
#include "combat/BattleManager.h"
#include "core/AppMessages.h"
#include "core/GameManager.h"
#include "core/CombatMessages.h"
#include "core/ItemMessages.h"
#include "core/persistence/DataOfflineReward.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/GameData.h"
#include "platform/Clock.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Tween.h"
#include "tasks/TaskManager.h"
#include "util/Format.h"
#include "util/GameUtils.h"
#include "util/TimeUtil.h"

namespace {

using namespace ag;
using ag::balance::StartGame;

constexpr float kHour = 3600.0f;
constexpr int kAreas = 2;

struct Player {
    const char* title;
    int32_t combatLevel;     // Attack, Strength and Defence
    int32_t hitpointsLevel;  // Hitpoints
};

struct Outcome {
    bool dead = false;
    int32_t kills = 0;
};

// A fight played frame by frame, as in the window: random hits and misses and
// the levels gained on the way.
struct LiveOutcome {
    int32_t lastedSeconds = 0;
    int32_t kills = 0;
    int64_t gold = 0;
};

// The frame length of the live fights (longer than a real frame, to keep the
// tool quick; the timers carry their overshoot over, as in the game).
constexpr float kLiveFrame = 0.05f;

// The experience that reaches `level` in the level table (0 for level 1 or beyond the table).
int32_t ExpOfLevel(int32_t level) {
    const auto& rows = GameData::GetAll<SkillLevel>();
    if (level < 2 || static_cast<std::size_t>(level) > rows.size()) return 0;
    return rows[static_cast<std::size_t>(level - 1)]->Exp;
}

std::string SkillJson(int32_t level) {
    return R"({"Mastery":{},"Level":{"Value":)" + std::to_string(level) + R"(},"Exp":{"Value":)" +
           std::to_string(ExpOfLevel(level)) + R"(},"Proficiency":{"Value":0},"ProficiencyLevel":{"Value":0}})";
}

// A player document with the levels of `player` and nothing else.
std::string PlayerDocument(const Player& player) {
    const std::string combat = SkillJson(player.combatLevel);
    return R"({"Skillset":{"Skills":{"Attack":)" + combat + R"(,"Strength":)" + combat +
           R"(,"Defence":)" + combat + R"(,"Hitpoints":)" + SkillJson(player.hitpointsLevel) + "}}}";
}

// `seconds` away in the fight of `player` against `monster`, from a fresh game: the game's
// catch-up, in its short steps with the levels rising on the way.
Outcome Fight(const Player& player, const std::string& monster, float seconds) {
    StartGame(PlayerDocument(player));
    TaskManager::Instance().SetTask(SkillType::Attack, monster);
    Outcome outcome;
    auto defeat = MessageBroker::Default().Receive<CombatDefeated>().Subscribe(
        [&outcome](const CombatDefeated&) { outcome.dead = true; });
    auto reward = MessageBroker::Default().Receive<OfflineRewardReady>().Subscribe(
        [&outcome](const OfflineRewardReady& ready) { outcome.kills = ready.reward->monsterKillCount; });
    TaskManager::Instance().TryGetOfflineReward(seconds);
    defeat.Dispose();
    reward.Dispose();
    return outcome;
}

LiveOutcome FightLive(const Player& player, const std::string& monster) {
    StartGame(PlayerDocument(player));
    TaskManager& tasks = TaskManager::Instance();
    tasks.SetTask(SkillType::Attack, monster);
    LiveOutcome outcome;
    bool dead = false;
    auto defeat = MessageBroker::Default().Receive<CombatDefeated>().Subscribe([&dead](const CombatDefeated&) { dead = true; });
    // Every kill pays at least one coin.
    auto coins = MessageBroker::Default().Receive<AddItemMsg>().Subscribe([&outcome](const AddItemMsg& m) {
        if (m.itemType != ItemType::Gold) return;
        ++outcome.kills;
        outcome.gold += m.count;
    });
    const int frames = static_cast<int>(kHour / kLiveFrame);
    int frame = 0;
    for (; frame < frames && !dead; ++frame) tasks.Tick(kLiveFrame);
    outcome.lastedSeconds = static_cast<int32_t>(static_cast<float>(frame) * kLiveFrame);
    defeat.Dispose();
    coins.Dispose();
    return outcome;
}

// The longest whole number of seconds the player lasts (the hour when the
// player holds it).
int32_t SurvivalSeconds(const Player& player, const std::string& monster) {
    if (!Fight(player, monster, kHour).dead) return static_cast<int32_t>(kHour);
    int32_t alive = 0, dead = static_cast<int32_t>(kHour);
    while (dead - alive > 1) {
        const int32_t middle = (alive + dead) / 2;
        if (Fight(player, monster, static_cast<float>(middle)).dead)
            dead = middle;
        else
            alive = middle;
    }
    return alive;
}

// The mean coin roll of one kill (integers from MinCoins up to but excluding MaxCoins).
double MeanCoins(const Monster& monster) {
    if (monster.MaxCoins <= monster.MinCoins) return monster.MinCoins >= 1 ? monster.MinCoins : 0.0;
    return (monster.MinCoins + monster.MaxCoins - 1) / 2.0;
}

std::string Duration(int32_t seconds) {
    if (seconds >= static_cast<int32_t>(kHour)) return "holds the hour";
    const int32_t rest = seconds % 60;
    return std::to_string(seconds / 60) + " min " + (rest < 10 ? "0" : "") + std::to_string(rest) + " s";
}

std::string Table() {
    const std::vector<Player> players = {{"A new player", 1, UserDataContainer::NewPlayerHitpointsLevel},
                                         {"Ten levels more", 11, UserDataContainer::NewPlayerHitpointsLevel + 10}};
    std::ostringstream out;
    out << "# Fight balance of the first two combat areas\n\n"
        << "Written by `build/ashgrove_balance --out docs/balance.md` from the shipped design data; a test fails\n"
        << "while this file differs from what the tool writes. Each fight is the game's offline fight (each\n"
        << "attack's hit and damage drawn as in a live fight, from a fixed seed), caught up as on a\n"
        << "return in its short steps, with the levels rising on the way,\n"
        << "from full hit points, without equipment or food. \"Lasts\" is how long the player stays alive, at\n"
        << "most the hour; a death ends the fight, so the kills are those made before it. Gold counts the mean\n"
        << "coin roll of each kill. The live columns play the fight frame by frame as in the window (frames of\n"
        << "0.05 s, random hits from a fixed seed, levels rising on the way) and count the gold actually paid.\n";
    const auto& areas = GameData::GetAll<Combat_Area>();
    for (const Player& player : players) {
        out << "\n## " << player.title << " (Attack, Strength, Defence " << player.combatLevel << ", Hitpoints "
            << player.hitpointsLevel << ")\n\n"
            << "| Area | Monster | Combat level | Hit points | Lasts | Kills per hour | Gold per hour | Lasts live "
               "| Kills live | Gold live |\n"
            << "|---|---|---:|---:|---|---:|---:|---|---:|---:|\n";
        for (int a = 0; a < kAreas && a < static_cast<int>(areas.size()); ++a) {
            for (const Monster* monster : GameData::GetAll<Monster>()) {
                if (monster->Locations != areas[static_cast<std::size_t>(a)]->Name) continue;
                const int32_t lasts = SurvivalSeconds(player, monster->Name);
                const Outcome hour = Fight(player, monster->Name, kHour);
                const double gold = MeanCoins(*monster) * hour.kills;
                const LiveOutcome live = FightLive(player, monster->Name);
                out << "| " << monster->Locations << " | " << monster->Name << " | " << monster->CombatLevel << " | "
                    << monster->FinalMaxHp << " | " << Duration(lasts) << " | " << hour.kills << " | "
                    << Format("{0:N0}", gold) << " | " << Duration(live.lastedSeconds) << " | " << live.kills << " | "
                    << Format("{0:N0}", live.gold) << " |\n";
            }
        }
    }
    return out.str();
}

// The rules that were changed so that an hour away pays what an hour of live play pays.
const char* const kChangedRules = R"(
## Rules changed so that live play and the catch-up agree

- Fishing junk that finds no free slot is thrown back instead of ending the task, live and away.
- Offline fishing shares the casts among fish, junk and special catches by their chances divided by
  the chances' sum, and among the items of a list by their weights divided by the list's sum (the
  weights once multiplied the casts directly, a hundred times too many junk and special items). The
  bonus item of a fish or junk catch counts with its chance per cast instead of one draw for the
  whole period.
- Every catch-up (woodcutting, fishing, mining, firemaking, smithing, cooking) starts with the action
  under way and leaves the time past its last finished action as the progress of the next one.
  Returns shorter than an action no longer pay nothing (or, for firemaking, a whole log).
- Expected counts of the catch-up (doubles, special finds, material savings, coal) are paid as their
  whole part plus one more with the chance of their fraction, instead of rounded up (every short
  return doubled and saved its materials) or truncated (short returns never found anything).
- Mining's special finds are drawn per swing, not per ore; the catch-up mines the live rock, so its
  hit points and respawn wait carry over. Woodcutting's expected special items count the item's own
  amount. Firemaking's expected coal includes the coal status, and the burns made while a bonfire
  still burns get its experience bonus away as live.
- The gold of burning (a fraction of a coin per second) carries what falls below a whole coin to
  the next burn, live and away (rounded per burn, short burns at a low price paid nothing live).
- Offline cooking draws doubles and perfect dishes per cook as live cooks do, pays failed cooks their
  failure experience and applies the cooking experience status.
- Mastery experience, its status bonus and the proficiency drawn from it are summed as fractions and
  paid in whole points as they add up (per action they were truncated: 2-second logs earned no
  mastery at all). Combat experience (0.4 of the damage dealt, 0.133 of the damage taken for
  Hitpoints) carries its fraction from hit to hit instead of flooring each hit.
- Hitpoints train on the damage the player deals as well as on the damage taken (0.133 a point of
  each), live and away. On the damage taken alone a fighter who wins easily gained almost nothing
  (level 99 lay thousands of hours away); now Hitpoints gain at least what each of the three
  fighting styles gains when they are trained in turn (0.4 of a third of the damage dealt).
- The offline fight draws each attack's hit and damage as a live attack does (the average damage
  rounded up killed 11-54 % more monsters), and each new monster's attack and regeneration timers
  start at its spawn, as live. Each kill of a catch-up rolls its own coins (one roll paid every
  kill of the period).
- A catch-up runs in equal steps of at most ten seconds, each with the levels, mastery and
  statuses the steps before reached (in one step 18 hours paid at the rates of the moment of
  leaving; in ten-minute steps a new player's hour paid a third less mastery). The reward view
  lists one experience line per skill, summed over the steps.
- The offline fight takes the events of one instant in the order of a live frame: regeneration,
  then the player's blow, then the monster's, so a monster killed at the instant it would strike
  strikes no more (the monster struck first: a new player took 3 % more Hitpoints experience away
  than live against the first monster, whose 10-s delay meets the player's blows). Its
  regeneration countdowns run only below full health, as live (a new monster regenerated from
  its spawn, not from its first wound), and the countdowns carried to the next step are the time
  to their next event (they were the start plus the step modulo the delay, wrong unless twice
  the step is a multiple of the delay, and blind to a respawned monster's fresh timers); after
  a defeat the player's attack waits a whole delay, as live.
- A surviving harvest returns 0 to n seeds, each count equally likely, where n is one share of
  the crop's seeds per step from mastery 1 (one step more at mastery 16, 31, 46, 61, 76 and 91),
  plus the two of mastery 99. Below mastery 31 harvests once returned no seeds at all.
)";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, check;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--out" || arg == "--check") && i + 1 < argc) {
            (arg == "--out" ? out : check) = argv[++i];
        } else {
            std::cerr << "usage: ashgrove_balance [--out FILE | --check FILE]\n";
            return 2;
        }
    }
    GameUtils::IsLog = false;
    PlatformLog::SetStandardErrorEnabled(getenv("BALANCE_LOG") != nullptr);
    Resources::SetRoot(std::string(ASHGROVE_SOURCE_DIR) + "/resources");
    std::string error;
    if (!GameData::LoadFromResources(&error)) {
        std::cerr << "design data: " << error << "\n";
        return 1;
    }
    // The charts go next to the file written (docs/), named from it as `balance-*.png`.
    const std::string folder = out.empty() ? std::string() : out.substr(0, out.find_last_of('/') == std::string::npos ? 0 : out.find_last_of('/'));
    const std::string table = Table() + kChangedRules + ag::balance::LongRunSection(out.empty() ? std::string() : (folder.empty() ? "." : folder), ".");
    GameObject::DestroyAll();
    UserDataManager::SetStore(nullptr);

    if (!check.empty()) {
        if (ReadFile(check) == table) return 0;
        std::cerr << check << " is not what ashgrove_balance writes; run: build/ashgrove_balance --out " << check
                  << "\n";
        return 1;
    }
    if (!out.empty()) {
        std::ofstream file(out, std::ios::binary);
        file << table;
        if (!file) {
            std::cerr << "cannot write " << out << "\n";
            return 1;
        }
        return 0;
    }
    std::cout << table;
    return 0;
}

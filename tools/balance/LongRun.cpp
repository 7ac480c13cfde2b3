/*
 * Simulates six skills for 200 hours each, once live and once away, and turns the results into
 * Markdown tables and two charts. Each run starts its own game, then alternates a check-in, which
 * sells, picks the best task and supplies materials, with an hour of play through the task
 * manager. The game state is global, so runs go strictly one after another and keep their results
 * in their own record. The report relies on the runs being stored in pairs, live before away.
 */
#include "LongRun.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "Game.h"
#include "Plot.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/DataSkill.h"
#include "core/persistence/DataSkillset.h"
#include "core/persistence/UserDataManager.h"
#include "data/DesignData.h"
#include "data/EnumHelper.h"
#include "data/EnumParse.h"
#include "data/GameData.h"
#include "items/ItemManager.h"
#include "tasks/TaskManager.h"
#include "util/Format.h"

namespace ag::balance {
namespace {

// A double because it is also the charts' x range; the run loop casts it to a whole number of
// check-ins.
constexpr double kHours = 200;
constexpr float kCheckIn = 3600.0f;   // the player looks in every hour
constexpr float kFrame = 1.0f / 30.0f;  // live frames
const std::array<int, 5> kMilestones = {10, 30, 50, 70, 99};

// What one run leaves behind, since the game it came from is torn down when the next run starts.
struct Run {
    SkillType skill{};
    bool away = false;
    std::array<double, 5> hoursTo{};  // to each milestone level; 0 while not reached
    std::vector<std::pair<double, double>> levels;  // (hour, level)
    std::vector<std::pair<double, double>> gold;    // (hour, gold from selling)
    int64_t expAtRatioHour = 0;  // experience after kRatioHour hours
};

// The hour at which live and away experience are compared: before the first skill reaches 99.
constexpr int kRatioHour = 30;

// Looks the inventory up in the current document on each call, because every run replaces the
// store behind it.
DataInventory& Held() { return *UserDataManager::Document().Inventory; }
int32_t Level(SkillType skill) { return UserDataManager::Document().Skillset->GetSkill(skill).Level.Value(); }

bool IsItem(const std::string& name, ItemType& type) { return GameStaticUtils::TryParseEnum(name, type); }

// The best unlocked task of the skill (the highest level at most the player's) and what one
// action uses up.
struct Choice {
    // The row's name, which is also the key handed to the task manager.
    std::string key;
    std::vector<std::pair<std::string, int32_t>> uses;
};

// Scans the whole table, so the rows need no order; on equal levels the later row wins. With rows
// at levels 1, 15 and 30, a player at 20 gets the one at 15. The result is null when no row
// qualifies, and Choose relies on a match at every level it is called with.
template <class Row>
const Row* Best(int32_t level, bool (*allowed)(const Row&) = nullptr) {
    const Row* best = nullptr;
    for (const Row* row : GameData::GetAll<Row>())
        if (row->Level <= level && (!allowed || allowed(*row)) && (!best || row->Level >= best->Level)) best = row;
    return best;
}

bool OpenWater(const Contents_Fishing& spot) {
    return spot.Locations != "BarbarianFishing" && spot.Locations != "SecretArea";
}
bool OnTheFire(const Contents_Cooking& recipe) { return recipe.Cookware == "CookingFire"; }

// Pairs two parallel lists by position and stops at the shorter one, so a name without a count is
// left out.
template <class Row>
std::vector<std::pair<std::string, int32_t>> Uses(const Row& row) {
    std::vector<std::pair<std::string, int32_t>> uses;
    for (std::size_t i = 0; i < row.Ingredients.size() && i < row.IngredientsCount.size(); ++i)
        uses.emplace_back(row.Ingredients[i], row.IngredientsCount[i]);
    return uses;
}

// Gathering skills use nothing up. Firemaking names the log twice, as the task and as its one
// ingredient per action, while smithing and cooking take theirs from the recipe.
Choice Choose(SkillType skill) {
    const int32_t level = Level(skill);
    switch (skill) {
        case SkillType::Woodcutting: return {Best<Contents_Woodcutting>(level)->Name, {}};
        case SkillType::Fishing: return {Best<Contents_Fishing>(level, OpenWater)->Name, {}};
        case SkillType::Mining: return {Best<Contents_Mining>(level)->Name, {}};
        case SkillType::Firemaking: {
            const auto* log = Best<Contents_Firemaking>(level);
            return {log->Name, {{log->Name, 1}}};
        }
        case SkillType::Smithing: {
            const auto* recipe = Best<Contents_Smithing>(level);
            return {recipe->Name, Uses(*recipe)};
        }
        case SkillType::Cooking: {
            const auto* recipe = Best<Contents_Cooking>(level, OnTheFire);
            return {recipe->Name, Uses(*recipe)};
        }
        default: return {};
    }
}

// A check-in: everything made is sold (the materials given are kept), the best task is chosen
// and materials for the next period (two actions a second at most) are given.
int64_t CheckIn(SkillType skill, std::set<ItemType>& materials) {
    DataInventory& held = Held();
    int64_t sold = 0;
    // Stacks are listed first and sold afterwards, so that AddItem does not change Items while the
    // loop walks over it.
    std::vector<std::pair<ItemType, int64_t>> made;
    for (const auto& [type, item] : held.Items)
        if (item && type != ItemType::Gold && !materials.count(type) && item->Count.Value() > 0)
            made.emplace_back(type, item->Count.Value());
    for (const auto& [type, count] : made) {
        sold += ItemManager::Instance().GetSellGold(type, count);
        held.AddItem(type, -count);
    }
    if (sold > 0) held.AddItem(ItemType::Gold, sold);

    const Choice choice = Choose(skill);
    for (const auto& [name, amount] : choice.uses) {
        ItemType type{};
        if (!IsItem(name, type)) continue;
        // The set lives as long as the run, so materials of a task since outgrown stay unsold too.
        materials.insert(type);
        // An ingredient needed 3 at a time comes to 3600 * 2 * 3 = 21,600. Only the shortfall is
        // added, so leftovers count towards the next hour.
        const int64_t need = static_cast<int64_t>(kCheckIn) * 2 * amount;
        if (held.GetItemCount(type) < need) held.AddItem(type, need - held.GetItemCount(type));
    }
    TaskManager& tasks = TaskManager::Instance();
    // A task that is still the best one is left running, so the action under way carries over from
    // hour to hour. With no task set, the empty key differs from the chosen one and SetTask is
    // called.
    if (tasks.TaskType() != skill || tasks.ObservableTaskInfo().Value().value_or("") != choice.key)
        tasks.SetTask(skill, choice.key);
    return held.GetItemCount(ItemType::Gold);
}

// Plays one skill from a fresh game. Both ways of playing share the check-ins and the measuring;
// they differ only in how the hour between is spent.
Run RunSkill(SkillType skill, bool away) {
    StartGame(R"({})");
    Held().CapacityPurchased.SetValue(200);
    Held().InitCapacity();
    Run run;
    run.skill = skill;
    run.away = away;
    std::set<ItemType> materials;
    // The cast cuts the quotient to whole frames, so each live hour has the same number of ticks,
    // close to 108,000.
    const int frames = static_cast<int>(kCheckIn / kFrame);
    for (int hour = 0; hour < static_cast<int>(kHours); ++hour) {
        // Levels and gold are sampled at the start of the hour, before it is played; the gold
        // therefore includes the sale of what the previous hour made.
        const int64_t gold = CheckIn(skill, materials);
        run.levels.emplace_back(hour, Level(skill));
        run.gold.emplace_back(hour, static_cast<double>(gold));
        if (away) {
            TaskManager::Instance().TryGetOfflineReward(kCheckIn);
        } else {
            for (int frame = 0; frame < frames; ++frame) TaskManager::Instance().Tick(kFrame);
        }
        if (hour + 1 == kRatioHour) run.expAtRatioHour = UserDataManager::Document().Skillset->GetSkill(skill).Exp.Value();
        // A level reached during the first hour is recorded as 1, so 0 is free to mean not
        // reached. The test for 0 keeps the first hour found, and one hour may pass several
        // milestones.
        for (std::size_t m = 0; m < kMilestones.size(); ++m)
            if (run.hoursTo[m] == 0 && Level(skill) >= kMilestones[m]) run.hoursTo[m] = hour + 1;
    }
    // Closes both series at hour 200. The extra check-in sells what the last hour made, which
    // would otherwise be missing from the final gold.
    run.levels.emplace_back(kHours, Level(skill));
    run.gold.emplace_back(kHours, static_cast<double>(CheckIn(skill, materials)));
    return run;
}

std::string Hours(double hours) { return hours > 0 ? Format("{0:N0}", hours) : "-"; }

// One colour per skill, shared by its live and away lines.
const std::array<uint32_t, 6> kColours = {0x2e7d32, 0x1565c0, 0x6d4c41, 0xe65100, 0x546e7a, 0xad1457};

}  // namespace

std::string LongRunSection(const std::string& pictureDir, const std::string& pictureRef) {
    const std::vector<SkillType> skills = {SkillType::Woodcutting, SkillType::Fishing,  SkillType::Mining,
                                           SkillType::Firemaking,  SkillType::Smithing, SkillType::Cooking};
    std::vector<Run> runs;
    // The inner loop puts live at even and away at odd positions; the table and the colours below
    // depend on that order.
    for (SkillType skill : skills)
        for (bool away : {false, true}) runs.push_back(RunSkill(skill, away));

    std::ostringstream out;
    out << "\n## Long run: one skill at a time for " << kHours << " hours\n\n"
        << "A new player works one skill only, always on the best task unlocked (open waters for fishing,\n"
        << "the cooking fire for cooking), and looks in every hour: everything made is sold and the\n"
        << "materials of a processing skill are handed over (the gathering that would make them is not\n"
        << "counted). Live plays every hour in frames of 1/30 s; away catches up each hour on return.\n"
        << "Hours are whole hours of play until the level is reached; \"-\" is not within the run. The\n"
        << "ratio is away's experience after " << kRatioHour << " hours over live's. Gold counts what selling\n"
        << "everything made paid, the handed-over materials included.\n\n"
        << "| Skill | Play | Level 10 | Level 30 | Level 50 | Level 70 | Level 99 | Level at the end | Gold at the end | Away / live |\n"
        << "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        // For an away run the live run of the same skill is the entry just before it; a live run
        // refers to itself and leaves its ratio cell empty. The ratio's divisor is at least 1, so
        // a live run without experience does not divide by zero.
        const Run& live = runs[i - (run.away ? 1 : 0)];
        out << "| " << EnumHelper<SkillType>::GetEnumString(run.skill) << " | " << (run.away ? "away" : "live");
        for (double hours : run.hoursTo) out << " | " << Hours(hours);
        out << " | " << run.levels.back().second << " | " << Format("{0:N0}", run.gold.back().second) << " | "
            << (run.away ? Format("{0:F2}", static_cast<double>(run.expAtRatioHour) / static_cast<double>(std::max<int64_t>(live.expAtRatioHour, 1)))
                         : std::string("")) << " |\n";
    }

    // The level axis is fixed at 99, while the gold axis starts at 1 and grows with the runs in
    // the loop below.
    Chart levels{"Level by hours of play (live solid, away dashed)", "hours", "level", kHours, 99, false, {}};
    Chart gold{"Gold from selling by hours of play (live solid, away dashed)", "hours", "gold", kHours, 1, true, {}};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        const uint32_t colour = kColours[(i / 2) % kColours.size()];
        const std::string name = EnumHelper<SkillType>::GetEnumString(run.skill) + (run.away ? " away" : "");
        levels.series.push_back({name, colour, run.away, run.levels});
        gold.series.push_back({name, colour, run.away, run.gold});
        // The last point serves as the run's highest, since the check-ins only ever add gold.
        gold.yMax = std::max(gold.yMax, run.gold.back().second);
    }
    // Rounds the top up to a power of ten, so the logarithmic axis ends on a tick: 2,300,000
    // becomes 10,000,000.
    gold.yMax = std::pow(10.0, std::ceil(std::log10(gold.yMax)));
    out << "\n![Levels](" << pictureRef << "/balance-levels.png)\n\n![Gold](" << pictureRef << "/balance-gold.png)\n";
    if (!pictureDir.empty()) {
        WritePng(levels, pictureDir + "/balance-levels.png");
        WritePng(gold, pictureDir + "/balance-gold.png");
    }
    return out.str();
}

}  // namespace ag::balance

// Cost of the periodic save: writing and reading a well-advanced player's
// document, and a whole save into the SQLite store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/persistence/UserDataJson.h"
#include "data/EnumHelper.h"
#include "platform/KeyValueStore.h"

namespace {

using namespace ag;

// Every item type held, every skill with 30 masteries, 60 shop series,
// 25 plots and three cooking tabs.
std::shared_ptr<UserDataContainer> RichDocument() {
    auto data = std::make_shared<UserDataContainer>();
    int64_t n = 1;
    // The counts differ from item to item (7919, 15838, 23757 and on), so the numbers in the
    // document vary in length.
    for (ItemType type : EnumHelper<ItemType>::AllValues()) {
        auto item = std::make_shared<DataItem>(type);
        item->Count.SetValue(n * 7919);
        item->IsEarned = true;
        data->Inventory->Items.Add(type, item);
        ++n;
    }
    for (SkillType type : EnumHelper<SkillType>::AllValues()) {
        auto skill = std::make_shared<DataSkill>();
        skill->Level.SetValue(55);
        skill->Exp.SetValue(166'636);
        // Masteries run from level 1 with 0 experience to level 30 with 29000, under the keys
        // Content0 to Content29, which are distinct within a skill.
        for (int m = 0; m < 30; ++m) {
            auto mastery = std::make_shared<DataSkillMastery>();
            mastery->Level.SetValue(m + 1);
            mastery->Exp.SetValue(m * 1000);
            skill->Mastery.Add("Content" + std::to_string(m), mastery);
        }
        data->Skillset->Skills.Add(type, skill);
    }
    for (int s = 0; s < 60; ++s) {
        auto shop = std::make_shared<DataShop>("ShopSeries" + std::to_string(s));
        // The index cycles through 0 to 4, so shop 7 holds 2.
        shop->LastPurchasedIndex.SetValue(s % 5);
        data->ShopPurchased->ShopItems.Add(shop->Key, shop);
    }
    for (int p = 0; p < 25; ++p) {
        auto area = std::make_shared<DataFarmingArea>("Allotments_" + std::to_string(p + 1));
        area->CurrentFarm.SetValue(std::string("Potatoes"));
        // A fixed time rather than the current one keeps the document the same from run to run.
        area->EndTime.SetValue(DateTime(2024, 3, 5, 14, 0, 0, DateTimeKind::Local));
        // The plot is filed under the key it reports itself, so the map and the plot cannot
        // disagree.
        data->Task->DataFarming->FarmingAreas.Set(*area->AreaKey.Value(), area);
    }
    for (int c = 0; c < 3; ++c) data->Task->DataCookings.Add(std::make_shared<DataCooking>());
    data->Task->CurrentWoodcutting.Add("OakTree");
    return data;
}

void BM_WriteDocument(benchmark::State& state) {
    auto data = RichDocument();
    // The document does not change between passes, so the size left by the last one holds for all
    // of them and can be multiplied by the iterations.
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = UserDataJson::Write(*data);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteDocument);

void BM_ReadDocument(benchmark::State& state) {
    // Built and written once before the loop, so only reading is timed.
    const std::string text = UserDataJson::Write(*RichDocument());
    for (auto _ : state) {
        auto data = UserDataJson::Read(text);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadDocument);

void BM_SaveToSqliteStore(benchmark::State& state) {
    namespace fs = std::filesystem;
    // The process id in the name keeps two runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("ag-savebench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        // The store lives in an inner block so that it is destroyed before its folder is removed
        // below.
        SqliteKeyValueStore store((dir / "prefs.sqlite3").string());
        auto data = RichDocument();
        int64_t n = 0;
        for (auto _ : state) {
            // A new count on each pass makes the text differ from the one stored before. The
            // lookup is dereferenced directly, which relies on RichDocument adding every item
            // type, Gold included.
            data->Inventory->Items.Find(ItemType::Gold)->get()->Count.SetValue(++n);
            store.Set("userdata", UserDataJson::Write(*data));
            // The flush is inside the loop, so a pass covers making the text, setting it and
            // flushing the store.
            store.Flush();
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveToSqliteStore)->Unit(benchmark::kMillisecond);

}  // namespace

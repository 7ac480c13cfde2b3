#pragma once
// Shared set-up of the player-document tests: a tiny design table with three
// farming plots (two open from the start), a fixed time zone so local
// date-times keep their "+09:00" offset, and the golden documents.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/GameManager.h"
#include "platform/Log.h"
#include "support/GameFixture.h"

namespace ag::test {

inline constexpr const char* FarmingAreaDesignData = R"json({"Contents_Farming_Area":{
  "Allotments_1":{"Name":"Allotments_1","Category":"Allotments","Level":1,"Price":0,"FirstOpen":true,
                  "EnumIndex":0,"Index":0,"Type":"Area","Currency":"Gold"},
  "Allotments_2":{"Name":"Allotments_2","Category":"Allotments","Level":5,"Price":500,"FirstOpen":false,
                  "EnumIndex":1,"Index":1,"Type":"Area","Currency":"Gold"},
  "Herbs_1":{"Name":"Herbs_1","Category":"Herbs","Level":9,"Price":0,"FirstOpen":true,
             "EnumIndex":2,"Index":0,"Type":"Area","Currency":"Gold"}}})json";

// A golden document from tests/core/golden, without the file's final line break.
inline std::string ReadGolden(const std::string& name) {
    std::ifstream in(std::string(ASHGROVE_SOURCE_DIR) + "/tests/core/golden/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing golden file " << name;
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

class PersistenceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (const char* tz = getenv("TZ")) savedZone = tz;
        setenv("TZ", "KST-9", 1);
        tzset();
        LoadDesignData(FarmingAreaDesignData);
    }
    void TearDown() override {
        if (savedZone) setenv("TZ", savedZone->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        GameTest::TearDown();
    }

private:
    std::optional<std::string> savedZone;
};

// The same with the shipped design data, the log captured, and the root
// destroyed (its shutdown save done) before the reset.
class ShippedPersistenceTest : public PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        LoadShippedDesignData();
        PlatformLog::StartCapture();
    }
    void TearDown() override {
        GameManager::DestroyRoot();
        PlatformLog::StopCapture();
        PersistenceTest::TearDown();
    }
};

}  // namespace ag::test

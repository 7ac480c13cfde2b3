/*
 * Loads JSON language tables from below a resource root and checks that lookups, failed loads and
 * resource names behave as callers expect. Each test gets a temporary directory holding one valid
 * and one truncated language file. The Resources root, the Localization table and the standard
 * error switch are process-wide, so SetUp points them at test values and TearDown puts them back
 * before the directory is deleted.
 */
#include "platform/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        root_ = fs::temp_directory_path() / ("ag_loc_test_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "localization");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(root_ / "localization" / "english.json")
            << R"({"Text_HP":"HP","Empty":"","Number":5,"Name_{0}":"Name {0}"})";
        // The text stops after the colon, so this file exists but cannot be parsed. That is a
        // different failure from a language with no file.
        std::ofstream(root_ / "localization" / "broken.json") << R"({"Text_HP": )";
        Resources::SetRoot(root_);
        Localization::Instance().Reset();
        PlatformLog::SetStandardErrorEnabled(false);
    }
    void TearDown() override {
        Localization::Instance().Reset();
        Resources::ResetRoot();
        PlatformLog::SetStandardErrorEnabled(true);
        fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_F(LocalizationTest, LoadsLanguageTableFromResources) {
    auto& loc = Localization::Instance();
    ASSERT_TRUE(loc.SetCurrentLanguage("english"));
    EXPECT_EQ(loc.CurrentLanguage(), "english");
    EXPECT_EQ(loc.GetText("Text_HP"), "HP");
    EXPECT_TRUE(loc.HasTerm("Name_{0}"));
    // Empty texts and non-text values count as missing.
    EXPECT_FALSE(loc.HasTerm("Empty"));
    EXPECT_FALSE(loc.HasTerm("Number"));
    EXPECT_EQ(loc.GetText("Missing"), std::nullopt);
}

TEST_F(LocalizationTest, FailedLoadKeepsTheCurrentTable) {
    auto& loc = Localization::Instance();
    ASSERT_TRUE(loc.LoadLanguage("english"));
    // Capture has to begin before the failing loads, because the check below looks for the refused
    // language name in the logged text.
    PlatformLog::StartCapture();
    EXPECT_FALSE(loc.SetCurrentLanguage("broken"));
    EXPECT_FALSE(loc.SetCurrentLanguage("klingon"));
    EXPECT_FALSE(loc.SetCurrentLanguage("../english"));
    EXPECT_TRUE(PlatformLog::CapturedContains("klingon"));
    PlatformLog::StopCapture();
    EXPECT_EQ(loc.CurrentLanguage(), "english");
    EXPECT_EQ(loc.GetText("Text_HP"), "HP");
}

TEST_F(LocalizationTest, SetTableReplacesTheCurrentTable) {
    auto& loc = Localization::Instance();
    loc.SetTable({{"A", "a"}});
    EXPECT_EQ(loc.GetText("A"), "a");
    // SetTable receives no language name, so the current language reads "test" afterwards.
    EXPECT_EQ(loc.CurrentLanguage(), "test");
}

TEST_F(LocalizationTest, ResourcePathsAcceptOnlySafeNames) {
    EXPECT_TRUE(Resources::IsSafePath("localization/english"));
    EXPECT_TRUE(Resources::IsSafePath("Images/item/Raw_Shrimp2"));
    // A dot is refused even inside a name, so paths are passed without an extension:
    // "localization/english" finds english.json on disk.
    for (const char* bad : {"", "/english", "localization//english", "localization/", "../x", "a/b.c", "a b",
                            "a\\b", "한글"}) {
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
    }
    EXPECT_EQ(Resources::ReadText("localization/english").value_or("").substr(0, 1), "{");
    EXPECT_FALSE(Resources::ReadText("localization/missing"));
    EXPECT_TRUE(Resources::Exists("localization/english"));
    // The second argument takes the place of the default extension, and the directory holds no
    // english.png.
    EXPECT_FALSE(Resources::Exists("localization/english", ".png"));
}

}  // namespace
}  // namespace ag

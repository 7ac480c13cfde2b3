// The main of every test binary: each run gets a temporary folder of its own
// (TMPDIR points into it, so std::filesystem::temp_directory_path() and the
// programs a test starts use it too), removed when the run ends. Tests run in
// parallel, one process per test, and may then use fixed names under it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateTempDir {
public:
    PrivateTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ashgrove-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        setenv("TMPDIR", path_.c_str(), 1);
    }
    ~PrivateTempDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    PrivateTempDir(const PrivateTempDir&) = delete;
    PrivateTempDir& operator=(const PrivateTempDir&) = delete;

private:
    std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const PrivateTempDir temp;
    return RUN_ALL_TESTS();
}

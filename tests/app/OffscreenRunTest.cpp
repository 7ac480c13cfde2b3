// The real binary drawing offscreen: no display is needed, and the picture
// of the last frame is a PNG of the window's pixel size.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/BinaryRun.h"

namespace {

namespace fs = std::filesystem;

// Runs the game with --offscreen and checks the exit status, the output, the picture and the
// stored document. ReadPngHeader judges a picture by its first 24 bytes alone, so the tests pin
// its format and size but not what is drawn. Each test works in a temporary folder named after the
// process, cleared before the run. The signal test builds its own shell command instead of using
// RunBinary, because timeout has to stop the game in the middle of a run.
struct PngHeader {
    bool signature = false;
    uint32_t width = 0;
    uint32_t height = 0;
};

// PNG stores numbers with the highest byte first: 00 00 02 1C is 2 * 256 + 28 = 540. Each byte is
// widened before the shift, since a byte of 0x80 or more shifted by 24 would not fit a signed int.
uint32_t BigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// A PNG begins with an 8-byte signature, then a 4-byte length and the chunk type at 12, followed
// by the width at 16 and the height at 20. A missing or shorter file returns the default header,
// false with zero sizes, which no expectation accepts.
PngHeader ReadPngHeader(const fs::path& file) {
    std::array<unsigned char, 24> bytes{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    PngHeader header;
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return header;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    header.signature = std::equal(signature, signature + 8, bytes.begin()) &&
                       std::string(bytes.begin() + 12, bytes.begin() + 16) == "IHDR";
    header.width = BigEndian(bytes.data() + 16);
    header.height = BigEndian(bytes.data() + 20);
    return header;
}

TEST(OffscreenRun, WritesAPictureOfTheLastFrameAtTheWindowsPixelSize) {
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-offscreen-" + std::to_string(::getpid()));
    const fs::path shot = fs::path(ASHGROVE_BUILD_DIR) / "lobby.png";
    fs::remove_all(dir);
    // The picture lies in the build folder and outlives the test, so one from an earlier run must
    // go first or it could pass for the new one.
    fs::remove(shot);
    // The binary chooses the offscreen driver itself; nothing in the
    // environment tells it to.
    const ag::test::BinaryRun run = ag::test::RunBinary("--offscreen --verbose --quit-after 8 --data-dir " + dir.string() +
                                                        " --screenshot " + shot.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const PngHeader header = ReadPngHeader(shot);
    EXPECT_TRUE(header.signature);
    EXPECT_EQ(header.width, 540u);
    EXPECT_EQ(header.height, 960u);
    EXPECT_NE(run.output.find("Shutdown: done"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

TEST(OffscreenRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-offscreen-bad-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A folder where the file should go.
    fs::create_directories(dir / "shot.png");
    // The run would otherwise end normally after half a second, so status 1 shows that a lost
    // screenshot alone is enough to fail it.
    const ag::test::BinaryRun run = ag::test::RunBinary("--offscreen --quit-after 0.5 --data-dir " + dir.string() +
                                                        " --screenshot " + (dir / "shot.png").string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("cannot write the screenshot"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

TEST(OffscreenRun, SigtermEndsTheRunInOrderWithTheShutdownSave) {
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-offscreen-term-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // No --quit-after: only the signal ends the run; timeout hands on the game's own status.
    const std::string command = "timeout --preserve-status -s TERM 2 " + std::string(ASHGROVE_BINARY) +
                                " --offscreen --verbose --data-dir " + dir.string() + " 2>&1";
    // The shell joins both output streams into the one pipe, which is read to its end before
    // pclose so that the game can't block on a full pipe.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // pclose returns a wait status, not an exit code, so WIFEXITED has to hold before WEXITSTATUS
    // means anything. A game killed outright by the signal would show up as 143 (128 + 15), so 0
    // means it handled the signal and left by itself.
    const int raw = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw)) << output;
    EXPECT_EQ(WEXITSTATUS(raw), 0) << output;
    const size_t quitting = output.find("Shutdown: quitting");
    ASSERT_NE(quitting, std::string::npos) << output;
    // The search starts at the quitting line, so the shutdown must finish after it began.
    EXPECT_NE(output.find("Shutdown: done", quitting), std::string::npos) << output;
    // The document was saved at shutdown: a first run leaves a stored document.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key = 'userdata'", -1, &stmt, nullptr);
    // A count gives a row even when nothing matches, so the proof is the value 1 below. Without
    // the table the prepare fails, and the step then returns no row.
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 1);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    fs::remove_all(dir);
}

}  // namespace

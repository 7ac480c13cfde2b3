#pragma once
// Real store faults for tests: a database held by a second connection, a
// read-only file or folder, a small full file system. Tests may run as root,
// where permissions do not stop writes; a read-only file or folder is then
// made with the immutable attribute, and a full disk with a small tmpfs.
// Each maker reports whether it could make its fault on this machine.
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ag::test {

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A second connection that holds the database with an open write
// transaction ("BEGIN IMMEDIATE" or "BEGIN EXCLUSIVE") until destroyed.
class HeldDatabase {
public:
    HeldDatabase(const std::string& path, const char* begin) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) return;
        held_ = sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) == SQLITE_OK &&
                sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS held(x)", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~HeldDatabase() { Release(); }
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;
    bool Held() const { return held_; }
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
        held_ = false;
    }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

// A database in the rollback-journal mode (as older stores and other tools
// leave it) holding one document; there, a held write transaction blocks
// both the switch to the write-ahead log and, when exclusive, every read.
inline bool MakeRollbackStore(const std::string& path, const std::string& document) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* s = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES('userdata', ?1)", -1, &s, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_bind_text(s, 1, document.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK && sqlite3_step(s) == SQLITE_DONE;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return ok;
}

// Makes a file or folder read-only for everyone, root included, while it
// lives: chmod for an ordinary user, the immutable attribute (chattr) for
// root.
class ReadOnlyPath {
public:
    explicit ReadOnlyPath(std::filesystem::path path) : path_(std::move(path)) {
        if (::geteuid() != 0) {
            std::error_code ec;
            std::filesystem::permissions(path_, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                    std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove, ec);
            made_ = !ec;
        } else {
            made_ = std::system(("chattr +i '" + path_.string() + "' 2>/dev/null").c_str()) == 0;
        }
    }
    ~ReadOnlyPath() {
        if (!made_) return;
        if (::geteuid() != 0) {
            std::error_code ec;
            std::filesystem::permissions(path_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
        } else {
            [[maybe_unused]] int rc = std::system(("chattr -i '" + path_.string() + "'").c_str());
        }
    }
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;
    bool Made() const { return made_; }

private:
    std::filesystem::path path_;
    bool made_ = false;
};

// A small tmpfs mounted on `dir` (created when missing) while it lives.
class SmallFileSystem {
public:
    SmallFileSystem(std::filesystem::path dir, int kilobytes) : dir_(std::move(dir)) {
        std::filesystem::create_directories(dir_);
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool Mounted() const { return mounted_; }

    // Writes a filler file until the file system refuses more.
    void Fill() {
        std::FILE* f = std::fopen((dir_ / "filler").c_str(), "wb");
        if (!f) return;
        static const char block[1024] = {};
        while (std::fwrite(block, 1, sizeof block, f) == sizeof block && std::fflush(f) == 0) {
        }
        while (std::fwrite(block, 1, 1, f) == 1 && std::fflush(f) == 0) {
        }
        std::fclose(f);
    }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
};

}  // namespace ag::test

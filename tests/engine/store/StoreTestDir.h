/*
 * Makes a uniquely named folder that lives as long as its object, and reads and writes whole files
 * as raw bytes.
 */
#pragma once
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// A fresh directory per test, removed afterwards.
class StoreTestDir {
  public:
    StoreTestDir() {
        std::string base = ::testing::TempDir();
        if (base.empty() || base.back() != '/') base += '/';
        std::string pattern = base + "brannok-store-XXXXXX";
        // Without a folder every store file would land in the root: fail the test with the reason instead.
        char* made = mkdtemp(pattern.data());
        if (!made) {
            // Saved first, since building the message may itself change errno.
            const int why = errno;
            throw std::runtime_error("cannot make a temporary folder in " + ::testing::TempDir() + ": " +
                                     std::strerror(why));
        }
        path_ = made;
    }
    ~StoreTestDir() {
        // With an error_code, a failed removal is not thrown out of the destructor, which would
        // end the program.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the folder while the original still uses it.
    StoreTestDir(const StoreTestDir&) = delete;
    StoreTestDir& operator=(const StoreTestDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

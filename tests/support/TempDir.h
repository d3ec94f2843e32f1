#pragma once
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

// A fresh directory per test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        std::string tmpl = (std::filesystem::path(::testing::TempDir()) / "brannok-XXXXXX").string();
        // mkdtemp fails on a full disk: fail the test with the reason rather than crash on the null name.
        const char* made = mkdtemp(tmpl.data());
        if (!made) {
            const int why = errno;
            throw std::runtime_error("cannot make a temporary folder in " + ::testing::TempDir() + ": " +
                                     std::strerror(why));
        }
        path_ = made;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& rel) const { return path_ + "/" + rel; }
    void write(const std::string& rel, const std::string& text) const {
        const auto p = std::filesystem::path(file(rel));
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

  private:
    std::string path_;
};

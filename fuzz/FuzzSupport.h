#pragma once
// Shared by the fuzz targets: each feeds one kind of data file, as bytes, to the loader that reads it. A
// fault is anything but a clean refusal: a crash, a hang, a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace fuzz {

inline std::string_view bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A data file parsed as every loader parses it; nullopt when it is refused.
inline std::optional<engine::Json> parse(const uint8_t* data, size_t size) {
    std::string why;
    return engine::parseDataJson(bytes(data, size), why);
}

// One folder per process, made once, for loaders that read files.
inline const std::string& workDir() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "brannok-fuzz-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        if (!made) std::abort();
        return std::string(made);
    }();
    return dir;
}

inline void writeFile(const std::string& path, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The game's own content folder, for templates and controllers a fuzzed scene names.
inline std::string gameContent() {
    return BRANNOK_DEFAULT_CONTENT_DIR;
}

} // namespace fuzz

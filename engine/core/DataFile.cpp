/*
 * Loads a file into memory in 64 KB chunks, enforcing the size limit on the bytes actually read;
 * on failure text may hold a partial read.
 */
#include "engine/core/DataFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/DataLimits.h"

namespace engine {

bool readDataFile(const std::string& path, std::string& text, std::string& why) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        why = "is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return false;
    }
    text.clear();
    // Room for the whole file at once: growing a large scene's text chunk by chunk copies it over and over.
    if (const auto size = std::filesystem::file_size(path, ec); !ec)
        text.reserve(static_cast<size_t>(std::min<std::uintmax_t>(size, DataLimits::kMaxFileBytes)));
    char buf[65536];
    // The last chunk is usually short: read then reports failure although gcount is above zero,
    // and without the second test that tail would be lost.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        if (text.size() + static_cast<size_t>(in.gcount()) > DataLimits::kMaxFileBytes) {
            why = "is larger than " + std::to_string(DataLimits::kMaxFileBytes >> 20) + " MB";
            return false;
        }
        text.append(buf, static_cast<size_t>(in.gcount()));
    }
    // Reaching the end also sets the fail bit, so only bad marks a real read error.
    if (in.bad()) {
        why = "cannot be read";
        return false;
    }
    return true;
}

} // namespace engine

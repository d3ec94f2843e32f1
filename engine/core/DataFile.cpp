#include "engine/core/DataFile.h"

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
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        if (text.size() + static_cast<size_t>(in.gcount()) > DataLimits::kMaxFileBytes) {
            why = "is larger than " + std::to_string(DataLimits::kMaxFileBytes >> 20) + " MB";
            return false;
        }
        text.append(buf, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) {
        why = "cannot be read";
        return false;
    }
    return true;
}

} // namespace engine

#pragma once
#include <string>

namespace engine {

// Reads a whole data file (content, an input script) of at most DataLimits::kMaxFileBytes. A folder, an
// unreadable file or a longer one (a device that never ends) is refused with a one-line reason.
bool readDataFile(const std::string& path, std::string& text, std::string& why);

} // namespace engine

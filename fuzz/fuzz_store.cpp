// The saved store (store.db): any bytes as the file; it opens or is set aside, and what it holds dumps.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/core/Utf8.h"
#include "engine/store/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const std::string dir = fuzz::workDir() + "/store";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fuzz::writeFile(dir + "/store.db", fuzz::bytes(data, size));
    std::string report;
    auto store = engine::Store::open(dir + "/store.db", &report);
    if (!store) return 0;
    engine::Json dump = engine::Json::object();
    for (const auto& e : store->entries())
        dump[engine::escapeInvalidUtf8(e.key)] = engine::escapeInvalidUtf8(e.text);
    (void)dump.dump();
    store->setInt("_soulPointsTotal", 1);
    return 0;
}

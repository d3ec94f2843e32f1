/*
 * Builds the engine with its content library, store and subsystems, then loads scenes, steps
 * frames and gathers the state as JSON. start has to succeed before scenes are loaded, frames run
 * or the state is dumped, because those methods dereference engine_, content_ and store_ directly.
 * A scene enters the world either through the engine's scene manager, by name or build index, or
 * straight from a file. Methods that can fail return false and put the reason in the caller's
 * error string.
 */
#include "app/common/GameHost.h"

#include <cctype>

#include "engine/anim/AnimInstall.h"
#include "engine/audio/AudioInstall.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Dump.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/InputInstall.h"
#include "engine/physics/PhysicsInstall.h"
#include "engine/render/RenderInstall.h"
#include "engine/services/NoticeBoard.h"
#include "engine/services/ServicesInstall.h"
#include "engine/store/Store.h"
#include "engine/ui/UiInstall.h"

namespace app {

using namespace engine;

GameHost::GameHost(HostOptions options) : options_(std::move(options)) {}

GameHost::~GameHost() {
    // Members are destroyed in reverse order of declaration, which would release the host's store
    // and content before the engine. The reset takes the engine down first, while both are still
    // held; the scene manager has only a raw pointer to the content.
    engine_.reset();
}

bool GameHost::start(std::string& error) {
    // Clock, log and random generator are static, shared by the whole process. Without these
    // resets a second host in the same process, as in the tests, would carry on from the first
    // one's time, log and random sequence.
    Time::reset();
    Log::clear();
    Random::seed(options_.seed);
    engine_ = std::make_unique<Engine>();

    content_ = std::make_shared<ContentLibrary>(options_.contentDir.empty() ? ContentLibrary::defaultRoot()
                                                                            : options_.contentDir);
    // A failed start leaves the host half built: here engine_ exists but store_ is still null, so
    // the host must not be used further.
    if (!content_->open(error)) return false;
    engine_->provide(content_);
    engine_->scenes().setSource(content_.get());

    if (options_.memoryStore) {
        store_ = Store::openInMemory();
    } else {
        const std::string dir = options_.dataDir.empty() ? Store::defaultDirectory() : options_.dataDir;
        // Without any home the store would land in the file system's root.
        if (dir.empty()) {
            error = "no folder for the store: HOME is not set; give --data-dir or BRANNOK_DATA_DIR";
            return false;
        }
        // The report is kept on success too: callers print it as a warning once start has returned
        // true.
        store_ = Store::open(dir + "/" + Store::fileName(), &storeReport_);
        if (!store_) {
            error = storeReport_.empty() ? "the store cannot be opened in " + dir : storeReport_;
            return false;
        }
    }
    engine_->provide(store_);

    // The order of installation is the order of each frame phase: input first, render and audio last.
    SubsystemOptions sub;
    sub.window = options_.window;
    sub.audioDevice = options_.window;
    // The library's root and not options_.contentDir, which is empty when the default folder is
    // used.
    sub.contentDir = content_->root();
    installInput(*engine_, sub);
    installUi(*engine_, sub);
    installPhysics(*engine_, sub);
    installAnim(*engine_, sub);
    installRender(*engine_, sub);
    installAudio(*engine_, sub);
    installServices(*engine_, sub);
    // No installer is checked on its own. A failure is recorded in the engine and picked up here,
    // after all of them have run.
    if (engine_->failed()) {
        error = engine_->failure();
        return false;
    }
    // A store that cannot be written does not stop the game; the player is told instead, provided
    // a notice board is installed.
    if (!store_->writable())
        if (auto* board = engine_->service<NoticeBoard>()) board->show(Store::kNotSavedNotice, "store");
    return true;
}

bool GameHost::loadScene(const std::string& nameOrIndex, std::string& error) {
    // all_of is true for an empty text, so emptiness is tested apart; otherwise std::stoi would
    // throw on it. The unsigned char matters because isdigit is undefined for negative values.
    const bool numeric = !nameOrIndex.empty() && std::all_of(nameOrIndex.begin(), nameOrIndex.end(),
                                                             [](unsigned char c) { return std::isdigit(c); });
    // At most five digits keeps std::stoi far from overflow. "12" is build index 12, while
    // "123456" and "-1" are looked up as names.
    if (numeric && nameOrIndex.size() < 6) return engine_->scenes().loadNow(std::stoi(nameOrIndex), error);
    if (content_->buildIndexOf(nameOrIndex) < 0) {
        error = "no scene \"" + nameOrIndex + "\" in the build list";
        return false;
    }
    return engine_->scenes().loadNow(nameOrIndex, error);
}

bool GameHost::loadSceneFile(const std::string& path, std::string& error) {
    // The old scene goes before the file is read, so a failed load leaves the world without it.
    engine_->world().unloadScene();
    if (!content_->loadSceneFile(path, engine_->world(), error)) return false;
    // This path bypasses scenes().loadNow, so the after-load step is called by hand.
    engine_->afterSceneLoad();
    return true;
}

// The conditions are tested before each frame: an engine that has already failed or been asked to
// quit runs none, nor does n of 0 or less. The caller must ask the engine why the loop ended
// early.
void GameHost::runFrames(int n, double realDelta) {
    for (int i = 0; i < n && !engine_->failed() && !engine_->quitRequested(); ++i)
        engine_->frame(realDelta);
}

Json GameHost::dump() const {
    Json j = Json::object();
    j["scene"] = {{"name", engine_->scenes().activeSceneName()},
                  {"index", engine_->scenes().activeSceneIndex()}};
    j["frame"] = Time::frameCount();
    j["time"] = {{"real", Time::unscaledClock()},
                 {"scaled", Time::scaledClock()},
                 {"timeScale", jsonFloat(Time::timeScale())}};
    j["objects"] = dumpObjects(engine_->world());
    // Keys come sorted and unique: appended in place, where looking each up first would be quadratic.
    Json store = Json::object();
    // get_ref reaches the container behind the JSON object, so nothing here would notice a
    // duplicate key.
    auto& keys = store.get_ref<Json::object_t&>();
    const auto entries = store_->entries();
    keys.reserve(entries.size());
    for (const auto& e : entries) {
        Json v;
        switch (e.type) {
        case StoreType::Bool:
            v = {{"type", "bool"}, {"value", e.b}};
            break;
        case StoreType::Int:
            v = {{"type", "int"}, {"value", e.i}};
            break;
        case StoreType::Float:
            v = {{"type", "float"}, {"value", jsonFloat(e.f)}};
            break;
        case StoreType::String:
            // The JSON writer rejects invalid UTF-8 by default, so texts and keys are escaped on
            // the way in.
            v = {{"type", "string"}, {"value", escapeInvalidUtf8(e.s)}};
            break;
        case StoreType::Vec2:
            v = {{"type", "vec2"}, {"value", Json::array({jsonFloat(e.v.x), jsonFloat(e.v.y)})}};
            break;
        }
        keys.emplace_back(escapeInvalidUtf8(e.key), std::move(v));
    }
    j["store"] = std::move(store);
    // Created before the systems add their parts, so the key is present even when none of them
    // writes a sound.
    j["sounds"] = Json::object();
    for (const auto& s : engine_->systems())
        s->dump(j);
    // Read last, so that lines logged while the systems dump are included.
    j["log"] = Log::lines();
    return j;
}

} // namespace app

namespace app {

void GameHost::setInputScript(std::vector<engine::InputEvent> events) {
    // The engine:: is needed: an unqualified call would find this member function itself.
    engine::setInputScript(*engine_, std::move(events));
}

bool GameHost::screenshot(const std::string& path, std::string& error) {
    return engine::writeScreenshot(*engine_, path, error);
}

} // namespace app

/*
 * Runs the render step of each frame and takes screenshots. present() advances camera rigs, then
 * particle effects, and only then draws, so the picture shows the state just computed. Both the
 * window and screenshot() draw through drawFrame(), which moves nothing; a screenshot therefore
 * shows the scene as it stands. Overlays are held as plain pointers and are not owned.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/render/CameraRig.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlPainter.h"

namespace engine {

namespace {

std::string* buffer(SDL_RWops* c) {
    return static_cast<std::string*>(c->hidden.unknown.data1);
}

// IMG_SavePNG does not see a write that fails when its file is closed (a full disk): the PNG is made in
// memory and written here, where every error shows.
bool savePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = std::string("cannot write ") + path + ": " + SDL_GetError();
        return false;
    }
    // The callbacks below find the string through this pointer, so `bytes` must outlive the
    // stream.
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        // Only "where am I" is asked, to rewind on a failure.
        return offset == 0 && whence == RW_SEEK_CUR ? static_cast<Sint64>(buffer(c)->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL counts objects, not bytes, so n is returned although size * n bytes are appended.
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        buffer(c)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    // Frees only the stream structure; the string stays for the file write below.
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    // The final 1 makes SDL_image close the stream, which frees it through the callback above.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        error = "cannot write " + path + ": " + SDL_GetError();
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check because buffered bytes may reach the disk only now; a failure here
    // sets the stream's error state.
    out.close();
    if (!out) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace

RenderSystem::RenderSystem(RenderSettings settings, std::string contentDir)
    : settings_(settings), contentDir_(std::move(contentDir)) {}

// Defined here, where RenderWindow is a complete type, as the unique_ptr needs in order to delete
// it.
RenderSystem::~RenderSystem() = default;

std::string RenderSystem::spritesDir() const {
    // Without a content directory the result stays empty instead of becoming "/sprites" at the
    // file system's root.
    return contentDir_.empty() ? std::string() : contentDir_ + "/sprites";
}

// On failure window_ is null, and present() still advances rigs and effects without drawing.
bool RenderSystem::openWindow(std::string& error) {
    window_ =
        RenderWindow::open("Brannok", settings_.screenWidth, settings_.screenHeight, spritesDir(), error);
    return window_ != nullptr;
}

void RenderSystem::setFullscreen(bool on) {
    if (window_) window_->setFullscreen(on);
}

void RenderSystem::addOverlay(Overlay* overlay) {
    // Null is ignored, and an overlay added twice is still drawn once.
    if (overlay && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
        overlays_.push_back(overlay);
}

void RenderSystem::removeOverlay(Overlay* overlay) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), overlay), overlays_.end());
}

void RenderSystem::present() {
    const float dt = Time::deltaTime();
    // Copied, so the lists cannot change under the loops whatever the moved objects do.
    const std::vector<CameraRig*> rigs = CameraRig::enabledRigs();
    for (CameraRig* r : rigs)
        r->advance(dt);
    const std::vector<ParticleSystem*> effects = ParticleSystem::enabledSystems();
    for (ParticleSystem* p : effects)
        p->simulate(dt);
    if (window_) window_->present([this](SdlPainter& p) { drawFrame(p); });
}

void RenderSystem::drawFrame(Painter& painter) const {
    SceneDrawer::draw(painter);
    // Sorting a copy leaves the order of adding intact for ties and lets an overlay add or remove
    // overlays while drawing without upsetting the loop. Orders are read afresh each frame, so a
    // changed overlayOrder() counts from the next one.
    std::vector<Overlay*> order = overlays_;
    std::stable_sort(order.begin(), order.end(), [](const Overlay* a, const Overlay* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    for (Overlay* o : order)
        o->drawOverlay(painter);
}

bool RenderSystem::screenshot(const std::string& path, std::string& error) const {
    auto frame = OffscreenFrame::create(settings_.screenWidth, settings_.screenHeight, spritesDir(), error);
    if (!frame) return false;
    drawFrame(frame->painter());
    // Must come before the surface is read for the PNG.
    frame->finish();
    return savePng(frame->surface(), path, error);
}

} // namespace engine

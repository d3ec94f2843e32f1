#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlPainter.h"

namespace engine {

RenderSystem::RenderSystem(RenderSettings settings, std::string contentDir)
    : settings_(settings), contentDir_(std::move(contentDir)) {}

RenderSystem::~RenderSystem() = default;

std::string RenderSystem::spritesDir() const {
    return contentDir_.empty() ? std::string() : contentDir_ + "/sprites";
}

bool RenderSystem::openWindow(std::string& error) {
    window_ =
        RenderWindow::open("Brannok", settings_.screenWidth, settings_.screenHeight, spritesDir(), error);
    return window_ != nullptr;
}

void RenderSystem::setFullscreen(bool on) {
    if (window_) window_->setFullscreen(on);
}

void RenderSystem::addOverlay(Overlay* overlay) {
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
    std::vector<Overlay*> order = overlays_;
    std::stable_sort(order.begin(), order.end(), [](const Overlay* a, const Overlay* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    for (Overlay* o : order)
        o->drawOverlay(painter);
}

bool RenderSystem::screenshot(const std::string& path, std::string& error) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, settings_.screenWidth, settings_.screenHeight,
                                                          32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("no surface for the screenshot: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("no software renderer for the screenshot: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return false;
    }
    {
        SdlPainter painter(renderer, spritesDir());
        drawFrame(painter);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = "cannot write " + path + ": " + SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine

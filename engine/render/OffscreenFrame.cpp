/*
 * Owns an SDL surface, a software renderer that draws into it, and a painter on top, built in that
 * order and released in reverse. Callers draw through the painter and then call finish() before
 * reading the pixels.
 */
#include "engine/render/OffscreenFrame.h"

#include <SDL.h>

#include "engine/render/SdlPainter.h"

namespace engine {

std::unique_ptr<OffscreenFrame> OffscreenFrame::create(int width, int height, std::string spritesDir,
                                                       std::string& error) {
    std::unique_ptr<OffscreenFrame> f(new OffscreenFrame());
    f->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // On failure the early return destroys f, whose destructor skips the parts that are still
    // null.
    if (!f->surface_) {
        error = std::string("no surface for the offscreen frame: ") + SDL_GetError();
        return nullptr;
    }
    f->renderer_ = SDL_CreateSoftwareRenderer(f->surface_);
    if (!f->renderer_) {
        error = std::string("no software renderer for the offscreen frame: ") + SDL_GetError();
        return nullptr;
    }
    f->painter_ = std::make_unique<SdlPainter>(f->renderer_, std::move(spritesDir));
    return f;
}

OffscreenFrame::~OffscreenFrame() {
    painter_.reset(); // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenFrame::finish() {
    // SDL may queue draw commands; presenting carries them out on the surface.
    SDL_RenderPresent(renderer_);
    painter_->endFrame();
}

} // namespace engine

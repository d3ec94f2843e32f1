/*
 * Owns SDL's video subsystem, the window, its renderer and the painter, built in that order by
 * open() and released in reverse by the destructor. Key presses reach watch(), which only raises a
 * flag; present() applies it before drawing the next frame.
 */
#include "engine/render/RenderWindow.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<RenderWindow> RenderWindow::open(const std::string& title, int width, int height,
                                                 std::string spritesDir, std::string& error) {
    // Held by a unique_ptr from the start, so every early return runs the destructor, which
    // releases just what the flags and pointers show was made.
    std::unique_ptr<RenderWindow> w(new RenderWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open the window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->videoReady_ = true;
    // SDL's stand-ins show nothing; only a driver asked for by name may use them.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // If SDL fell back to "dummy" by itself, opening fails; with SDL_VIDEODRIVER set to "dummy" it
    // goes on.
    if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
        error = "no display to open the window on (only SDL's " + driver + " video driver is available)";
        return nullptr;
    }
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE);
    if (!w->window_) {
        error = std::string("the window cannot be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Falls back step by step: accelerated with vsync, then vsync alone, then whatever renderer
    // SDL offers.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) {
        error = std::string("the window has no renderer (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->painter_ = std::make_unique<SdlPainter>(w->renderer_, std::move(spritesDir));
    // The raw pointer stays valid when the unique_ptr is returned, since the object itself does
    // not move.
    SDL_AddEventWatch(&RenderWindow::watch, w.get());
    w->watching_ = true;
    return w;
}

RenderWindow::~RenderWindow() {
    // Removed first, so no event can reach a half-destroyed object. The painter goes before the
    // renderer it was given.
    if (watching_) SDL_DelEventWatch(&RenderWindow::watch, this);
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL may call a watch from another thread, hence the atomic flag and no window calls here.
// Repeats are skipped so that a held key toggles once. SDL ignores a watch's return value.
int RenderWindow::watch(void* self, SDL_Event* e) {
    if (e->type != SDL_KEYDOWN || e->key.repeat) return 0;
    const SDL_Keycode k = e->key.keysym.sym;
    const bool alt = (e->key.keysym.mod & KMOD_ALT) != 0;
    if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER)))
        static_cast<RenderWindow*>(self)->toggleRequested_ = true;
    return 0;
}

void RenderWindow::setFullscreen(bool on) {
    // The flag changes only on success, so the next toggle starts from the real state.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

void RenderWindow::present(const std::function<void(SdlPainter&)>& draw) {
    // Reads and clears in one step; two presses between frames count as one toggle.
    if (toggleRequested_.exchange(false)) setFullscreen(!fullscreen_);
    draw(*painter_);
    SDL_RenderPresent(renderer_);
    painter_->endFrame();
}

} // namespace engine

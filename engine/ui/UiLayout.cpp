#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CreatedList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

Canvas* enabledCanvas(const Object& o) {
    for (const auto& c : o.components())
        if (auto* canvas = componentAs<Canvas>(c.get()); canvas && canvas->enabled()) return canvas;
    return nullptr;
}

RectF childRect(const Object& o, const RectF& parent) {
    const UiRect* r = o.findComponent<UiRect>();
    return r ? r->layoutIn(parent) : parent;
}

RectF scaled(const RectF& r, float s) {
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

// Where an object comes in a depth-first walk of the world: its index among its siblings at each level.
std::vector<size_t> hierarchyPlace(const Object& o) {
    std::vector<size_t> place;
    for (const Object* p = &o; p; p = p->parent()) {
        const auto& siblings = p->parent() ? p->parent()->children() : p->world().roots();
        const auto at =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == p; });
        place.push_back(static_cast<size_t>(at - siblings.begin()));
    }
    std::reverse(place.begin(), place.end());
    return place;
}

// The enabled canvases on active objects that no canvas above them takes in (a canvas below belongs to the
// one above), in hierarchy order. Found among the canvases created, not by walking every object.
std::vector<std::pair<Canvas*, Object*>> rootCanvases(const World& world) {
    std::vector<std::pair<std::vector<size_t>, std::pair<Canvas*, Object*>>> found;
    for (Canvas* c : Canvas::created(world)) {
        Object& o = c->gameObject();
        if (!o.alive() || !o.activeInHierarchy() || enabledCanvas(o) != c) continue;
        bool inner = false;
        for (const Object* p = o.parent(); p && !inner; p = p->parent())
            inner = enabledCanvas(*p) != nullptr;
        if (!inner) found.push_back({hierarchyPlace(o), {c, &o}});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<Canvas*, Object*>> out;
    for (auto& f : found)
        out.push_back(f.second);
    return out;
}

// Whether build() reaches the slider and refreshes it: the first slider of an active object under a root
// canvas, enabled.
bool laidOut(Slider& s, const World& world) {
    Object& o = s.gameObject();
    if (!s.enabled() || !o.alive() || o.findComponent<Slider>() != &s || !o.activeInHierarchy()) return false;
    const Object* root = nullptr;
    for (const Object* p = &o; p; p = p->parent())
        if (enabledCanvas(*p)) root = p;
    if (!root || !root->alive()) return false;
    bool created = false;
    const Canvas* canvas = enabledCanvas(*root);
    CreatedList<Canvas>::forEachIn(world, [&](Canvas* c) { created = created || c == canvas; });
    return created;
}

// Parents before children, earlier siblings first.
void layOut(Object& o, const RectF& rect, float s, std::vector<UiLayout::Element>& out) {
    if (!o.activeSelf()) return;
    out.push_back({&o, scaled(rect, s), s});
    if (Slider* sl = o.findComponent<Slider>(); sl && sl->enabled()) sl->refresh();
    for (const auto& ch : o.children())
        layOut(*ch, childRect(*ch, rect), s, out);
}

} // namespace

Vec2 UiLayout::currentScreen() {
    if (Engine* e = Engine::current())
        if (auto* in = e->system<InputSystem>()) return in->screenSize();
    return {InputSystem::kReferenceWidth, InputSystem::kReferenceHeight};
}

std::vector<UiLayout::Element> UiLayout::build(World& world, Vec2 screen) {
    std::vector<std::pair<Canvas*, Object*>> roots = rootCanvases(world);
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        return a.first->sortingOrder < b.first->sortingOrder;
    });

    std::vector<Element> out;
    for (const auto& [canvas, root] : roots) {
        const float s = canvas->scaleFor(screen);
        layOut(*root, {0, 0, screen.x / s, screen.y / s}, s, out);
    }
    return out;
}

void UiLayout::refreshSliders(World& world, Vec2 screen) {
    std::vector<Slider*> due;
    CreatedList<Slider>::forEachIn(world, [&](Slider* s) {
        if (laidOut(*s, world)) due.push_back(s);
    });
    // Sliders sharing a fill leave it to the last one laid out: then only the layout's own order will do.
    std::vector<const UiRect*> fills;
    for (Slider* s : due)
        if (s->fillRect.alive()) fills.push_back(s->fillRect.get());
    std::sort(fills.begin(), fills.end());
    if (std::adjacent_find(fills.begin(), fills.end()) != fills.end()) {
        build(world, screen);
        return;
    }
    for (Slider* s : due)
        s->refresh();
}

std::optional<UiLayout::Placement> UiLayout::place(const Object& o, Vec2 screen) {
    std::vector<const Object*> chain; // from o up to the topmost canvas
    const Object* rootObj = nullptr;
    const Canvas* canvas = nullptr;
    for (const Object* p = &o; p; p = p->parent()) {
        chain.push_back(p);
        if (Canvas* c = enabledCanvas(*p)) {
            rootObj = p;
            canvas = c;
        }
    }
    if (!rootObj) return std::nullopt;
    while (chain.back() != rootObj)
        chain.pop_back();
    const float s = canvas->scaleFor(screen);
    RectF rect{0, 0, screen.x / s, screen.y / s};
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it)
        rect = childRect(**it, rect);
    return Placement{rect, scaled(rect, s), s, canvas};
}

} // namespace engine

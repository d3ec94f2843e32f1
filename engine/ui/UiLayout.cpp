#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

Canvas* enabledCanvas(const Object& o) {
    for (const auto& c : o.getComponents<Canvas>())
        if (c->enabled()) return c.get();
    return nullptr;
}

RectF childRect(const Object& o, const RectF& parent) {
    auto r = o.getComponent<UiRect>();
    return r.empty() ? parent : r->layoutIn(parent);
}

RectF scaled(const RectF& r, float s) {
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

void collectRoots(Object& o, std::vector<std::pair<Canvas*, Object*>>& out) {
    if (!o.activeSelf()) return;
    if (Canvas* c = enabledCanvas(o)) {
        out.emplace_back(c, &o);
        return; // a canvas below belongs to this one
    }
    for (const auto& ch : o.children())
        collectRoots(*ch, out);
}

} // namespace

Vec2 UiLayout::currentScreen() {
    if (Engine* e = Engine::current())
        if (auto* in = e->system<InputSystem>()) return in->screenSize();
    return {InputSystem::kReferenceWidth, InputSystem::kReferenceHeight};
}

std::vector<UiLayout::Element> UiLayout::build(World& world, Vec2 screen) {
    std::vector<std::pair<Canvas*, Object*>> roots;
    for (const auto& r : world.roots())
        collectRoots(*r, roots);
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        return a.first->sortingOrder < b.first->sortingOrder;
    });

    std::vector<Element> out;
    for (const auto& [canvas, root] : roots) {
        const float s = canvas->scaleFor(screen);
        std::function<void(Object&, const RectF&)> walk = [&](Object& o, const RectF& rect) {
            if (!o.activeSelf()) return;
            out.push_back({&o, scaled(rect, s), s});
            if (auto sl = o.getComponent<Slider>(); !sl.empty() && sl->enabled()) sl->refresh();
            for (const auto& ch : o.children())
                walk(*ch, childRect(*ch, rect));
        };
        walk(*root, {0, 0, screen.x / s, screen.y / s});
    }
    return out;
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

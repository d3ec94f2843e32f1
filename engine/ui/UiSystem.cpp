#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenAxisButton.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDrawer.h"

namespace engine {

namespace {

constexpr int64_t kScriptPointer = -3;

bool isControl(const Behaviour& b) {
    auto* c = const_cast<Behaviour*>(&b);
    return componentAs<Button>(c) || componentAs<OnScreenButton>(c) || componentAs<OnScreenAxisButton>(c) ||
           componentAs<Slider>(c);
}

const Image* raycastImage(const Behaviour& b) {
    const Image* img = componentAs<Image>(const_cast<Behaviour*>(&b));
    return img && img->raycastTarget ? img : nullptr;
}

// Takes presses on its rectangle: a raycast-target image or a control.
bool isTarget(const Object& o) {
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (raycastImage(*c) || isControl(*c)) return true;
    }
    return false;
}

bool holdsControl(const Object& o) {
    for (const auto& child : o.children()) {
        if (!child->activeSelf()) continue;
        for (const auto& c : child->components())
            if (c->enabled() && isControl(*c)) return true;
        if (holdsControl(*child)) return true;
    }
    return false;
}

// A panel: a full-screen image that takes presses and holds controls of its own (the dead panel, the pause
// panel, a store's pop-up). The topmost one shown takes all input: what lies outside it neither takes nor
// blocks any, even a control drawn above it (the pause button over the dead panel).
const Object* topPanel(const std::vector<UiLayout::Element>& elements, Vec2 screen) {
    constexpr float kSlack = 0.5f; // pixels
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const RectF& r = it->screenRect;
        const Object& o = *it->object;
        if (r.x > kSlack || r.y > kSlack || r.x + r.w < screen.x - kSlack || r.y + r.h < screen.y - kSlack)
            continue;
        bool image = false, control = false;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (raycastImage(*c)) image = true;
            control = control || isControl(*c);
        }
        if (image && !control && holdsControl(o)) return &o;
    }
    return nullptr;
}

bool inside(const Object& o, const Object* panel) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == panel) return true;
    return false;
}

Handle<Behaviour> controlOf(const Object& hit) {
    for (const Object* o = &hit; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->enabled() && isControl(*c)) return o->componentHandle(*c);
    return {};
}

void dragSlider(Slider& s, Vec2 p, Vec2 screen) {
    if (!s.interactable) return;
    auto placed = UiLayout::place(s.gameObject(), screen);
    if (placed && placed->screenRect.w > 0)
        s.setNormalizedValue((p.x - placed->screenRect.x) / placed->screenRect.w);
}

} // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}

UiSystem::~UiSystem() {
    // The renderer is installed after the UI and so outlives it; unhook only from the one still there.
    if (render_ && engine_.system<RenderSystem>() == render_) render_->removeOverlay(&overlay_);
}

Handle<Behaviour> UiSystem::controlAt(const std::vector<UiLayout::Element>& elements, Vec2 p,
                                      Vec2 screen) const {
    const Object* panel = topPanel(elements, screen);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->screenRect.contains(p) && isTarget(*it->object) && (!panel || inside(*it->object, panel)))
            return controlOf(*it->object);
    return {};
}

Handle<Behaviour> UiSystem::controlAt(Vec2 p, Vec2 screen) const {
    return controlAt(UiLayout::build(engine_.world(), screen), p, screen);
}

void UiSystem::input() {
    auto* in = engine_.system<InputSystem>();
    if (!in) return;
    const Vec2 screen = in->screenSize();
    for (const auto& e : in->pointerEvents())
        pointer(e, screen);
    for (const auto& path : in->clickRequests())
        scriptedClick(path, screen);

    // Keys follow the presses: under a panel only the panel's own buttons take them. With no key down no
    // shortcut clicks, and laying out is needed only for what it does to the sliders.
    if (!in->keyboard().anyDown()) {
        UiLayout::refreshSliders(engine_.world(), screen);
        return;
    }
    std::vector<Handle<Button>> shortcuts;
    const auto elements = UiLayout::build(engine_.world(), screen);
    const Object* panel = topPanel(elements, screen);
    for (const auto& el : elements) {
        if (panel && !inside(*el.object, panel)) continue;
        for (const auto& c : el.object->components())
            if (Button* b = componentAs<Button>(c.get());
                b && b->enabled() && !b->shortcut.empty() && in->keyboard().down(b->shortcut.code))
                shortcuts.emplace_back(std::shared_ptr<Button>(el.object->shared_from_this(), b));
    }
    for (auto& b : shortcuts)
        b->click(); // each checks again: an earlier click may have hidden it
}

void UiSystem::pointer(const PointerEvent& e, Vec2 screen) {
    using K = PointerEvent::Kind;
    if (e.kind == K::Down) {
        // A second press of the same pointer without a release: let go of the first.
        if (auto old = pressed_.find(e.pointerId); old != pressed_.end()) {
            Handle<Behaviour> first = old->second;
            pressed_.erase(old);
            release(first, false, e.position, screen);
        }
        Handle<Behaviour> control = controlAt(e.position, screen);
        if (control.empty()) return;
        if (auto b = control.as<OnScreenButton>(); !b.empty()) b->pointerDown();
        if (auto a = control.as<OnScreenAxisButton>(); !a.empty()) a->pointerDown();
        if (auto s = control.as<Slider>(); !s.empty()) dragSlider(*s, e.position, screen);
        pressed_[e.pointerId] = control;
        return;
    }
    auto it = pressed_.find(e.pointerId);
    if (it == pressed_.end()) return;
    if (e.kind == K::Move) {
        if (auto s = it->second.as<Slider>(); s.alive()) dragSlider(*s, e.position, screen);
        return;
    }
    Handle<Behaviour> control = it->second;
    pressed_.erase(it);
    release(control, e.kind == K::Up, e.position, screen);
}

void UiSystem::release(Handle<Behaviour>& control, bool click, Vec2 p, Vec2 screen) {
    if (!control.alive()) return;
    if (auto b = control.as<OnScreenButton>(); !b.empty()) b->pointerUp();
    if (auto a = control.as<OnScreenAxisButton>(); !a.empty()) a->pointerUp();
    if (auto b = control.as<Button>(); !b.empty() && click && controlAt(p, screen) == control) b->click();
}

void UiSystem::scriptedClick(const std::string& path, Vec2 screen) {
    Object* o = engine_.world().findPath(path);
    if (!o) return engine_.fail("input script: click: no object \"" + path + "\"");
    auto placed = UiLayout::place(*o, screen);
    if (!placed) return engine_.fail("input script: click: object \"" + path + "\" is not on a canvas");
    const RectF& r = placed->screenRect;
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    pointer({kScriptPointer, PointerEvent::Kind::Down, centre}, screen);
    pointer({kScriptPointer, PointerEvent::Kind::Up, centre}, screen);
}

void UiSystem::sceneUnloading() {
    pressed_.clear();
}

void UiSystem::present() {
    if (render_) return;
    render_ = engine_.system<RenderSystem>();
    if (render_) render_->addOverlay(&overlay_);
}

void UiSystem::draw(Painter& painter) const {
    const Vec2 size{static_cast<float>(painter.width()), static_cast<float>(painter.height())};
    UiDrawer::draw(UiLayout::build(engine_.world(), size), painter);
}

} // namespace engine

/*
 * Supplies what the render tests share: an engine with a renderer, and a painter that keeps a list
 * of calls in place of pixels. A test draws a frame into the painter and then reads the calls in
 * drawing order.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineFixture.h"

// A bare engine with the renderer (no window) and the anim system that lists the sprites.
class RenderFixture : public EngineFixture {
  protected:
    // The base comes first because it prepares the engine that the systems are added to.
    void SetUp() override {
        EngineFixture::SetUp();
        engine_->addSystem(std::make_unique<engine::AnimSystem>());
        render_ = engine_->addSystem(std::make_unique<engine::RenderSystem>(engine::RenderSettings{}, ""));
    }
    // Borrowed: the engine receives the system as a unique_ptr, so this pointer is good only until
    // the engine is torn down.
    engine::RenderSystem* render_ = nullptr;
};

// Records what is drawn, in order, instead of drawing it.
class RecordingPainter : public engine::Painter {
  public:
    // The last two fields are filled in for sprites; other calls keep the defaults.
    struct Call {
        std::string what; // "rect", "circle", "polygon", "text:<text>", "sprite:<name>"
        engine::RectF rect;
        engine::Color colour;
        bool flipX = false;
        float rotation = 0;
    };
    // Tests work out expected positions from this size, with (640, 360) as the centre.
    int width() const override { return 1280; }
    int height() const override { return 720; }
    void fillRect(engine::RectF r, engine::Color c) override { calls.push_back({"rect", r, c}); }
    void outlineRect(engine::RectF r, engine::Color c, float) override { calls.push_back({"outline", r, c}); }
    void fillCircle(engine::Vec2 centre, float radius, engine::Color c) override {
        // Stored as the square around the circle, so that tests read position and diameter from
        // rect.
        calls.push_back({"circle", {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, c});
    }
    void fillPolygon(const std::vector<engine::Vec2>&, engine::Color c) override {
        calls.push_back({"polygon", {}, c});
    }
    void drawText(std::string_view text, engine::RectF box, float, engine::Color c,
                  engine::TextAlign) override {
        calls.push_back({"text:" + std::string(text), box, c});
    }
    void drawSprite(const std::string& sprite, engine::RectF r, engine::Color tint, bool flipX, bool,
                    float rotation) override {
        calls.push_back({"sprite:" + sprite, r, tint, flipX, rotation});
    }
    std::vector<std::string> kinds(const std::string& prefix) const {
        std::vector<std::string> out;
        // rfind from position 0 matches only at the start, so "text:" selects every text call
        // whatever its text.
        for (const auto& c : calls)
            if (c.what.rfind(prefix, 0) == 0) out.push_back(c.what);
        return out;
    }
    std::vector<Call> calls;
};

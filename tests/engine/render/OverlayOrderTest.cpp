/*
 * Registers overlays out of order, draws frames into a RecordingPainter and reads back the
 * sequence of texts. Each overlay draws its own name, so the recorded texts show the order
 * directly.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

using namespace engine;

namespace {

class NamedOverlay : public Overlay {
  public:
    NamedOverlay(std::string name, int order) : name_(std::move(name)), order_(order) {}
    int overlayOrder() const override { return order_; }
    void drawOverlay(Painter& p) override {
        p.drawText(name_, {0, 0, 100, 20}, 12, {1, 1, 1, 1}, TextAlign::Left);
    }

  private:
    std::string name_;
    int order_;
};

using OverlayOrderTest = RenderFixture;

TEST_F(OverlayOrderTest, OverlaysDrawAfterTheWorldInAscendingOrderTiesInTheOrderAdded) {
    // Added with the highest order first, so plain insertion order would fail; first and second
    // share order 0 to test the tie.
    NamedOverlay top("top", 10), first("first", 0), second("second", 0), under("under", -5);
    for (Overlay* o : {static_cast<Overlay*>(&top), static_cast<Overlay*>(&first),
                       static_cast<Overlay*>(&second), static_cast<Overlay*>(&under)})
        render_->addOverlay(o);
    // A second entry would show up as another text:first in the list below.
    render_->addOverlay(&first); // added once only
    RecordingPainter p;
    render_->drawFrame(p);
    ASSERT_FALSE(p.calls.empty());
    EXPECT_EQ(p.calls.front().what, "rect"); // the background comes first
    EXPECT_EQ(p.kinds("text:"),
              (std::vector<std::string>{"text:under", "text:first", "text:second", "text:top"}));

    render_->removeOverlay(&first);
    RecordingPainter again;
    render_->drawFrame(again);
    EXPECT_EQ(again.kinds("text:"), (std::vector<std::string>{"text:under", "text:second", "text:top"}));
    // The renderer was given pointers to these locals, so they are taken out before they go out of
    // scope.
    for (Overlay* o :
         {static_cast<Overlay*>(&top), static_cast<Overlay*>(&second), static_cast<Overlay*>(&under)})
        render_->removeOverlay(o);
}

} // namespace

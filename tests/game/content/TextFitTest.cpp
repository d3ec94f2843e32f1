// Every text of every scene fits its box once the UI has fitted it (wrapped at the box's width, then shrunk
// down to its smallest size), on the reference screen and on a 1280 x 720 window. Hidden panels count too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/common/GameHost.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextFit.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace {

struct Screen {
    float width, height;
};
const Screen kScreens[] = {{1920, 1080}, {1280, 720}};

} // namespace

TEST(TextFitTest, EveryTextOfEverySceneFitsItsBox) {
    engine::FontCache fonts;
    engine::TextFit fit(fonts);
    ASSERT_NE(fonts.font(20, false), nullptr) << "the DejaVu fonts are needed to measure texts";
    int scenes = 0, texts = 0;
    const auto dir = std::filesystem::path(engine::ContentLibrary::defaultRoot()) / "scenes";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        const std::string scene = entry.path().stem().string();
        SCOPED_TRACE(scene);
        app::HostOptions options;
        options.memoryStore = true;
        app::GameHost host(options);
        std::string err;
        ASSERT_TRUE(host.start(err)) << err;
        ASSERT_TRUE(host.loadScene(scene, err)) << err;
        host.runFrames(2, 1.0 / 60); // texts that the first frame writes
        ++scenes;
        host.world().forEachObject([&](engine::Object& o) {
            for (const auto& t : o.getComponents<engine::Text>()) {
                if (t->text.empty()) continue;
                for (const Screen& s : kScreens) {
                    const auto placed = engine::UiLayout::place(o, {s.width, s.height});
                    if (!placed) continue;
                    ++texts;
                    const engine::RectF& box = placed->screenRect;
                    const float want = static_cast<float>(t->fontSize) * placed->scale;
                    const float size = fit.size(t->text, box.w, box.h, want, t->bold);
                    EXPECT_TRUE(fit.fits(t->text, box.w, box.h, size, t->bold))
                        << o.path() << ": \"" << t->text << "\" overflows its " << box.w << " x " << box.h
                        << " box even at " << size << " px, on " << s.width << " x " << s.height;
                }
            }
        });
    }
    EXPECT_GT(scenes, 10);
    EXPECT_GT(texts, 100);
}

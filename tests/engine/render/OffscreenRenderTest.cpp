/*
 * Draws engine frames offscreen for tests and reads single pixels out of them. SetUp resets the
 * engine, opens the display through OpenOnce if there is none yet and skips the test if that
 * fails. A test then builds its scene, RenderFrame steps the engine once and reads the picture
 * back, PixelAt picks a pixel from it and PixelNear compares that with the expected colour. The
 * display belongs to the one RenderSystem and is shared by the tests.
 */
#include "tests/engine/render/OffscreenRenderTest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/LeakCheckerDefaults.h"
#include "engine/render/gl/RenderSystem.h"

namespace satchel {

namespace {

// Opened once: creating a GL context for every test would only cost time.
const std::string& OpenOnce() {
    // The static runs its initialiser on the first call only, so a failed opening is not tried
    // again and later tests skip with the same message.
    static const std::string error = [] {
        std::string why;
        DisplaySettings settings;
        settings.kind = DisplayKind::Offscreen;
        settings.width = OffscreenRenderTest::kWidth;
        settings.height = OffscreenRenderTest::kHeight;
        RenderSystem::Get().Open(settings, why);
        return why;
    }();
    return error;
}

}  // namespace

void OffscreenRenderTest::SetUp() {
    ResetEngineState();
    if (!RenderSystem::Get().hasGraphics()) {
        const std::string& error = OpenOnce();
        // Asked again because Open may have failed; the skip also leaves SetUp.
        if (!RenderSystem::Get().hasGraphics())
            GTEST_SKIP() << "no GL context can be created here: " << error;
    }
}

Camera* OffscreenRenderTest::CreateCamera(Color background) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->backgroundColor = background;
    return camera;
}

PixelBuffer OffscreenRenderTest::RenderFrame() {
    HeadlessRunner().Step();
    return RenderSystem::Get().ReadFrame();
}

Rgba8 OffscreenRenderTest::PixelAt(const PixelBuffer& frame, float x, float y) {
    int column = static_cast<int>(x / Screen::size().x * frame.width());
    // Frame rows count from the top, virtual y from the bottom. For a 320 x 180 frame, the point
    // (960, 540) gives column 160 and 90 rows from the bottom, so row 180 - 1 - 90 = 89. The
    // clamps keep points on the far edges inside: x = 1920 gives 320, held to 319.
    int rowFromBottom = static_cast<int>(y / Screen::size().y * frame.height());
    column = std::min(std::max(column, 0), frame.width() - 1);
    int row = std::min(std::max(frame.height() - 1 - rowFromBottom, 0), frame.height() - 1);
    return frame.At(column, row);
}

::testing::AssertionResult PixelNear(Rgba8 actual, Rgba8 expected, int tolerance) {
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    // Alpha is not compared.
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
           << ") is not near (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ")";
}

Rgba8 ToPixel(Color c) {
    // Rounds to the nearest byte: 0.5 gives 127.5, so 128. Components must lie in 0..1, as a
    // larger result wraps in the cast.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

}  // namespace satchel

#pragma once
// A test fixture that draws frames offscreen and reads their pixels back.

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/render/PixelBuffer.h"

namespace satchel {

class Camera;

/// Opens one offscreen display for the whole test program (skipping every test when no GL
/// context can be created), resets the engine before each test and reads frames back.
class OffscreenRenderTest : public ::testing::Test {
public:
    /// Frame size: small, with the shape of the virtual screen.
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

protected:
    void SetUp() override;

    /// A camera at the origin looking along +z, clearing to `background`.
    static Camera* CreateCamera(Color background);
    /// Steps one frame and returns it.
    static PixelBuffer RenderFrame();
    /// The pixel under a virtual-screen point (1920 × 1080 units, origin bottom-left).
    static Rgba8 PixelAt(const PixelBuffer& frame, float x, float y);
};

/// Success when two pixels differ by at most `tolerance` in every colour channel.
::testing::AssertionResult PixelNear(Rgba8 actual, Rgba8 expected, int tolerance = 10);
/// The pixel of an opaque colour.
Rgba8 ToPixel(Color c);

}  // namespace satchel

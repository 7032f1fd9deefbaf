#pragma once
// Draws the canvases over the 3D view: images, text and the frame-time readout.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/ShaderProgram.h"

namespace satchel {

class GpuTextureCache;
struct RenderStats;
struct DrawnGraphic;

namespace text {
struct TextLayout;
}

/// Turns the canvases' draw list into textured quads in virtual-screen units and draws them
/// in order, consecutive quads of one texture in one draw. Images draw their sprite (or their
/// colour); text draws glyphs from a glyph atlas, rendered at the size they take on screen so
/// they stay sharp at any window size. Plain rectangles are drawn from the atlas too, so a
/// panel and its labels go in one draw. Canvas groups fade everything below them; a graphic
/// faded to nothing is skipped. Needs a current GL context.
class CanvasPass {
public:
    /// Builds the shader; `error` is set (and ok() false) when it does not compile.
    CanvasPass(GpuTextureCache& textures, RenderStats& stats, std::string& error);
    CanvasPass(const CanvasPass&) = delete;
    CanvasPass& operator=(const CanvasPass&) = delete;
    ~CanvasPass();

    /// False when the shader did not build.
    bool ok() const { return shader_ != nullptr; }
    /// Draws the canvases into `screen`, the virtual screen's area of the frame in pixels, then
    /// `overlay` (one line, none when empty) at the top-left corner.
    void Draw(const Rect& screen, const std::string& overlay);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    // Consecutive vertices drawn with one texture inside one clip rectangle.
    struct Batch {
        unsigned texture;
        bool glyphs;
        std::optional<Rect> clip;  // screen units; none: the whole screen
        int first;
        int count;
    };
    // Bottom-left, top-left, top-right, bottom-right, as the UI lists corners.
    using Corners = std::array<Vec3, 4>;
    using LayoutToScreen = std::function<Vec3(Vec2 layoutPoint)>;

    bool Build(const std::string& overlay);
    void AddQuad(Corners corners, std::array<Vec2, 4> uvs, Color color, unsigned texture,
                 bool glyphs, const std::optional<Rect>& clip);
    bool ClipUpright(const Rect& clip, Corners& corners, std::array<Vec2, 4>& uvs) const;
    void AddImage(const DrawnGraphic& drawn);
    void AddPlain(const Corners& corners, Color color, const std::optional<Rect>& clip);
    bool AddText(const DrawnGraphic& drawn);
    bool AddGlyphs(const text::TextLayout& layout, const LayoutToScreen& toScreen, float scale,
                   Color tint, const std::optional<Rect>& clip);
    bool AddOverlay(const std::string& line);
    void Submit(const Rect& screen);
    void Scissor(const Rect& screen, const std::optional<Rect>& clip) const;

    GpuTextureCache& textures_;
    RenderStats& stats_;
    GlyphAtlas atlas_;
    std::unique_ptr<ShaderProgram> shader_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    float pixelsPerUnit_ = 1.0f;
    Vec2 screenSize_;  // the virtual screen of the frame being drawn, in units
    int fontGeneration_ = -1;
};

}  // namespace satchel

/*
 * Draws the canvas graphics, and an overlay line if there is one, onto an area of the window. Draw
 * matches the glyph atlas to the current fonts and works out the pixel scale, Build turns the
 * graphics into quads and joins neighbours of equal state into batches, and Submit uploads the
 * vertices and draws the batches. Text and plain rectangles both sample the atlas, so they can
 * share a draw. When the atlas fills up, the whole frame is built a second time from an empty one.
 */
#include "engine/render/gl/CanvasPass.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "engine/core/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/GpuTextureCache.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextLayouter.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasFonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace satchel {

namespace {

// Maps screen units to clip space: on a screen 1920 wide, x = 960 gives 960 / 1920 * 2 - 1 = 0,
// the middle.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// For glyphs the texel's red is coverage and scales only the alpha; a sprite's texel multiplies
// all four channels.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uGlyphs;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = uGlyphs == 1 ? vec4(vColor.rgb, vColor.a * texel.r) : texel * vColor;
}
)";

constexpr int kAtlasSize = 2048;
constexpr float kOverlaySize = 24.0f;
// The overlay hangs this far from the screen's top-left corner.
constexpr Vec2 kOverlayMargin{20.0f, 16.0f};

// The length of a matrix's y axis: how much a graphic is scaled on screen.
float VerticalScale(const Mat4& m) {
    return Vec3{m.m[4], m.m[5], m.m[6]}.magnitude();
}

}  // namespace

CanvasPass::CanvasPass(GpuTextureCache& textures, RenderStats& stats, std::string& error)
    : textures_(textures), stats_(stats), atlas_(kAtlasSize) {
    shader_ = ShaderProgram::Build("canvas", kVertexShader, kFragmentShader, error);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // Must be bound before the attribute calls below, because each of them records the buffer
    // bound at that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

CanvasPass::~CanvasPass() {
    // These are GL calls, so the context has to be current when the pass is destroyed.
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void CanvasPass::Draw(const Rect& screen, const std::string& overlay) {
    // Fetches the fonts before the generation is read, so that a change made by this call would be
    // noticed below.
    CanvasFonts::Get();
    if (CanvasFonts::generation() != fontGeneration_) {
        // Glyphs are filed by font number, which may stand for another font in a new generation.
        atlas_.Clear();
        fontGeneration_ = CanvasFonts::generation();
    }
    // An area 540 pixels high on a screen of 1080 units gives 0.5 pixels per unit.
    pixelsPerUnit_ = screen.height / Screen::kHeight;
    screenSize_ = Screen::size();
    if (!Build(overlay)) {
        // The atlas filled up: start it afresh with only this frame's glyphs.
        atlas_.Clear();
        // Everything is built again, not just the text that failed, because quads made earlier
        // hold coordinates into the atlas that was just cleared.
        Build(overlay);
    }
    Submit(screen);
}

bool CanvasPass::Build(const std::string& overlay) {
    vertices_.clear();
    batches_.clear();
    bool fitted = true;
    for (const DrawnGraphic& drawn : CanvasDrawList::Collect()) {
        if (drawn.groupAlpha <= 0.0f) continue;
        if (drawn.image) {
            AddImage(drawn);
        } else if (drawn.text) {
            // AddText stands first so that && can't skip it after an earlier text did not fit.
            fitted = AddText(drawn) && fitted;
        }
    }
    if (!overlay.empty()) fitted = AddOverlay(overlay) && fitted;
    return fitted;
}

// Returns false only when nothing of the quad is left. Corners run bottom-left, top-left,
// top-right, bottom-right, and `uvs` follow the same order.
bool CanvasPass::ClipUpright(const Rect& clip, Corners& corners, std::array<Vec2, 4>& uvs) const {
    // Only an upright quad (not turned, not mirrored) is cut here; others keep to the scissor.
    float left = corners[0].x, right = corners[3].x, bottom = corners[0].y, top = corners[1].y;
    bool upright = corners[1].x == left && corners[2].x == right && corners[3].y == bottom &&
                   corners[2].y == top && left < right && bottom < top;
    if (!upright) return true;
    // The scissor cuts on whole pixels, so the quad is cut there too: no pixel is half covered.
    auto snap = [this](float units) { return std::round(units * pixelsPerUnit_) / pixelsPerUnit_; };
    // At 0.5 pixels per unit a clip edge at 100.6 is pixel 50.3, which snaps to 50 and so cuts at
    // 100 units.
    float cutLeft = std::max(left, snap(clip.x));
    float cutRight = std::min(right, snap(clip.max().x));
    float cutBottom = std::max(bottom, snap(clip.y));
    float cutTop = std::min(top, snap(clip.max().y));
    if (cutLeft >= cutRight || cutBottom >= cutTop) return false;
    // Gives the texture coordinate at a point of the uncut quad, so the picture is cut and not
    // squeezed: a quad from 0 to 100 cut at 25 starts a quarter of the way across. The upright
    // test has ruled out a zero width or height.
    auto uvAt = [&](float x, float y) {
        float across = (x - left) / (right - left);
        float up = (y - bottom) / (top - bottom);
        Vec2 low = Vec2::Lerp(uvs[0], uvs[3], across);
        Vec2 high = Vec2::Lerp(uvs[1], uvs[2], across);
        return Vec2::Lerp(low, high, up);
    };
    // All four are worked out from the old coordinates before the assignment replaces them.
    uvs = {uvAt(cutLeft, cutBottom), uvAt(cutLeft, cutTop), uvAt(cutRight, cutTop),
           uvAt(cutRight, cutBottom)};
    corners = {Vec3{cutLeft, cutBottom, 0}, Vec3{cutLeft, cutTop, 0}, Vec3{cutRight, cutTop, 0},
               Vec3{cutRight, cutBottom, 0}};
    return true;
}

void CanvasPass::AddQuad(Corners corners, std::array<Vec2, 4> uvs, Color color, unsigned texture,
                         bool glyphs, const std::optional<Rect>& clip) {
    if (color.a <= 0.0f) return;
    if (clip && !ClipUpright(*clip, corners, uvs)) return;
    auto vertex = [&](int i) { return Vertex{{corners[i].x, corners[i].y}, uvs[i], color}; };
    int first = static_cast<int>(vertices_.size());
    // Two triangles that share the diagonal from corner 0 to corner 2.
    vertices_.insert(vertices_.end(),
                     {vertex(0), vertex(1), vertex(2), vertex(0), vertex(2), vertex(3)});
    // Only the last batch may grow: joining an earlier one would draw this quad beneath graphics
    // that it should cover. The clip has to match as well, since a batch has a single scissor.
    if (!batches_.empty() && batches_.back().texture == texture &&
        batches_.back().glyphs == glyphs && batches_.back().clip == clip) {
        batches_.back().count += 6;
    } else {
        batches_.push_back({texture, glyphs, clip, first, 6});
    }
}

void CanvasPass::AddImage(const DrawnGraphic& drawn) {
    const Image& image = *drawn.image;
    auto sprite = image.sprite.empty() ? nullptr : SpriteLibrary::Get().Find(image.sprite);
    unsigned texture = textures_.Get(sprite);
    // Whatever the cache answers with its white texture is drawn from the atlas instead, which
    // spares a change of texture.
    if (texture == textures_.white()) {
        AddPlain(drawn.WorldCorners(), drawn.DrawColor(), drawn.clip);
        return;
    }
    AddQuad(drawn.WorldCorners(), {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}},
            drawn.DrawColor(), texture, false, drawn.clip);
}

// A plain rectangle, from the atlas's solid block: the same colour as from a white texture,
// and in the same draw as the text before and after it.
void CanvasPass::AddPlain(const Corners& corners, Color color, const std::optional<Rect>& clip) {
    Vec2 solid = atlas_.solid();
    // All four corners sample one point, so a quad of any size gets the same texel. The glyph flag
    // is set to match the text batches.
    AddQuad(corners, {solid, solid, solid, solid}, color, atlas_.texture(), true, clip);
}

bool CanvasPass::AddText(const DrawnGraphic& drawn) {
    const Text& label = *drawn.text;
    const Mat4& toWorld = drawn.localToWorld;
    auto toScreen = [&](Vec2 point) {
        Vec2 local = label.LayoutPointToLocal(point);
        return toWorld.MultiplyPoint3x4({local.x, local.y, 0.0f});
    };
    Color tint = label.tint();
    // The glyphs' own colours are multiplied by this tint later, so both fades reach coloured
    // glyphs too.
    tint.a *= label.color.a * drawn.groupAlpha;
    return AddGlyphs(label.layout(), toScreen, VerticalScale(toWorld), tint, drawn.clip);
}

bool CanvasPass::AddGlyphs(const text::TextLayout& layout, const LayoutToScreen& toScreen,
                           float scale, Color tint, const std::optional<Rect>& clip) {
    const text::FontSet& fonts = CanvasFonts::Get();
    for (const text::PositionedGlyph& glyph : layout.glyphs) {
        if (glyph.font < 0) continue;
        // Glyphs are looked up at the size they cover on screen: size 24 at scale 2 and 0.5 pixels
        // per unit gives 24 pixels. The minimum of 1 also keeps the division below from dividing
        // by zero.
        int pixelSize =
            std::max(1, static_cast<int>(std::lround(glyph.size * scale * pixelsPerUnit_)));
        GlyphAtlas::Placement at;
        switch (atlas_.Find({glyph.font, glyph.codepoint, pixelSize, glyph.bold, glyph.italic},
                            fonts, at)) {
            case GlyphAtlas::Lookup::Full:
                // Quads already added stay in the list; Draw starts over when it learns of this.
                return false;
            case GlyphAtlas::Lookup::Blank:
                continue;
            case GlyphAtlas::Lookup::Found:
                break;
        }
        // Turns bitmap pixels back into layout units. The scale is left out because `toScreen`
        // applies it. Layout y grows downwards, so the bottom is the top plus the height.
        float unitsPerPixel = glyph.size / pixelSize;
        float left = glyph.x + at.left * unitsPerPixel;
        float top = glyph.y - at.top * unitsPerPixel;
        float right = left + at.width * unitsPerPixel;
        float bottom = top + at.height * unitsPerPixel;
        Corners corners = {toScreen({left, bottom}), toScreen({left, top}), toScreen({right, top}),
                           toScreen({right, bottom})};
        // Glyphs on whole pixels keep their bitmaps crisp.
        Vec3 topLeft = corners[1] * pixelsPerUnit_;
        Vec3 snap = Vec3{std::round(topLeft.x) - topLeft.x, std::round(topLeft.y) - topLeft.y, 0} /
                    pixelsPerUnit_;
        // One shift for all four corners moves the glyph without changing its size: a top-left at
        // pixel 10.3 moves by -0.3.
        for (Vec3& corner : corners) corner += snap;
        Color color = Color{glyph.color.r, glyph.color.g, glyph.color.b, glyph.color.a} * tint;
        AddQuad(corners,
                {Vec2{at.u0, at.v1}, Vec2{at.u0, at.v0}, Vec2{at.u1, at.v0}, Vec2{at.u1, at.v1}},
                color, atlas_.texture(), true, clip);
    }
    return true;
}

bool CanvasPass::AddOverlay(const std::string& line) {
    text::TextSettings settings;
    settings.fontSize = kOverlaySize;
    settings.wrap = false;
    settings.width = screenSize_.x;
    settings.height = kOverlaySize * 2;
    text::TextLayout layout = text::TextLayouter(CanvasFonts::Get()).Layout(line, settings);
    const float margin = 8.0f;
    Vec2 corner{kOverlayMargin.x, screenSize_.y - kOverlayMargin.y};
    Vec3 low{corner.x - margin, corner.y - layout.height - margin, 0};
    Vec3 high{corner.x + layout.width + margin, corner.y + margin, 0};
    // Added before the glyphs so that the dark box lies behind them.
    AddPlain({low, Vec3{low.x, high.y, 0}, high, Vec3{high.x, low.y, 0}}, {0, 0, 0, 0.6f},
             std::nullopt);
    auto toScreen = [corner](Vec2 point) {
        // The layout runs down from its top-left corner while screen y runs up, hence the minus.
        return Vec3{corner.x + point.x, corner.y - point.y, 0};
    };
    return AddGlyphs(layout, toScreen, 1.0f, Color::white(), std::nullopt);
}

void CanvasPass::Submit(const Rect& screen) {
    if (batches_.empty()) return;
    auto x = static_cast<GLint>(std::lround(screen.x));
    auto y = static_cast<GLint>(std::lround(screen.y));
    auto width = static_cast<GLsizei>(std::lround(screen.width));
    auto height = static_cast<GLsizei>(std::lround(screen.height));
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    // Without a depth test the order of the batches alone decides what covers what.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_->Use();
    shader_->Set("uScreenSize", screenSize_);
    shader_->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    // The vertex array doesn't restore this binding, and glBufferData writes to whichever buffer
    // is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(),
                 GL_STREAM_DRAW);
    for (const Batch& batch : batches_) {
        // Set for each batch, so one without a clip gets the whole area back after a clipped one.
        Scissor(screen, batch.clip);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        shader_->Set("uGlyphs", batch.glyphs ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++stats_.canvasDraws;
    }
    glBindVertexArray(0);
}

void CanvasPass::Scissor(const Rect& screen, const std::optional<Rect>& clip) const {
    Rect area = screen;
    if (clip) {
        // A clip is in units from the area's corner; the scissor needs window pixels.
        area = {screen.x + clip->x * pixelsPerUnit_, screen.y + clip->y * pixelsPerUnit_,
                clip->width * pixelsPerUnit_, clip->height * pixelsPerUnit_};
    }
    // Rounds both edges rather than the size, so areas that share an edge meet on the same pixel:
    // 10.4 with width 10.2 spans 10 to 21, where a rounded width would end at 20.
    auto x0 = static_cast<GLint>(std::lround(area.x));
    auto y0 = static_cast<GLint>(std::lround(area.y));
    auto x1 = static_cast<GLint>(std::lround(area.x + area.width));
    auto y1 = static_cast<GLint>(std::lround(area.y + area.height));
    // GL rejects a negative scissor size, so an inverted clip becomes an empty one.
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

}  // namespace satchel

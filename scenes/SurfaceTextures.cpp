#include "scenes/SurfaceTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "engine/render/Texture.h"

namespace satchel::SurfaceTextures {

namespace {

constexpr int kSize = 128;

// A repeatable hash of a lattice point: the same picture on every run.
float Noise(int x, int y, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Paints each pixel with the brightness the shader returns for it.
std::shared_ptr<Texture> Paint(const std::function<float(int, int)>& brightness) {
    PixelBuffer pixels(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            std::uint8_t v = Channel(brightness(x, y));
            pixels.Set(x, y, {v, v, v, 255});
        }
    }
    return std::make_shared<Texture>(std::move(pixels));
}

// Distance in pixels to the nearest edge of a block of the given size.
int EdgeDistance(int x, int y, int blockWidth, int blockHeight) {
    int dx = std::min(x % blockWidth, blockWidth - 1 - x % blockWidth);
    int dy = std::min(y % blockHeight, blockHeight - 1 - y % blockHeight);
    return std::min(dx, dy);
}

// The lit segments of each digit, bit i for segment i: top, upper right, lower right,
// bottom, lower left, upper left, middle.
constexpr std::uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

struct Stroke {
    int x, y, width, height;  // in the digit's own box, y down
};

// The segment rectangles of a digit box of `w` × `h` with strokes `t` thick.
std::array<Stroke, 7> SegmentStrokes(int w, int h, int t) {
    int mid = (h - t) / 2;
    return {{{0, 0, w, t},
             {w - t, 0, t, mid + t},
             {w - t, mid, t, h - mid},
             {0, h - t, w, t},
             {0, mid, t, h - mid},
             {0, 0, t, mid + t},
             {0, mid, w, t}}};
}

bool InDigit(char digit, int x, int y, int w, int h, int t) {
    if (digit < '0' || digit > '9') return false;
    // A one is a single stroke: drawn in the middle of its box rather than at the right.
    if (digit == '1') x += (w - t) / 2;
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    std::array<Stroke, 7> strokes = SegmentStrokes(w, h, t);
    for (int i = 0; i < 7; ++i) {
        const Stroke& s = strokes[i];
        if ((kSegments[digit - '0'] >> i & 1) && x >= s.x && x < s.x + s.width && y >= s.y &&
            y < s.y + s.height)
            return true;
    }
    return false;
}

// Whether a point of a badge 128 pixels across (y down) belongs to the symbol.
bool SymbolCovers(MinimapSymbol symbol, int x, int y) {
    auto inside = [x, y](int left, int top, int right, int bottom) {
        return x >= left && x < right && y >= top && y < bottom;
    };
    switch (symbol) {
        case MinimapSymbol::Chest:
            // A lid over a body, with a lock in the middle of the seam.
            return inside(28, 40, 100, 56) || inside(28, 62, 100, 96) || inside(56, 50, 72, 72);
        case MinimapSymbol::Exit: {
            // An arrow pointing up, out of a bar: the way out.
            int fromMiddle = std::abs(x - 64);
            bool head = y >= 22 && y < 62 && fromMiddle <= (y - 22);
            return head || inside(54, 60, 74, 92) || inside(30, 96, 98, 108);
        }
        case MinimapSymbol::Player: {
            int dx = x - 64;
            int dy = y - 64;
            int distance = dx * dx + dy * dy;
            return distance < 26 * 26 && distance > 16 * 16;  // a ring
        }
        case MinimapSymbol::Plain:
            break;
    }
    return false;
}

}  // namespace

std::shared_ptr<Texture> CodeNote(std::string_view digits) {
    constexpr int kWidth = 256;
    constexpr int kHeight = 96;
    constexpr int kDigitWidth = 28;
    constexpr int kDigitHeight = 52;
    constexpr int kStroke = 6;
    constexpr int kPitch = 38;
    const int left =
        (kWidth - static_cast<int>(digits.size()) * kPitch + (kPitch - kDigitWidth)) / 2;
    const int top = (kHeight - kDigitHeight) / 2;
    PixelBuffer pixels(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            int column = (x - left) / kPitch;
            bool ink = x >= left && column < static_cast<int>(digits.size()) &&
                       InDigit(digits[column], (x - left) % kPitch, y - top, kDigitWidth,
                               kDigitHeight, kStroke);
            float paper = 0.86f + 0.08f * Noise(x / 3, y / 3, 7) - (y % 24 == 0 ? 0.12f : 0.0f);
            float shade = ink ? 0.18f + 0.1f * Noise(x, y, 8) : paper;
            pixels.Set(x, y, {Channel(shade), Channel(shade * 0.96f), Channel(shade * 0.84f), 255});
        }
    }
    return std::make_shared<Texture>(std::move(pixels));
}

std::shared_ptr<Texture> StoneBlocks() {
    static const auto texture = Paint([](int x, int y) {
        constexpr int kBlockWidth = 64;
        constexpr int kBlockHeight = 32;
        int row = y / kBlockHeight;
        int shifted = x + (row % 2) * (kBlockWidth / 2);
        int column = shifted / kBlockWidth;
        int edge = EdgeDistance(shifted % kSize, y, kBlockWidth, kBlockHeight);
        if (edge < 2) return 0.35f;
        float block = 0.78f + 0.14f * Noise(column, row, 1);
        float grain = 0.08f * Noise(x, y, 2) + 0.05f * Noise(x / 4, y / 4, 3);
        float bevel = edge < 4 ? 0.08f : 0.0f;
        return block + grain - bevel;
    });
    return texture;
}

std::shared_ptr<Texture> Flagstones() {
    static const auto texture = Paint([](int x, int y) {
        constexpr int kStone = 64;
        int edge = EdgeDistance(x, y, kStone, kStone);
        if (edge < 2) return 0.45f;
        float stone = 0.8f + 0.12f * Noise(x / kStone, y / kStone, 4);
        float wear = 0.1f * Noise(x / 3, y / 3, 5) + 0.06f * Noise(x, y, 6);
        return stone + wear - (edge < 5 ? 0.06f : 0.0f);
    });
    return texture;
}

std::shared_ptr<Texture> MinimapBadge(MinimapSymbol symbol) {
    static std::array<std::shared_ptr<Texture>, 4> badges;
    auto& badge = badges[static_cast<size_t>(symbol)];
    if (!badge)
        badge = Paint([symbol](int x, int y) {
            if (EdgeDistance(x, y, kSize, kSize) < 8) return 0.45f;
            return SymbolCovers(symbol, x, y) ? 0.12f : 1.0f;
        });
    return badge;
}

std::shared_ptr<Texture> Tread() {
    static const auto texture = Paint([](int x, int y) {
        // Chevron bars across the strip, eight to a picture, with a little grit.
        int bar = (x + std::abs(y - kSize / 2) / 2) % (kSize / 8);
        float grit = Noise(x / 4, y / 4, 21) * 0.12f;
        return (bar < kSize / 20 ? 0.25f : 0.85f) + grit;
    });
    return texture;
}

std::shared_ptr<Texture> Plaster() {
    static const auto texture = Paint([](int x, int y) {
        float trowel = 0.06f * Noise(x / 16, y / 8, 9) + 0.04f * Noise(x / 4, y / 4, 10);
        float speck = Noise(x, y, 11) > 0.97f ? -0.08f : 0.03f * Noise(x, y, 12);
        return 0.86f + trowel + speck;
    });
    return texture;
}

std::shared_ptr<Texture> WoodPlanks() {
    static const auto texture = Paint([](int x, int y) {
        constexpr int kBoard = 32;
        constexpr int kLength = 128;
        int board = x / kBoard;
        // Joints at the board's ends, staggered from board to board.
        int along = (y + board * 48) % kLength;
        if (x % kBoard < 2 || along < 2) return 0.3f;
        float tone = 0.72f + 0.16f * Noise(board, (y + board * 48) / kLength, 13);
        float grain = 0.1f * Noise(x / 2, y / 12, 14) + 0.05f * Noise(x, y / 3, 15);
        return tone + grain;
    });
    return texture;
}

std::shared_ptr<Texture> ConcretePanels() {
    static const auto texture = Paint([](int x, int y) {
        constexpr int kPanel = 64;
        if (x % kPanel < 2) return 0.4f;
        // Two rows of tie holes on each panel.
        int tx = x % kPanel - kPanel / 2;
        int ty = y % (kSize / 2) - kSize / 4;
        if (std::abs(tx) <= 2 && std::abs(ty) <= 2) return 0.25f;
        float streak = 0.1f * Noise(x / 3, 0, 16) * (0.5f + 0.5f * Noise(x / 3, y / 32, 17));
        float grain = 0.06f * Noise(x / 2, y / 2, 18) + 0.04f * Noise(x, y, 19);
        return 0.84f + grain - streak;
    });
    return texture;
}

std::shared_ptr<Texture> WetTiles() {
    static const auto texture = Paint([](int x, int y) {
        constexpr int kTile = 32;
        int edge = EdgeDistance(x, y, kTile, kTile);
        if (edge < 1) return 0.38f;
        float tile = 0.74f + 0.1f * Noise(x / kTile, y / kTile, 20);
        float wet = Noise(x / 24, y / 24, 22) > 0.55f ? -0.16f : 0.0f;
        return tile + wet + 0.05f * Noise(x / 2, y / 2, 23);
    });
    return texture;
}

std::shared_ptr<Texture> Ripples() {
    static const auto texture = Paint([](int x, int y) {
        float dx = static_cast<float>(x - kSize / 2);
        float dy = static_cast<float>(y - kSize / 2);
        float ring = 0.5f + 0.5f * std::sin(std::sqrt(dx * dx + dy * dy) * 0.35f);
        float glint = Noise(x / 6, y / 3, 24) > 0.93f ? 0.25f : 0.0f;
        return 0.7f + 0.15f * ring + glint;
    });
    return texture;
}

}  // namespace satchel::SurfaceTextures

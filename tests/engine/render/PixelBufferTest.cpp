// Pictures read from and written to PNG files.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "engine/render/PixelBuffer.h"

namespace satchel {
namespace {

TEST(PixelBufferTest, APictureSurvivesAPngRoundTrip) {
    PixelBuffer picture(3, 2, Rgba8{10, 20, 30, 255});
    // These two pixels break the picture's symmetry, so swapped rows, columns or channels would
    // show in the byte comparison. The half-transparent one also shows whether alpha is kept and
    // the colour is left unscaled by it.
    picture.Set(2, 0, {200, 0, 0, 128});
    picture.Set(0, 1, {0, 200, 0, 255});
    auto path = std::filesystem::temp_directory_path() / "satchel-pixel-buffer-test.png";
    std::string error;
    ASSERT_TRUE(picture.SavePng(path.string(), error)) << error;
    auto read = PixelBuffer::LoadPng(path.string(), error);
    // Removed before the result is checked, because a failing ASSERT leaves the test at once and
    // the file would stay behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->bytes(), picture.bytes());
}

TEST(PixelBufferTest, FlipRowsTurnsThePictureUpsideDown) {
    PixelBuffer picture(1, 3);
    picture.Set(0, 0, {1, 0, 0, 255});
    picture.Set(0, 2, {3, 0, 0, 255});
    // With three rows the middle one has no partner; the outer two trade places.
    picture.FlipRows();
    EXPECT_EQ(picture.At(0, 0).r, 3);
    EXPECT_EQ(picture.At(0, 2).r, 1);
}

TEST(PixelBufferTest, MissingOrBrokenFilesGiveOneLineNamingTheFile) {
    for (const std::string& path : {std::string(SATCHEL_FIXTURES) + "/render/broken.png",
                                    std::string(SATCHEL_FIXTURES) + "/render/missing.png"}) {
        // A fresh string for each path, so a message left by the previous file cannot satisfy the
        // checks.
        std::string error;
        EXPECT_FALSE(PixelBuffer::LoadPng(path, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    std::string error;
    // The folder does not exist, so the file cannot be created; the failure comes back as false
    // plus a message, as when loading.
    EXPECT_FALSE(PixelBuffer(2, 2).SavePng("/nonexistent-folder/x.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}

// A picture shrunk to its next mip level, and what the smaller one must hold.
struct HalfSizeCase {
    const char* name;
    PixelBuffer picture;
    int width;
    int height;
    std::vector<Rgba8> expected;  // the smaller picture's pixels, top row first
};

// PrintToStringParamName builds the test names from this output, so each name must be unique and
// hold only letters, digits and underscores.
void PrintTo(const HalfSizeCase& c, std::ostream* out) {
    *out << c.name;
}

// A picture of rows of pixels, top row first.
PixelBuffer Picture(const std::vector<std::vector<Rgba8>>& rows) {
    // The first row sets the width, so there must be at least one row and none may be longer than
    // the first.
    PixelBuffer picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            picture.Set(static_cast<int>(x), static_cast<int>(y), rows[y][x]);
    return picture;
}

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
// The mean of two black and two white pixels is 510 / 4 = 127.5, rounded up to 128.
constexpr Rgba8 kGrey{128, 128, 128, 255};

class HalfSizeTest : public testing::TestWithParam<HalfSizeCase> {};

// Each side is halved rounding down, but a side of 1 stays 1 and an empty picture stays empty. A
// smaller pixel x samples the source at (x + 0.5) * side / smaller side - 0.5, blending the two
// nearest pixels along each axis.
TEST_P(HalfSizeTest, BlendsThePictureAtEachSmallerPixelsCentre) {
    const HalfSizeCase& c = GetParam();
    PixelBuffer half = c.picture.HalfSize();
    // ASSERT rather than EXPECT: with a wrong size the loops below would read pixels that are not
    // there.
    ASSERT_EQ(half.width(), c.width);
    ASSERT_EQ(half.height(), c.height);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            Rgba8 want = c.expected[static_cast<size_t>(y * c.width + x)];
            Rgba8 got = half.At(x, y);
            // Compared without tolerance and with alpha, because the rounding itself is under
            // test.
            EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b && got.a == want.a)
                << "pixel " << x << ", " << y << ": " << int(got.r) << " " << int(got.g) << " "
                << int(got.b) << " " << int(got.a);
        }
    }
}

// In the case of five pixels, the centre at 0.75 takes a quarter of pixel 0 and three quarters of
// pixel 1: 0.25 * 0 + 0.75 * 100 = 75. The centre at 3.25 gives 0.75 * 200 + 0.25 * 0 = 150. In
// the one-column case the centres fall at 0.5 and 2.5, so rows 0 and 1 blend into one pixel and
// rows 2 and 3 into the other.
INSTANTIATE_TEST_SUITE_P(
    Pictures, HalfSizeTest,
    testing::Values(
        HalfSizeCase{"one_colour_stays_one_colour", PixelBuffer(6, 4, Rgba8{10, 200, 30, 40}), 3, 2,
                     std::vector<Rgba8>(6, Rgba8{10, 200, 30, 40})},
        HalfSizeCase{"a_checker_turns_grey",
                     Picture({{kBlack, kWhite, kBlack, kWhite}, {kWhite, kBlack, kWhite, kBlack}}),
                     2,
                     1,
                     {kGrey, kGrey}},
        // Halves round up: (10 + 13) / 2 is 12, not 11.
        HalfSizeCase{
            "each_four_pixels_blend_with_halves_rounded_up",
            Picture({{{10, 0, 0, 255}, {13, 0, 0, 255}}, {{10, 0, 0, 255}, {13, 0, 0, 255}}}),
            1,
            1,
            {{12, 0, 0, 255}}},
        // The centre of three pixels falls on the middle one.
        HalfSizeCase{"an_odd_side_takes_its_middle_pixel",
                     Picture({{{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}}}),
                     1,
                     1,
                     {{20, 0, 0, 255}}},
        // Five pixels to two: the centres fall at 0.75 and 3.25, a quarter past a pixel.
        HalfSizeCase{"a_side_of_five_blends_by_quarters",
                     Picture({{{0, 0, 0, 255},
                               {100, 0, 0, 255},
                               {0, 0, 0, 255},
                               {200, 0, 0, 255},
                               {0, 0, 0, 255}}}),
                     2,
                     1,
                     {{75, 0, 0, 255}, {150, 0, 0, 255}}},
        HalfSizeCase{
            "a_column_keeps_its_width_of_one",
            Picture({{{0, 0, 0, 0}}, {{0, 0, 0, 0}}, {{100, 0, 0, 255}}, {{100, 0, 0, 255}}}),
            1,
            2,
            {{0, 0, 0, 0}, {100, 0, 0, 255}}},
        HalfSizeCase{"an_empty_picture_stays_empty", PixelBuffer(), 0, 0, {}},
        HalfSizeCase{
            "a_single_pixel_stays", PixelBuffer(1, 1, Rgba8{1, 2, 3, 4}), 1, 1, {{1, 2, 3, 4}}}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace satchel

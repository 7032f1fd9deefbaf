// Pictures read from and written to PNG files.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/PixelBuffer.h"

namespace satchel {
namespace {

TEST(PixelBufferTest, APictureSurvivesAPngRoundTrip) {
    PixelBuffer picture(3, 2, Rgba8{10, 20, 30, 255});
    picture.Set(2, 0, {200, 0, 0, 128});
    picture.Set(0, 1, {0, 200, 0, 255});
    auto path = std::filesystem::temp_directory_path() / "satchel-pixel-buffer-test.png";
    std::string error;
    ASSERT_TRUE(picture.SavePng(path.string(), error)) << error;
    auto read = PixelBuffer::LoadPng(path.string(), error);
    std::filesystem::remove(path);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->bytes(), picture.bytes());
}

TEST(PixelBufferTest, FlipRowsTurnsThePictureUpsideDown) {
    PixelBuffer picture(1, 3);
    picture.Set(0, 0, {1, 0, 0, 255});
    picture.Set(0, 2, {3, 0, 0, 255});
    picture.FlipRows();
    EXPECT_EQ(picture.At(0, 0).r, 3);
    EXPECT_EQ(picture.At(0, 2).r, 1);
}

TEST(PixelBufferTest, MissingOrBrokenFilesGiveOneLineNamingTheFile) {
    for (const std::string& path : {std::string(SATCHEL_FIXTURES) + "/render/broken.png",
                                    std::string(SATCHEL_FIXTURES) + "/render/missing.png"}) {
        std::string error;
        EXPECT_FALSE(PixelBuffer::LoadPng(path, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    std::string error;
    EXPECT_FALSE(PixelBuffer(2, 2).SavePng("/nonexistent-folder/x.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}

}  // namespace
}  // namespace satchel

#pragma once
// What the program asks of font discovery.

#include <string>

namespace satchel::text {

/// The font files named by the program and the environment, and the text a system font must
/// be able to show to be chosen.
struct FontRequest {
    /// A font file the program names (empty: none); wins over the environment.
    std::string path;
    /// The font file named by the environment variable SATCHEL_FONT (empty: none).
    std::string environmentPath;
    /// Characters of the game's texts; a Chinese system font is kept only if it has them all.
    std::string probe =
        "当前价值：背包箱子保险提示售卖成功获得确定取消第天任务金钱！？，。0123456789Aa$";

    /// A request for `programPath` with SATCHEL_FONT read from the environment.
    static FontRequest FromEnvironment(std::string programPath = {});
};

}  // namespace satchel::text

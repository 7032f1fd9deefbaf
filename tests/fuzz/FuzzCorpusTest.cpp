// Replays every input of a fuzz target's committed corpus (each one that ever crashed it among
// them) as a plain test under the sanitizers of the build.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Named after the target (JsonRecordsCorpusTest, ...), so that each target's test is its own.
TEST(SATCHEL_FUZZ_SUITE, EveryInputOfTheCorpusRunsCleanly) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SATCHEL_FUZZ_CORPUS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
        EXPECT_EQ(
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
            0);
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "the corpus " << SATCHEL_FUZZ_CORPUS << " is empty";
}

}  // namespace

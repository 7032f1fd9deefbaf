// A helper process saves a rotated file in a loop while the test kills it at random moments.
// After every kill the newest copy must load and be one of the versions written whole.
// SATCHEL_KILLS sets how many kills (scripts/kill-test asks for 1,000).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/PendingWrite.h"
#include "tests/engine/io/TemporaryFolder.h"

namespace satchel {
namespace {

// One version of the save: its number and a payload whose size and content follow from it, so
// that any copy can be checked for being whole.
struct Version {
    int64_t sequence = 0;
    std::string payload;
};
SATCHEL_JSON_RECORD(Version, sequence, payload)

std::string PayloadOf(int64_t sequence) {
    static constexpr size_t Sizes[] = {40, 9'000, 150'000};
    return std::string(Sizes[sequence % 3], static_cast<char>('a' + sequence % 26));
}

Status WholeVersion(const std::string& bytes, const std::filesystem::path& source) {
    Result<Version> version = Json::ParseRecord<Version>(bytes, source.string());
    if (!version.Ok()) return Failure{version.Error()};
    if (version.Value().payload != PayloadOf(version.Value().sequence)) {
        return Failure{source.string() + ": the payload does not match its sequence"};
    }
    return {};
}

// Saves versions from `first` on until killed; reports each saved sequence on `report`.
[[noreturn]] void SaveForever(const RotatedFile& file, int64_t first, int report) {
    for (int64_t sequence = first;; ++sequence) {
        if (!Json::SaveRecord(file, Version{sequence, PayloadOf(sequence)}).Ok()) _exit(2);
        std::string line = std::to_string(sequence) + "\n";
        if (write(report, line.data(), line.size()) < 0) _exit(3);
    }
}

// The last sequence the helper reported before it died.
int64_t LastReported(int report, int64_t before) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(report, buffer, sizeof buffer)) > 0;)
        text.append(buffer, count);
    size_t end = text.find_last_of('\n');
    if (end == std::string::npos) return before;
    size_t start = text.find_last_of('\n', end - 1);
    return std::stoll(text.substr(start == std::string::npos ? 0 : start + 1, end));
}

int Kills() {
    const char* asked = std::getenv("SATCHEL_KILLS");
    return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 30;
}

TEST(KillTest, AfterEveryKillTheNewestCopyIsAWholeVersionNoOlderThanTheLastSaved) {
    TemporaryFolder folder;
    RotatedFile file(folder / "game-save.json");
    std::mt19937 random(std::random_device{}());
    const unsigned seed = random();
    random.seed(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int kills = Kills();
    std::uniform_int_distribution<int> delayMicroseconds(0, 20'000);
    int64_t saved = 0;  // the newest sequence known to be saved
    for (int round = 0; round < kills; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t helper = fork();
        ASSERT_GE(helper, 0);
        if (helper == 0) {
            close(pipeEnds[0]);
            SaveForever(file, saved + 1, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(helper, SIGKILL);
        int status = 0;
        waitpid(helper, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper stopped by itself, status " << status;
        int64_t reported = LastReported(pipeEnds[0], saved);
        close(pipeEnds[0]);

        SCOPED_TRACE("kill " + std::to_string(round));
        if (!file.Exists()) {
            // Killed before its first save was in place: nothing was written whole yet.
            ASSERT_EQ(saved, 0);
            ASSERT_EQ(reported, 0);
            continue;
        }
        std::error_code error;
        ASSERT_FALSE(std::filesystem::equivalent(file.VersionPath(0), file.VersionPath(1), error));
        Result<LoadedVersion> loaded = file.Load(WholeVersion);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        ASSERT_EQ(loaded.Value().age, 0) << loaded.Value().warning;
        // The newest copy is the last version reported saved, or the one saved as it died.
        const int64_t newest =
            Json::ParseRecord<Version>(loaded.Value().bytes, "newest").Value().sequence;
        ASSERT_GE(newest, reported);
        ASSERT_LE(newest, reported + 1);
        saved = std::max(saved, newest);
        PendingWrite::RemoveLeftovers(folder.Path());
    }
    RecordProperty("kills", kills);
}

}  // namespace
}  // namespace satchel

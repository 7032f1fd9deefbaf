/*
 * Exercises a file that keeps its newest contents plus two older copies, numbered by age from 0 to
 * 2. The tests save short strings such as "{3}" into a fresh folder, then read the numbered files
 * back directly, so the rotation is checked apart from the loader. Loading takes a check that
 * accepts or refuses a copy, and walks from newest to oldest until one passes. The fault tests
 * make chosen steps of a save fail, then save again without faults and expect a tidy rotation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/RotatedFile.h"
#include "tests/engine/io/TemporaryFolder.h"

namespace satchel {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Accepts only copies that hold a complete save, marked by a closing brace.
Status CompleteSave(const std::string& bytes, const std::filesystem::path& source) {
    // Empty contents are refused too, because they do not end with a brace.
    if (bytes.ends_with("}")) return {};
    return Failure{source.string() + ": truncated"};
}

// A failed read comes back as the error text in angle brackets, so a comparison with expected
// contents fails and prints the reason.
std::string Read(const std::filesystem::path& path) {
    Result<std::string> bytes = Files::ReadAll(path);
    return bytes.Ok() ? bytes.Value() : "<" + bytes.Error() + ">";
}

class RotatedFileTest : public ::testing::Test {
protected:
    // Saves oldest first, so the last string ends up as version 0. A failed assertion leaves only
    // this helper; the calling test runs on.
    void SaveVersions(std::initializer_list<const char*> versions) {
        for (const char* version : versions) ASSERT_TRUE(save.Save(version).Ok());
    }

    TemporaryFolder folder;
    // Must stay below the folder member: its path is built from it, and members are initialised in
    // order of declaration.
    RotatedFile save{folder / "game-save.json"};
};

TEST_F(RotatedFileTest, KeepsTheTwoPreviousVersions) {
    SaveVersions({"{1}", "{2}", "{3}", "{4}"});
    EXPECT_EQ(Read(save.VersionPath(0)), "{4}");
    EXPECT_EQ(Read(save.VersionPath(1)), "{3}");
    EXPECT_EQ(Read(save.VersionPath(2)), "{2}");
    EXPECT_FALSE(Files::Exists(save.VersionPath(3)));
    EXPECT_EQ(save.VersionPath(1).filename(), "game-save.json.1");
}

TEST_F(RotatedFileTest, LoadsTheNewestCopyWithoutWarning) {
    SaveVersions({"{1}", "{2}"});
    Result<LoadedVersion> loaded = save.Load(CompleteSave);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(loaded.Value().bytes, "{2}");
    EXPECT_EQ(loaded.Value().age, 0);
    EXPECT_THAT(loaded.Value().warning, IsEmpty());
}

// Each case leaves "{1}" as the oldest copy. With "{3" and "{2" above it, both lack the closing
// brace, so the load ends at age 2 with "{1}".
TEST_F(RotatedFileTest, FallsBackToTheNewestUsableCopyWithAWarning) {
    struct Case {
        const char* name;
        const char* newest;  // nullptr: the file is missing
        const char* previous;
        int expectedAge;
        const char* expectedBytes;
    };
    const Case cases[] = {
        {"newest truncated", "{3", "{2}", 1, "{2}"},
        {"newest missing", nullptr, "{2}", 1, "{2}"},
        {"two copies truncated", "{3", "{2", 2, "{1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without the copies of the case before, which would otherwise be rotated
        // into this one.
        ASSERT_TRUE(save.Remove().Ok());
        // A missing newest copy is made by saving a placeholder and deleting it afterwards.
        // Without that third save the previous copy would sit at age 0 instead of 1.
        SaveVersions({"{1}", c.previous, c.newest ? c.newest : "{3}"});
        if (!c.newest) {
            ASSERT_TRUE(Files::Remove(save.Path()).Ok());
        }

        Result<LoadedVersion> loaded = save.Load(CompleteSave);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        EXPECT_EQ(loaded.Value().bytes, c.expectedBytes);
        EXPECT_EQ(loaded.Value().age, c.expectedAge);
        // The warning must name both the copy that was used and the newest path, the latter
        // followed by a colon and the reason.
        EXPECT_THAT(loaded.Value().warning,
                    AllOf(HasSubstr(save.VersionPath(c.expectedAge).string()),
                          HasSubstr(save.Path().string() + ": ")));
    }
}

// The error has to give a reason for all three copies. The first pattern cannot match the numbered
// files, since their suffix stands between the name and the colon.
TEST_F(RotatedFileTest, FailsWhenNoCopyIsUsable) {
    SaveVersions({"{1", "{2", "{3"});
    Result<LoadedVersion> loaded = save.Load(CompleteSave);
    ASSERT_FALSE(loaded.Ok());
    EXPECT_THAT(loaded.Error(), AllOf(HasSubstr("game-save.json: truncated"),
                                      HasSubstr("game-save.json.1: truncated"),
                                      HasSubstr("game-save.json.2: truncated")));
}

TEST_F(RotatedFileTest, RemoveDeletesEveryCopy) {
    EXPECT_FALSE(save.Exists());
    SaveVersions({"{1}", "{2}", "{3}"});
    // Only the copy of age 2 is left after these two removals, so Exists has to look past the
    // newest path.
    ASSERT_TRUE(Files::Remove(save.Path()).Ok());
    ASSERT_TRUE(Files::Remove(save.VersionPath(1)).Ok());
    EXPECT_TRUE(save.Exists());
    ASSERT_TRUE(save.Remove().Ok());
    EXPECT_FALSE(save.Exists());
}

// Losing "{2}" leaves "{1}" at age 1 with nothing at age 0. The next save has no newest copy to
// push down, so "{1}" stays at age 1 rather than moving to 2.
TEST_F(RotatedFileTest, SavingAfterTheNewestWasLostKeepsTheOthersInOrder) {
    SaveVersions({"{1}", "{2}"});
    ASSERT_TRUE(Files::Remove(save.Path()).Ok());
    SaveVersions({"{3}"});
    EXPECT_EQ(Read(save.VersionPath(0)), "{3}");
    EXPECT_EQ(Read(save.VersionPath(1)), "{1}");
    EXPECT_FALSE(Files::Exists(save.VersionPath(2)));
}

TEST_F(RotatedFileTest, AfterAFallbackTheRefusedCopyIsMovedAsideAndTheGoodOneSurvivesTwoSaves) {
    SaveVersions({"{1}", "{2}", "{3"});
    Result<LoadedVersion> loaded = save.Load(CompleteSave);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(loaded.Value().bytes, "{2}");
    EXPECT_EQ(Read(save.AsidePath(0)), "{3");
    EXPECT_THAT(loaded.Value().warning, HasSubstr(save.AsidePath(0).string()));

    // With "{3" out of the way, the first save leaves "{4}", "{2}", "{1}" and the second "{5}",
    // "{4}", "{2}". Had the refused copy stayed in the rotation, it would have taken a place and
    // pushed "{2}" out.
    SaveVersions({"{4}", "{5}"});
    EXPECT_EQ(Read(save.VersionPath(0)), "{5}");
    EXPECT_EQ(Read(save.VersionPath(1)), "{4}");
    EXPECT_EQ(Read(save.VersionPath(2)), "{2}");
}

struct StepFault {
    const char* name;
    std::vector<SaveStep> failing;
    bool committed;  // whether the new version is in place after the failed save
};

// GoogleTest finds this by overload and the suite below builds its test names from it, so each
// name must be unique and made of letters, digits or underscores.
void PrintTo(const StepFault& fault, std::ostream* out) {
    *out << fault.name;
}

class RotatedFileFaultTest : public RotatedFileTest,
                             public ::testing::WithParamInterface<StepFault> {
protected:
    // Returns the complete set of names, so a comparison also catches leftover temporary files.
    std::set<std::string> FilesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

TEST_P(RotatedFileFaultTest, AFailedStepLosesNoGoodCopyAndTheNextSaveRepairsTheRotation) {
    const StepFault& fault = GetParam();
    SaveVersions({"{1}", "{2}", "{3}"});
    // The predicate is asked about a step and answers true to make it fail. It stays in force
    // until it is replaced below.
    save.InjectFaults([&fault](SaveStep step) {
        return std::find(fault.failing.begin(), fault.failing.end(), step) != fault.failing.end();
    });
    EXPECT_FALSE(save.Save("{4}").Ok());

    std::error_code error;
    // Versions 0 and 1 must not be hard links to one file, or the rotation would hold one copy
    // fewer than it seems. A missing file also gives false here.
    EXPECT_FALSE(std::filesystem::equivalent(save.VersionPath(0), save.VersionPath(1), error));
    if (fault.committed) {
        EXPECT_EQ(Read(save.VersionPath(0)), "{4}");
    } else {
        EXPECT_EQ(Read(save.VersionPath(0)), "{3}");
        EXPECT_EQ(Read(save.VersionPath(1)), "{2}");
        EXPECT_EQ(Read(save.VersionPath(2)), "{1}");
    }

    save.InjectFaults({});
    SaveVersions({"{5}"});
    EXPECT_EQ(Read(save.VersionPath(0)), "{5}");
    // After a committed failure "{4}" moves down to age 1 and "{3}" must turn up at age 2, which
    // proves that the failed save did not lose it.
    EXPECT_EQ(Read(save.VersionPath(1)), fault.committed ? "{4}" : "{3}");
    EXPECT_EQ(Read(save.VersionPath(2)), fault.committed ? "{3}" : "{2}");
    EXPECT_EQ(FilesInFolder(),
              (std::set<std::string>{"game-save.json", "game-save.json.1", "game-save.json.2"}));
}

// Linking and copying fail together because a copy replaces a failed link, and one failure alone
// would not stop the save. The last two steps come after the commit, so there the new version is
// already in place.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, RotatedFileFaultTest,
    ::testing::Values(StepFault{"WriteNew", {SaveStep::WriteNew}, false},
                      StepFault{
                          "LinkAndCopy", {SaveStep::LinkPrevious, SaveStep::CopyPrevious}, false},
                      StepFault{"Commit", {SaveStep::Commit}, false},
                      StepFault{"ShiftPrevious", {SaveStep::ShiftPrevious}, true},
                      StepFault{"PlacePrevious", {SaveStep::PlacePrevious}, true}),
    ::testing::PrintToStringParamName());

TEST_F(RotatedFileTest, WithoutHardLinksThePreviousVersionIsACopy) {
    SaveVersions({"{1}", "{2}"});
    save.InjectFaults([](SaveStep step) { return step == SaveStep::LinkPrevious; });
    SaveVersions({"{3}"});
    EXPECT_EQ(Read(save.VersionPath(0)), "{3}");
    EXPECT_EQ(Read(save.VersionPath(1)), "{2}");
    EXPECT_EQ(Read(save.VersionPath(2)), "{1}");
}

TEST_F(RotatedFileTest, AFullDiskLeavesEveryCopyAsItWas) {
    SaveVersions({"{1}", "{2}", "{3}"});
    // A file size limit fails the write the way a full disk does, without filling one.
    struct sigaction ignore {};
    struct sigaction previousAction {};
    // The default action of this signal ends the process; when it is ignored, the write returns an
    // error instead.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previousAction);
    rlimit previousLimit{};
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    rlimit limit = previousLimit;
    // Lowers only the soft limit, which an ordinary process may raise again. The 65,538 bytes
    // saved below go well past 1024.
    limit.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    Status saved = save.Save("{" + std::string(std::size_t{64} * 1024, 'x') + "}");
    // Limit and signal action apply to the whole process, so both are restored before any
    // assertion can leave the test.
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    sigaction(SIGXFSZ, &previousAction, nullptr);

    ASSERT_FALSE(saved.Ok());
    EXPECT_THAT(saved.Error(), HasSubstr("cannot write the temporary file"));
    EXPECT_EQ(Read(save.VersionPath(0)), "{3}");
    EXPECT_EQ(Read(save.VersionPath(1)), "{2}");
    EXPECT_EQ(Read(save.VersionPath(2)), "{1}");
    // Three entries are the three versions, so the partly written temporary file is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              3);
}

}  // namespace
}  // namespace satchel

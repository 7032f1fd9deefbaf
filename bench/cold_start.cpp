// From starting the program to its first frame: the game run headless into Expedition01 for
// one frame, timed from spawning the process to its exit. Mesa keeps the shader variants it
// compiles in an on-disk cache, so every start but a machine's first finds them there; the
// second row shows what that first start costs.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Figures.h"

extern char** environ;

namespace satchel {
namespace {

// The end of a null-terminated list of entries.
char** End(char** entries) {
    while (*entries) ++entries;
    return entries;
}

// Runs the program with these arguments and this process's environment plus `extra`
// ("NAME=value" entries), its output discarded, adding the CPU seconds it used (all its
// threads) to cpuSeconds; false when it fails.
bool RunProgram(std::vector<std::string> arguments, std::vector<std::string> extra,
                double& cpuSeconds) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> environment(environ, End(environ));
    for (auto& entry : extra) environment.push_back(entry.data());
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6;
    };
    cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Times the starts of the benchmark's iterations with `extra` in their environment; the mean
// start in milliseconds, 0 when one failed. Prints the CPU time beside it: on a busy machine
// the wall time waits for cores, the program's own CPU time does not.
double TimeStarts(benchmark::State& state, const std::vector<std::string>& extra) {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("satchel-bench-" + std::to_string(getpid()));
    std::vector<std::string> command = {SATCHEL_BENCH_PROGRAM, "--headless", "--scene",
                                        "Expedition01",        "--frames",   "1",
                                        "--data-dir",          data.string()};
    bench::Stopwatch wall;
    double cpuSeconds = 0.0;
    bool ran = true;
    for (auto _ : state) {
        wall.Start();
        ran = RunProgram(command, extra, cpuSeconds);
        wall.Stop(state);
        if (!ran) {
            state.SkipWithError("the program failed to start or to exit cleanly");
            break;
        }
    }
    std::filesystem::remove_all(data);
    state.counters["cpu_ms"] = cpuSeconds * 1000.0 / static_cast<double>(state.iterations());
    return ran ? wall.meanMilliseconds() : 0.0;
}

void ColdStart(benchmark::State& state) {
    bench::Record(state, "cold start", TimeStarts(state, {}));
    bench::Budget(state, 250.0);
}

// A machine's first start: every shader variant compiled by the driver, none read back.
void ColdStartWithoutShaderCache(benchmark::State& state) {
    double milliseconds = TimeStarts(state, {"MESA_SHADER_CACHE_DISABLE=true"});
    bench::Record(state, "cold start without shader cache", milliseconds);
    bench::CompareWith(state, "cold start", milliseconds);
}

BENCHMARK(ColdStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(ColdStartWithoutShaderCache)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
}  // namespace satchel

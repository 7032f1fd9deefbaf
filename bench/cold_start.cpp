// From starting the program to its first frame: the game run headless into Expedition01 for
// one frame, timed from spawning the process to its exit.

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

// Runs the program with these arguments, its output discarded, adding the CPU seconds it
// used (all its threads) to cpuSeconds; false when it fails.
bool RunProgram(std::vector<std::string> arguments, double& cpuSeconds) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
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

void ColdStart(benchmark::State& state) {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("satchel-bench-" + std::to_string(getpid()));
    std::vector<std::string> command = {SATCHEL_BENCH_PROGRAM, "--headless", "--scene",
                                        "Expedition01",        "--frames",   "1",
                                        "--data-dir",          data.string()};
    bench::Stopwatch wall;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        wall.Start();
        bool ran = RunProgram(command, cpuSeconds);
        wall.Stop(state);
        if (!ran) {
            state.SkipWithError("the program failed to start or to exit cleanly");
            break;
        }
    }
    std::filesystem::remove_all(data);
    bench::Record(state, "cold start", wall.meanMilliseconds());
    bench::Budget(state, 250.0);
    // On a busy machine the wall time waits for cores; the program's own CPU time does not.
    state.counters["cpu_ms"] = cpuSeconds * 1000.0 / static_cast<double>(state.iterations());
}

BENCHMARK(ColdStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace satchel

// Lines per second of Story::Continue() over whole plays of a long story, always taking the
// first choice. The story is the JSON named by SATCHEL_BENCH_STORY; tools/story-bench
// generates one, runs this and the same measurement with inkjs, and prints both.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/story/Story.h"

namespace {

using satchel::story::Story;

std::string StoryJson() {
    const char* path = std::getenv("SATCHEL_BENCH_STORY");
    std::ifstream file(path ? path : "");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Plays the story to its end and returns how many lines Continue() gave.
std::int64_t PlayThrough(Story& story) {
    std::int64_t lines = 0;
    while (true) {
        while (story.canContinue()) {
            benchmark::DoNotOptimize(story.Continue());
            ++lines;
        }
        if (story.currentChoices().empty()) return lines;
        story.ChooseChoiceIndex(0);
    }
}

void BM_StoryContinue(benchmark::State& state) {
    const std::string json = StoryJson();
    if (json.empty()) {
        state.SkipWithError("set SATCHEL_BENCH_STORY to a compiled story (see tools/story-bench)");
        return;
    }
    std::int64_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto story = std::make_unique<Story>(json);
        state.ResumeTiming();
        lines += PlayThrough(*story);
        state.PauseTiming();
        story.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines));
    state.counters["lines_per_second"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StoryContinue)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StoryLoad(benchmark::State& state) {
    const std::string json = StoryJson();
    if (json.empty()) {
        state.SkipWithError("set SATCHEL_BENCH_STORY to a compiled story (see tools/story-bench)");
        return;
    }
    for (auto _ : state) {
        Story story(json);
        benchmark::DoNotOptimize(story.canContinue());
    }
}
BENCHMARK(BM_StoryLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

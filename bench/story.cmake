# Continue() over a long generated story; tools/story-bench runs it against inkjs.
satchel_bench(bench_story
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/story_continue.cpp
  DEPS engine_story)

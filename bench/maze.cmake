# Generation, level building, teardown and regeneration beside the algorithm's own time.
satchel_bench(bench_maze SOURCES ${CMAKE_CURRENT_LIST_DIR}/maze_generation.cpp DEPS scenes)

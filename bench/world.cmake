# One frame of the world's object model over levels of growing size.
satchel_bench(bench_world SOURCES ${CMAKE_CURRENT_LIST_DIR}/world_frame.cpp DEPS engine_core)

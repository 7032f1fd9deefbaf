satchel_bench(bench_render SOURCES ${CMAKE_CURRENT_LIST_DIR}/render_frame.cpp DEPS engine_render_gl)

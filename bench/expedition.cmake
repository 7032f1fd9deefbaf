# What a player feels of an expedition: a populated frame with and without pictures, and the
# time from starting the program to its first frame.
satchel_bench(bench_expedition
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/expedition_frame.cpp ${CMAKE_CURRENT_LIST_DIR}/cold_start.cpp
  DEPS scenes game engine_render_gl engine_ui)
target_compile_definitions(bench_expedition PRIVATE
  SATCHEL_BENCH_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
  SATCHEL_BENCH_PROGRAM="$<TARGET_FILE:satchel>")
add_dependencies(bench_expedition satchel)

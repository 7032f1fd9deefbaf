# One frame's tween pass over many running tweens.
satchel_bench(bench_tween
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tween_advance.cpp
  DEPS engine_tween)

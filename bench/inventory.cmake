# Grid placements, swaps, rotation searches and free-space searches of a backpack grid.
satchel_bench(bench_inventory
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/inventory_grid.cpp
  DEPS game)

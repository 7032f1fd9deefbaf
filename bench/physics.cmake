satchel_bench(bench_physics SOURCES physics_raycast.cpp DEPS engine_physics)

satchel_bench(physics_bench SOURCES physics_raycast.cpp DEPS engine_physics)

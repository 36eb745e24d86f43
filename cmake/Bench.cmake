# Every bench/<name>.cpp becomes one Google Benchmark program bench_<name>; build them in the
# release configuration (-DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release).
find_package(benchmark REQUIRED)
file(GLOB QV_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(src ${QV_BENCH_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(bench_${name} ${src})
  target_link_libraries(bench_${name} PRIVATE quovarent benchmark::benchmark_main)
endforeach()

# The battle benchmarks play the sample package on the tests' headless engine.
foreach(battle bench_BattleStep bench_RealBattle)
  target_sources(${battle} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/HeadlessEngine.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/TempDir.cpp)
  target_include_directories(${battle} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${battle} PRIVATE QV_PACKAGE_DIR="${QV_PACKAGE_DIR}")
  add_dependencies(${battle} package)
endforeach()

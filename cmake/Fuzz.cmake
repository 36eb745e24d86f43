# Fuzz targets: one file of tests/fuzz/targets/ per reader of outside input, each defining
# LLVMFuzzerTestOneInput, with the inputs it keeps in tests/fuzz/seeds/<target>/.
# - With QV_FUZZ (a clang build of its own, made by scripts/fuzz): fuzz_<target>, linked with
#   libFuzzer; the target qv_fuzz builds them all.
# - With QV_TESTS: the ctest test fuzz_replay_<target> runs the same target once on each of its
#   seeds and on each hostile file of tests/fixtures/reproducers/ that once broke its reader.
# Targets that play the game's answers run on the sample package (QV_PACKAGE_DIR) and the tests'
# headless engine and loopback server.
file(GLOB QV_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/targets/*.cpp)
file(GLOB QV_FUZZ_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/support/*.cpp)
list(REMOVE_ITEM QV_FUZZ_SUPPORT ${CMAKE_SOURCE_DIR}/tests/fuzz/support/ReplayMain.cpp)
add_library(qv_fuzz_support STATIC ${QV_FUZZ_SUPPORT} ${CMAKE_SOURCE_DIR}/tests/support/HeadlessEngine.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/LoopbackServer.cpp)
target_include_directories(qv_fuzz_support PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(qv_fuzz_support PUBLIC QV_PACKAGE_DIR="${QV_PACKAGE_DIR}")
target_link_libraries(qv_fuzz_support PUBLIC quovarent PkgConfig::HTTPLIB)

# The hostile files of each reader, by the start of their names.
set(QV_REPRODUCERS_bitmap_font "bmfont-")
set(QV_REPRODUCERS_atlas "plist-atlas-")
set(QV_REPRODUCERS_armature "armature-")
set(QV_REPRODUCERS_layout "layout-")
set(QV_REPRODUCERS_image "image-")
set(QV_REPRODUCERS_json "json-")
set(QV_REPRODUCERS_coop_client "coop-rp-")
set(QV_REPRODUCERS_host_answers "hostanswers-")

if(QV_FUZZ)
  add_custom_target(qv_fuzz)
  add_dependencies(qv_fuzz package)
endif()
foreach(source ${QV_FUZZ_TARGETS})
  get_filename_component(target ${source} NAME_WE)
  if(QV_FUZZ)
    add_executable(fuzz_${target} ${source})
    target_link_libraries(fuzz_${target} PRIVATE qv_fuzz_support)
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_${target} package)
    add_dependencies(qv_fuzz fuzz_${target})
  endif()
  if(QV_TESTS)
    add_executable(replay_${target} ${source} ${CMAKE_SOURCE_DIR}/tests/fuzz/support/ReplayMain.cpp)
    target_link_libraries(replay_${target} PRIVATE qv_fuzz_support)
    add_dependencies(replay_${target} package)
    set(inputs ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/${target})
    if(DEFINED QV_REPRODUCERS_${target})
      file(GLOB hostile CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/tests/fixtures/reproducers/${QV_REPRODUCERS_${target}}*)
      list(APPEND inputs ${hostile})
    endif()
    add_dependencies(replay_${target} package)
    add_test(NAME fuzz_replay_${target} COMMAND replay_${target} ${inputs})
    set_tests_properties(fuzz_replay_${target} PROPERTIES TIMEOUT 120)
  endif()
endforeach()

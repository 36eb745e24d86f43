# Every folder of C++ test sources under tests/engine and tests/game becomes one test program,
# named after its path (tests/engine/core -> test_engine_core); each test case runs in its own
# process because the game's managers are singletons.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE QV_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(qv_test_support STATIC ${QV_TEST_SUPPORT})
target_include_directories(qv_test_support PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(qv_test_support PUBLIC
  QV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  QV_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
  QV_PACKAGE_DIR="${QV_PACKAGE_DIR}"
  QV_BINARY_DIR="${CMAKE_BINARY_DIR}")
target_link_libraries(qv_test_support PUBLIC quovarent qv_servers GTest::gtest GTest::gmock)

file(GLOB_RECURSE QV_TEST_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tests/engine/*.cpp ${CMAKE_SOURCE_DIR}/tests/game/*.cpp)
set(QV_TEST_DIRS "")
foreach(f ${QV_TEST_FILES})
  get_filename_component(d ${f} DIRECTORY)
  list(APPEND QV_TEST_DIRS ${d})
endforeach()
list(REMOVE_DUPLICATES QV_TEST_DIRS)

foreach(d ${QV_TEST_DIRS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${d})
  string(REPLACE "/" "_" name "test_${rel}")
  file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE qv_test_support GTest::gtest_main)
  if(TARGET package)
    add_dependencies(${name} package)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endforeach()

include(cmake/JvmTests.cmake)

# The source-tree checks (tests/layers): the folder order of the includes of engine/ and game/,
# and the clock reads of game/. They read the sources, so they link no game code. The suite runs
# them once more on tests/fixtures/layers, where they must fail and name the wrong includes (one
# between top folders, one between the sub-folders of a feature).
file(GLOB QV_LAYERS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/layers/*.cpp)
add_executable(test_layers ${QV_LAYERS_SOURCES})
target_include_directories(test_layers PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(test_layers PRIVATE
  QV_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QV_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
target_link_libraries(test_layers PRIVATE GTest::gtest_main)
gtest_discover_tests(test_layers DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 60)
function(qv_layers_fixture_test name expected)
  add_test(NAME layers.${name}
    COMMAND ${CMAKE_COMMAND} -E env QV_LAYERS_ROOT=${CMAKE_SOURCE_DIR}/tests/fixtures/layers
      $<TARGET_FILE:test_layers> --gtest_filter=SourceTree.IncludesGoDownTheFolderOrder)
  set_tests_properties(layers.${name} PROPERTIES TIMEOUT 60 PASS_REGULAR_EXPRESSION "${expected}.*FAILED")
endfunction()
qv_layers_fixture_test(FixtureTreeFailsAtItsWrongInclude
  "game/data/Save.cpp:4: include \"game/ui/Toast.h\" goes up from game/data to game/ui")
qv_layers_fixture_test(FixtureTreeFailsAtItsWrongSubFolderInclude
  "game/battle/screens/Win.h:3: include \"game/battle/coop/Link.h\" goes up from game/battle/screens to game/battle/coop")

# Every folder tests/jvm/<Name>/ is one JVM test: its Java sources are compiled against the
# desktop host, the main class <Name> is run with the library on java.library.path, and its jar
# comes first on the class path so that a test may bring its own reduced host classes.
# A test loads either the shipped library or the probe library: the same code plus the test-only
# entry points of tests/jvmprobe/ (never both in one JVM, their entry points overlap). A test whose
# name begins with "Window" runs under a virtual X server of its own (xvfb-run).
if(NOT TARGET quovarent_host)
  return()
endif()

# The probes' checked taps share the C++ tests' player's tap (tests/support/PlayerTap).
file(GLOB QV_JVM_PROBE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jvmprobe/*.cpp)
add_library(quovarent_jvmprobe SHARED ${QV_JVM_PROBE_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/PlayerTap.cpp
  $<TARGET_OBJECTS:quovarent_obj>)
target_link_libraries(quovarent_jvmprobe PRIVATE quovarent_obj)

set(QV_JVM_ENV "")
if(QV_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
    OUTPUT_VARIABLE QV_LIBASAN OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(QV_JVM_ENV "LD_PRELOAD=${QV_LIBASAN}"
    "ASAN_OPTIONS=handle_segv=0:detect_leaks=0:allow_user_segv_handler=1")
endif()

# tests/jvmsupport/ (JvmCheck's PASS/FAIL lines and final count, the frames, the players and the
# probe classes they share) goes into every test jar.
file(GLOB QV_JVM_SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jvmsupport/*.java)

file(GLOB QV_JVM_TEST_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/jvm/*)
foreach(d ${QV_JVM_TEST_DIRS})
  if(NOT IS_DIRECTORY ${d})
    continue()
  endif()
  get_filename_component(name ${d} NAME)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${d}/*.java)
  add_jar(jvm_${name} SOURCES ${srcs} ${QV_JVM_SUPPORT_SOURCES} INCLUDE_JARS quovarent_host OUTPUT_NAME jvm-${name})
  get_target_property(test_jar jvm_${name} JAR_FILE)
  get_target_property(host_jar quovarent_host JAR_FILE)
  add_dependencies(jvm_${name} quovarent quovarent_jvmprobe qv_account_server)
  if(TARGET package)
    add_dependencies(jvm_${name} package)
  endif()
  set(display "")
  if(name MATCHES "^Window")
    set(display xvfb-run -a -s "-screen 0 1024x768x24")
  endif()
  add_test(NAME jvm.${name}
    COMMAND ${display} ${CMAKE_COMMAND} -E env ${QV_JVM_ENV}
      QV_PACKAGE_DIR=${QV_PACKAGE_DIR} QV_FIXTURES_DIR=${CMAKE_SOURCE_DIR}/tests/fixtures
      QV_ACCOUNT_SERVER_PROGRAM=$<TARGET_FILE:qv_account_server>
      ${Java_JAVA_EXECUTABLE} -Xss4m -Djava.library.path=$<TARGET_FILE_DIR:quovarent>
      -cp ${test_jar}:${host_jar} ${name})
  set_tests_properties(jvm.${name} PROPERTIES TIMEOUT 180 FAIL_REGULAR_EXPRESSION "[1-9][0-9]* failed")
endforeach()
# The whole road of a player runs longer than the other programs.
if(TEST jvm.Playthrough)
  set_tests_properties(jvm.Playthrough PROPERTIES TIMEOUT 300)
endif()
# The road's co-op stage runs CoopDevices' client device from that test's jar.
if(TARGET jvm_Playthrough AND TARGET jvm_CoopDevices)
  add_dependencies(jvm_Playthrough jvm_CoopDevices)
endif()

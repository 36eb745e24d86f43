# The desktop host: every Java source under java/ goes into one jar.
find_package(Java 17 REQUIRED COMPONENTS Development Runtime)
include(UseJava)

file(GLOB_RECURSE QV_JAVA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/java/*.java)
if(QV_JAVA_SOURCES)
  add_jar(quovarent_host SOURCES ${QV_JAVA_SOURCES} OUTPUT_NAME quovarent-host)
endif()

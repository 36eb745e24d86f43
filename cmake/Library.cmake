# All engine and game sources go into one object library, built into the one shared library that
# the host loads and the tests, tools and benchmarks link (a static copy in each of some thirty
# sanitized test programs would take gigabytes of disk); adding a source file needs no edit here.
file(GLOB_RECURSE QV_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.c
  ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.c)

add_library(quovarent_obj OBJECT ${QV_SOURCES})
target_include_directories(quovarent_obj PUBLIC
  ${CMAKE_SOURCE_DIR} ${RAPIDJSON_INCLUDE_DIR} ${B64_INCLUDE_DIR}
  ${JNI_INCLUDE_DIRS} ${FREETYPE_INCLUDE_DIRS})
target_compile_definitions(quovarent_obj PUBLIC SQLITE_HAS_CODEC)
# The key material of both databases (static data and save): a setting of the build, never a
# literal in the code. Its Base64 text is what the database codec gets.
set(QV_DB_KEY "Quovarent:one-key-for-static-data-and-save-database-2026" CACHE STRING
  "Key material (56 bytes) of the static-data and save databases")
string(LENGTH "${QV_DB_KEY}" QV_DB_KEY_LENGTH)
if(NOT QV_DB_KEY_LENGTH EQUAL 56)
  message(FATAL_ERROR "QV_DB_KEY must be 56 bytes long")
endif()
target_compile_definitions(quovarent_obj PRIVATE "QV_DB_KEY=\"${QV_DB_KEY}\"")
target_link_libraries(quovarent_obj PUBLIC
  PkgConfig::SQLCIPHER PkgConfig::CJSON PkgConfig::PUGIXML PkgConfig::PIXMAN ${B64_LIBRARY}
  ZLIB::ZLIB PkgConfig::LIBZIP CURL::libcurl PNG::PNG JPEG::JPEG Freetype::Freetype Threads::Threads ${CMAKE_DL_LIBS})

add_library(quovarent SHARED $<TARGET_OBJECTS:quovarent_obj>)
target_link_libraries(quovarent PUBLIC quovarent_obj)

# Settings of the save: currency amounts are stored multiplied by the masking factor, and a new
# player starts with these coins and diamonds.
set(QV_VIR_MASK 7 CACHE STRING "Masking factor of stored currency amounts")
set(QV_START_COINS 2000 CACHE STRING "Coins of a new player")
set(QV_START_DIAMONDS 100 CACHE STRING "Diamonds of a new player")
target_compile_definitions(quovarent_obj PUBLIC QV_VIR_MASK=${QV_VIR_MASK}
  QV_START_COINS=${QV_START_COINS} QV_START_DIAMONDS=${QV_START_DIAMONDS})

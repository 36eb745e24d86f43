# Loopback stand-ins of the game's HTTP servers (tools/servers/): a library the tests link to run
# them in-process, and one standalone program per server ("<name>_main.cpp").
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
file(GLOB QV_SERVER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/servers/*.cpp)
file(GLOB QV_SERVER_MAINS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/servers/*_main.cpp)
list(REMOVE_ITEM QV_SERVER_SOURCES ${QV_SERVER_MAINS})

add_library(qv_servers STATIC ${QV_SERVER_SOURCES})
target_include_directories(qv_servers PUBLIC ${CMAKE_SOURCE_DIR} PRIVATE ${RAPIDJSON_INCLUDE_DIR})
target_link_libraries(qv_servers PUBLIC PkgConfig::HTTPLIB Threads::Threads)

foreach(main ${QV_SERVER_MAINS})
  get_filename_component(stem ${main} NAME_WE)
  string(REGEX REPLACE "_main$" "" server ${stem})
  add_executable(qv_${server}_server ${main})
  target_link_libraries(qv_${server}_server PRIVATE qv_servers)
endforeach()

# Default server hosts of the game, overridden at run time by the settings store keys
# "player_data_server", "online_config_server" and "account_server" (see docs/servers.md).
set(QV_PLAYER_DATA_SERVER "127.0.0.1" CACHE STRING "Player-data server: host[:port], optional http:// or https://")
set(QV_ONLINE_CONFIG_SERVER "127.0.0.1" CACHE STRING "Data server of the online configuration file")
set(QV_ACCOUNT_SERVER "127.0.0.1" CACHE STRING "Account server of the arena: host[:port], optional http:// or https://")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/game/host/ServerSettings.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  QV_PLAYER_DATA_SERVER="${QV_PLAYER_DATA_SERVER}" QV_ONLINE_CONFIG_SERVER="${QV_ONLINE_CONFIG_SERVER}"
  QV_ACCOUNT_SERVER="${QV_ACCOUNT_SERVER}")

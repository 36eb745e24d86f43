# The pack builder turns assets/ into the sample package under build/package/.
file(GLOB_RECURSE QV_PACK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/pack/*.cpp)
set(QV_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
if(QV_PACK_SOURCES)
  add_executable(qv_pack ${QV_PACK_SOURCES})
  target_link_libraries(qv_pack PRIVATE quovarent)
  add_custom_target(package ALL
    COMMAND qv_pack --assets ${CMAKE_SOURCE_DIR}/assets --out ${QV_PACKAGE_DIR}
    DEPENDS qv_pack
    COMMENT "Building the sample package")
endif()

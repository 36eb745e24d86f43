# Build settings of the advertising SDK (docs/city.md): the application, offer-wall and reward
# placement ids, and whether the SDK runs in its debug mode (off unless the build asks for it).
set(QV_AD_APPLICATION_ID "1000000000000001" CACHE STRING "Advertising SDK application id (16 digits)")
set(QV_AD_WALL_ID "1000000000000002" CACHE STRING "Advertising SDK offer-wall id (16 digits)")
set(QV_AD_REWARD_PLACEMENT "1000000000000003" CACHE STRING "Reward placement of the free-diamond video (16 digits)")
option(QV_AD_DEBUG "Run the advertising SDK in its debug mode" OFF)
if(QV_AD_DEBUG)
  set(QV_AD_DEBUG_VALUE 1)
else()
  set(QV_AD_DEBUG_VALUE 0)
endif()
set_property(SOURCE ${CMAKE_SOURCE_DIR}/game/host/AdSettings.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  QV_AD_APPLICATION_ID="${QV_AD_APPLICATION_ID}" QV_AD_WALL_ID="${QV_AD_WALL_ID}"
  QV_AD_REWARD_PLACEMENT="${QV_AD_REWARD_PLACEMENT}" QV_AD_DEBUG=${QV_AD_DEBUG_VALUE})

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_ttf SDL2_image openal icu-uc icu-i18n libzstd libcrypto libcurl)

target_link_libraries(pitchmoor_options INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(pitchmoor_options INTERFACE MSGPACK_NO_BOOST)

# What only the engine talks to.
add_library(pitchmoor_platform INTERFACE)
target_link_libraries(pitchmoor_platform INTERFACE PkgConfig::Platform box2d::box2d)

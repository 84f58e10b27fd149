# Everything comes from Debian: see tools/setup/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(benchmark REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf libpng openal vorbisfile libenet libcurl libcrypto)

# Only the engine's sources see these.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::platform box2d::box2d Threads::Threads)

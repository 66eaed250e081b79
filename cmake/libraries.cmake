# The third-party libraries, as one target. They are shared libraries, and the linker drops those a program never calls.

find_package(PkgConfig REQUIRED)
pkg_check_modules(PACKAGES REQUIRED
    egl fmt freetype2 glesv2 grpc++ harfbuzz libbrotlidec libbrotlienc libenet libsodium openal protobuf pugixml
    sdl2 SDL2_image)

add_library(third_party INTERFACE)
target_include_directories(third_party SYSTEM INTERFACE ${PACKAGES_INCLUDE_DIRS} /usr/include/recastnavigation)
target_link_libraries(third_party INTERFACE
    ${PACKAGES_LIBRARIES} boost_container boost_json Detour DetourCrowd DetourTileCache Recast tinygltf)

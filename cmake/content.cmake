# The content build fills data/, beside the programs.

set(data ${PROJECT_BINARY_DIR}/data)

# The list of all files is an input too, so that adding or deleting one is noticed.
orvane_find_sources(content_files content/*)
file(CONFIGURE OUTPUT content_files.txt CONTENT "${content_files}" @ONLY)

# content/assets becomes data/assets: descriptions are turned into models and sounds, and the rest is linked.
orvane_add_program(orvane_asset_build PCH ${ORVANE_SOURCE_PCH} SOURCES tools/asset_build/main.cpp)
set(descriptions ${content_files})
list(FILTER descriptions INCLUDE REGEX "\\.(models|sounds)$")
add_custom_command(
    OUTPUT ${data}/assets.stamp
    COMMAND orvane_asset_build content/assets ${data}/assets
    COMMAND ${CMAKE_COMMAND} -E touch ${data}/assets.stamp
    DEPENDS orvane_asset_build ${descriptions} ${PROJECT_BINARY_DIR}/content_files.txt
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building the assets")
add_custom_target(orvane_assets DEPENDS ${data}/assets.stamp)

# content/locations becomes scenes, logic and minimaps in content/assets/locations and sheets in content/configuration.
# What it makes is kept with the sources, so this program is run by hand; tests/content/locations_test.cpp fails
# while anything it makes is not as the sources say.
orvane_add_program(orvane_location_build PCH ${ORVANE_SOURCE_PCH} SOURCES tools/location_build/main.cpp)

# content/configuration becomes the packages in data/configs. This tool knows every registry and so links most of the
# client, which is why only the game and the programs that include support/built_content depend on it.
orvane_add_program(orvane_content_build PCH ${ORVANE_SOURCE_PCH} SOURCES tools/content_build/main.cpp)
set(configuration_files ${content_files})
list(FILTER configuration_files INCLUDE REGEX "^content/configuration/")
add_custom_command(
    OUTPUT ${data}/configs/version.dat
    COMMAND orvane_content_build content ${data}
    DEPENDS orvane_content_build ${configuration_files} content/empty_registries.txt content/unreached.txt ${data}/assets.stamp
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building the content")
add_custom_target(orvane_content ALL DEPENDS ${data}/configs/version.dat)
add_dependencies(orvane_content orvane_assets)

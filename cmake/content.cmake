# The content build: content/configuration becomes the packages in data/configs, beside the programs, and data/assets
# leads to content/assets. Its tool knows every registry and so links most of the client, which is why only the game and
# the programs that include support/built_content depend on it.

orvane_add_program(orvane_content_build PCH ${ORVANE_SOURCE_PCH} SOURCES tools/content_build/main.cpp)

set(data ${PROJECT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${data})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/assets ${data}/assets SYMBOLIC)

# The list of all files is an input too, so that deleting one is noticed.
orvane_find_sources(configuration_files content/configuration/*.json)
orvane_find_sources(content_files content/*)
file(CONFIGURE OUTPUT content_files.txt CONTENT "${content_files}" @ONLY)

add_custom_command(
    OUTPUT ${data}/configs/version.dat
    COMMAND orvane_content_build content ${data}
    DEPENDS orvane_content_build ${configuration_files} ${PROJECT_BINARY_DIR}/content_files.txt
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building the content")
add_custom_target(orvane_content ALL DEPENDS ${data}/configs/version.dat)

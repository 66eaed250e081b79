# Every folder of sources is an object library, and a program links the folders that its includes lead to.
# So there is no list of files or dependencies to keep by hand.

find_program(PYTHON python3 REQUIRED PATHS /usr/bin NO_DEFAULT_PATH)
# Each program leaves the record of its links here (see orvane_add_program); the records of a former configure go.
file(REMOVE_RECURSE ${PROJECT_BINARY_DIR}/links)

function(orvane_folder_target result folder)
    string(REPLACE "/" "." target ${folder})
    set(${result} ${target} PARENT_SCOPE)
endfunction()

function(orvane_find_sources result)
    file(GLOB_RECURSE sources RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Chooses the precompiled header of these sources, unless they have one.
function(orvane_use_pch pch)
    foreach(source ${ARGN})
        get_property(chosen SOURCE ${source} PROPERTY COMPILE_FLAGS SET)
        if(NOT chosen)
            set_property(SOURCE ${source} PROPERTY COMPILE_FLAGS "-Xclang -include-pch -Xclang ${pch}")
        endif()
    endforeach()
endfunction()

function(orvane_set_up_target target)
    target_include_directories(${target} PRIVATE src tests benchmarks tools)
    target_link_libraries(${target} PRIVATE third_party)
endfunction()

# Adds a library for each folder below root. Tests, fuzz targets, benchmarks and mains belong to programs instead.
function(orvane_add_folders root pch)
    orvane_find_sources(sources ${root}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "[/_](test|fuzz|benchmark|main)\\.cpp$")
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        orvane_folder_target(target ${folder})
        if(NOT TARGET ${target})
            add_library(${target} OBJECT)
            orvane_set_up_target(${target})
        endif()
        target_sources(${target} PRIVATE ${source})
    endforeach()
    orvane_use_pch(${pch} ${sources})
endfunction()

# orvane_add_program(NAME PCH path SOURCES file... [LIBRARIES library...])
function(orvane_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    orvane_set_up_target(${name})
    orvane_use_pch(${arg_PCH} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})

    execute_process(
        COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/source_tree.py needs ${arg_SOURCES}
        OUTPUT_VARIABLE folders COMMAND_ERROR_IS_FATAL ANY)
    # The build script configures again when the includes of these sources come to lead into other folders.
    file(WRITE ${PROJECT_BINARY_DIR}/links/${name}.txt "${arg_SOURCES}\n${folders}\n")
    foreach(folder ${folders})
        orvane_folder_target(target ${folder})
        if(TARGET ${target})
            target_link_libraries(${name} PRIVATE ${target})
        endif()
    endforeach()
    if(tests/support/built_assets IN_LIST folders)
        add_dependencies(${name} orvane_assets)
    endif()
    # The content is needed to run such a program, not to link it, so the two are built side by side: what runs the
    # program builds NAME_ready.
    add_custom_target(${name}_ready)
    add_dependencies(${name}_ready ${name})
    if(tests/support/built_content IN_LIST folders)
        add_dependencies(${name}_ready orvane_content)
    endif()
endfunction()

# Finds the files that match pattern in the chosen folders of root, or in all of root when none is chosen.
function(orvane_choose_sources result root pattern)
    orvane_find_sources(sources ${root}/${pattern})
    if(ARGN)
        list(JOIN ARGN "|" chosen)
        list(FILTER sources INCLUDE REGEX "^${root}/(${chosen})[/._]")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

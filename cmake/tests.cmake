# One program holds the tests. Each test file is a CTest entry, labelled with its folder.

enable_testing()
orvane_add_folders(tests ${ORVANE_TEST_PCH})

orvane_choose_sources(test_sources tests *_test.cpp ${ORVANE_TEST_FOLDERS})
orvane_add_program(orvane_tests PCH ${ORVANE_TEST_PCH} SOURCES tests/main.cpp ${test_sources} LIBRARIES gmock gtest)
# The test program is relinked after every change, and linked as a position-dependent program it needs no dynamic
# relocations: of its 480 MB, 105 were those, and the link takes a third less time.
target_link_options(orvane_tests PRIVATE -no-pie)

# A folder without tests is still compiled when it is chosen.
foreach(chosen ${ORVANE_TEST_FOLDERS})
    orvane_choose_sources(sources src *.cpp ${chosen})
    if(NOT sources AND NOT test_sources AND NOT chosen MATCHES "^fuzz")
        message(FATAL_ERROR "There is no folder '${chosen}' with sources or tests")
    endif()
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        orvane_folder_target(target ${folder})
        if(TARGET ${target})
            add_dependencies(orvane_tests_ready ${target})
        endif()
    endforeach()
endforeach()

set(test_environment
    SDL_VIDEODRIVER=offscreen
    ALSOFT_DRIVERS=null
    ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-19
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/leak_suppressions.txt:print_suppressions=0
    TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/thread_suppressions.txt:external_symbolizer_path=/usr/bin/llvm-symbolizer-19
    UBSAN_OPTIONS=print_stacktrace=1)

# orvane_add_test(NAME FOLDER COMMAND...): runs from the root of the checkout, without a display or a sound card.
function(orvane_add_test name folder)
    add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES LABELS ${folder} TIMEOUT 600
        ENVIRONMENT "${test_environment};ORVANE_BUILD_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# A file of long tests runs each test as an entry of its own, side by side with the rest, when it has the line
# "// Each test of this file is a CTest entry of its own". The entry is named FILE/SUITE.NAME. CTest reads the names of
# its tests each time it starts (split_tests.cmake), so that a change to such a file does not configure the build again.
set(split_sources "")
foreach(source ${test_sources})
    string(REGEX REPLACE "^tests/(.*)_test\\.cpp$" "\\1" name ${source})
    cmake_path(GET name PARENT_PATH folder)
    file(STRINGS ${source} split REGEX "^// Each test of this file is a CTest entry of its own")
    if(split)
        list(APPEND split_sources ${source})
    else()
        orvane_add_test(${name} ${folder} orvane_tests --gtest_brief=1 --source=${source})
    endif()
endforeach()
# A suite that runs after the tests of the files beside it reads what they leave, so each such file must be split too:
# an entry that runs a whole file belongs to no fixture, and CTest would run it in any order.
foreach(source ${split_sources})
    file(STRINGS ${source} after REGEX
        "^// The suite [A-Za-z0-9_]+ runs after the other tests of this file, and of the files beside it named \\*")
    if(after)
        string(REGEX REPLACE ".*named \\*([A-Za-z0-9_.]+).*" "\\1" suffix "${after}")
        cmake_path(GET source PARENT_PATH source_folder)
        foreach(other ${test_sources})
            cmake_path(GET other PARENT_PATH other_folder)
            if(other_folder STREQUAL source_folder AND other MATCHES "${suffix}$" AND NOT other IN_LIST split_sources)
                message(FATAL_ERROR "${other} needs the line \"// Each test of this file is a CTest entry of its own\": "
                                    "${source} reads what it leaves")
            endif()
        endforeach()
    endif()
endforeach()
if(split_sources)
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/split_tests.cmake CONTENT "\
set(ORVANE_SPLIT_SOURCES [==[${split_sources}]==])
set(ORVANE_SOURCE_DIR [==[${PROJECT_SOURCE_DIR}]==])
set(ORVANE_TEST_PROGRAM [==[$<TARGET_FILE:orvane_tests>]==])
set(ORVANE_TEST_ENVIRONMENT [==[${test_environment};ORVANE_BUILD_DIR=${PROJECT_BINARY_DIR}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/split_tests.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/split_tests.cmake)
endif()

# Code that must not compile. Its `expected-error` comments name the errors, and any other fails the test.
orvane_choose_sources(refused_sources tests *_refused.cc ${ORVANE_TEST_FOLDERS})
foreach(source ${refused_sources})
    string(REGEX REPLACE "^tests/(.*)\\.cc$" "\\1" name ${source})
    cmake_path(GET name PARENT_PATH folder)
    orvane_add_test(${name} ${folder} ${CMAKE_CXX_COMPILER} -std=c++20 -Isrc -fsyntax-only
        -Xclang -verify -Xclang -verify-ignore-unexpected=note ${source})
endforeach()

# Each fuzz target is a program. As a test it replays its corpus; tools/fuzz makes the long runs.
orvane_choose_sources(fuzz_sources tests *_fuzz.cpp ${ORVANE_TEST_FOLDERS})
foreach(source ${fuzz_sources})
    cmake_path(GET source STEM name)
    # GoogleTest too, for the targets that drive a test fixture.
    orvane_add_program(${name} PCH ${ORVANE_TEST_PCH} SOURCES ${source} LIBRARIES gtest)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(orvane_tests_ready ${name}_ready)

    string(REGEX REPLACE "_fuzz$" "" subject ${name})
    file(GLOB corpus ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${subject}/*)
    # Without any file libFuzzer would start fuzzing, so the target's own source serves as one more input.
    orvane_add_test(fuzz/${subject} fuzz ${name} ${source} ${corpus})
endforeach()

# Read by CTest when it starts: an entry for each TEST and TEST_F of the files whose tests are entries of their own,
# named FILE/SUITE.NAME, with the properties that orvane_add_test gives the others. tests.cmake sets the variables.
foreach(source ${ORVANE_SPLIT_SOURCES})
    string(REGEX REPLACE "^tests/(.*)_test\\.cpp$" "\\1" name ${source})
    cmake_path(GET name PARENT_PATH folder)
    file(READ ${ORVANE_SOURCE_DIR}/${source} text)
    string(REGEX MATCHALL "\n(TEST|TEST_F)\\([ \n]*[A-Za-z0-9_]+,[ \n]*[A-Za-z0-9_]+\\)" tests "${text}")
    if(NOT tests)
        message(FATAL_ERROR "${source} says that each of its tests is an entry of its own, but has none")
    endif()
    # Only TEST and TEST_F become entries: any other kind in such a file would never run.
    string(REGEX MATCH "\n(TEST_P|TYPED_TEST|TYPED_TEST_P)\\(" other "${text}")
    if(other)
        message(FATAL_ERROR "${source} says that each of its tests is an entry of its own, but has a ${CMAKE_MATCH_1}: "
                            "only TEST and TEST_F can be entries, so move it to a file of its own")
    endif()
    # "// The suite NAME runs after the other tests of this file": its tests read what the others leave, so CTest runs
    # them last, and runs the others first when only they are asked for.
    set(after "")
    if(text MATCHES "\n// The suite ([A-Za-z0-9_]+) runs after the other tests of this file")
        set(after ${CMAKE_MATCH_1})
    endif()
    foreach(test ${tests})
        string(REGEX REPLACE "^\n(TEST|TEST_F)\\([ \n]*([A-Za-z0-9_]+),[ \n]*([A-Za-z0-9_]+)\\)$" "\\2.\\3" test "${test}")
        add_test(${name}/${test} ${ORVANE_TEST_PROGRAM} --gtest_brief=1 --source=${source} --test=${test})
        set_tests_properties(${name}/${test} PROPERTIES WORKING_DIRECTORY ${ORVANE_SOURCE_DIR} LABELS ${folder}
            TIMEOUT 600 ENVIRONMENT "${ORVANE_TEST_ENVIRONMENT}")
        if(after AND test MATCHES "^${after}\\.")
            set_tests_properties(${name}/${test} PROPERTIES FIXTURES_REQUIRED ${name})
        elseif(after)
            set_tests_properties(${name}/${test} PROPERTIES FIXTURES_SETUP ${name})
        endif()
    endforeach()
endforeach()

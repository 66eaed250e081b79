# Every .proto of services/contracts is an object library, linked by the programs whose includes lead to it.
# The code is generated while configuring, so that no source has to wait for it.

set(contracts_output ${PROJECT_BINARY_DIR}/generated)
orvane_find_sources(contracts src/services/contracts/*.proto)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${contracts} tools/generate_contracts.py)
execute_process(
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/generate_contracts.py ${contracts_output}/services/contracts
    COMMAND_ERROR_IS_FATAL ANY)

orvane_precompile(contracts_pch cmake/precompiled/common.h cmake/precompiled/contracts.h)
orvane_precompile(contracts_test_pch cmake/precompiled/common.h cmake/precompiled/contracts.h cmake/precompiled/tests.h)

foreach(contract ${contracts})
    orvane_folder_target(target ${contract})
    cmake_path(GET contract STEM LAST_ONLY package)
    set(source ${contracts_output}/services/contracts/${package}.pb.cc)
    add_library(${target} OBJECT ${source})
    orvane_set_up_target(${target})
    orvane_use_pch(${contracts_pch} ${source})
    target_compile_options(${target} PRIVATE -w)
endforeach()

# Only the sources that see a message class pay for loading its headers.
execute_process(
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/source_tree.py contract-users
    OUTPUT_VARIABLE contract_users COMMAND_ERROR_IS_FATAL ANY)
foreach(source ${contract_users})
    if(source MATCHES "^tests/")
        orvane_use_pch(${contracts_test_pch} ${source})
    else()
        orvane_use_pch(${contracts_pch} ${source})
    endif()
    set_property(SOURCE ${source} APPEND_STRING PROPERTY COMPILE_FLAGS " -isystem ${contracts_output}")
endforeach()

# Compiler flags, the compiler cache and the precompiled headers.

separate_arguments(preset_flags UNIX_COMMAND "${ORVANE_FLAGS}")
set(ORVANE_COMPILE_FLAGS
    -std=c++20 -fPIE -pthread -ffp-contract=off -fwrapv
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -DGLM_FORCE_LEFT_HANDED -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL
    ${preset_flags})
add_compile_options(${ORVANE_COMPILE_FLAGS} -fdebug-compilation-dir=. -ferror-limit=8)
add_link_options(${preset_flags} -pthread -fuse-ld=lld-19 LINKER:--as-needed)

# With paths taken relative to the checkout, every checkout shares the same cached objects. The cache keeps its check
# of headers changed while they compile: an object built from a header that was edited meanwhile would otherwise be
# stored under the edited header's contents, and every checkout would get it.
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros ccache)

if(DEFINED ENV{XDG_CACHE_HOME})
    set(ORVANE_CACHE_DIR $ENV{XDG_CACHE_HOME}/orvane)
else()
    set(ORVANE_CACHE_DIR $ENV{HOME}/.cache/orvane)
endif()

# Precompiles the given lists of third-party includes, and returns the path of the result.
#
# It is kept outside the checkout, under a hash of all that goes into it: a precompiled header in the build folder
# holds that folder's path, and no other checkout would ever get a hit in the compiler cache.
function(orvane_precompile result)
    set(text "")
    foreach(list ${ARGN})
        file(READ ${list} includes)
        string(APPEND text "${includes}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
    endforeach()
    string(SHA1 key "${text} ${ORVANE_COMPILE_FLAGS} ${CMAKE_CXX_COMPILER_VERSION} ${ORVANE_HEADER_VERSIONS}")

    set(header ${ORVANE_CACHE_DIR}/${key}/precompiled.h)
    file(LOCK ${header}.lock GUARD FUNCTION)
    if(NOT EXISTS ${header}.pch.sum)
        file(WRITE ${header} "${text}")
        execute_process(
            COMMAND ${CMAKE_CXX_COMPILER} ${ORVANE_COMPILE_FLAGS} -fpch-instantiate-templates
                    -Xclang -fno-pch-timestamp -x c++-header ${header} -o ${header}.pch
            COMMAND_ERROR_IS_FATAL ANY)
        file(WRITE ${header}.pch.sum ${key})
    endif()
    set(${result} ${header}.pch PARENT_SCOPE)
endfunction()

execute_process(
    COMMAND dpkg-query -W clang-19 libc6-dev linux-libc-dev libstdc++-*-dev libfmt-dev libglm-dev libgtest-dev
            libgrpc++-dev libprotobuf-dev libabsl-dev
    OUTPUT_VARIABLE ORVANE_HEADER_VERSIONS ERROR_QUIET)
orvane_precompile(ORVANE_SOURCE_PCH cmake/precompiled/common.h)
orvane_precompile(ORVANE_TEST_PCH cmake/precompiled/common.h cmake/precompiled/tests.h)

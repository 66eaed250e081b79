# One program holds the benchmarks. Its main replaces the global allocator, so only unsanitized builds link it.

orvane_choose_sources(benchmark_sources benchmarks *_benchmark.cpp ${ORVANE_BENCHMARK_GROUPS})

if(NOT ORVANE_FLAGS MATCHES "-fsanitize")
    orvane_add_program(orvane_benchmarks PCH ${ORVANE_TEST_PCH}
        SOURCES benchmarks/main.cpp ${benchmark_sources} LIBRARIES benchmark gmock gtest)
elseif(benchmark_sources)
    # They are compiled all the same, so that they cannot rot unnoticed.
    add_library(orvane_benchmarks OBJECT ${benchmark_sources})
    orvane_set_up_target(orvane_benchmarks)
    orvane_use_pch(${ORVANE_TEST_PCH} ${benchmark_sources})
endif()

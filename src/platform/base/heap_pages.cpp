#include "platform/base/heap_pages.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

namespace Orvane {

namespace {

constexpr const char* TunablesVariable = "GLIBC_TUNABLES";
constexpr const char* LargePagesTunable = "glibc.malloc.hugetlb";

// Whether the kernel gives large pages to the memory that asks for them, and only to that.
bool LargePagesAreOnRequest() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    return std::getline(setting, modes) && modes.find("[madvise]") != std::string::npos;
}

// Valgrind's header comes with valgrind itself; without it, what valgrind preloads into the program tells.
bool IsUnderValgrind() {
#ifdef RUNNING_ON_VALGRIND
    if (RUNNING_ON_VALGRIND != 0) {
        return true;
    }
#endif
    const char* preloaded = std::getenv("LD_PRELOAD");
    return preloaded && std::string_view(preloaded).find("vgpreload") != std::string_view::npos;
}

} // namespace

void StartOverWithLargeHeapPages(char** argv) {
    const char* given = std::getenv(TunablesVariable);
    const std::string before = given ? given : "";
    if (before.find(LargePagesTunable) != std::string::npos || IsUnderValgrind() || !LargePagesAreOnRequest()) {
        return;
    }
    const std::string tunables = (before.empty() ? "" : before + ":") + LargePagesTunable + "=1";
    if (setenv(TunablesVariable, tunables.c_str(), 1) != 0) {
        return;
    }
    execv("/proc/self/exe", argv);
    // Still here: the program goes on as it started.
    given ? setenv(TunablesVariable, before.c_str(), 1) : unsetenv(TunablesVariable);
}

} // namespace Orvane

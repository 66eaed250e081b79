#include "client/driver_time.h"

#include <array>
#include <atomic>
#include <csignal>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include <link.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace Orvane::Benchmarks {
namespace {

enum class Owner : std::uint8_t { Driver, CLibrary, Ours };

struct Range {
    std::uintptr_t Begin = 0;
    std::uintptr_t End = 0;
    Owner Of = Owner::Ours;
};

// The code of every loaded object, filled before the timer is armed and only read by the handler. Code outside all of
// them was compiled at run time, by the driver.
std::array<Range, 1024> ranges;
int rangeCount = 0;
int driverLibraryCount = 0;
std::atomic<std::uint64_t> inDriver{0};
std::atomic<std::uint64_t> inCLibrary{0};
std::atomic<std::uint64_t> elsewhere{0};
std::atomic<bool> isSampling{false};

// The OpenGL entry points, the driver behind them and the compiler that it runs shaders with.
bool IsDriver(std::string_view library) {
    for (const std::string_view part : {"libGL", "libEGL", "libgallium", "_dri.so", "libLLVM", "libglapi", "libdrm"}) {
        if (library.find(part) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

int AddLibrary(dl_phdr_info* info, std::size_t, void*) {
    const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
    const Owner owner = IsDriver(name)                       ? Owner::Driver
                        : name.find("/libc.so") != name.npos ? Owner::CLibrary
                                                             : Owner::Ours;
    driverLibraryCount += owner == Owner::Driver ? 1 : 0;
    for (int index = 0; index < info->dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[index];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) && rangeCount < static_cast<int>(ranges.size())) {
            const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
            ranges[static_cast<std::size_t>(rangeCount++)] = {begin, begin + segment.p_memsz, owner};
        }
    }
    return 0;
}

void Sample(int, siginfo_t*, void* context) {
    const auto address = static_cast<std::uintptr_t>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
    Owner owner = Owner::Driver;
    for (int index = 0; index < rangeCount; ++index) {
        const Range& range = ranges[static_cast<std::size_t>(index)];
        if (address >= range.Begin && address < range.End) {
            owner = range.Of;
            break;
        }
    }
    std::atomic<std::uint64_t>& counter = owner == Owner::Driver     ? inDriver
                                          : owner == Owner::CLibrary ? inCLibrary
                                                                     : elsewhere;
    counter.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

DriverTimeSampler::DriverTimeSampler() {
    if (isSampling.exchange(true)) {
        throw std::logic_error("Only one driver time sampler at a time");
    }
    rangeCount = 0;
    driverLibraryCount = 0;
    dl_iterate_phdr(AddLibrary, nullptr);
    inDriver = 0;
    inCLibrary = 0;
    elsewhere = 0;

    struct sigaction action{};
    action.sa_sigaction = Sample;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPROF, &action, nullptr);

    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGPROF;
    event._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));
    timer_t created{};
    if (timer_create(CLOCK_THREAD_CPUTIME_ID, &event, &created) != 0) {
        isSampling = false;
        throw std::runtime_error("No timer on the thread's processor clock");
    }
    timer = created;
    const itimerspec every{.it_interval = {0, 100'000}, .it_value = {0, 100'000}};
    timer_settime(created, 0, &every, nullptr);
}

DriverTimeSampler::~DriverTimeSampler() {
    timer_delete(static_cast<timer_t>(timer));
    signal(SIGPROF, SIG_DFL);
    isSampling = false;
}

DriverTimeSampler::Samples DriverTimeSampler::Take() {
    return {.InDriver = inDriver.exchange(0), .InCLibrary = inCLibrary.exchange(0), .Elsewhere = elsewhere.exchange(0)};
}

int DriverTimeSampler::DriverLibraries() const {
    return driverLibraryCount;
}

} // namespace Orvane::Benchmarks

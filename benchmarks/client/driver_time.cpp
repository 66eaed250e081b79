#include "client/driver_time.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <link.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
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
// The counter of the thread's processor time that signals every period, or -1 while the timer does.
int clockCounter = -1;

constexpr long PeriodNanoseconds = 100'000;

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
    if (clockCounter >= 0) {
        // The code it interrupted may be about to read errno.
        const int interruptedError = errno;
        ioctl(clockCounter, PERF_EVENT_IOC_REFRESH, 1);
        errno = interruptedError;
    }
}

// The kernel's counter of this thread's processor time, signalling SIGPROF to it after every period: unlike a timer on
// the thread's clock, which the kernel looks at only on its tick (every 4 ms here, so three or four samples a frame),
// it fires when the period is up. -1 where the kernel does not let a process count itself.
int OpenClockCounter() {
    perf_event_attr attributes{};
    attributes.size = sizeof(attributes);
    attributes.type = PERF_TYPE_SOFTWARE;
    attributes.config = PERF_COUNT_SW_TASK_CLOCK;
    attributes.sample_period = PeriodNanoseconds;
    attributes.exclude_kernel = 1;
    attributes.exclude_hv = 1;
    attributes.disabled = 1;
    const int counter = static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
    if (counter < 0) {
        return -1;
    }
    const f_owner_ex owner{.type = F_OWNER_TID, .pid = static_cast<pid_t>(syscall(SYS_gettid))};
    if (fcntl(counter, F_SETFL, O_ASYNC) != 0 || fcntl(counter, F_SETSIG, SIGPROF) != 0 ||
        fcntl(counter, F_SETOWN_EX, &owner) != 0) {
        close(counter);
        return -1;
    }
    return counter;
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

    clockCounter = OpenClockCounter();
    if (clockCounter >= 0) {
        ioctl(clockCounter, PERF_EVENT_IOC_REFRESH, 1);
        return;
    }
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
    const itimerspec every{.it_interval = {0, PeriodNanoseconds}, .it_value = {0, PeriodNanoseconds}};
    timer_settime(created, 0, &every, nullptr);
}

DriverTimeSampler::~DriverTimeSampler() {
    if (clockCounter >= 0) {
        ioctl(clockCounter, PERF_EVENT_IOC_DISABLE, 0);
        close(std::exchange(clockCounter, -1));
    } else {
        timer_delete(static_cast<timer_t>(timer));
    }
    // Ignored rather than left to its default, which would end the process on a signal still on its way.
    signal(SIGPROF, SIG_IGN);
    isSampling = false;
}

DriverTimeSampler::Samples DriverTimeSampler::Take() {
    return {.InDriver = inDriver.exchange(0), .InCLibrary = inCLibrary.exchange(0), .Elsewhere = elsewhere.exchange(0)};
}

int DriverTimeSampler::DriverLibraries() const {
    return driverLibraryCount;
}

bool DriverTimeSampler::IsFine() const {
    return clockCounter >= 0;
}

} // namespace Orvane::Benchmarks

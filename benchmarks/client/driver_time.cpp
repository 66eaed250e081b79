#include "client/driver_time.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <link.h>
#include <linux/perf_event.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace Orvane::Benchmarks {
namespace {

// The code of every loaded object, sorted, filled before the timer is armed and only read by the handler.
std::array<CodeRange, 1024> ranges;
int rangeCount = 0;
int driverLibraryCount = 0;
// The part of the thread's stack that the handler may read.
std::uintptr_t stackBottom = 0;
std::uintptr_t stackTop = 0;
std::atomic<std::uint64_t> inDriver{0};
std::atomic<std::uint64_t> inCLibrary{0};
std::atomic<std::uint64_t> elsewhere{0};
std::atomic<bool> isSampling{false};
// The counter of the thread's processor time that signals every period, or -1 while the timer does.
int clockCounter = -1;

constexpr long PeriodNanoseconds = 100'000;
// How far up the stack a caller is looked for: the loader's and the compressors' frames between the driver and the
// sampled code take a few KiB.
constexpr std::uintptr_t StackBytesLookedAt = std::uintptr_t{32} * 1024;

// The OpenGL entry points, the driver behind them and the compiler that it runs shaders with.
bool IsDriver(std::string_view library) {
    for (const std::string_view part : {"libGL", "libEGL", "libgallium", "_dri.so", "libLLVM", "libglapi", "libdrm"}) {
        if (library.find(part) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

CodeOwner OwnerOf(std::string_view library) {
    if (library.empty()) {
        return CodeOwner::Program;
    }
    if (IsDriver(library)) {
        return CodeOwner::Driver;
    }
    return library.find("/libc.so") != std::string_view::npos ? CodeOwner::CLibrary : CodeOwner::Library;
}

int AddLibrary(dl_phdr_info* info, std::size_t, void*) {
    const CodeOwner owner = OwnerOf(info->dlpi_name ? info->dlpi_name : "");
    driverLibraryCount += owner == CodeOwner::Driver ? 1 : 0;
    for (int index = 0; index < info->dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[index];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) && rangeCount < static_cast<int>(ranges.size())) {
            const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
            ranges[static_cast<std::size_t>(rangeCount++)] = {begin, begin + segment.p_memsz, owner};
        }
    }
    return 0;
}

const CodeRange* FindRange(std::span<const CodeRange> sorted, std::uintptr_t address) {
    const auto after = std::ranges::upper_bound(sorted, address, std::less{}, &CodeRange::Begin);
    if (after == sorted.begin() || address >= std::prev(after)->End) {
        return nullptr;
    }
    return &*std::prev(after);
}

// The length of an indirect call (FF /2) by its ModRM and SIB bytes, without a prefix; 0 for another instruction.
int IndirectCallLength(std::uint8_t modRM, std::uint8_t sib) {
    const int mode = modRM >> 6;
    const int base = modRM & 7;
    if (((modRM >> 3) & 7) != 2) {
        return 0;
    }
    if (mode == 3) {
        return 2;
    }
    const int withSIB = base == 4 ? 1 : 0;
    if (mode == 0) {
        if (base == 5) {
            return 6;
        }
        return withSIB && (sib & 7) == 5 ? 7 : 2 + withSIB;
    }
    return (mode == 1 ? 3 : 6) + withSIB;
}

// Whether the code just before `address` is a call that returns there: a direct one into loaded code, or an indirect
// one (a REX prefix before it changes nothing of its length).
bool FollowsACall(std::span<const CodeRange> sorted, const CodeRange& range, std::uintptr_t address) {
    const auto* code = std::bit_cast<const std::uint8_t*>(address);
    const std::uintptr_t room = address - range.Begin;
    if (room >= 5 && code[-5] == 0xE8) {
        std::int32_t offset = 0;
        std::memcpy(&offset, code - 4, sizeof(offset));
        if (FindRange(sorted, address + static_cast<std::uintptr_t>(static_cast<std::intptr_t>(offset))) != nullptr) {
            return true;
        }
    }
    for (std::uintptr_t length = 2; length <= 7 && length <= room; ++length) {
        const std::uint8_t* call = code - length;
        if (call[0] == 0xFF && IndirectCallLength(call[1], length >= 3 ? call[2] : 0) == static_cast<int>(length)) {
            return true;
        }
    }
    return false;
}

SampleOwner Counted(CodeOwner owner) {
    switch (owner) {
    case CodeOwner::Driver:
        return SampleOwner::Driver;
    case CodeOwner::CLibrary:
        return SampleOwner::CLibrary;
    case CodeOwner::Program:
    case CodeOwner::Library:
        break;
    }
    return SampleOwner::Ours;
}

std::span<const std::uintptr_t> StackFrom(std::uintptr_t pointer) {
    const std::uintptr_t begin = (pointer + sizeof(std::uintptr_t) - 1) & ~(sizeof(std::uintptr_t) - 1);
    if (begin < stackBottom || begin >= stackTop) {
        return {};
    }
    const std::uintptr_t end = std::min(stackTop, begin + StackBytesLookedAt);
    return {std::bit_cast<const std::uintptr_t*>(begin), (end - begin) / sizeof(std::uintptr_t)};
}

void Sample(int, siginfo_t*, void* context) {
    const auto& registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const SampleOwner owner = AttributeSample(std::span(ranges.data(), static_cast<std::size_t>(rangeCount)),
                                              static_cast<std::uintptr_t>(registers[REG_RIP]),
                                              StackFrom(static_cast<std::uintptr_t>(registers[REG_RSP])));
    std::atomic<std::uint64_t>& counter = owner == SampleOwner::Driver     ? inDriver
                                          : owner == SampleOwner::CLibrary ? inCLibrary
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

// The bounds of this thread's stack; none where they are not known, and then no caller is looked for.
void FindTheStack() {
    stackBottom = 0;
    stackTop = 0;
    pthread_attr_t attributes{};
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
        return;
    }
    void* bottom = nullptr;
    std::size_t size = 0;
    if (pthread_attr_getstack(&attributes, &bottom, &size) == 0) {
        stackBottom = reinterpret_cast<std::uintptr_t>(bottom);
        stackTop = stackBottom + size;
    }
    pthread_attr_destroy(&attributes);
}

} // namespace

SampleOwner AttributeSample(std::span<const CodeRange> sorted, std::uintptr_t address,
                            std::span<const std::uintptr_t> stack) {
    const CodeRange* sampled = FindRange(sorted, address);
    if (sampled == nullptr) {
        return SampleOwner::Driver;
    }
    if (sampled->Of == CodeOwner::Driver || sampled->Of == CodeOwner::Program) {
        return Counted(sampled->Of);
    }
    for (const std::uintptr_t word : stack) {
        const CodeRange* caller = FindRange(sorted, word);
        const bool decides = caller != nullptr && (caller->Of == CodeOwner::Driver || caller->Of == CodeOwner::Program);
        if (decides && FollowsACall(sorted, *caller, word)) {
            return caller->Of == CodeOwner::Driver ? SampleOwner::Driver : Counted(sampled->Of);
        }
    }
    return Counted(sampled->Of);
}

DriverTimeSampler::DriverTimeSampler() {
    if (isSampling.exchange(true)) {
        throw std::logic_error("Only one driver time sampler at a time");
    }
    rangeCount = 0;
    driverLibraryCount = 0;
    dl_iterate_phdr(AddLibrary, nullptr);
    std::sort(ranges.begin(), ranges.begin() + rangeCount,
              [](const CodeRange& left, const CodeRange& right) { return left.Begin < right.Begin; });
    FindTheStack();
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

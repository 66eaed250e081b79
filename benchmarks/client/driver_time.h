#pragma once

#include <cstdint>
#include <span>

namespace Orvane::Benchmarks {

// Samples where the thread that makes it spends its processor time: in the OpenGL driver's work (its libraries, the
// shader code that it compiles at run time, and whatever they call: the loader, the C library, compression), in the
// C library called by our code (where the time of system calls shows), or in our own code with the other libraries
// that it calls. The kernel's counter of the thread's processor time interrupts it every 100 microseconds of its own
// work outside the kernel and looks at where it stood; where that is a library that either side calls, the stack
// says whose call it is. Where a process may not count itself, a timer on the thread's clock does, which fires only on
// the kernel's tick.
class DriverTimeSampler {
public:
    struct Samples {
        std::uint64_t InDriver = 0;
        std::uint64_t InCLibrary = 0;
        std::uint64_t Elsewhere = 0;
    };

    // Once the driver is loaded, for its libraries are found then. One at a time.
    DriverTimeSampler();
    DriverTimeSampler(const DriverTimeSampler&) = delete;
    DriverTimeSampler& operator=(const DriverTimeSampler&) = delete;
    ~DriverTimeSampler();

    // Those since the last call, or since the start.
    Samples Take();
    // The number of libraries counted as the driver's.
    int DriverLibraries() const;
    // Whether it samples by the kernel's counter, every 100 microseconds.
    bool IsFine() const;

private:
    void* timer = nullptr;
};

// Whose code a stretch of loaded code is: the driver's, the C library's, the program's own, or another library's,
// which works for whoever called it.
enum class CodeOwner : std::uint8_t { Driver, CLibrary, Program, Library };
enum class SampleOwner : std::uint8_t { Driver, CLibrary, Ours };

struct CodeRange {
    std::uintptr_t Begin = 0;
    std::uintptr_t End = 0;
    CodeOwner Of = CodeOwner::Program;
};

// Whose work a sample at `address` is, with `stack` the words from the stack pointer up. Code in no range was compiled
// at run time, by the driver. In the C library or another library, the nearest return address on the stack into the
// driver or the program decides: one into the driver makes it the driver's work, else it stays with the library. A
// word counts as a return address only where the bytes before it are a call. `ranges` are sorted by their beginning
// and do not overlap. Safe in a signal handler: it only reads.
SampleOwner AttributeSample(std::span<const CodeRange> ranges, std::uintptr_t address,
                            std::span<const std::uintptr_t> stack);

} // namespace Orvane::Benchmarks

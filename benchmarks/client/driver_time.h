#pragma once

#include <cstdint>

namespace Orvane::Benchmarks {

// Samples where the thread that makes it spends its processor time: inside the OpenGL driver (its libraries and the
// shader code that it compiles at run time), in the C library (which either side calls, and where the time of system
// calls shows), or in our own code with the other libraries that it calls. The kernel's counter of the thread's
// processor time interrupts it every 100 microseconds of its own work outside the kernel and looks at where it stood.
// Where a process may not count itself, a timer on the thread's clock does, which fires only on the kernel's tick.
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

} // namespace Orvane::Benchmarks

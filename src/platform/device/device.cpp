/*
 * Answers questions about the machine from three objects in ProcessState, each made when it is
 * first asked for. Detected reads the system once, and Identifier loads or draws the device's id.
 * Battery alone asks again later, as its answer changes.
 */
#include "platform/device/device.h"

#include <chrono>
#include <cstdlib>
#include <fstream>

#include <SDL_cpuinfo.h>
#include <SDL_platform.h>
#include <SDL_power.h>

#include "platform/base/guid.h"
#include "platform/base/math/scalar.h"
#include "platform/base/process_state.h"
#include "platform/base/text/strings.h"
#include "platform/device/data_folders.h"

namespace Orvane::Device {
namespace {

SystemLanguage ReadLanguage() {
    // The order is the usual precedence of locale variables. An empty one counts as not set, and
    // the first with a text decides even if a later one differs.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) {
            return LanguageOfLocale(locale);
        }
    }
    return SystemLanguage::English;
}

// Virtual machines seldom give the highest frequency, only the present one.
int ReadProcessorFrequency() {
    // The file holds kilohertz: 3600000 gives 3600 MHz. If it is missing, the extraction fails and
    // /proc/cpuinfo is read instead.
    if (int kilohertz = 0; std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz) {
        return kilohertz / 1000;
    }
    std::ifstream processors("/proc/cpuinfo");
    for (std::string line; std::getline(processors, line);) {
        // The first processor listed speaks for all. A number that cannot be parsed gives 0, the
        // value for unknown.
        if (line.starts_with("cpu MHz")) {
            return RoundToInt(TryParseNumber<double>(Split(line, ':').back()).value_or(0.0));
        }
    }
    return 0;
}

struct Detected {
    // The installer and graphics fields are not detected here and keep the defaults of DeviceInfo.
    DeviceInfo Info{
        .PlatformName = SDL_GetPlatform(),
        .Language = ReadLanguage(),
        .ProcessorCount = SDL_GetCPUCount(),
        .ProcessorFrequency = ReadProcessorFrequency(),
        .SystemMemorySize = SDL_GetSystemRAM(),
    };
};

struct Identifier {
    std::string Text;

    Identifier() {
        const Path path = DataFolders::Writable() / "device.id";
        // A missing file and a damaged one are treated alike: a new id is drawn and written over
        // it. Trimming lets a file that ends in a newline still count.
        const auto stored = Guid::TryParse(Trim(File::TryRead(path).value_or("")));
        Text = (stored ? *stored : Guid::New()).ToCompactString();
        if (!stored) {
            File::Write(path, Text);
        }
    }
};

// Asking the system is slow, and screens ask whenever they render.
class Battery {
public:
    float Level() {
        // nextReading starts at the clock's epoch, so the first call reads at once; after that an
        // answer may be up to ten seconds old. The steady clock keeps changes of the system time
        // out of it.
        if (const auto now = std::chrono::steady_clock::now(); now >= nextReading) {
            SDL_GetPowerInfo(nullptr, &percent);
            nextReading = now + std::chrono::seconds(10);
        }
        // SDL gives -1 when it cannot tell the charge, which reads as full; 42 becomes 0.42.
        return percent < 0 ? 1.0f : static_cast<float>(percent) / 100.0f;
    }

private:
    std::chrono::steady_clock::time_point nextReading;
    int percent = -1;
};

} // namespace

DeviceInfo& Info() {
    return ProcessState::Get<Detected>().Info;
}

const std::string& UniqueIdentifier() {
    return ProcessState::Get<Identifier>().Text;
}

float BatteryLevel() {
    return ProcessState::Get<Battery>().Level();
}

} // namespace Orvane::Device

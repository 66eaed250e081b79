#pragma once

#include <string>

#include "platform/device/system_language.h"

namespace Orvane {

struct DeviceInfo {
    std::string PlatformName;
    // The package of the store that installed the client; empty when none did.
    std::string InstallerName;
    SystemLanguage Language = SystemLanguage::Unknown;
    int ProcessorCount = 0;
    int ProcessorFrequency = 0; // MHz; 0 when the system does not tell
    int SystemMemorySize = 0;   // MB
    // Of the graphics device. The display's own name wins once it is open.
    std::string GraphicsDeviceName;
    std::string GraphicsDeviceVersion = "OpenGL ES 3.0";
    int GraphicsMemorySize = 0;   // MB; 0 when the system does not tell
    int GraphicsShaderLevel = 35; // what OpenGL ES 3.0 shaders can do, on the scale of 20 to 50
};

// The machine the client runs on. Main thread only.
namespace Device {

// Read from the system on first use. A test changes it to stand for another device.
DeviceInfo& Info();

// 32 hexadecimal digits, drawn once and kept in the writable folder; they say nothing about the hardware.
const std::string& UniqueIdentifier();

// From 0 to 1; a machine without a battery reads as full.
float BatteryLevel();

} // namespace Device
} // namespace Orvane

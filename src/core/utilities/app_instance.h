#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/process_state.h"

namespace Orvane::Core {

// Which of several clients on one machine this is.
struct AppInstance {
    // 0 in an ordinary run.
    std::uint8_t PlayerIndex = 0;
    std::string PrefsPrefix;

    static AppInstance& Current() { return ProcessState::Get<AppInstance>(); }
    static bool IsAdditionalInstance() { return Current().PlayerIndex != 0; }

    // Instances keep their preferences apart by writable folder, so a key needs no mark.
    static std::string GetPrefsKey(std::string_view key) { return std::string(key); }
};

namespace StoreInstallerName {

// The packages of the other stores that may have installed the client.
inline constexpr std::array<std::string_view, 6> All{
    "com.skt.skaf.A000Z00040",         "ru.vk.store",       "com.huawei.appmarket", "com.huawei.gamebox",
    "com.sec.android.app.samsungapps", "com.xiaomi.market",
};

} // namespace StoreInstallerName
} // namespace Orvane::Core

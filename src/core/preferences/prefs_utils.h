#pragma once

#include "core/json/json_serializer.h"
#include "core/utilities/app_instance.h"
#include "platform/device/preferences.h"

// Where the states that are kept in the preferences lie.
namespace Orvane::Core::PrefsUtils {

// "STATE_ReconnectState"
inline std::string GetStateKey(Type stateType) {
    return AppInstance::GetPrefsKey("STATE") + '_' + stateType.Name();
}

// Throws JsonException when nothing is stored, so ask for the key first.
template <class T>
Ref<T> GetPrefStateFromPrefs(const ISerializer& serializer) {
    return serializer.Deserialize<T>(Preferences::GetString(GetStateKey(TypeId<T>())));
}

} // namespace Orvane::Core::PrefsUtils

#include "client/prefs_states/prefs_state_load_handler.h"

#include "core/json/json_serializer.h"
#include "core/preferences/prefs_utils.h"
#include "platform/device/device.h"

namespace Orvane::Client::PrefsStates {

using Configuration::Locale;

void PrefsStateLoadHandlerBase::LoadState(IStore& store, const Core::ISerializer& serializer) {
    const std::string key = Core::PrefsUtils::GetStateKey(stateType);
    Ref<IMutableState> state;
    if (Preferences::HasKey(key)) {
        const std::string text = stateType.Is(TypeId<IProtectedPrefsState>()) ? Preferences::GetProtectedString(key)
                                                                              : Preferences::GetString(key);
        state = serializer.Deserialize(AsBytes(text), stateType).AsRef<IMutableState>();
    } else {
        state = GetDefaultState();
    }
    store.Dispatch(InitializeState(state, 0));
}

Ref<IMutableState> PrefsStateLoadHandlerBase::GetDefaultState() const {
    return stateType.Create().AsRef<IMutableState>();
}

Ref<IMutableState> LocalizationPrefsStateLoadHandler::GetDefaultState() const {
    const auto state = MakeRef<Configuration::LocalizationState>();
    state->CurrentLocale = GetSelectedLocale();
    return state;
}

Locale LocalizationPrefsStateLoadHandler::LocaleOf(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Belarusian:
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian:
        return Locale::RU;
    case SystemLanguage::French:
        return Locale::FR;
    case SystemLanguage::German:
        return Locale::DE;
    case SystemLanguage::Italian:
        return Locale::IT;
    case SystemLanguage::Japanese:
        return Locale::JPN;
    case SystemLanguage::Korean:
        return Locale::KOR;
    case SystemLanguage::Portuguese:
        return Locale::POR;
    case SystemLanguage::Spanish:
        return Locale::ESP;
    case SystemLanguage::Turkish:
        return Locale::TR;
    case SystemLanguage::Vietnamese:
        return Locale::VI;
    default:
        return Locale::EN;
    }
}

} // namespace Orvane::Client::PrefsStates

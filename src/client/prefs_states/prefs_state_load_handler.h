#pragma once

#include "configuration/localization/localization_state.h"
#include "core/store/store.h"
#include "platform/device/device.h"
#include "platform/device/system_language.h"

namespace Orvane::Core {
class ISerializer;
}

namespace Orvane::Client::PrefsStates {

// Puts one preference state into the store, from the preferences or as its default.
class IPrefsStateLoadHandler : public virtual Object {
public:
    // Where the text of a stored state that could not be read is kept: after the state's own key.
    static constexpr std::string_view DamagedSuffix = ".damaged";

    virtual Type StateType() const = 0;
    // A stored text that is not such a state, or holds a value that the state cannot take, is kept under the key with
    // DamagedSuffix, and the state starts from its default.
    virtual void LoadState(IStore& store, const Core::ISerializer& serializer) = 0;
};

// Loads the preference state of any registered class, known at run time.
class PrefsStateLoadHandlerBase : public IPrefsStateLoadHandler {
public:
    explicit PrefsStateLoadHandlerBase(Type stateType) : stateType(stateType) {}

    Type StateType() const override { return stateType; }
    void LoadState(IStore& store, const Core::ISerializer& serializer) override;

    // A new state of the class; custom handlers prepare their own.
    virtual Ref<IMutableState> GetDefaultState() const;
    // Brings the numbers of a stored state that lie out of their range back into it, and says whether there were any.
    virtual bool Mend(IMutableState& /*state*/) const { return false; }

private:
    Ref<IMutableState> TryRead(const std::string& key, const Core::ISerializer& serializer) const;

    Type stateType;
};

template <class T>
class PrefsStateLoadHandler : public PrefsStateLoadHandlerBase {
public:
    PrefsStateLoadHandler() : PrefsStateLoadHandlerBase(StateTypeOf<T>()) {}
};

// A first start takes the language of the device.
class LocalizationPrefsStateLoadHandler final : public PrefsStateLoadHandler<Configuration::LocalizationState> {
public:
    Ref<IMutableState> GetDefaultState() const override;

    // By the device's system language.
    static Configuration::Locale GetSelectedLocale() { return LocaleOf(Device::Info().Language); }
    static Configuration::Locale LocaleOf(SystemLanguage language);
};

} // namespace Orvane::Client::PrefsStates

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
    virtual Type StateType() const = 0;
    // Throws what the serializer throws for a stored text that is not such a state; the text stays as it was.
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

private:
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

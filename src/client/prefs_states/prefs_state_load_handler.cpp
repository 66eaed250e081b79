#include "client/prefs_states/prefs_state_load_handler.h"

#include <algorithm>

#include "core/json/json_serializer.h"
#include "core/preferences/prefs_utils.h"
#include "platform/base/log.h"
#include "platform/base/types/scalars.h"
#include "platform/base/types/shape.h"
#include "platform/device/device.h"

namespace Orvane::Client::PrefsStates {
namespace {

// The reader takes any number that an enum's storage holds; a state holds only the values that the enum names.
std::string UndeclaredEnumField(const Value& state) {
    for (const Field& field : state.GetType().Fields()) {
        if (field.Type.Kind() != TypeKind::Enum) {
            continue;
        }
        const EnumShape& shape = EnumOf(field.Type);
        const std::int64_t number = GetInteger(field.Type, field.In(state.Address()));
        if (!shape.IsFlags && !shape.Names.empty() &&
            std::ranges::find(shape.Names, number, &EnumName::Value) == shape.Names.end()) {
            return fmt::format("{0} {1} is no {2}", field.Key, number, field.Type.Name());
        }
    }
    return {};
}

} // namespace

using Configuration::Locale;

void PrefsStateLoadHandlerBase::LoadState(IStore& store, const Core::ISerializer& serializer) {
    const std::string key = Core::PrefsUtils::GetStateKey(stateType);
    Ref<IMutableState> state = Preferences::HasKey(key) ? TryRead(key, serializer) : nullptr;
    store.Dispatch(InitializeState(state ? state : GetDefaultState(), 0));
}

// A value of the wrong kind or out of range, left by another version or by a hand, must not stop every later start as
// it would if it failed the start. The stored text is kept, in the form it was stored in, under a key of its own for
// whoever wants to mend it, and the state starts again from its default; the other states are not touched.
Ref<IMutableState> PrefsStateLoadHandlerBase::TryRead(const std::string& key,
                                                      const Core::ISerializer& serializer) const {
    const std::string text = stateType.Is(TypeId<IProtectedPrefsState>()) ? Preferences::GetProtectedString(key)
                                                                          : Preferences::GetString(key);
    std::string reason;
    try {
        const Value read = serializer.Deserialize(AsBytes(text), stateType);
        reason = UndeclaredEnumField(read);
        if (reason.empty()) {
            const auto state = read.AsRef<IMutableState>();
            if (Mend(*state)) {
                Log::Warning("The stored {0} held values out of their range, which are brought into it",
                             stateType.Name());
            }
            return state;
        }
    } catch (const JsonException& error) {
        reason = error.Message();
    }
    const std::string asideKey = key + std::string(DamagedSuffix);
    Log::Warning("The stored {0} cannot be read, so it starts from its defaults (the text is kept as {1}): {2}",
                 stateType.Name(), asideKey, reason);
    Preferences::CopyKey(key, asideKey);
    return nullptr;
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

/*
 * Turns raw parameter numbers into display records. The provider joins two registries by parameter
 * id and then answers by parameter type; GetParameter looks the type up there, converts and clamps
 * each number through Shown, and formats the result. The text is always made from the converted
 * number, so the two agree.
 */
#include "client/unit_parameters/unit_parameter_display.h"

#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/math/scalar.h"
#include "platform/base/types/scalars.h"

namespace Orvane::Client::UnitParameters {

UnitParametersProvider::UnitParametersProvider(const Rules::UnitParameterRegistry& parameters,
                                               const Rules::UnitParameterVisualRegistry& visuals) {
    // Walks the configured parameters, so a visual entry whose id has no parameter is left out.
    for (const auto& [id, entry] : parameters) {
        typeToVisualEntry.Add(entry.Type, visuals.Get(id));
        typeToLimit.Add(entry.Type, entry.Limit);
    }
}

const Rules::UnitParameterVisualEntry* UnitParametersProvider::TryGetVisualByType(Rules::UnitParameterType type) const {
    return typeToVisualEntry.Find(type);
}

Rules::UnitParameterLimit UnitParametersProvider::GetLimitOrDefault(Rules::UnitParameterType type) const {
    const Rules::UnitParameterLimit* limit = typeToLimit.Find(type);
    return limit ? *limit : Rules::UnitParameterLimit();
}

namespace UnitParametersInfoUtils {

namespace {

// What a value of the entry's kind shows: its additive part when asked, within its bounds when asked.
float Shown(float value, const Rules::UnitParameterVisualEntry& entry, bool isAdditive) {
    // The conversion comes before the clamp, so the entry's bounds apply to the additive part:
    // 1.25 becomes 0.25 and is then held between MinValue and MaxValue.
    if (isAdditive && entry.ConvertToAddativePart) {
        value = ConvertMultiplierToAdditivePart(value);
    }
    return entry.ClampValue ? ClampValue(value, entry) : value;
}

} // namespace

UnitInfoParameter GetParameter(Rules::UnitParameterType type, const UnitParametersProvider& provider,
                               const Configuration::ILocalizationProvider& localization, float currentValue,
                               float fullValue, float nextValue, bool useCurrenFormatForNextValue, float limitDelta) {
    const Rules::UnitParameterVisualEntry* entry = provider.TryGetVisualByType(type);
    if (!entry) {
        Log::Error("There is NO visualEntry For UnitParameterType: {0}", EnumToString(type));
        throw KeyNotFoundException("There is NO visualEntry For UnitParameterType: {0}", EnumToString(type));
    }
    UnitInfoParameter parameter{
        .ParameterType = type, .Icon = entry->Icon, .Label = localization.GetLocalizedString(entry->NameId)};
    parameter.Value = Shown(currentValue, *entry, true);
    parameter.ValueText = GetMaskedValue(parameter.Value, entry->CurrentValueFormat);
    // The flag tells a total from a difference. A total of 1.1 may become 0.1, but a difference of
    // 0.1 put through the same conversion would come out as -0.9.
    parameter.NextValue = Shown(nextValue, *entry, useCurrenFormatForNextValue);
    parameter.NextValueText = GetMaskedValue(
        parameter.NextValue, useCurrenFormatForNextValue ? entry->CurrentValueFormat : entry->NextValueFormat);
    parameter.FullValue = Shown(fullValue, *entry, true);
    parameter.FullValueText = GetMaskedValue(parameter.FullValue, entry->CurrentValueFormat);
    parameter.Limit = provider.GetLimitOrDefault(type);
    if (parameter.Limit.IsLimited) {
        // The delta is added while the bound is still in raw units: a bound of 1.5 raised by 0.25
        // is 1.75, shown as 0.75 where the entry converts. A type without a limit keeps an empty
        // LimitText.
        parameter.Limit.UpperBound = Shown(parameter.Limit.UpperBound + limitDelta, *entry, true);
        parameter.LimitText = GetMaskedValue(parameter.Limit.UpperBound, entry->CurrentValueFormat);
    }
    return parameter;
}

float ConvertMultiplierToAdditivePart(float value) {
    return value - 1;
}

float ClampValue(float value, const Rules::UnitParameterVisualEntry& entry) {
    return Clamp(value, entry.MinValue, entry.MaxValue);
}

std::string GetMaskedValue(float value, Core::NumberFormatType format) {
    return Core::NumbersUtils::ToFormatted(value, format);
}

} // namespace UnitParametersInfoUtils

} // namespace Orvane::Client::UnitParameters

#pragma once

#include <string>

#include "configuration/localization/localization_provider.h"
#include "core/container/data.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/battle/unit_parameter_registry.h"
#include "rules/client_core/unit_parameter_visual_registry.h"
#include "ui/core/shared_list.h"

namespace Orvane::Client::UnitParameters {

// One unit parameter as every screen lists it.
struct UnitInfoParameter {
    Rules::UnitParameterType ParameterType{};
    AssetReference Icon;
    std::string Label;
    float Value = 0;
    std::string ValueText;
    float NextValue = 0;
    std::string NextValueText;
    float FullValue = 0;
    std::string FullValueText;
    Rules::UnitParameterLimit Limit;
    std::string LimitText;

    bool operator==(const UnitInfoParameter&) const = default;
};

struct UnitInfoParametersGroup {
    std::string Label;
    UI::SharedList<UnitInfoParameter> Parameters;

    bool operator==(const UnitInfoParametersGroup&) const = default;
};

// The look and the cap of each parameter type. Every configured parameter must have a look.
class UnitParametersProvider final : public Data {
public:
    UnitParametersProvider(const Rules::UnitParameterRegistry& parameters,
                           const Rules::UnitParameterVisualRegistry& visuals);

    const Rules::UnitParameterVisualEntry* TryGetVisualByType(Rules::UnitParameterType type) const;
    // Not limited, at 0, for a type without a configured limit.
    Rules::UnitParameterLimit GetLimitOrDefault(Rules::UnitParameterType type) const;

private:
    OrderedMap<Rules::UnitParameterType, Rules::UnitParameterVisualEntry> typeToVisualEntry;
    OrderedMap<Rules::UnitParameterType, Rules::UnitParameterLimit> typeToLimit;
};

namespace UnitParametersInfoUtils {

// Logs and throws for a type without a look.
UnitInfoParameter GetParameter(Rules::UnitParameterType type, const UnitParametersProvider& provider,
                               const Configuration::ILocalizationProvider& localization, float currentValue,
                               float fullValue, float nextValue, bool useCurrenFormatForNextValue, float limitDelta);

float ConvertMultiplierToAdditivePart(float value);
float ClampValue(float value, const Rules::UnitParameterVisualEntry& entry);
std::string GetMaskedValue(float value, Core::NumberFormatType format);

} // namespace UnitParametersInfoUtils

} // namespace Orvane::Client::UnitParameters

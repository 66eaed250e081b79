#pragma once

#include <optional>
#include <string>

#include "configuration/core/currency_item.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/event_source.h"
#include "platform/base/callback.h"

namespace Orvane::Model {

// A check box under the text of the dialog.
struct ToggleParameters {
    std::string Text;
    bool DefaultValue = false;

    bool operator==(const ToggleParameters&) const = default;
};

// A question to the player. Each action runs after its button has closed the dialog.
struct YesNoNotificationParameters {
    std::string HeaderValue;
    std::string DescriptionValue;
    std::string ApplyButtonText;
    std::string CancelButtonText;
    Action OnApplyClick;
    Action OnCancelClick;
    // For the back action and the close button.
    Action OnBackClick;
    bool IsApplyButtonEnable = false;
    bool IsCancelButtonEnable = false;
    // A price to show on the apply button.
    std::optional<Configuration::CurrencyItem> CurrencyItem;
    std::optional<Model::ToggleParameters> ToggleParameters;
    Callback<void(bool)> OnApplyWithToggleValueClick;
    bool IsCloseButtonEnable = true;
    bool IsBackButtonEnable = true;

    bool IsHeaderEnabled() const { return !HeaderValue.empty(); }
    bool IsDescriptionEnabled() const { return !DescriptionValue.empty(); }
    bool IsCurrencyNotification() const { return CurrencyItem.has_value(); }
};

// A question as scenes and configuration describe it.
struct YesNoNotificationLocalizationParameters {
    Core::UILocalizationId HeaderId;
    Core::UILocalizationId DescriptionId;
    Core::UILocalizationId ApplyButtonId;
    Core::UILocalizationId CancelButtonId;
    bool IsApplyButtonEnable = false;
    bool IsCancelButtonEnable = false;
    bool IsToggleEnable = false;
    bool DefaultToggleValue = false;
    Core::UILocalizationId ToggleTextId;
    bool IsCloseButtonEnable = true;
    bool IsBackButtonEnable = true;

    ORVANE_FIELDS(HeaderId, DescriptionId, ApplyButtonId, CancelButtonId, IsApplyButtonEnable, IsCancelButtonEnable,
                  IsToggleEnable, DefaultToggleValue, ToggleTextId, IsCloseButtonEnable, IsBackButtonEnable)

    // Completes the caller's actions, price and own texts with the buttons, the check box and the other texts:
    //     question.GetParameters(*localization, {.OnApplyClick = {this, &Shop::Buy}})
    YesNoNotificationParameters GetParameters(const Configuration::ILocalizationProvider& localization,
                                              YesNoNotificationParameters custom) const;
};

struct YesNoNotificationState final : IMutableState {
    bool IsActive = false;
    YesNoNotificationParameters Parameters;
};

// Shows the dialog.
struct YesNoNotificationParametersChangedEvent : EventSource<YesNoNotificationState> {
    YesNoNotificationParameters Parameters;

    void ApplyTo(YesNoNotificationState& state) const {
        state.Parameters = Parameters;
        state.IsActive = true;
    }
};

struct YesNoNotificationDisabledEvent : EventSource<YesNoNotificationState> {
    void ApplyTo(YesNoNotificationState& state) const { state.IsActive = false; }
};

} // namespace Orvane::Model

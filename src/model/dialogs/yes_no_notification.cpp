/*
 * Merges a question's localized description into the parameters a caller has begun: the caller's
 * texts win, the description's switches win, and the actions and price pass through untouched.
 */
#include "model/dialogs/yes_no_notification.h"

namespace Orvane::Model {

YesNoNotificationParameters
YesNoNotificationLocalizationParameters::GetParameters(const Configuration::ILocalizationProvider& localization,
                                                       YesNoNotificationParameters custom) const {
    const auto localizeIfEmpty = [&](std::string& text, Core::UILocalizationId id) {
        if (text.empty()) {
            text = localization.GetLocalizedString(id);
        }
    };
    // A text that the caller has filled in is kept, and its id is then not looked up.
    localizeIfEmpty(custom.HeaderValue, HeaderId);
    localizeIfEmpty(custom.DescriptionValue, DescriptionId);
    localizeIfEmpty(custom.ApplyButtonText, ApplyButtonId);
    localizeIfEmpty(custom.CancelButtonText, CancelButtonId);

    // These replace whatever the caller set, so a flag passed in custom has no effect.
    custom.IsApplyButtonEnable = IsApplyButtonEnable;
    custom.IsCancelButtonEnable = IsCancelButtonEnable;
    custom.IsCloseButtonEnable = IsCloseButtonEnable;
    custom.IsBackButtonEnable = IsBackButtonEnable;
    // Drops a check box passed in by the caller, even when this question has none.
    custom.ToggleParameters.reset();
    if (IsToggleEnable) {
        custom.ToggleParameters = {localization.GetLocalizedString(ToggleTextId), DefaultToggleValue};
    }
    return custom;
}

} // namespace Orvane::Model

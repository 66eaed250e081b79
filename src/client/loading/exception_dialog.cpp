/*
 * Turns the first failure that reaches it into a question in the store whose two ways out both
 * quit the process. Init replays a failure that came before the component did, and OnException
 * takes those that come later; both run through one flag, so a single dialog is opened.
 */
#include "client/loading/exception_dialog.h"

#include "model/dialogs/yes_no_notification.h"
#include "platform/device/application.h"

namespace Orvane::Client::Loading {

void ExceptionDiToStoreProxy::Init() {
    const auto earlier = exceptions.ToList();
    if (!earlier.empty()) {
        // The front one is enough: the flag would drop the others anyway.
        OnException(*earlier.front());
    }
}

void ExceptionDiToStoreProxy::OnException(const Core::ExceptionData& exception) {
    if (isFirstExceptionShown) {
        return;
    }
    // Set before the dispatch, so that a failure raised while the event is handled cannot replace
    // the dialog.
    isFirstExceptionShown = true;
    // A launcher or a script tells a start that failed by the exit code.
    const Action quit = [] { Application::QuitWithCode(1, "the player left after an error"); };
    std::string exitText = localizationProvider ? localizationProvider->GetLocalizedString(exitId)
                                                : std::string(Core::ExceptionUtil::Exit);
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = {.HeaderValue = Localized(exception.ErrorHeaderLocalizationId, exception.ErrorHeader),
                       .DescriptionValue = Localized(exception.ErrorMessageLocalizationId, exception.ErrorMessage),
                       .ApplyButtonText = std::move(exitText),
                       .CancelButtonText = {},
                       .OnApplyClick = quit,
                       .OnBackClick = quit,
                       .IsApplyButtonEnable = true,
                       .IsCancelButtonEnable = false,
                       .IsCloseButtonEnable = false,
                       .IsBackButtonEnable = true}});
}

std::string ExceptionDiToStoreProxy::Localized(int id, const std::string& text) const {
    // Id 0 marks a text that is used as it stands. With another id and no provider the result is
    // empty.
    if (id == 0) {
        return text;
    }
    return localizationProvider ? localizationProvider->GetLocalizedString(Core::UILocalizationId(id)) : std::string();
}

} // namespace Orvane::Client::Loading

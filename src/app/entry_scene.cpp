/*
 * Turns a failed load of the first scene into a notice for the player: LoadEntryScene catches,
 * DescribeStartFailure words the failure, and EndFailedStart shows it.
 */
#include "app/entry_scene.h"

#include "core/container/exceptions.h"
#include "platform/content/scene_loading.h"
#include "platform/render/display.h"

namespace Orvane::App {

bool LoadEntryScene() {
    try {
        LoadScene(SceneNamed("Start"));
        return true;
    } catch (const std::exception&) {
        // The current exception keeps its real type, which a copy made through the base reference
        // would lose.
        EndFailedStart(std::current_exception());
        return false;
    }
}

Client::Loading::ErrorNotification DescribeStartFailure(const std::exception_ptr& failure) {
    std::string message;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "an unknown failure";
    }
    // The wrapper carries both the text and the original failure, and its type decides how the
    // notice is worded.
    return Client::Loading::ClientExceptionService::ProcessException(
        std::make_exception_ptr(DependencyTreeValidationException(message, failure)));
}

void EndFailedStart(const std::exception_ptr& failure) {
    const Client::Loading::ErrorNotification notification = DescribeStartFailure(failure);
    Render::Display::ShowFailure(notification.Header, notification.Message);
}

} // namespace Orvane::App

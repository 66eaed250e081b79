/*
 * Turns an exception that ended the start into a notice for the player and a process exit code.
 */
#include "app/start_failure.h"

#include "core/container/exceptions.h"
#include "platform/render/display.h"

namespace Orvane::App {

Client::Loading::ErrorNotification DescribeStartFailure(const std::exception_ptr& failure) {
    std::string message;
    try {
        // Rethrowing is the only way to read the message; failure must not be null. Exceptions not
        // derived from std::exception get a fixed text.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "an unknown failure";
    }
    // The original exception travels inside the new one.
    return Client::Loading::ClientExceptionService::ProcessException(
        std::make_exception_ptr(DependencyTreeValidationException(message, failure)));
}

int EndFailedStart(const std::exception_ptr& failure) {
    const Client::Loading::ErrorNotification notification = DescribeStartFailure(failure);
    Render::Display::ShowFailure(notification.Header, notification.Message);
    return 1;
}

} // namespace Orvane::App

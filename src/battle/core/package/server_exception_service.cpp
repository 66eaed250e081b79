/*
 * Answers a fatal exception by logging it and then quitting with code -1, both on the main thread.
 */
#include "battle/core/package/server_exception_service.h"

#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/device/application.h"

namespace Orvane::Battle {

void ServerExceptionService::OnFatalException(std::exception_ptr exception) {
    // The pointer is captured by value, which keeps the exception alive until the scheduled call
    // runs.
    MainThreadDispatcher::Schedule([exception] {
        Log::Error("Exiting due to exception\n{0}", Describe(exception));
        Application::QuitWithCode(-1, "a fatal error, above");
    });
}

} // namespace Orvane::Battle

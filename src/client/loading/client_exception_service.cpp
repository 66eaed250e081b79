/*
 * Queues fatal failures under a lock and, on each frame, drains the queue into error dialogs. The
 * type of a failure chooses the header and the text: the known types are tried one after another,
 * and what matches none is shown with its own message. A failure wrapped by an activator is
 * unwrapped one level, so that the dialog names both the activator and the cause.
 */
#include "client/loading/client_exception_service.h"

#include <charconv>

#include "core/container/exceptions.h"
#include "core/container/group_builder.h"
#include "core/errors/error_codes.h"
#include "core/errors/exception_data.h"
#include "platform/base/log.h"
#include "services/grpc/rpc_exception.h"
#include "services/meta_store/server_state.h"

namespace Orvane::Client::Loading {
namespace {

constexpr std::string_view ConnectionErrorHeader = "Connection error";
constexpr std::string_view ConnectionErrorMessage = "Failed to connect. Check your internet connection and try again";
constexpr std::string_view UnhandledHeader = "Unhandled Exception";
constexpr std::string_view InitializationFailedHeader = "Initialization Failed";
constexpr std::string_view InitializationFailedMessage = "Could not fully initialize the game\n";

// Rethrowing is the way to learn the type behind an exception_ptr. The catch is by reference to
// the base, so types derived from T match too; any other type gives null, which lets the caller
// test and use the result in one condition.
template <class T>
const T* As(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const T& typed) {
        return &typed;
    } catch (...) {
        return nullptr;
    }
}

// These two codes show the backend's own message. Every other code is presented as a connection
// error with a fixed text, and the real message is then left to the log.
bool IsServerFault(const Services::RpcException& failure) {
    return failure.Code == Services::StatusCode::Unimplemented || failure.Code == Services::StatusCode::Internal;
}

ErrorNotification OfRpcFailure(const Services::RpcException& failure) {
    if (IsServerFault(failure)) {
        return {std::string(UnhandledHeader), failure.Message()};
    }
    return {std::string(ConnectionErrorHeader), std::string(ConnectionErrorMessage)};
}

std::string ActivatorName(const ActivatorException& failure) {
    if (failure.Activator) {
        return ClassOf(*failure.Activator).Name();
    }
    // The activator is gone; its name still stands in the message, as "Could not activate NAME:".
    const std::string& message = failure.Message();
    const std::string_view prefix = "Could not activate ";
    const std::size_t end = message.find(':');
    if (message.starts_with(prefix) && end != std::string::npos) {
        return message.substr(prefix.size(), end - prefix.size());
    }
    // With no name found the dialog still appears, only with nothing after "Could not execute".
    return {};
}

// The last "::" counts: "Orvane::Client::Boot" has it at 14, so the text from 16 on, "Boot", is
// returned. A name without "::" comes back whole.
std::string ShortName(const std::string& name) {
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

void ClientExceptionService::OnFatalException(std::exception_ptr exception) {
    const std::scoped_lock guard(lock);
    exceptions.push_back(std::move(exception));
}

void ClientExceptionService::OnFrame() {
    while (true) {
        std::exception_ptr exception;
        {
            // The lock covers only the queue and is released before the dialog is shown. A
            // std::mutex cannot be taken twice by one thread, so a failure reported while the
            // dialog is being built would otherwise block here. The loop looks at the queue again
            // afterwards and picks such a failure up.
            const std::scoped_lock guard(lock);
            if (exceptions.empty()) {
                return;
            }
            exception = std::move(exceptions.front());
            exceptions.pop_front();
        }
        ErrorNotification notification = ProcessException(exception);
        Core::ExceptionUtil::ShowNotification(std::move(notification.Header), std::move(notification.Message), 0, 0);
    }
}

// Tasks here hand on the failure itself, never a bundle of several, so the failure received is the one that decides.
ErrorNotification ClientExceptionService::ProcessException(const std::exception_ptr& exception) {
    if (const auto* failure = As<Services::RpcException>(exception)) {
        Log::Exception(exception);
        return OfRpcFailure(*failure);
    }
    if (As<DependencyTreeValidationException>(exception)) {
        Log::Exception(exception);
        return {std::string(InitializationFailedHeader),
                std::string(InitializationFailedMessage) + MessageOf(exception)};
    }
    if (const auto* failure = As<ActivatorException>(exception)) {
        const std::exception_ptr& inner = failure->BaseException;
        // The cause is logged in place of the wrapper, whose part in the dialog is the activator's
        // name.
        Log::Exception(inner);
        const auto* rpcFailure = As<Services::RpcException>(inner);
        // A cause from RPC takes only its message from the shared rule; the header stays that of a
        // failed initialization.
        const std::string innerMessage = rpcFailure ? OfRpcFailure(*rpcFailure).Message : MessageOf(inner);
        return {std::string(InitializationFailedHeader),
                "Could not execute " + ShortName(ActivatorName(*failure)) + "\n" + innerMessage};
    }
    if (const auto* failure = As<Services::GrpcValidationException>(exception)) {
        Log::Exception(exception);
        // The raw code is kept beside the name, so a code without a known name can still be read
        // from the dialog.
        return {"Validation Failed", "State change is not valid: " + GetErrorCodeName(failure->ErrorCode) + " (code " +
                                         failure->ErrorCode + ")"};
    }
    if (const auto* failure = As<Services::StateRevisionException>(exception)) {
        Log::Exception(exception);
        return {"Sent Event Failed", "Failed while sending event for " + failure->StateType.Name() +
                                         ". Check your internet connection and try again"};
    }
    return {std::string(UnhandledHeader), MessageOf(exception)};
}

std::string ClientExceptionService::GetErrorCodeName(const std::string& errorCode) {
    int code = 0;
    const char* end = errorCode.data() + errorCode.size();
    const auto [stop, error] = std::from_chars(errorCode.data(), end, code);
    // The whole text must be a number: "12" passes, "12a" stops before the end, and an empty or
    // overflowing text sets the error.
    if (error != std::errc() || stop != end) {
        return {};
    }
    const std::string* name = Core::ErrorCodes::All().Find(code);
    return name ? *name : std::string();
}

} // namespace Orvane::Client::Loading

#pragma once

#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "core/container/exception_service.h"
#include "platform/scene/component.h"

namespace Orvane::Client::Loading {

// What the player reads of a failure.
struct ErrorNotification {
    std::string Header;
    std::string Message;
};

// Turns a failure that ends the client into the error dialog. Failures may come from any thread; they are shown from
// the main thread, in the order they came, one frame later.
class ClientExceptionService final : public Component, public IExceptionService {
public:
    void OnFatalException(std::exception_ptr exception) override;

    static ErrorNotification ProcessException(const std::exception_ptr& exception);
    // The name of a backend error number, or empty when the text is no known number.
    static std::string GetErrorCodeName(const std::string& errorCode);

private:
    void OnFrame() override;

    std::mutex lock;
    std::deque<std::exception_ptr> exceptions;
};

} // namespace Orvane::Client::Loading

#pragma once

#include "core/container/exception_service.h"

namespace Orvane::Battle {

// For a process that has no screen to show a failure on: it logs it and quits.
class ServerExceptionService final : public IExceptionService {
public:
    void OnFatalException(std::exception_ptr exception) override;
};

} // namespace Orvane::Battle

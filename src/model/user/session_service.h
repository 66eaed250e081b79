#pragma once

#include "core/ids/session.h"
#include "platform/base/object.h"

namespace Orvane::Model {

class ISessionService : public virtual Object {
public:
    virtual Core::Session GetCurrentSession() const = 0;
};

// One is made for each run of the client.
class SessionServiceImpl final : public ISessionService {
public:
    Core::Session GetCurrentSession() const override { return session; }

private:
    Core::Session session{Guid::New()};
};

} // namespace Orvane::Model

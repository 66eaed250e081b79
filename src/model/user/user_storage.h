#pragma once

#include <optional>

#include "core/ids/user_id.h"
#include "model/user/jwt.h"
#include "platform/base/object.h"

namespace Orvane::Model {

struct UserAuthResult {
    Core::UserId UserId;
    JWT Token;
    // Whether this login created the account.
    bool IsRegister = false;
};

// The signed-in player. It is defined in the static group once the backend has admitted them, or at once in local play.
struct UserStorage final : Object {
    explicit UserStorage(UserAuthResult authResult) : CurrentUserAuthResult(std::move(authResult)) {}

    UserAuthResult CurrentUserAuthResult;
    // "#" and the device's key in hexadecimal, once the backend has told it; never in local play.
    std::optional<std::string> DeviceMapKey;
};

class IUserIdProvider : public virtual Object {
public:
    virtual Core::UserId GetUserId() const = 0;
};

class UserIdProvider final : public IUserIdProvider {
public:
    explicit UserIdProvider(Core::UserId userId) : userId(userId) {}

    Core::UserId GetUserId() const override { return userId; }

private:
    Core::UserId userId;
};

} // namespace Orvane::Model

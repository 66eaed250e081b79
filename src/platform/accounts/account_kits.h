#pragma once

#include <optional>

#include "platform/base/async/task.h"
#include "platform/base/types/fields.h"

// The accounts that a device's app store keeps, as far as signing in needs them. Main thread only.
namespace Orvane::Accounts {

enum class SignInStatus { Success, InternalError, Canceled };
ORVANE_ENUM(SignInStatus, Success, InternalError, Canceled)

// Each callback comes at most once, at any later time. Whether the store's services are there at all is the device
// bridge's answer (platform/device/native_bridge.h).
class IGoogleAccountKit : public virtual Object {
public:
    virtual void Authenticate(Callback<void(SignInStatus)> onAnswer) = 0;
    // Asks the player.
    virtual void ManuallyAuthenticate(Callback<void(SignInStatus)> onAnswer) = 0;
    // A one-time code with which the backend checks the account; empty when there is none.
    virtual void RequestServerSideAccess(bool forceRefreshToken, Callback<void(std::string)> onCode) = 0;
    virtual std::string GetUserId() = 0;
};

// The proof of a player's identity that the backend checks.
struct AppleCredentials {
    std::string Signature;
    std::string Salt;
    std::string PublicKeyUrl;
    std::uint64_t Timestamp = 0;
    std::string TeamPlayerId;
    std::string GamePlayerId;
};

// What cannot be done fails with a message that may be shown.
class IAppleAccountKit : public virtual Object {
public:
    virtual Task<> SignInAsync() = 0;
    virtual Task<AppleCredentials> GetCredentialsAsync() = 0;
    virtual std::string GetPlayerId() = 0;
};

class IHuaweiAccountKit : public virtual Object {
public:
    virtual bool IsSupportedOnDevice() = 0;
    virtual Task<> SignInAsync() = 0;
    virtual Task<std::string> GetAuthCodeAsync() = 0;
    virtual std::optional<std::string> TryGetUser() = 0;
};

// The kits of this device. Those it starts with answer that they are not available; a port or a test sets its own.
struct AccountKits {
    AccountKits();

    static AccountKits& Current();

    Ref<IGoogleAccountKit> Google;
    Ref<IAppleAccountKit> Apple;
    Ref<IHuaweiAccountKit> Huawei;
};

} // namespace Orvane::Accounts

/*
 * Supplies the account kits that are in place until others are set, so that callers always have a
 * kit to ask. The Google one answers through its callbacks before the call returns. The Apple and
 * Huawei ones fail through the task they return, and the Apple player id, which has no task to
 * carry the failure, throws at once.
 */
#include "platform/accounts/account_kits.h"

#include "platform/base/async/frame_awaitable.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"

namespace Orvane::Accounts {

namespace {

class NoGoogleKit final : public IGoogleAccountKit {
    void Authenticate(Callback<void(SignInStatus)> onAnswer) override { onAnswer(SignInStatus::InternalError); }
    void ManuallyAuthenticate(Callback<void(SignInStatus)> onAnswer) override { Authenticate(onAnswer); }
    void RequestServerSideAccess(bool, Callback<void(std::string)> onCode) override { onCode({}); }
    std::string GetUserId() override { return {}; }
};

class NoAppleKit final : public IAppleAccountKit {
    static NotSupportedException NotSupported() {
        return NotSupportedException("Apple GameKit auth is supported only on ios platform");
    }

    Task<> SignInAsync() override {
        // The failure travels in the task, so it reaches whoever awaits it and not the caller of
        // this method.
        return FrameAwaitable::FromException(
            NotSupportedException("Apple GameCenter auth is supported only on ios platform"));
    }
    Task<AppleCredentials> GetCredentialsAsync() override {
        return FrameAwaitable::FromException<AppleCredentials>(NotSupported());
    }
    std::string GetPlayerId() override { throw NotSupported(); }
};

class NoHuaweiKit final : public IHuaweiAccountKit {
    static NotSupportedException NotSupported() {
        return NotSupportedException("Huawei auth is supported only on android platform");
    }

    bool IsSupportedOnDevice() override { return false; }
    Task<> SignInAsync() override { return FrameAwaitable::FromException(NotSupported()); }
    Task<std::string> GetAuthCodeAsync() override { return FrameAwaitable::FromException<std::string>(NotSupported()); }
    std::optional<std::string> TryGetUser() override { return std::nullopt; }
};

} // namespace

AccountKits::AccountKits()
    : Google(MakeRef<NoGoogleKit>()), Apple(MakeRef<NoAppleKit>()), Huawei(MakeRef<NoHuaweiKit>()) {}

// Handed out by reference, so a kit assigned to a member is the one that later callers get.
AccountKits& AccountKits::Current() {
    return ProcessState::Get<AccountKits>();
}

} // namespace Orvane::Accounts

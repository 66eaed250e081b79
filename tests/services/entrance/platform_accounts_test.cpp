/*
 * Checks the Google, Apple and Huawei accounts against one scripted kit that stands in for all
 * three platforms. Two template checks hold the common rules: CheckLoginAndReset covers when an
 * account is registered, remembered and forgotten, and CheckLinking covers retries, proofs and
 * headers. Each is run with the contract and classes of a platform. The remaining tests deal with
 * Google's sign-in, whose callbacks and timeouts are played on the driven clock, and with a
 * machine that has no kit at all.
 */
#include "platform/accounts/account_kits.h"
#include "platform/base/clock.h"
#include "platform/device/native_bridge.h"
#include "platform/device/preferences.h"
#include "services/contracts/user.auth.apple.pb.h"
#include "services/contracts/user.auth.google.pb.h"
#include "services/contracts/user.auth.huawei.pb.h"
#include "services/entrance/anonymous_account.h"
#include "services/entrance/providers/apple_account.h"
#include "services/entrance/providers/google_account.h"
#include "services/entrance/providers/huawei_account.h"
#include "support/backend/backend_test_fixture.h"
#include "support/device/temporary_device.h"

namespace Orvane::Services {
namespace {

using Accounts::AccountKits;
using Accounts::SignInStatus;
using user::auth::apple::AppleRegistrar;
using user::auth::google::GoogleRegistrar;
using user::auth::huawei::HuaweiRegistrar;

// One player who is signed in on every platform, and whose proofs are numbered.
struct ScriptedKit final : Accounts::IGoogleAccountKit, Accounts::IAppleAccountKit, Accounts::IHuaweiAccountKit {
    // Keeps the callback instead of answering, so that a test picks the moment and the status. One
    // that never calls it plays a platform that stays silent.
    void Authenticate(Callback<void(SignInStatus)> onAnswer) override { Automatic = onAnswer; }
    void ManuallyAuthenticate(Callback<void(SignInStatus)> onAnswer) override { Manual = onAnswer; }
    void RequestServerSideAccess(bool, Callback<void(std::string)> onCode) override { onCode(NextProof()); }
    std::string GetUserId() override { return Account; }

    Task<> SignInAsync() override { return {}; }
    Task<Accounts::AppleCredentials> GetCredentialsAsync() override { co_return {.Signature = NextProof()}; }
    std::string GetPlayerId() override { return Account; }

    bool IsSupportedOnDevice() override { return true; }
    Task<std::string> GetAuthCodeAsync() override { co_return NextProof(); }
    std::optional<std::string> TryGetUser() override { return Account; }

    // Counts the request even when the proof comes out empty. The first proof after a count of 0
    // is "proof1".
    std::string NextProof() {
        ++Proofs;
        return IsSilent ? "" : fmt::format("proof{0}", Proofs);
    }

    std::string Account = "player";
    int Proofs = 0;
    bool IsSilent = false;
    Callback<void(SignInStatus)> Automatic;
    Callback<void(SignInStatus)> Manual;
};

// Play services are reported as present, so the failing activity is what makes the support check
// say no. The exception must not get out of that check.
struct BrokenBridge final : NativeUtils::INativeBridge {
    Ref<Object> GetPlayerActivity() override { throw Exception("The bridge is down"); }
    void ShowToast(const Ref<Object>&, std::string_view, NativeUtils::ToastDuration) override {}
    int IsGooglePlayServicesAvailable(const Ref<Object>&) override { return NativeUtils::PlayServicesSuccess; }
};

struct PlatformAccounts : Testing::BackendTest {
    // Not part of the set-up, because ThisMachineHasNone needs the kits left out.
    void Script() {
        AccountKits::Current().Google = kit;
        AccountKits::Current().Apple = kit;
        AccountKits::Current().Huawei = kit;
    }

    template <class Request, class Response>
    void AnswerWithUser(UnaryMethod<Request, Response> method) {
        Response response;
        response.set_user_id(user.Guid.ToString());
        response.set_session_token(users.IssueToken(user).SessionToken());
        backend.Answer(method, response);
    }

    // The order of the steps matters, as each one builds on what the last has stored. The first
    // login saves the platform's id under idKey, and the second finds it unchanged and registers
    // nobody. With another Account the saved id no longer fits, so the login registers again
    // although a token is there.
    template <class Contract, class Registrar, class Storage>
    void CheckLoginAndReset(std::string_view idKey) {
        Script();
        AnswerWithUser(Contract::LoginOrRegisterUser);
        backend.Answer(Contract::DeleteUserLink, {});
        const auto storage = MakeRef<Storage>(connector, defaultStorage);
        const auto auth = MakeRef<AuthImpl>(storage, MakeRef<Registrar>(connector));

        EXPECT_EQ(Await(auth->LoginOrRegisterUserAsync()).UserId, user);
        EXPECT_EQ(Preferences::GetString(idKey), "player");
        EXPECT_FALSE(Await(auth->LoginOrRegisterUserAsync()).IsRegister);
        kit->Account = "somebody else";
        EXPECT_TRUE(Await(auth->LoginOrRegisterUserAsync()).IsRegister);

        // The backend has to forget the link before the device forgets the token. When that call
        // fails, the token is still in defaultStorage and the reset can be repeated.
        backend.Fail(Contract::DeleteUserLink, StatusCode::Unavailable, {}, 1);
        EXPECT_THROW(Await(auth->ResetProgressAsync()), RpcException);
        EXPECT_TRUE(defaultStorage->HasToken());
        Await(auth->ResetProgressAsync());
        // A reset drops the token and keeps the platform's id, so the missing token alone makes
        // the next login register.
        EXPECT_TRUE(storage->IsUserStored());
        EXPECT_TRUE(Await(auth->LoginOrRegisterUserAsync()).IsRegister);

        for (const RpcMethod method :
             std::array<RpcMethod, 2>{Contract::LoginOrRegisterUser, Contract::DeleteUserLink}) {
            // The joined text is empty only if both headers are, so neither call carries a request
            // id or a token.
            EXPECT_EQ(backend.Calls(method).at(0).Header("RequestID") +
                          backend.Calls(method).at(0).Header("Authorization"),
                      "");
        }
    }

    // attempts is how many times GetUserIdAsync tries before it gives up. The failure has no count
    // and lasts until Restore.
    template <class Contract, class Registrar>
    void CheckLinking(std::size_t attempts) {
        const auto registrar = MakeRef<Registrar>(connector);
        backend.Fail(Contract::GetUser, StatusCode::Unavailable);
        EXPECT_THROW(Await(registrar->GetUserIdAsync()), RpcException);
        // Asserts, since back() below needs at least one call. This leaves the helper but not the
        // test that called it.
        ASSERT_EQ(backend.Calls(Contract::GetUser).size(), attempts);
        // As many proofs as calls means that none was used twice. With 3 attempts the last request
        // must hold "proof3", which works because the count started at 0; the reset at the end
        // keeps that true for the next platform.
        EXPECT_EQ(std::exchange(kit->Proofs, 0), static_cast<int>(attempts));
        EXPECT_THAT(backend.Calls(Contract::GetUser).back().Request,
                    testing::HasSubstr(fmt::format("proof{0}", attempts)));

        backend.Restore(Contract::GetUser);
        AnswerWithUser(Contract::GetUser);
        EXPECT_EQ(Await(registrar->GetUserIdAsync()), user.Guid.ToString());
        // An empty answer leaves success at false, and LinkAsync passes that on. The header below
        // comes from the token given to the call.
        backend.Answer(Contract::Link, {});
        EXPECT_FALSE(Await(registrar->LinkAsync(Model::JWT("anonymous"))));
        EXPECT_EQ(backend.Calls(Contract::Link).at(0).Header("Authorization"), "Bearer anonymous");
        kit->Proofs = 0;
    }

    Testing::TemporaryDevice device;
    Ref<ScriptedKit> kit = MakeRef<ScriptedKit>();
    Ref<TokenStorageGrpc> defaultStorage = MakeRef<TokenStorageGrpc>(connector);
};

TEST_F(PlatformAccounts, GoogleLogsInAndResets) {
    CheckLoginAndReset<GoogleRegistrar, GoogleRegistrarServiceGrpc, GoogleTokenStorageGrpc>("Google.Id");
    EXPECT_EQ(backend.LastRequest(GoogleRegistrar::LoginOrRegisterUser).google_user_id(), "somebody else");
}

TEST_F(PlatformAccounts, AppleLogsInAndResets) {
    CheckLoginAndReset<AppleRegistrar, AppleRegistrarServiceGrpc, AppleTokenStorageGrpc>("AppleGameCenter.Id");
}

TEST_F(PlatformAccounts, HuaweiLogsInAndResets) {
    CheckLoginAndReset<HuaweiRegistrar, HuaweiRegistrarServiceGrpc, HuaweiTokenStorageGrpc>("Huawei.Id");
}

TEST_F(PlatformAccounts, EveryAttemptToLinkBringsANewProof) {
    Script();
    CheckLinking<GoogleRegistrar, GoogleRegistrarServiceGrpc>(3);
    CheckLinking<AppleRegistrar, AppleRegistrarServiceGrpc>(3);
    CheckLinking<HuaweiRegistrar, HuaweiRegistrarServiceGrpc>(1);
}

TEST_F(PlatformAccounts, GoogleAsksThePlayerOnlyWhenItMust) {
    Script();
    NativeUtils::SetBridge(MakeRef<BrokenBridge>());
    EXPECT_FALSE(GoogleUtils::IsSupportedOnDevice());
    const auto signIn = MakeRef<GoogleProviderSignIn>();

    auto result = signIn->SignInAsync();
    kit->Automatic(SignInStatus::Success);
    EXPECT_TRUE(Await(result).IsSuccess);
    EXPECT_FALSE(kit->Manual);

    result = signIn->SignInAsync();
    kit->Automatic(SignInStatus::Canceled);
    // The manual request follows the canceled automatic one a frame later. Without this step
    // Manual would still be empty when it is called.
    StepFrame();
    kit->Manual(SignInStatus::Canceled);
    EXPECT_THAT(Await(result).ErrorText,
                testing::StartsWith("An error occured while validating GooglePlayGames: Canceled\nPerhaps"));

    result = signIn->SignInAsync();
    // An answer that comes after eight seconds still counts.
    StepSeconds(8);
    kit->Automatic(SignInStatus::Success);
    EXPECT_TRUE(Await(result).IsSuccess);
}

TEST_F(PlatformAccounts, GoogleGivesUpOnASilentPlatform) {
    Script();
    kit->IsSilent = true;
    EXPECT_THAT(Await(MakeRef<GoogleProviderSignIn>()->SignInAsync()).ErrorText,
                testing::HasSubstr("GooglePlayGames: \n"));
    // With neither callback called, the sign-in ends after about 14 seconds with an empty status
    // in its text. An empty proof counts as no answer either, so three attempts of 15 seconds
    // follow and the clock ends near 14 + 45 = 59.
    EXPECT_NEAR(Clock::RealTime(), 14, 0.2);
    EXPECT_THROW(Await(MakeRef<GoogleRegistrarServiceGrpc>(connector)->GetUserIdAsync()), TimeoutException);
    EXPECT_NEAR(Clock::RealTime(), 14 + 3 * 15, 0.4);
}

TEST_F(PlatformAccounts, ThisMachineHasNone) {
    EXPECT_FALSE(GoogleUtils::IsSupportedOnDevice() || HuaweiAuth::IsSupportedOnDevice());
    EXPECT_EQ(Await(MakeRef<AppleProviderSignIn>()->SignInAsync()).ErrorText,
              "Apple GameCenter auth is supported only on ios platform");
    EXPECT_EQ(Await(MakeRef<HuaweiProviderSignIn>()->SignInAsync()).ErrorText,
              "Huawei auth is supported only on android platform");
    EXPECT_THROW(Await(MakeRef<AppleRegistrarServiceGrpc>(connector)->GetUserIdAsync()), NotSupportedException);

    const auto apple = MakeRef<AppleTokenStorageGrpc>(connector, defaultStorage);
    // Apple's storage throws before the token gets to defaultStorage. This has to be checked ahead
    // of Huawei's, which does leave a token there.
    EXPECT_THROW(apple->StoreToken(Model::JWT("token")), NotSupportedException);
    EXPECT_FALSE(apple->HasToken() || defaultStorage->HasToken());

    const auto huawei = MakeRef<HuaweiTokenStorageGrpc>(connector, defaultStorage);
    huawei->StoreToken(Model::JWT("token"));
    // Without a Huawei user the token is stored all the same, but no id is saved with it.
    EXPECT_FALSE(huawei->IsUserStored());
    EXPECT_TRUE(defaultStorage->HasToken());
}

} // namespace
} // namespace Orvane::Services

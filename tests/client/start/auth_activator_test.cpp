/*
 * Checks which login the client picks on a phone that holds an anonymous player's token and is
 * also signed in to a platform account. The fixture installs a fake account kit and a fake native
 * bridge, stores the token and scripts the backend's answers. A test says whom the platform
 * account belongs to, lets the activator choose, and then logs in to see which service was called.
 * The stored token and the recorded link calls show what the choice did besides.
 */
#include <gtest/gtest.h>

#include "client/start/auth_activator.h"
#include "core/version/build_settings.h"
#include "platform/accounts/account_kits.h"
#include "platform/device/device.h"
#include "platform/device/native_bridge.h"
#include "services/contracts/user.auth.google.pb.h"
#include "services/entrance/anonymous_account.h"
#include "services/entrance/auth.h"
#include "support/backend/backend_test_fixture.h"
#include "support/device/temporary_device.h"
#include "support/expected_log.h"

namespace Orvane::Client {
namespace {

using user::auth::google::GoogleRegistrar;

// A player signed in to the platform's account at once.
struct SignedInKit final : Accounts::IGoogleAccountKit {
    // The answers come inside the call itself, so no frame has to pass between asking the kit and
    // going on.
    void Authenticate(Callback<void(Accounts::SignInStatus)> onAnswer) override {
        onAnswer(Accounts::SignInStatus::Success);
    }
    void ManuallyAuthenticate(Callback<void(Accounts::SignInStatus)> onAnswer) override {
        onAnswer(Accounts::SignInStatus::Success);
    }
    void RequestServerSideAccess(bool, Callback<void(std::string)> onCode) override { onCode("proof"); }
    std::string GetUserId() override { return "player"; }
};

struct PlayServices final : NativeUtils::INativeBridge {
    Ref<Object> GetPlayerActivity() override { return MakeRef<Object>(); }
    void ShowToast(const Ref<Object>&, std::string_view, NativeUtils::ToastDuration) override {}
    int IsGooglePlayServicesAvailable(const Ref<Object>&) override { return available; }
    int available = NativeUtils::PlayServicesSuccess;
};

// A signed build on a phone whose player has played anonymously before.
struct PhoneSignIn : Testing::BackendTest {
    PhoneSignIn() {
        Device::Info().PlatformName = "Android";
        Core::BuildSettings settings;
        settings.SignedBuild = true;
        Core::BuildSettingsUtils::Set(settings);
        NativeUtils::SetBridge(bridge);
        Accounts::AccountKits::Current().Google = MakeRef<SignedInKit>();
        // This token is what makes the phone's player a known anonymous one. It has to be stored
        // before a login is chosen.
        anonymous->StoreToken(storedToken);

        ::user::auth::google::JWTTokenResponse login;
        login.set_user_id(user.Guid.ToString());
        login.set_session_token(users.IssueToken(user).SessionToken());
        // The login is answered the same way in each test, with this fixture's user. What differs
        // is whether the call is made, so the tests count calls and do not look at the answer.
        backend.Answer(GoogleRegistrar::LoginOrRegisterUser, login);
    }

    // An empty id means that the platform account has no player yet.
    void PlatformAccountBelongsTo(std::string userId) {
        ::user::auth::google::JWTTokenResponse response;
        response.set_user_id(std::move(userId));
        backend.Answer(GoogleRegistrar::GetUser, response);
    }
    void LinkAnswers(bool success) {
        ::user::auth::google::LinkResponse response;
        response.set_success(success);
        backend.Answer(GoogleRegistrar::Link, response);
    }

    // Builds a new activator for each choice, so a second call in one test decides afresh from the
    // stored token, the bridge and the backend's answers at that moment.
    Ref<Services::IAuth> ChooseLogin() {
        const auto activator =
            MakeRef<AuthActivator>(MakeRef<Services::AnonymousConnector>(connector), nullptr, store, nullptr);
        return Await(activator->DetermineAuthAsync(connector));
    }

    // Whether the chosen login went through the platform account.
    bool SignsInWithThePlatform(const Ref<Services::IAuth>& auth) {
        // Calls pile up over a test, so the login is judged by the difference. In the last test
        // the first login adds a call and the second adds none, although the total is no longer
        // zero.
        const std::size_t platformLogins = backend.Calls(GoogleRegistrar::LoginOrRegisterUser).size();
        Await(auth->LoginOrRegisterUserAsync());
        return backend.Calls(GoogleRegistrar::LoginOrRegisterUser).size() > platformLogins;
    }

    // Declared first, so the temporary device is in place before the token storage is built and is
    // removed after it.
    Testing::TemporaryDevice device;
    Ref<PlayServices> bridge = MakeRef<PlayServices>();
    Ref<Services::TokenStorageGrpc> anonymous = MakeRef<Services::TokenStorageGrpc>(connector);
    Model::JWT storedToken = users.IssueToken(user);
};

TEST_F(PhoneSignIn, AnAnonymousPlayerIsLinkedToThePlatformAccountThatHasNoPlayerYet) {
    PlatformAccountBelongsTo("");
    LinkAnswers(true);
    EXPECT_TRUE(SignsInWithThePlatform(ChooseLogin()));
    ASSERT_EQ(backend.Calls(GoogleRegistrar::Link).size(), 1u);
    EXPECT_EQ(backend.Calls(GoogleRegistrar::Link)[0].Header("Authorization"), "Bearer " + storedToken.SessionToken())
        << "the link is made for the player of the stored token";
}

TEST_F(PhoneSignIn, AFailedLinkKeepsThePlayerAnonymous) {
    PlatformAccountBelongsTo("");
    LinkAnswers(false);
    // The expectation has to exist before the choice is made, since the failed link is logged
    // while choosing.
    const Testing::ExpectedLog failed(LogLevel::Error, "Could not link user to a");
    EXPECT_FALSE(SignsInWithThePlatform(ChooseLogin()));
    EXPECT_TRUE(anonymous->HasToken());
}

TEST_F(PhoneSignIn, APlatformAccountOfAnotherPlayerWinsAndTheAnonymousTokenIsForgotten) {
    PlatformAccountBelongsTo(users.Register().Guid.ToString());
    const Testing::ExpectedLog dropped(LogLevel::Error, "Dropping " + user.Guid.ToString() + " in favour of");
    const Ref<Services::IAuth> auth = ChooseLogin();
    // Checked before the login, which shows that the choice itself drops the token.
    EXPECT_FALSE(anonymous->HasToken());
    EXPECT_TRUE(SignsInWithThePlatform(auth));
    EXPECT_TRUE(backend.Calls(GoogleRegistrar::Link).empty());
}

TEST_F(PhoneSignIn, TheSamePlayerOnBothNeedsNoLinkAndNoPlatformMeansAnonymous) {
    PlatformAccountBelongsTo(user.Guid.ToString());
    EXPECT_TRUE(SignsInWithThePlatform(ChooseLogin()));
    EXPECT_TRUE(backend.Calls(GoogleRegistrar::Link).empty());
    EXPECT_TRUE(anonymous->HasToken());

    // The installed bridge is this same object, so the next choice sees the new value. The token
    // is still stored, which leaves the anonymous login to fall back on.
    bridge->available = 1;
    EXPECT_FALSE(SignsInWithThePlatform(ChooseLogin())) << "a phone without the platform's services";
}

} // namespace
} // namespace Orvane::Client

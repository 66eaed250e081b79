#include "services/entrance/auth.h"

namespace Orvane::Services {

Task<Model::UserAuthResult> AuthImpl::LoginOrRegisterUserAsync() {
    if (tokenStorage->HasToken()) {
        const TokenValidationResponse stored = co_await tokenStorage->ValidateAndGetStoredTokenAsync();
        if (stored.User) {
            co_return {.UserId = *stored.User, .Token = stored.Jwt.value(), .IsRegister = false};
        }
    }
    const RegisterResponse registered = co_await registrar->RegisterUserAsync();
    tokenStorage->StoreToken(registered.Jwt);
    co_return {.UserId = registered.UserId, .Token = registered.Jwt, .IsRegister = true};
}

Model::UserAuthResult StubAuth::CreateLocalUser() {
    return {.UserId = {Guid::New()}, .Token = Model::JWT("local-play")};
}

Task<Model::UserAuthResult> StubAuth::LoginOrRegisterUserAsync() {
    co_return CreateLocalUser();
}

Task<ProviderValidationResult> NoProviderSignIn::SignInAsync() {
    co_return {.IsSuccess = true};
}

} // namespace Orvane::Services

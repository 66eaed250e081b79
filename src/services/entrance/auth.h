#pragma once

#include "model/user/user_storage.h"
#include "platform/base/async/task.h"

// Signing in. Which registrar and which token storage take part decides the kind of account.
namespace Orvane::Services {

struct RegisterResponse {
    Core::UserId UserId;
    Model::JWT Jwt;

    // From the JWTTokenResponse of any registrar. Throws FormatException for an id that is no GUID.
    static RegisterResponse From(const auto& response) {
        return {{Guid::Parse(response.user_id())}, Model::JWT(response.session_token())};
    }
};

// Both are there for a good token, and neither for a rejected one.
struct TokenValidationResponse {
    std::optional<Core::UserId> User;
    std::optional<Model::JWT> Jwt;

    static TokenValidationResponse Fail() { return {}; }
    static TokenValidationResponse Success(Core::UserId userId, Model::JWT jwt) { return {userId, std::move(jwt)}; }
};

struct ProviderValidationResult {
    bool IsSuccess = false;
    std::string ErrorText;
};

class IAuth : public virtual Object {
public:
    virtual Task<Model::UserAuthResult> LoginOrRegisterUserAsync() = 0;
    // Forgets the stored login, so that the next one starts afresh.
    virtual Task<> ResetProgressAsync() = 0;
};

// Signs the player into a platform account on the device. A refusal is a result, not an error.
class IAuthProviderSignIn : public virtual Object {
public:
    virtual Task<ProviderValidationResult> SignInAsync() = 0;
};

class IRegistrar : public virtual Object {
public:
    // The account for this login, created when needed, with a fresh token.
    virtual Task<RegisterResponse> RegisterUserAsync() = 0;
};

class IProviderRegistrar : public IRegistrar {
public:
    // The GUID of the user that the platform account is linked to; empty when there is none.
    virtual Task<std::string> GetUserIdAsync() = 0;
    // Links the platform account to the user whose token this is.
    virtual Task<bool> LinkAsync(Model::JWT token) = 0;
};

class ITokenStorage : public virtual Object {
public:
    // Whether a token that suits this login is stored.
    virtual bool HasToken() const = 0;
    virtual Task<TokenValidationResponse> ValidateAndGetStoredTokenAsync() = 0;
    virtual void StoreToken(const Model::JWT& token) = 0;
    virtual Task<> DeleteAsync() = 0;
};

class IProviderTokenStorage : public ITokenStorage {
public:
    // Whether this device has a login of the platform account on record.
    virtual bool IsUserStored() const = 0;
};

// Confirms the account of the stored token, or else registers one. Only a rejected token leads to a new account: when
// the backend cannot be asked, the login fails.
class AuthImpl final : public IAuth {
public:
    AuthImpl(Ref<ITokenStorage> tokenStorage, Ref<IRegistrar> registrar)
        : tokenStorage(std::move(tokenStorage)), registrar(std::move(registrar)) {}

    Task<Model::UserAuthResult> LoginOrRegisterUserAsync() override;
    Task<> ResetProgressAsync() override { return tokenStorage->DeleteAsync(); }

private:
    Ref<ITokenStorage> tokenStorage;
    Ref<IRegistrar> registrar;
};

// A login without a backend.
class StubAuth final : public IAuth {
public:
    // A new user, with a token that no backend has issued.
    static Model::UserAuthResult CreateLocalUser();

    Task<Model::UserAuthResult> LoginOrRegisterUserAsync() override;
    Task<> ResetProgressAsync() override { return {}; }
};

class NoProviderSignIn final : public IAuthProviderSignIn {
public:
    Task<ProviderValidationResult> SignInAsync() override;
};

} // namespace Orvane::Services

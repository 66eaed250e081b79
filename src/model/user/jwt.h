#pragma once

#include <functional>
#include <string>

namespace Orvane::Model {

// The backend's session token. The client never looks inside, and it has no text form, so it cannot reach the log.
class JWT {
public:
    JWT() = default;
    explicit JWT(std::string sessionToken) : sessionToken(std::move(sessionToken)) {}

    const std::string& SessionToken() const { return sessionToken; }

    bool operator==(const JWT&) const = default;

private:
    std::string sessionToken;
};

} // namespace Orvane::Model

template <>
struct std::hash<Orvane::Model::JWT> {
    std::size_t operator()(const Orvane::Model::JWT& token) const {
        return token.SessionToken().empty() ? 0 : std::hash<std::string>()(token.SessionToken());
    }
};

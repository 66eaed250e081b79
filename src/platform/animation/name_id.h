#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane::Animation {

// The name of an animator's parameter, state or tag as a number: `static constexpr NameId MoveSpeed = "MoveSpeed";`
class NameId {
public:
    constexpr NameId() = default;
    constexpr NameId(std::string_view name) : hash(0xcbf29ce484222325) {
        for (const char character : name) {
            hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001b3;
        }
    }
    constexpr NameId(const char* name) : NameId(std::string_view(name)) {}
    NameId(const std::string& name) : NameId(std::string_view(name)) {}

    bool operator==(const NameId&) const = default;

private:
    std::uint64_t hash = 0;
};

} // namespace Orvane::Animation

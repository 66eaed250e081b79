#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::ContentBuild {

// A registered type that nothing of the sample game reaches: "component/Battle::VFXPool (orvane.battle.render.vfx)".
struct Unreached {
    std::string Key; // "component/Battle::VFXPool"
    std::string Module;
};

// Each registered scene component, in the order of registration, that no object of any blueprint or scene of the
// mounted content has: not as its tag, not by `with` or `Class.field`, and not in a blueprint that it uses.
std::vector<Unreached> UnreachedComponents();

// What the content build says of what nothing reaches, given the reasons that the content writes for them, one
// "kind/Name: reason" to a line ('#' starts a comment). Throws, naming each, when something that nothing reaches has
// no reason, or when a reason is given for what is reached now or not known: the list only shrinks.
std::string DescribeUnreached(const std::vector<Unreached>& unreached, std::string_view reasons);

} // namespace Orvane::ContentBuild

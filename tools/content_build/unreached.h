#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::ContentBuild {

// A registered type that nothing of the sample game reaches: "component/Battle::VFXPool (orvane.battle.render.vfx)".
struct Unreached {
    std::string Key;   // "component/Battle::VFXPool"
    std::string Where; // the module of a component, the group of a system
};

// Each registered scene component, in the order of registration, that no object of any blueprint or scene of the
// mounted content has: not as its tag, not by `with` or `Class.field`, and not in a blueprint that it uses.
std::vector<Unreached> UnreachedComponents();

// What is said of what nothing reaches, given the reasons that the content writes for them, one "kind/Name: reason" to
// a line ('#' starts a comment). `unreached` holds everything of these kinds that nothing reaches, and the reasons of
// other kinds are left to whoever finds those: the content build finds the components, and the played roads of the
// client the systems and the screens. Throws, naming each, when something that nothing reaches has no reason, when a
// reason is given for what is reached now or not known, and for a reason of a kind that is none of these three: the
// list only shrinks.
std::string DescribeUnreached(const std::vector<Unreached>& unreached, std::string_view reasons,
                              std::initializer_list<std::string_view> kinds = {"component"});

} // namespace Orvane::ContentBuild

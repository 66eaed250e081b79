#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_exception.h"

namespace Orvane::Markup {

// Where something was written.
struct Location {
    // Throws a ContentException that begins with "file:line: ".
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<const Args&...> format, const Args&... args) const {
        FailWith(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    [[noreturn]] void FailWith(std::string_view message) const;

    // Runs `work`, and blames this place for what it throws.
    template <class Work>
    decltype(auto) Blame(Work work) const {
        try {
            return work();
        } catch (const std::exception& error) {
            FailWith(error.what());
        }
    }

    std::string ToString() const;

    std::shared_ptr<const std::string> File;
    int Line = 0;
};

struct Attribute {
    std::string Name;
    std::string Text;
    Location Where;
};

// An element of a file. A style moves attributes and children between files, so each carries its own location.
struct Element {
    // Null when there is none.
    const Attribute* Find(std::string_view name) const;
    const Attribute& Require(std::string_view name) const;

    // "Image" for <with.Image> and the prefix "with."; empty when the tag has another.
    std::string_view TagAfter(std::string_view prefix) const;

    std::string Tag;
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;
    // What stands between the tags, trimmed.
    std::string Text;
    Location Where;
};

// The one root element of an XML text.
Element Parse(std::string_view fileName, std::string text);

} // namespace Orvane::Markup

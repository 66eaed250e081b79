#pragma once

#include <map>
#include <string>

#include "platform/content/markup/element.h"

namespace Orvane::Markup {

// The <Style> and <Constant> definitions of one file, or those that all files share.
class Styles {
public:
    explicit Styles(const Styles* shared = nullptr) : shared(shared) {}

    // Takes the definitions out of the children of `root`.
    void Collect(Element& root);

    // Replaces each style="..." by what the styles hold and each "$name" by its value, throughout the tree.
    void Apply(Element& element) const { Apply(element, 0); }

private:
    using Definitions = std::map<std::string, Element, std::less<>>;

    const Element* Find(Definitions Styles::* kind, std::string_view name) const;
    void Apply(Element& element, int depth) const;
    void MergeStyles(Element& element, int depth) const;
    void Substitute(Attribute& attribute) const;

    const Styles* shared;
    Definitions styles;
    Definitions constants;
};

} // namespace Orvane::Markup

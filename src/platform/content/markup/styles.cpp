/*
 * Rewrites an element tree so that the styles and constants its attributes use are replaced by
 * what they stand for. Collect has to run first: it moves the definitions out of the root into two
 * maps, and Apply refuses one that is still in the tree. Apply then merges styles into an element,
 * replaces constants and goes on to the children.
 */
#include "platform/content/markup/styles.h"

#include <algorithm>
#include <cctype>

#include "platform/base/text/strings.h"

namespace Orvane::Markup {

namespace {

// Deeper than any tree that is written by hand, so only a style that uses itself gets there.
constexpr int MaxDepth = 100;

bool IsDefinition(const Element& element) {
    return element.Tag == "Style" || element.Tag == "Constant";
}

void RemoveAttribute(Element& element, std::string_view name) {
    std::erase_if(element.Attributes, [&](const Attribute& attribute) { return attribute.Name == name; });
}

// What the element says itself wins and is applied last, except that `with` lists add up.
void Underlay(Element& element, const Element& style) {
    std::vector<Attribute> inherited;
    for (const Attribute& attribute : style.Attributes) {
        const auto own = std::ranges::find(element.Attributes, attribute.Name, &Attribute::Name);
        if (own == element.Attributes.end()) {
            inherited.push_back(attribute);
        } else if (attribute.Name == "with") {
            own->Text = attribute.Text + ' ' + own->Text;
        }
    }
    // Attributes are applied in order, so inherited ones go in front. A style with size="2"
    // color="red" under an element with color="blue" gives size="2" color="blue"; with="Image"
    // under with="Button" gives "Image Button".
    element.Attributes.insert(element.Attributes.begin(), inherited.begin(), inherited.end());
    element.Children.insert(element.Children.begin(), style.Children.begin(), style.Children.end());
}

} // namespace

void Styles::Collect(Element& root) {
    for (const Element& child : root.Children) {
        if (!IsDefinition(child)) {
            continue;
        }
        const std::string& name = child.Require("name").Text;
        const auto [entry, isNew] = (child.Tag == "Style" ? styles : constants).emplace(name, child);
        if (!isNew) {
            child.Where.Fail("'{0}' is defined already, at {1}", name, entry->second.Where.ToString());
        }
        // Otherwise each user of the style would inherit the name of the style as its own.
        RemoveAttribute(entry->second, "name");
    }
    // Erased only after the loop, which still walks these children.
    std::erase_if(root.Children, IsDefinition);
}

// The member pointer selects the map, here and in `shared` alike. A file's own definition hides a
// shared one of the same name.
const Element* Styles::Find(Definitions Styles::* kind, std::string_view name) const {
    if (const auto found = (this->*kind).find(name); found != (this->*kind).end()) {
        return &found->second;
    }
    return shared ? shared->Find(kind, name) : nullptr;
}

void Styles::Apply(Element& element, int depth) const {
    if (IsDefinition(element)) {
        element.Where.Fail("<{0}> belongs directly below the root of a file", element.Tag);
    }
    // Styles come first, because they bring in attributes with "$names" and children that the two
    // loops below must still reach. The depth grows with the tree, so a style with a child that
    // uses the same style ends at the limit too.
    MergeStyles(element, depth);
    for (Attribute& attribute : element.Attributes) {
        Substitute(attribute);
    }
    for (Element& child : element.Children) {
        Apply(child, depth + 1);
    }
}

// From the last to the first, since each goes underneath what is there.
void Styles::MergeStyles(Element& element, int depth) const {
    if (!element.Find("style")) {
        return;
    }
    // A copy, since the attribute is removed below while its text and location are still needed.
    const Attribute used = *element.Find("style");
    if (depth > MaxDepth) {
        used.Where.Fail("the style '{0}' uses itself", used.Text);
    }
    RemoveAttribute(element, "style");
    for (auto names = SplitAtAny(used.Text, " ,"); !names.empty(); names.pop_back()) {
        const Element* definition = Find(&Styles::styles, names.back());
        if (!definition) {
            used.Where.Fail("there is no style '{0}'", names.back());
        }
        // A copy again: the definition stays as written, while the styles that it uses itself are
        // merged into the copy first. With style="a b", b goes under the element and then a under
        // both, so b wins over a.
        Element style = *definition;
        MergeStyles(style, depth + 1);
        Underlay(element, style);
    }
}

void Styles::Substitute(Attribute& attribute) const {
    std::string& text = attribute.Text;
    // "$$x" is the way to write a plain "$x". For a lone "$", text[1] is the closing null
    // character, which is no letter, so the text stays as it is.
    if (text.starts_with("$$")) {
        text.erase(0, 1);
    } else if (text.starts_with('$') && std::isalpha(static_cast<unsigned char>(text[1]))) {
        const Element* constant = Find(&Styles::constants, text.substr(1));
        if (!constant) {
            attribute.Where.Fail("there is no constant '{0}'", text);
        }
        // The value is taken as written; a "$name" inside it is not replaced in turn.
        text = constant->Require("value").Text;
    }
}

} // namespace Orvane::Markup

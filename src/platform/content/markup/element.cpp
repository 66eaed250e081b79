#include "platform/content/markup/element.h"

#include <algorithm>

#include <pugixml.hpp>

#include "platform/base/text/strings.h"

namespace Orvane::Markup {

namespace {

// Every line loses the indentation of the first, so that a text of several lines keeps its own shape.
std::string Unindented(std::string_view text) {
    const std::string_view lead = text.substr(0, text.size() - TrimStart(text).size());
    const std::size_t lineBreak = lead.rfind('\n');
    return ReplaceAll(Trim(text), lineBreak == std::string_view::npos ? "\n" : lead.substr(lineBreak), "\n");
}

// The text is parsed where it lies, so the address of a name tells its line, even that of an attribute.
class Parser {
public:
    Parser(std::string_view fileName, std::string source)
        : file(std::make_shared<std::string>(fileName)), text(std::move(source)) {
        for (std::size_t offset = text.find('\n'); offset != std::string::npos; offset = text.find('\n', offset + 1)) {
            lineEnds.push_back(static_cast<std::ptrdiff_t>(offset));
        }
    }

    Element Run() {
        pugi::xml_document document;
        const auto result =
            document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            At(result.offset).FailWith(result.description());
        }
        if (const pugi::xml_node second = document.document_element().next_sibling()) {
            At(second.offset_debug()).Fail("a file has one root element");
        }
        return Convert(document.document_element());
    }

private:
    Location At(std::ptrdiff_t offset) const {
        return {file, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
    }

    Element Convert(pugi::xml_node node) const {
        Element element{.Tag = node.name(), .Where = At(node.name() - text.data())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const Location where = At(attribute.name() - text.data());
            if (element.Find(attribute.name())) {
                where.Fail("'{0}' is given twice", attribute.name());
            }
            element.Attributes.push_back({attribute.name(), attribute.value(), where});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.Children.push_back(Convert(child));
            } else {
                element.Text += Unindented(child.value());
            }
        }
        return element;
    }

    std::shared_ptr<const std::string> file;
    std::string text;
    std::vector<std::ptrdiff_t> lineEnds;
};

} // namespace

void Location::FailWith(std::string_view message) const {
    throw ContentException("{0}: {1}", ToString(), message);
}

std::string Location::ToString() const {
    return fmt::format("{0}:{1}", *File, Line);
}

const Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    return found == Attributes.end() ? nullptr : &*found;
}

const Attribute& Element::Require(std::string_view name) const {
    const Attribute* attribute = Find(name);
    if (!attribute) {
        Where.Fail("<{0}> needs '{1}'", Tag, name);
    }
    return *attribute;
}

std::string_view Element::TagAfter(std::string_view prefix) const {
    return Tag.starts_with(prefix) ? std::string_view(Tag).substr(prefix.size()) : std::string_view();
}

Element Parse(std::string_view fileName, std::string text) {
    return Parser(fileName, std::move(text)).Run();
}

} // namespace Orvane::Markup

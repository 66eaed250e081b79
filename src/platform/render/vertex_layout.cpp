/*
 * Builds the description of a vertex one element at a time: each element is placed at the current
 * end of its stream, whose stride then grows by the element's size.
 */
#include "platform/render/vertex_layout.h"

#include "platform/base/exception.h"

namespace Orvane::Render {

VertexLayout::VertexLayout(std::initializer_list<VertexElement> declared) {
    for (const VertexElement& element : declared) {
        Add(element);
    }
}

void VertexLayout::Add(VertexElement element) {
    const int attribute = static_cast<int>(element.Attribute);
    if (Has(element.Attribute)) {
        throw ArgumentException("Vertex attribute {0} is declared twice", attribute);
    }
    const bool isFloat = element.Format == VertexFormat::Float;
    // Byte attributes come in fours, which keeps the floats after them aligned.
    if (element.Dimension > 4 || element.Dimension < (isFloat ? 1 : 4)) {
        throw ArgumentException("Vertex attribute {0} cannot have {1} components", attribute, element.Dimension);
    }
    // The stride so far is the newcomer's offset: three floats, four bytes and two floats in one
    // stream land at 0, 12 and 16 and leave a stride of 24. Stride throws for a bad stream before
    // anything is changed, so the unchecked index below is in range.
    element.Offset = Stride(element.Stream);
    strides[static_cast<std::size_t>(element.Stream)] += element.Dimension * (isFloat ? 4 : 1);
    elements[static_cast<std::size_t>(attribute)] = element;
}

int VertexLayout::Stride(int stream) const {
    if (stream < 0 || stream >= MaxVertexStreams) {
        throw ArgumentOutOfRangeException("There is no vertex stream {0}", stream);
    }
    return strides[static_cast<std::size_t>(stream)];
}

} // namespace Orvane::Render

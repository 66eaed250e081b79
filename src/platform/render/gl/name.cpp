/*
 * Makes and deletes OpenGL objects, each stamped with the number of the context that was current
 * when it was made. The destructor compares that number to tell whether there is still an object
 * to delete.
 */
#include "platform/render/gl/name.h"

namespace Orvane::Render::Gl {
namespace {

int contextsOpened = 0;
int currentContext = 0;

} // namespace

int CurrentContext() {
    return currentContext;
}

void ContextOpened() {
    // Numbers are not used again, so a name from a closed context cannot match a later one.
    currentContext = ++contextsOpened;
}

void ContextClosed() {
    currentContext = 0;
}

Name::Name(Kind kind) : kind(kind), context(currentContext) {
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &id);
        break;
    case Kind::Texture:
        glGenTextures(1, &id);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &id);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &id);
        break;
    case Kind::Program:
        id = glCreateProgram();
        break;
    }
}

Name& Name::operator=(Name&& other) noexcept {
    // The swap hands the old object to `other`, whose destructor deletes it.
    std::swap(id, other.id);
    std::swap(kind, other.kind);
    std::swap(context, other.context);
    return *this;
}

Name::~Name() {
    // An object of context 1 is left alone once context 2 is current, where the same id may belong
    // to something else.
    if (id == 0 || context != currentContext) {
        return;
    }
    switch (kind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &id);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &id);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &id);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &id);
        break;
    case Kind::Program:
        glDeleteProgram(id);
        break;
    }
}

} // namespace Orvane::Render::Gl

/*
 * Gathers named clips from text and from other libraries, and finds them again by name. Read takes
 * one line at a time and tells its caller whether the line was its own, so another reader can
 * share the same text.
 */
#include "platform/animation/clip_library.h"

#include "platform/base/exception.h"
#include "platform/base/outline.h"
#include "platform/content/content.h"

namespace Orvane::Animation {

Ref<ClipLibrary> ClipLibrary::Parse(std::string_view text, std::string_view source) {
    const auto library = MakeRef<ClipLibrary>();
    Outline::Parse(text, source).ReadChildren([&](Outline& line) {
        if (!library->Read(line)) {
            throw FormatException("expected 'clip' or 'use'");
        }
    });
    return library;
}

bool ClipLibrary::Read(Outline& line) {
    if (line.Accept("clip")) {
        const std::string name = line.Next("the clip's name");
        // The clip is added only after it is read, so its "from" lines see just the clips above
        // it.
        Add(name, Clip::Read(name, line, *this));
        return true;
    }
    if (!line.Accept("use")) {
        return false;
    }
    const auto used = Content::Load<ClipLibrary>(AssetReference::Parse(line.Next("a file of clips")));
    for (const auto& [name, clip] : used->All()) {
        // A name that is there already now stands for the newer clip.
        Add(name, clip);
    }
    return true;
}

Ref<Clip> ClipLibrary::Find(const std::string& name) const {
    const auto* clip = clips.Find(name);
    return clip ? *clip : nullptr;
}

Ref<Clip> ClipLibrary::Get(const std::string& nameOrKey) const {
    // Known names come first and hide an asset with the same key.
    const auto known = Find(nameOrKey);
    return known ? known : Content::Load<Clip>(AssetReference::Parse(nameOrKey));
}

} // namespace Orvane::Animation

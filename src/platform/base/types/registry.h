#pragma once

#include <vector>

#include "platform/base/types/type_of.h"

namespace Orvane {

class Guid;

// The classes that one folder registers, in the order it registers them.
class Module {
public:
    explicit Module(std::string name) : name(std::move(name)) {}

    // Makes classes known by name, to blueprints and to collectors.
    template <class... T>
    void Add() {
        AddAll({TypeOf<T>()...});
    }
    // Adds a class that data names by GUID.
    template <class T>
    void Add(std::string_view guid) {
        Add(TypeOf<T>(), guid);
    }
    void Add(Type type, std::string_view guid = {});

    const std::string& Name() const { return name; }
    std::span<const Type> Types() const { return types; }

private:
    void AddAll(std::initializer_list<Type> added);

    std::string name;
    std::vector<Type> types;
};

using RegisterFunction = void (*)(Module& module);

// The modules of the program in a fixed order. Filled on the main thread before anything reads it, and emptied with
// the rest of the process state.
class TypeRegistry {
public:
    // Does nothing when a module of that name is there already, or the function has filled one under another name: a
    // folder's function run twice would also place its systems and codecs twice.
    static void AddModule(std::string_view name, RegisterFunction registerTypes);
    static std::span<const Module* const> Modules();

    // By name, with as many enclosing classes and namespaces as it takes to tell it apart: "Image", "HUD::Marker".
    // No type when there is none; throws when several match.
    static Type Find(std::string_view name);
    static Type Find(const Guid& guid);
    // Null for a type registered without one.
    static const Guid* GuidOf(Type type);

    // The registered classes that are not abstract and can be used as `base`, in registration order.
    static std::vector<Type> Implementations(Type base);
    static std::vector<Type> Implementations(Type base, std::span<const Module* const> modules);
};

} // namespace Orvane

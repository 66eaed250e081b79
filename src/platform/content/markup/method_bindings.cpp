/*
 * Turns the text of an event, calls divided by semicolons, into bindings of a target, a method and
 * arguments. ReadBindings cuts each call at its bracket and has FindMethod resolve the part before
 * it. The arguments are then read by the types of the method's parameters or, without brackets,
 * left for the event to supply. Errors thrown here name no place in the file; ValueReader adds it
 * around its calls of ReadText.
 */
#include "platform/content/markup/method_bindings.h"

#include <algorithm>

#include "platform/base/text/strings.h"

namespace Orvane::Markup {

namespace {

MethodBinding BindingTo(const Value& target, std::string_view name) {
    return {.Target = target.Owner(), .Method = target.GetType().FindMethod(name)};
}

// The first component that has the method wins. Callers test Method for null, since BindingTo
// fills in Target even when nothing is found.
MethodBinding FindOnComponents(SceneObject& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        if (const MethodBinding binding = BindingTo(component, name); binding.Method) {
            return binding;
        }
    }
    return {};
}

MethodBinding FindAround(SceneObject& from, std::string_view name) {
    for (SceneObject* object = &from; object; object = object->Parent().Get()) {
        if (const MethodBinding binding = FindOnComponents(*object, name); binding.Method) {
            return binding;
        }
    }
    return {};
}

MethodBinding FindMethod(const ValueReader& reader, std::string_view callee) {
    const Type sceneObject = TypeOf<SceneObject>();
    // The last dot parts target from method: "Lamp:Light.Flash" gives "Lamp:Light" and "Flash".
    // Without a dot, npos + 1 wraps to 0 and the whole callee is the name.
    const std::size_t dot = callee.rfind('.');
    const std::string_view name = callee.substr(dot + 1);
    Value target = &reader.Origin();
    MethodBinding binding;
    if (dot == std::string_view::npos) {
        binding = FindAround(reader.Origin(), name);
    } else {
        target = reader.FindInScene(callee.substr(0, dot), sceneObject);
        binding = target.As<SceneObject>() ? FindOnComponents(*target.As<SceneObject>(), name) : MethodBinding();
    }
    // Components come before the object itself. For a bare name this last try asks the origin, not
    // the objects above it.
    binding = binding.Method ? binding : BindingTo(target, name);
    if (!binding.Method) {
        throw KeyNotFoundException("there is no method '{0}'; ORVANE_METHODS lists those that data may call", callee);
    }
    return binding;
}

void ReadArguments(const ValueReader& reader, MethodBinding& binding, std::string_view text) {
    const auto parameters = binding.Method->Parameters;
    // A lone argument may have commas of its own.
    const auto arguments = parameters.size() == 1 ? std::vector{text} : SplitAtAny(text, ",");
    if (arguments.size() != parameters.size()) {
        throw ArgumentException("{0} takes {1} arguments", binding.Method->Name, parameters.size());
    }
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        binding.Arguments.push_back(reader.Create(parameters[index](), Trim(arguments[index])));
    }
}

// A call without brackets hands on what the event gives, so the method must take nothing or
// exactly the offered types in their order.
void CheckTakesEventArguments(const Method& method, std::span<const TypeGetter> offered) {
    const auto isSame = [](TypeGetter first, TypeGetter second) { return first() == second(); };
    if (!method.Parameters.empty() && !std::ranges::equal(method.Parameters, offered, isSame)) {
        throw ArgumentException("{0} does not take what the event gives; write its arguments in brackets", method.Name);
    }
}

} // namespace

void ReadBindings(const ValueReader& reader, MethodBindings& event, std::string_view text) {
    event.Bindings.clear();
    for (const std::string_view piece : SplitAtAny(Trim(text), ";")) {
        const std::string_view call = Trim(piece);
        const std::size_t open = call.find('(');
        MethodBinding binding = FindMethod(reader, Trim(call.substr(0, open)));
        if (open == std::string_view::npos) {
            CheckTakesEventArguments(*binding.Method, event.ParameterTypes());
        } else if (call.ends_with(')')) {
            // For "Select(2)" the bracket is at 6 and the size is 9, so one character from index 7
            // is taken: "2".
            ReadArguments(reader, binding, call.substr(open + 1, call.size() - open - 2));
        } else {
            throw FormatException("'{0}' lacks its closing bracket", call);
        }
        event.Bindings.push_back(std::move(binding));
    }
}

} // namespace Orvane::Markup

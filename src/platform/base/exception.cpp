/*
 * Implements the base exception and turns type names and caught errors into text. Errors arrive as
 * exception_ptr, so they are rethrown and caught here to learn their type. Describe builds on
 * ReadableTypeName and MessageOf and calls itself for each cause.
 */
#include "platform/base/exception.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Orvane {

namespace {

// Removes the last name from the end of the text, along with its template arguments or parameter
// list, and stops at the first other character outside brackets. "A<int>" becomes empty, while
// "StateChanged<Orvane" becomes "StateChanged<", since that bracket was never closed.
void DropTrailingScope(std::string& name) {
    constexpr std::string_view anonymous = "(anonymous namespace)";
    if (name.ends_with(anonymous)) {
        name.resize(name.size() - anonymous.size());
        return;
    }
    int openBrackets = 0;
    while (!name.empty()) {
        const char last = name.back();
        const bool inName = std::isalnum(static_cast<unsigned char>(last)) || last == '_';
        if (last == '>' || last == ')') {
            ++openBrackets;
        } else if (openBrackets == 0 && !inName) {
            return;
        } else if (last == '<' || last == '(') {
            --openBrackets;
        }
        name.pop_back();
    }
}

} // namespace

Exception::Exception(std::string message, std::exception_ptr cause)
    : message(std::move(message)), cause(std::move(cause)) {}

const char* Exception::what() const noexcept {
    return message.c_str();
}

OperationCanceledException::OperationCanceledException() : Exception("The operation was canceled.") {}

std::string QualifiedTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence the free. It returns null on failure,
    // and then the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string ReadableTypeName(const std::type_info& type) {
    const std::string qualified = QualifiedTypeName(type);
    std::string name;
    for (std::size_t index = 0; index < qualified.size(); ++index) {
        // Each "::" discards the scope collected just before it, so "Orvane::List<Orvane::Item>"
        // goes through "List<Orvane" to "List<Item>".
        if (qualified.compare(index, 2, "::") == 0) {
            DropTrailingScope(name);
            ++index;
        } else {
            name += qualified[index];
        }
    }
    return name;
}

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

std::string Describe(const std::exception_ptr& error) {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        std::string text = fmt::format("{}: {}", ReadableTypeName(typeid(exception)), exception.what());
        // Only an Exception carries a cause, so the chain ends at the first error of another type.
        const auto* ours = dynamic_cast<const Exception*>(&exception);
        if (ours && ours->Cause()) {
            text += "\n  caused by " + Describe(ours->Cause());
        }
        return text;
    } catch (...) {
        return MessageOf(error);
    }
}

} // namespace Orvane

/*
 * Cuts, splits and rewrites text: trimming and splitting return views into the caller's text
 * without copying characters, while ReplaceAll builds a new string.
 */
#include "platform/base/text/strings.h"

#include <algorithm>

#include "platform/base/exception.h"

namespace Orvane {
namespace {
constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
}

std::string_view Trim(std::string_view text) {
    return TrimStart(TrimEnd(text));
}

std::string_view TrimStart(std::string_view text) {
    // For nothing but white space the search gives npos, and min turns that into the size;
    // substr(npos) would throw.
    return text.substr(std::min(text.find_first_not_of(WhiteSpace), text.size()));
}

std::string_view TrimEnd(std::string_view text) {
    // With nothing but white space, npos + 1 wraps to 0 and the view is empty.
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator counts as a piece, so an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        // At the last piece `end` is npos: substr clamps the length, and the next search finds
        // nothing and ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at 0 again and again without shortening the text.
    if (from.empty()) {
        throw ArgumentException("The text to replace is empty");
    }
    std::string result;
    for (auto found = text.find(from); found != text.npos; found = text.find(from)) {
        // The replacement is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

void Detail::ThrowNotANumber(std::string_view text) {
    throw FormatException("'{0}' is not a number of the expected kind and range", text);
}

} // namespace Orvane

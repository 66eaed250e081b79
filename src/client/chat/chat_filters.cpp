/*
 * Turns raw chat text into what is displayed, through filters that each take a text and return a
 * new string. Filtering changes nothing in the filter itself, so one instance can serve many
 * lines. Words and white space are read by code points, because one letter can take several bytes.
 * FilterText runs a list that the caller supplies, while FilterUserName has its own fixed pair.
 */
#include "client/chat/chat_filters.h"

#include <algorithm>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "client/name_change/player_name_rules.h"
#include "platform/base/text/unicode.h"

namespace Orvane::Client::Chat {
namespace {

bool IsWhiteSpace(char32_t codePoint) {
    return (codePoint >= 0x09 && codePoint <= 0x0D) || codePoint == 0x20 || codePoint == 0x85 || codePoint == 0xA0 ||
           codePoint == 0x1680 || (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x2028 ||
           codePoint == 0x2029 || codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000;
}

// Both ends, by the code points of Unicode's white space.
std::string_view TrimWhiteSpace(std::string_view text) {
    // The range starts inverted, so a text of nothing but white space leaves first above last and
    // gives an empty view. For "  hi " the h sets first to 2, the i sets last to 4, and "hi"
    // remains.
    std::size_t first = text.size();
    std::size_t last = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t start = text.size() - rest.size();
        if (!IsWhiteSpace(TakeCodePoint(rest))) {
            first = std::min(first, start);
            last = text.size() - rest.size();
        }
    }
    return first < last ? text.substr(first, last - first) : std::string_view();
}

bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        if (!IsWhiteSpace(TakeCodePoint(text))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string LengthFilter::Filter(std::string_view text) const {
    return std::string(CutToUtf16Length(text, maxLength));
}

ProfanityDetectorFilter::ProfanityDetectorFilter(const Battle::ProfanityWordsRegistry& registry) {
    for (const auto& [id, entry] : registry) {
        for (const std::string& word : entry.Words) {
            if (!word.empty()) {
                // Stored in lower case because Filter looks words up that way; entries that differ
                // only in case become one.
                words.insert(ToLower(word));
            }
        }
    }
}

std::string ProfanityDetectorFilter::Filter(std::string_view text) const {
    // An empty text, or one of nothing but white space, comes out empty.
    if (IsBlank(text)) {
        return {};
    }
    std::string result;
    result.reserve(text.size());
    std::string_view rest = text;
    while (!rest.empty()) {
        std::string_view after = rest;
        if (!IsLetterOrDigit(TakeCodePoint(after))) {
            result.append(rest.substr(0, rest.size() - after.size()));
            rest = after;
            continue;
        }
        std::string_view wordEnd = rest;
        // Counts code points, not bytes, so a letter of two bytes gives one star. With "bad"
        // listed, "Bad, badly" becomes "***, badly".
        int characters = 0;
        while (!wordEnd.empty()) {
            std::string_view next = wordEnd;
            if (!IsLetterOrDigit(TakeCodePoint(next))) {
                break;
            }
            wordEnd = next;
            ++characters;
        }
        const std::string_view word = rest.substr(0, rest.size() - wordEnd.size());
        if (words.contains(ToLower(word))) {
            result.append(static_cast<std::size_t>(characters), '*');
        } else {
            result.append(word);
        }
        rest = wordEnd;
    }
    return result;
}

std::string RegexFilter::Filter(std::string_view text) const {
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '\r') {
            // A \r\n pair makes one blank, not two.
            if (index + 1 < text.size() && text[index + 1] == '\n') {
                ++index;
            }
            result += ' ';
        } else if (character == '\n') {
            result += ' ';
        } else if (const std::size_t close = text.find('>', index);
                   character == '<' && close != std::string_view::npos) {
            // The tag ends at the first > and leaves one blank, so "a<b>c" becomes "a c". A < that
            // no > follows is kept as text.
            result += ' ';
            index = close;
        } else {
            result += character;
        }
    }
    return std::string(TrimWhiteSpace(result));
}

std::string FilterText(const ChatFilterList& filters, std::string_view text) {
    std::string result(text);
    for (const auto& filter : filters) {
        result = filter->Filter(result);
    }
    return result;
}

std::string FilterUserName(std::string_view name) {
    // Tags go before the cut: cutting first could drop a closing > and leave an opened tag in the
    // name.
    return LengthFilter(NameChange::PlayerNameChangeUtils::MaxLength).Filter(RegexFilter().Filter(name));
}

} // namespace Orvane::Client::Chat

#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/base/object.h"

namespace Orvane::Battle {
struct ProfanityWordsRegistry;
}

namespace Orvane::Client::Chat {

// Cleans what a chat line shows. Every receiving client filters for itself; what is sent stays as it was written.
class IChatFilter : public virtual Object {
public:
    virtual std::string Filter(std::string_view text) const = 0;
};

// Keeps the first maxLength UTF-16 units, never cutting a character in two.
class LengthFilter final : public IChatFilter {
public:
    explicit LengthFilter(int maxLength) : maxLength(maxLength) {}

    std::string Filter(std::string_view text) const override;

private:
    int maxLength;
};

// Masks every listed word, character by character, with "*". A word counts when a run of letters and digits equals
// it ignoring case, so that it is found inside punctuation but not inside a longer word.
class ProfanityDetectorFilter final : public IChatFilter {
public:
    explicit ProfanityDetectorFilter(const Battle::ProfanityWordsRegistry& registry);

    std::string Filter(std::string_view text) const override;

private:
    std::unordered_set<std::string> words; // in lower case
};

// Flattens line breaks and markup tags into blanks, then trims the ends.
class RegexFilter final : public IChatFilter {
public:
    std::string Filter(std::string_view text) const override;
};

using ChatFilterList = std::vector<Ref<IChatFilter>>;

// A line's text through every filter in order, each one's output the next one's input.
std::string FilterText(const ChatFilterList& filters, std::string_view text);

// A sender's name as it may be shown: on one line, without tags, and then no longer than a name may be.
std::string FilterUserName(std::string_view name);

} // namespace Orvane::Client::Chat

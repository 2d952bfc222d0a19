/*
 * Cuts a game's name and package out of a server's answer by position, without a parser, and
 * builds the store link for the package.
 */
#include "Classes/frame/Promotion.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

constexpr std::size_t nameStart = 9;
constexpr std::size_t longestName = 35;
/// A closing quote, and the comma or brace after it.
constexpr std::size_t closingLength = 2;
/// A colon and an opening quote.
constexpr std::size_t openingLength = 2;

std::string_view after(std::string_view text, std::size_t count) {
    // substr() throws when the start lies past the end, so a short answer is clamped to give empty
    // text.
    return text.substr(std::min(count, text.size()));
}

std::string withoutClosing(std::string_view text) {
    text.remove_suffix(std::min(closingLength, text.size()));
    return std::string(text);
}

bool isSafeInLink(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '.' || byte == '_' || byte == '-' || byte == '~';
}

}  // namespace

Promotion Promotion::cutFrom(std::string_view answer) {
    // From {"Name":"Abc","Pack":"a.b"} this leaves Abc","Pack":"a.b"}. The name is cut after the
    // comma and loses two characters, giving Abc; the package starts two past the colon, giving
    // a.b. Without a colon the package is empty.
    const std::string_view rest = after(answer, nameStart);
    std::string_view name = rest.substr(0, longestName + closingLength);
    if (const std::size_t comma = name.find(','); comma != std::string_view::npos) {
        name = name.substr(0, comma + 1);
    }
    const std::string_view package = after(after(rest, rest.find(':')), openingLength);
    return {withoutClosing(name), withoutClosing(package)};
}

std::string storeLink(std::string_view package) {
    std::string link = "market://details?id=";
    for (const char byte : package) {
        if (isSafeInLink(byte)) {
            link += byte;
        } else {
            // A space becomes %20 and an ampersand %26, so the package stays one value. The cast
            // keeps bytes above 127 to two digits.
            link += engine::formatted("%%%02X", static_cast<unsigned char>(byte));
        }
    }
    return link;
}

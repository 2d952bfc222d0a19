/*
 * Decodes UTF-8 without failing: where no valid sequence begins, one byte is used up and gives the
 * replacement character, so decoding resumes at the very next byte.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

std::optional<char32_t> decodeSequence(std::string_view bytes, std::size_t length) {
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    if (length < 2 || length > 4 || length > bytes.size()) return std::nullopt;
    // Keeps the lead byte's payload: for E2 82 AC the mask is 0x0F, and the code grows from 2 to
    // 0x82 to 0x20AC.
    char32_t code = bytes.front() & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Rejects overlong forms: C0 AF would give 0x2F, below the 0x80 where two bytes start.
    if (code < smallest[length] || code > 0x10FFFF || surrogate) return std::nullopt;
    return code;
}

}  // namespace

// `bytes` must not be empty.
std::pair<char32_t, std::size_t> firstCharacter(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    const std::optional<char32_t> code = decodeSequence(bytes, length);
    return code ? std::pair{*code, length} : std::pair{replacementCharacter, std::size_t{1}};
}

std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string text;
    while (!bytes.empty()) {
        const auto [code, length] = firstCharacter(bytes);
        text += code;
        bytes.remove_prefix(length);
    }
    return text;
}

}  // namespace engine

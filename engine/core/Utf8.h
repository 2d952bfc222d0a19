#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

inline constexpr char32_t replacementCharacter = 0xFFFD;

/// The character that `bytes`, which are not empty, start with, and its length in bytes. A byte that is no
/// part of a well-formed character is one `replacementCharacter`.
std::pair<char32_t, std::size_t> firstCharacter(std::string_view bytes);

/// Every byte that is no part of a well-formed character becomes `replacementCharacter`.
std::u32string decodeUtf8(std::string_view bytes);

}  // namespace engine

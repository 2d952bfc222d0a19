#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t replacementCharacter = 0xFFFD;

/// Every byte that is no part of a well-formed character becomes `replacementCharacter`.
std::u32string decodeUtf8(std::string_view bytes);

}  // namespace engine

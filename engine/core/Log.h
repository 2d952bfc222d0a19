#pragma once

#include <string>
#include <string_view>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

/// With '?' for each control character, C1 included: text from outside must neither forge a line nor steer
/// the terminal.
std::string printable(std::string_view text);

/// Writes a `printable` line to the host's log, for the frame thread only.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// The assertion hook: logs what was wrong and where, as errors, and lets the caller carry on.
void reportAssertion(const std::string& message, const char* source,
                     const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

}  // namespace engine

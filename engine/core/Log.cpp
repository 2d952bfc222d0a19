/*
 * Fills in printf formats and passes the finished lines to the platform's log. log() and
 * logError() take the same path, fill() and then write(), and differ only in severity. write()
 * cleans the line after the arguments are in, so a newline inside an argument comes out as '?'.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Platform.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

[[gnu::format(printf, 1, 0)]] std::string fill(const char* format, std::va_list arguments) {
    std::va_list again;
    va_copy(again, arguments);
    // Measuring uses up an argument list, hence the copy. A format that fails measures negative
    // and gives an empty text.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, again)), '\0');
    va_end(again);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void write(Severity severity, const std::string& line) {
    platform().log(severity, printable(line));
}

}  // namespace

std::string printable(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const auto [code, length] = firstCharacter(text);
        // A byte on its own is taken as the character of its value, as a terminal of single bytes would.
        const char32_t seen = length == 1 ? static_cast<unsigned char>(text.front()) : code;
        // A lone byte 0x9B and the two-byte form of U+009B both become one '?', while a lone 0xE9
        // is kept as it is.
        const bool control = seen < 0x20 || (seen >= 0x7F && seen <= 0x9F);
        shown += control ? "?" : text.substr(0, length);
        text.remove_prefix(length);
    }
    return shown;
}

std::string formatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = fill(format, arguments);
    va_end(arguments);
    return text;
}

void log(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(Severity::note, fill(format, arguments));
    va_end(arguments);
}

void logError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(Severity::error, fill(format, arguments));
    va_end(arguments);
}

void reportAssertion(const std::string& message, const char* source, const char* function, int line) {
    // Passed as an argument, so a percent sign in the message isn't taken for a conversion.
    logError("%s", message.c_str());
    logError("%s function:%s line:%d", source, function, line);
}

}  // namespace engine

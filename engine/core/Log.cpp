#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Platform.h"

namespace engine {
namespace {

[[gnu::format(printf, 1, 0)]] std::string fill(const char* format, std::va_list arguments) {
    std::va_list again;
    va_copy(again, arguments);
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, again)), '\0');
    va_end(again);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void write(Severity severity, std::string line) {
    platform().log(severity, printable(std::move(line)));
}

}  // namespace

std::string printable(std::string text) {
    const auto isControl = [](unsigned char byte) { return std::iscntrl(byte) != 0; };
    std::ranges::replace_if(text, isControl, '?');
    return text;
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
    logError("%s", message.c_str());
    logError("%s function:%s line:%d", source, function, line);
}

}  // namespace engine

/*
 * Formats in two vsnprintf passes, one to measure and one to write.
 */
#include "cli/format.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace cli {

std::string formatText(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring consumes its va_list, so args stays fresh for writing.
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    // An encoding error gives a negative size and so the empty text.
    if (size > 0) {
        std::vector<char> buffer(static_cast<size_t>(size) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(size));
    }
    va_end(args);
    return text;
}

} // namespace cli

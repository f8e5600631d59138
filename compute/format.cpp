#include "compute/format.h"

#include <vector>

namespace compute {

std::string formatMessage(std::string_view pattern, std::initializer_list<std::string> texts)
{
    const std::vector<std::string> args(texts);
    std::string text;
    text.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                text += args[n];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

} // namespace compute

/*
 * Fills numbered blanks in message patterns and picks the Russian plural form for a count of
 * written files.
 */
#include "compute/format.h"

#include "compute/texts.h"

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
            // A blank without a matching text, such as %3 with two texts, is copied as it stands.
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

std::string writtenFilesMessage(int count, const std::string &folder)
{
    const int lastTwo = count % 100;
    const int last = count % 10;
    const char *pattern = kMsgWrittenFilesMany;
    // The last two digits set 11 to 14 apart: 1 and 21 take One, 2 and 22 Few, 5, 11 and 112 Many.
    if (last == 1 && lastTwo != 11)
        pattern = kMsgWrittenFilesOne;
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        pattern = kMsgWrittenFilesFew;
    return formatMessage(pattern, {std::to_string(count), folder});
}

} // namespace compute

#include "compute/format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatMessage, FillsTheNumberedBlanksOnce)
{
    const struct
    {
        const char *pattern;
        std::string filled;
    } cases[] = {
        {"пара %1 и %2", "пара А и Б"},
        {"%2 после %1", "Б после А"},
        {"%1%1", "АА"},
        // What goes in is not read again.
        {"«%1»", "«А»"},
        {"сумма 100%", "сумма 100%"},
        {"%0 и %9 и %", "%0 и %9 и %"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(compute::formatMessage(c.pattern, {"А", "Б"}), c.filled);
    }
    EXPECT_EQ(compute::formatMessage("«%1», «%2»", {"%2", "x"}), "«%2», «x»");
}

} // namespace

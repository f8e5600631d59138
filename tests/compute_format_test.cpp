/*
 * Pins down two message builders: the Russian sentence on files written, whose verb and noun
 * follow the count, and the pattern filler for blanks such as %1 and %2.
 */
#include "compute/format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WrittenFiles, TheVerbAndTheNounAgreeWithTheCount)
{
    // The last two digits decide: 21 takes the singular, but 11 and 111 take the same form as 5.
    const std::pair<int, const char *> cases[] = {
        {1, "Записан 1 файл в «/tmp/x»"},        {2, "Записано 2 файла в «/tmp/x»"},
        {4, "Записано 4 файла в «/tmp/x»"},      {5, "Записано 5 файлов в «/tmp/x»"},
        {11, "Записано 11 файлов в «/tmp/x»"},   {12, "Записано 12 файлов в «/tmp/x»"},
        {14, "Записано 14 файлов в «/tmp/x»"},   {21, "Записан 21 файл в «/tmp/x»"},
        {22, "Записано 22 файла в «/tmp/x»"},    {111, "Записано 111 файлов в «/tmp/x»"},
        {112, "Записано 112 файлов в «/tmp/x»"},
    };
    for (const auto &[count, expected] : cases)
        EXPECT_EQ(compute::writtenFilesMessage(count, "/tmp/x"), expected) << count;
}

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
    // The inserted "%2" must stay; filling the blanks one after another over the whole text would
    // turn it into "x".
    EXPECT_EQ(compute::formatMessage("«%1», «%2»", {"%2", "x"}), "«%2», «x»");
}

} // namespace

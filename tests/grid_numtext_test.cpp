/*
 * Checks the number helpers of the grid namespace: reading a 32-bit integer from text, rounding,
 * checked arithmetic and splitting a number at its decimal point. Failures are expected as
 * grid::Error and compared by their exact text, so rewording a message breaks these tests. The
 * tests share no state.
 */
#include "grid/numtext.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(IntegerText, Conversion)
{
    struct Case
    {
        std::string text;
        bool ok;
        int32_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"00", true, 0},
        {"05", true, 5},
        {"-17", true, -17},
        {"+8", true, 8},
        {"2147483647", true, std::numeric_limits<int32_t>::max()},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"1.5", false, 0},
        {"Отключено", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            EXPECT_EQ(grid::toInt(c.text), c.value);
        } else {
            // A text accepted by mistake reaches ADD_FAILURE, which records it without leaving the
            // loop, so the later cases still run.
            try {
                grid::toInt(c.text);
                ADD_FAILURE() << "no error";
            } catch (const grid::Error &e) {
                EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid integer value");
            }
        }
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // Adding 0.5 and truncating would pass for 1.5 and 3.5 but give 1 for 0.5 and 3 for 2.5, so
    // halves above both even and odd numbers are needed.
    EXPECT_EQ(grid::roundInt(0.5L), 0);
    EXPECT_EQ(grid::roundInt(1.5L), 2);
    EXPECT_EQ(grid::roundInt(2.5L), 2);
    EXPECT_EQ(grid::roundInt(3.5L), 4);
    EXPECT_EQ(grid::roundInt(18.5L), 18);
    EXPECT_EQ(grid::roundInt(19.5L), 20);
    EXPECT_EQ(grid::roundInt(-2.5L), -2);
    EXPECT_EQ(grid::roundInt(0.595L), 1);
    EXPECT_EQ(grid::roundInt(2.4999L), 2);
}

TEST(Rounding, FailuresCarryTheirMessages)
{
    // A call that returns yields "no error", which matches none of the expected messages.
    auto message = [](auto f) {
        try {
            f();
        } catch (const grid::Error &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { grid::roundInt(3e9L); }), "Integer overflow");
    EXPECT_EQ(message([] { grid::roundInt(std::numeric_limits<long double>::quiet_NaN()); }),
              "Invalid floating point operation");
    EXPECT_EQ(message([] { grid::divide(1.0L, 0.0L); }), "Floating point division by zero");
    EXPECT_EQ(message([] { grid::divide(0.0L, 0.0L); }), "Invalid floating point operation");
    EXPECT_EQ(message([] { grid::addInt(std::numeric_limits<int32_t>::max(), 1); }),
              "Integer overflow");
    // The product is 2^32, whose low 32 bits are all zero, so a wrapped result would look like a
    // plain 0.
    EXPECT_EQ(message([] { grid::mulInt(65536, 65536); }), "Integer overflow");
    EXPECT_EQ(grid::addInt(std::numeric_limits<int32_t>::max() - 1, 1),
              std::numeric_limits<int32_t>::max());
}

TEST(Fraction, TruncAndFrac)
{
    // The parts add up to the number, -2.0 + -0.75 = -2.75; flooring would give -3 and 0.25.
    EXPECT_EQ(grid::truncPart(-2.75L), -2.0L);
    EXPECT_EQ(grid::fracPart(-2.75L), -0.75L);
    EXPECT_EQ(grid::truncPart(2.75L), 2.0L);
    EXPECT_EQ(grid::fracPart(2.75L), 0.75L);
}

} // namespace

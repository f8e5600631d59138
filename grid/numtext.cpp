/*
 * Converts between decimal text and integers and does arithmetic that throws Error where a plain
 * operation would overflow an int32_t or divide by zero. Sums and products are formed in 64 bits
 * and narrowed through one shared range check. No function keeps state, so calls may come in any
 * order.
 */
#include "grid/numtext.h"

#include <cmath>
#include <limits>

namespace grid {

const char *const kIntegerOverflow = "Integer overflow";
const char *const kFloatDivisionByZero = "Floating point division by zero";
const char *const kInvalidFloatOperation = "Invalid floating point operation";

int32_t toInt(const std::string &text)
{
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Catches an empty text and a lone sign, which the loop below would let through as 0.
    if (pos == text.size())
        throw Error("'" + text + "' is not a valid integer value");
    int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char ch = text[pos];
        if (ch < '0' || ch > '9')
            throw Error("'" + text + "' is not a valid integer value");
        value = value * 10 + (ch - '0');
        // The limit is 2147483648, one above the largest int32_t, so that "-2147483648" gets
        // through. Stopping here also keeps value itself from overflowing on a long row of digits.
        if (value > int64_t{1} << 31)
            throw Error("'" + text + "' is not a valid integer value");
    }
    if (negative)
        value = -value;
    // Refuses 2147483648 without a minus sign, which the loop let pass.
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        throw Error("'" + text + "' is not a valid integer value");
    return static_cast<int32_t>(value);
}

std::string fromInt(int64_t value)
{
    return std::to_string(value);
}

int32_t checkedInt32(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        throw Error(kIntegerOverflow);
    return static_cast<int32_t>(value);
}

int32_t addInt(int32_t a, int32_t b)
{
    return checkedInt32(int64_t{a} + int64_t{b});
}

int32_t mulInt(int32_t a, int32_t b)
{
    return checkedInt32(int64_t{a} * int64_t{b});
}

int32_t roundInt(long double x)
{
    if (std::isnan(x) || std::isinf(x))
        throw Error(kInvalidFloatOperation);
    // The default rounding mode sends halves to the even neighbour.
    const long double r = std::nearbyintl(x);
    // Tested after rounding: 2147483647.4 becomes 2147483647 and passes, 2147483647.5 goes to the
    // even 2147483648 and throws.
    if (r > static_cast<long double>(std::numeric_limits<int32_t>::max()) ||
        r < static_cast<long double>(std::numeric_limits<int32_t>::min()))
        throw Error(kIntegerOverflow);
    return static_cast<int32_t>(r);
}

long double divide(long double a, long double b)
{
    if (b == 0.0L) {
        if (a == 0.0L || std::isnan(a))
            throw Error(kInvalidFloatOperation);
        throw Error(kFloatDivisionByZero);
    }
    return a / b;
}

long double truncPart(long double x)
{
    return std::truncl(x);
}

long double fracPart(long double x)
{
    // The sign of x is kept: -2.75 gives -0.75.
    return x - std::truncl(x);
}

} // namespace grid

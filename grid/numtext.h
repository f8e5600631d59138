#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace grid {

// A failure that ends the running command; what() is exactly the text the error box shows.
class Error : public std::runtime_error
{
public:
    explicit Error(const std::string &message) : std::runtime_error(message) {}
};

extern const char *const kIntegerOverflow;       // "Integer overflow"
extern const char *const kFloatDivisionByZero;   // "Floating point division by zero"
extern const char *const kInvalidFloatOperation; // "Invalid floating point operation"

// The whole text as a decimal 32-bit integer with an optional sign; otherwise throws
// "'<text>' is not a valid integer value".
int32_t toInt(const std::string &text);

// The decimal text of value.
std::string fromInt(int64_t value);

// value if it fits in 32 signed bits; otherwise throws "Integer overflow".
int32_t checkedInt32(int64_t value);

// a + b and a * b in 32 signed bits; throw "Integer overflow" when the result does not fit.
int32_t addInt(int32_t a, int32_t b);
int32_t mulInt(int32_t a, int32_t b);

// The nearest integer, halves to the even neighbour, as a 32-bit value. Throws
// "Invalid floating point operation" for NaN or infinity and "Integer overflow" out of range.
int32_t roundInt(long double x);

// a / b in extended precision; throws "Floating point division by zero" for b == 0 with a != 0
// and "Invalid floating point operation" for 0 / 0.
long double divide(long double a, long double b);

// x cut toward zero, and the fractional part x - Trunc(x).
long double truncPart(long double x);
long double fracPart(long double x);

} // namespace grid

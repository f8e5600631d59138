/*
 * Builds JSON by appending to the caller's string as the calls arrive, with no tree held in
 * memory. Objects and arrays push a level on m_levels, and beforeValue puts the separator and the
 * indentation before a key or value according to the innermost level. The caller keeps the calls
 * in a valid order: a begin matched by its end, and a key followed by its value.
 */
#include "io/jsonwriter.h"

#include <cassert>
#include <cstdio>

namespace io {

std::string jsonString(std::string_view text)
{
    std::string s;
    s.reserve(text.size() + 2);
    s += '"';
    for (char ch : text) {
        // Where char is signed, a byte of 0x80 or more is negative; without the cast, UTF-8 text
        // would pass the test against 0x20 and be escaped.
        const auto u = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            s += "\\\"";
            break;
        case '\\':
            s += "\\\\";
            break;
        case '\n':
            s += "\\n";
            break;
        case '\r':
            s += "\\r";
            break;
        case '\t':
            s += "\\t";
            break;
        default:
            if (u < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
                s += buf;
            } else {
                s += ch;
            }
        }
    }
    s += '"';
    return s;
}

void JsonWriter::beforeValue()
{
    // The key has already placed the separator and been counted, so its value stays on the same
    // line.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty())
        return;
    Level &level = m_levels.back();
    if (level.count > 0)
        m_out += level.inlineArray ? ", " : ",";
    if (!level.inlineArray) {
        m_out += '\n';
        m_out.append(4 * m_levels.size(), ' ');
    }
    ++level.count;
}

void JsonWriter::open(char bracket, bool inlineArray)
{
    // Must run before the push, so that the bracket counts as an element of the parent level.
    beforeValue();
    m_out += bracket;
    // Inside an inline array everything stays on the line.
    const bool inherit = !m_levels.empty() && m_levels.back().inlineArray;
    m_levels.push_back(Level{inlineArray || inherit, 0});
}

void JsonWriter::close(char bracket)
{
    assert(!m_levels.empty());
    const Level level = m_levels.back();
    m_levels.pop_back();
    // An empty container closes on the same line, as {} or [].
    if (!level.inlineArray && level.count > 0) {
        m_out += '\n';
        m_out.append(4 * m_levels.size(), ' ');
    }
    m_out += bracket;
    if (m_levels.empty())
        m_out += '\n';
}

void JsonWriter::beginObject()
{
    open('{', false);
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray(bool inlineArray)
{
    open('[', inlineArray);
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::key(std::string_view name)
{
    beforeValue();
    m_out += jsonString(name);
    m_out += ": ";
    m_afterKey = true;
}

void JsonWriter::value(std::string_view text)
{
    beforeValue();
    m_out += jsonString(text);
}

void JsonWriter::value(int number)
{
    beforeValue();
    m_out += std::to_string(number);
}

void JsonWriter::value(int64_t number)
{
    beforeValue();
    m_out += std::to_string(number);
}

void JsonWriter::value(bool flag)
{
    beforeValue();
    m_out += flag ? "true" : "false";
}

void JsonWriter::null()
{
    beforeValue();
    m_out += "null";
}

} // namespace io

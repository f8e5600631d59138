#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace io {

// Writes indented JSON with the keys in the order they are given (QJsonDocument would sort
// them). Arrays opened as inline stay on one line, so that one grid row is one line of text.
class JsonWriter
{
public:
    explicit JsonWriter(std::string &out) : m_out(out) {}

    void beginObject();
    void endObject();
    void beginArray(bool inlineArray = false);
    void endArray();
    // The key of the next value inside an object.
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char *text) { value(std::string_view(text)); }
    void value(int number);
    void value(int64_t number);
    void value(bool flag);
    void null();

private:
    struct Level
    {
        bool inlineArray = false;
        int count = 0;
    };

    void beforeValue();
    void open(char bracket, bool inlineArray);
    void close(char bracket);

    std::string &m_out;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
};

// The text as a JSON string literal, quotes included.
std::string jsonString(std::string_view text);

} // namespace io

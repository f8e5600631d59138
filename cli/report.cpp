#include "cli/report.h"

#include <algorithm>
#include <vector>

namespace cli {

namespace {

// Width in characters of a UTF-8 text.
size_t displayWidth(const std::string &text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

} // namespace

void printGrid(std::ostream &out, const std::string &caption, const grid::TextGrid &g)
{
    out << caption << '\n';
    std::vector<size_t> widths(static_cast<size_t>(std::max(g.colCount(), 0)), 0);
    for (int c = 0; c < g.colCount(); ++c)
        for (int r = 0; r < g.rowCount(); ++r)
            widths[static_cast<size_t>(c)] =
                std::max(widths[static_cast<size_t>(c)], displayWidth(g.cell(c, r)));
    for (int r = 0; r < g.rowCount(); ++r) {
        std::string line;
        for (int c = 0; c < g.colCount(); ++c) {
            const std::string &text = g.cell(c, r);
            if (c > 0)
                line += "  ";
            line += text;
            if (c + 1 < g.colCount())
                line.append(widths[static_cast<size_t>(c)] - displayWidth(text), ' ');
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
    }
    out << '\n';
}

} // namespace cli

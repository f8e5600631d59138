#include "compute/fields.h"

#include "grid/numtext.h"

#include <algorithm>

namespace compute {

const std::array<FieldEntry, 19> kFieldTable = {{
    {"Lenght_MTP", &Fields::Lenght_MTP, true, 8, 20},
    {"Lenght_Chet", &Fields::Lenght_Chet, true, 0, 10},
    {"Wisdn", &Fields::Wisdn, true, 0, 100},
    {"Wuser", &Fields::Wuser, true, 0, 100},
    {"Wrouming", &Fields::Wrouming, true, 0, 100},
    {"Wbitstafing", &Fields::Wbitstafing, false, 0, 0},
    {"Kdobav", &Fields::Kdobav, false, 0, 0},
    {"Ymax", &Fields::Ymax, false, 0, 0},
    {"Wsus", &Fields::Wsus, true, 0, 100},
    {"Wres", &Fields::Wres, true, 0, 100},
    {"Winf", &Fields::Winf, true, 0, 100},
    {"Winr", &Fields::Winr, true, 0, 100},
    {"Wcpg", &Fields::Wcpg, true, 0, 100},
    {"Wcon", &Fields::Wcon, true, 0, 100},
    {"Wccl", &Fields::Wccl, true, 0, 100},
    {"Kisp", &Fields::Kisp, true, 1, 100},
    {"Ntipestation", &Fields::Ntipestation, true, 3, 20},
    {"Min", &Fields::Min, true, 1, 320},
    {"Max", &Fields::Max, true, 10, 320},
}};

const FieldEntry &fieldEntry(std::string Fields::*text)
{
    return *std::find_if(kFieldTable.begin(), kFieldTable.end(),
                         [text](const FieldEntry &f) { return f.text == text; });
}

std::optional<int> arrowValue(std::string_view text, int min, int max)
{
    if (text.empty() || text.size() > 4 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

int thresholdRule(Fields &fields)
{
    const int32_t min = grid::toInt(fields.Min);
    if (grid::toInt(fields.Max) < min)
        fields.Max = fields.Min;
    return min;
}

} // namespace compute

#include "cli/options.h"

#include "cli/format.h"
#include "cli/texts.h"

#include <algorithm>

namespace cli {

std::optional<int> thresholdValue(const std::string &text, int min, int max)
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

std::string parseOptions(const std::vector<std::string> &args, Options &options)
{
    const char *const valued[] = {"--design", "--min",    "--max", "--criterion",
                                  "--links",  "--format", "--rho"};
    std::vector<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        const size_t equals = name.find('=');
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.erase(equals);
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        const bool takesValue =
            std::find(std::begin(valued), std::end(valued), name) != std::end(valued);
        if (!takesValue && name != "--check")
            return formatText(kMsgUnknownOption, args[i].c_str());
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            return formatText(kMsgRepeatedOption, name.c_str());
        seen.push_back(name);
        if (!takesValue) {
            if (value)
                return formatText(kMsgUnknownOption, args[i].c_str());
            options.check = true;
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size())
                return formatText(kMsgMissingValue, name.c_str());
            value = args[++i];
        }
        const std::string &v = *value;
        if (name == "--design") {
            if (v.empty())
                return formatText(kMsgMissingValue, name.c_str());
            options.designPath = v;
        } else if (name == "--min" || name == "--max") {
            const std::optional<int> t = thresholdValue(v, 1, 320);
            if (!t)
                return formatText(kMsgBadThreshold, name.c_str(), v.c_str(), 1, 320);
            (name == "--min" ? options.min : options.max) = t;
        } else if (name == "--criterion") {
            if (v != "load" && v != "delay")
                return formatText(kMsgBadChoice, name.c_str(), v.c_str(), "load или delay");
            options.criterion = v == "load" ? compute::Criterion::Load : compute::Criterion::Delay;
        } else if (name == "--links") {
            if (v != "reserve" && v != "own")
                return formatText(kMsgBadChoice, name.c_str(), v.c_str(), "reserve или own");
            options.links = v == "reserve" ? compute::LinkSource::WithReservation
                                           : compute::LinkSource::WithoutReservation;
        } else if (name == "--rho") {
            const std::optional<int> rho = compute::rhoFromText(v);
            if (!rho)
                return formatText(kMsgBadRho, name.c_str(), v.c_str());
            options.rho = *rho;
        } else {
            if (v != "text" && v != "json")
                return formatText(kMsgBadChoice, name.c_str(), v.c_str(), "text или json");
            options.format = v == "text" ? Format::Text : Format::Json;
        }
    }
    return {};
}

} // namespace cli

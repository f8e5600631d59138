// Reading a design from any bytes: a refused text leaves the design exactly as it was, and an
// accepted one saves and reads back as the same design, to the byte. The grids read straight
// from the text read as the JSON parser reads them, with the same messages.
#include "fuzz/designcompare.h"
#include "io/designfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A design unlike the built-in one, so that a partly applied read shows.
    compute::Design before;
    before.TipeStation_tabl.setCell(1, 1, "до чтения");
    before.Emcost_tabl.setCell(2, 30, "77");
    before.fields.Kisp = "50";
    compute::Design design = before;

    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString message = io::designFromJson(bytes, design);
    compute::Design parsed = before;
    const QString parsedMessage = io::designFromJsonByParser(bytes, parsed);
    if (parsedMessage != message)
        fuzz::finding("read straight, «" + message.toStdString() + "»; by the parser, «" +
                      parsedMessage.toStdString() + "»");
    if (const std::string d = fuzz::designDifference(design, parsed); !d.empty())
        fuzz::finding("the grids read straight differ from the parser's: " + d);
    if (!message.isEmpty()) {
        const std::string d = fuzz::designDifference(design, before);
        if (!d.empty())
            fuzz::finding("a refused file changed the design: " + d);
        return 0;
    }
    const QByteArray saved = io::designToJson(design);
    compute::Design again = before;
    const QString second = io::designFromJson(saved, again);
    if (!second.isEmpty())
        fuzz::finding("a saved design is refused: " + second.toStdString());
    const std::string d = fuzz::designDifference(again, design);
    if (!d.empty())
        fuzz::finding("saving and reading changed the design: " + d);
    if (io::designToJson(again) != saved)
        fuzz::finding("saving the read-back design gives another file");
    return 0;
}

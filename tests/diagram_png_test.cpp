/*
 * Checks the PNG encoder in two independent ways. structureFault reads the raw bytes, chunk by
 * chunk, and inflates the image data itself, while QImage decodes the same bytes so that the
 * pixels can be compared with the source. Each picture is encoded with several band counts, which
 * must not change the decoded pixels.
 */
#include "diagram/export.h"
#include "diagram/pngfile.h"
#include "diagram/scene.h"
#include "tests/diagram_fixture.h"

#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

// PNG stores its numbers with the highest byte first. The cast to uchar keeps a byte such as 0x89
// at 137 instead of a negative value that would spill into the higher bits. Four bytes must be
// present from the given position.
quint32 bigEndian(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype k) {
        return static_cast<quint32>(static_cast<uchar>(bytes[at + k]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Walks the chunks of a PNG file: every checksum right, the image data inflated as one zlib
// stream (whose own checksum zlib checks) of the size the rows take. Empty when all is well.
std::string structureFault(const QByteArray &png, int width, int height)
{
    if (!png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return "no PNG signature";
    QByteArray stream;
    QByteArray types;
    for (qsizetype at = 8; at < png.size();) {
        // A chunk takes at least 12 bytes: 4 each for length, type and checksum. This has to hold
        // before the length is read.
        if (at + 12 > png.size())
            return "a chunk cut short";
        const qsizetype length = bigEndian(png, at);
        const QByteArray type = png.mid(at + 4, 4);
        if (at + 12 + length > png.size())
            return "chunk " + type.toStdString() + " cut short";
        // The checksum covers type and data but not the length field, hence the start at + 4 and
        // the size of length + 4.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(png.constData() + at + 4),
                                static_cast<uInt>(length + 4));
        if (crc != bigEndian(png, at + 8 + length))
            return "wrong checksum of chunk " + type.toStdString();
        if (type == "IDAT")
            stream += png.mid(at + 8, length);
        // Neighbouring chunks of one type are noted once, so the image data may be split into
        // several chunks. A foreign chunk, or image data that resumes after one, changes the
        // string and fails below.
        if (types.isEmpty() || !types.endsWith(type))
            types += type;
        at += 12 + length;
    }
    if (types != "IHDRIDATIEND")
        return "chunks " + types.toStdString();
    // A row is one filter byte and 3 bytes per pixel, so one pixel takes 4 bytes. The buffer has
    // one byte more, so that data that is too long shows up as a wrong size or a failed inflate.
    QByteArray rows(qsizetype(3 * width + 1) * height + 1, '\0');
    uLongf size = static_cast<uLongf>(rows.size());
    if (uncompress(reinterpret_cast<Bytef *>(rows.data()), &size,
                   reinterpret_cast<const Bytef *>(stream.constData()),
                   static_cast<uLong>(stream.size())) != Z_OK)
        return "the image data does not inflate";
    if (size != static_cast<uLongf>(rows.size() - 1))
        return "the image data holds " + std::to_string(size) + " bytes";
    return {};
}

QImage networkPicture()
{
    const ComputedNetwork net;
    diagram::NetworkScene scene;
    scene.setDiagram(net.optimisedDiagram(), {}, {});
    return diagram::toImage(scene);
}

QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed gives the same noise in every run, so a failure can be repeated.
    QRandomGenerator random(20261225);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xff000000 | random.generate());
    return image;
}

TEST(PngFileTest, ReadsBackAsThePixelsDrawnWhateverTheBands)
{
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(QColor(0x12, 0x34, 0x56));
    QImage shallow(1001, 3, QImage::Format_RGB32);
    shallow.fill(Qt::white);
    // The one coloured pixel is the last of the last row, where a lost or shortened final band
    // would show.
    shallow.setPixel(1000, 2, 0xff0072b2);
    QImage argb(37, 29, QImage::Format_ARGB32);
    argb.fill(QColor(0xd5, 0x5e, 0x00));
    const struct
    {
        const char *name;
        QImage image;
    } cases[] = {
        {"network picture", networkPicture()},
        {"one pixel", tiny},
        {"fewer rows than bands", shallow},
        {"noise, which does not pack", noise(613, 411)},
        {"opaque ARGB", argb},
    };
    for (const auto &c : cases) {
        // 8 bands are more than the 3 rows of the shallow picture, and 2 are already more than the
        // single row of the one-pixel one.
        for (const int bands : {1, 2, 3, 8, 0}) {
            SCOPED_TRACE(std::string(c.name) + ", bands " + std::to_string(bands));
            const QByteArray png = diagram::encodePng(c.image, bands);
            EXPECT_EQ(structureFault(png, c.image.width(), c.image.height()), "");
            QImage back;
            ASSERT_TRUE(back.loadFromData(png, "PNG"));
            // Both sides are brought to one format, so the comparison depends on the colours and
            // not on how the decoder stores them.
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
                      c.image.convertToFormat(QImage::Format_RGB32));
        }
    }
}

TEST(PngFileTest, ANullImageGivesNoFile)
{
    EXPECT_TRUE(diagram::encodePng(QImage()).isEmpty());
}

} // namespace

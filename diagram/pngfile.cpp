#include "diagram/pngfile.h"

#include "diagram/bands.h"

#include <zlib.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace diagram {

namespace {

// The data of one chunk stays well below the 2^31 bytes a PNG chunk may hold.
constexpr qsizetype kMostChunk = qsizetype(1) << 30;

void appendBigEndian(QByteArray &out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

// A PNG chunk of the given type whose data is the parts one after the other.
void appendChunk(QByteArray &out, const char *type, std::initializer_list<QByteArrayView> parts)
{
    qsizetype length = 0;
    for (const QByteArrayView part : parts)
        length += part.size();
    appendBigEndian(out, static_cast<quint32>(length));
    out.append(type, 4);
    uLong crc = crc32_z(0, reinterpret_cast<const Bytef *>(type), 4);
    for (const QByteArrayView part : parts) {
        // zlib takes a null buffer for a request of the starting value.
        if (part.isEmpty())
            continue;
        out.append(part);
        crc = crc32_z(crc, reinterpret_cast<const Bytef *>(part.data()),
                      static_cast<z_size_t>(part.size()));
    }
    appendBigEndian(out, static_cast<quint32>(crc));
}

struct Band
{
    int first = 0; // rows first .. last - 1
    int last = 0;
    bool final = false;
    QByteArray packed; // raw deflate; a band before the last ends flushed to a
                       // byte boundary
    uLong adler = 1;   // Adler-32 of the band's unpacked bytes
    bool ok = false;
};

// Packs the band's rows as PNG has them: a filter byte 0, then red, green, blue
// per pixel. Each band is a deflate stream of its own; the streams of the bands
// in order make one.
void packBand(const QImage &image, Band &band)
{
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_RLE) != Z_OK)
        return;
    const int width = image.width();
    std::vector<Bytef> row(1 + 3 * static_cast<size_t>(width), 0);
    const uLong unpacked =
        static_cast<uLong>(row.size()) * static_cast<uLong>(band.last - band.first);
    // Room for the worst case, and for the flush that ends a band before the
    // last.
    band.packed.resize(static_cast<qsizetype>(deflateBound(&z, unpacked)) + 16);
    z.next_out = reinterpret_cast<Bytef *>(band.packed.data());
    z.avail_out = static_cast<uInt>(band.packed.size());
    band.adler = adler32_z(0, nullptr, 0);
    bool ok = true;
    for (int y = band.first; y < band.last && ok; ++y) {
        const QRgb *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            row[1 + 3 * x] = static_cast<Bytef>(qRed(pixels[x]));
            row[2 + 3 * x] = static_cast<Bytef>(qGreen(pixels[x]));
            row[3 + 3 * x] = static_cast<Bytef>(qBlue(pixels[x]));
        }
        band.adler = adler32_z(band.adler, row.data(), row.size());
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        const bool lastRow = y + 1 == band.last;
        const int flush = !lastRow ? Z_NO_FLUSH : band.final ? Z_FINISH : Z_SYNC_FLUSH;
        const int result = deflate(&z, flush);
        ok = z.avail_in == 0 && (flush == Z_FINISH ? result == Z_STREAM_END : result == Z_OK);
    }
    band.packed.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    band.ok = ok;
}

} // namespace

QByteArray encodePng(const QImage &picture, int bandsAsked)
{
    if (picture.isNull())
        return {};
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int count = std::clamp(
        bandsAsked > 0 ? bandsAsked : bandCount(qsizetype(image.width()) * image.height()), 1,
        image.height());
    std::vector<Band> bands(static_cast<size_t>(count));
    forEachBand(image.height(), count, [&](int k, int first, int last) {
        Band &band = bands[static_cast<size_t>(k)];
        band.first = first;
        band.last = last;
        band.final = k + 1 == count;
        packBand(image, band);
    });

    uLong adler = bands[0].adler;
    qsizetype size = 0;
    for (const Band &band : bands) {
        if (!band.ok)
            return {};
        if (&band != &bands[0])
            adler = adler32_combine(adler, band.adler,
                                    static_cast<z_off_t>(3 * qsizetype(image.width()) + 1) *
                                        (band.last - band.first));
        size += band.packed.size() + 12;
    }

    QByteArray out;
    out.reserve(size + 64);
    out.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, static_cast<quint32>(image.width()));
    appendBigEndian(header, static_cast<quint32>(image.height()));
    // 8 bits a sample, RGB, deflate, adaptive filtering (every row with filter
    // 0), no interlace.
    header.append("\x08\x02\x00\x00\x00", 5);
    appendChunk(out, "IHDR", {header});
    // The zlib stream: its header (deflate, 32 KiB window, fastest), the bands,
    // the Adler-32.
    const QByteArray streamStart("\x78\x01", 2);
    QByteArray streamEnd;
    appendBigEndian(streamEnd, static_cast<quint32>(adler));
    // A chunk per band, a band beyond the most a chunk may hold in several.
    for (size_t k = 0; k < bands.size(); ++k) {
        const QByteArrayView packed(bands[k].packed);
        for (qsizetype at = 0; at == 0 || at < packed.size(); at += kMostChunk) {
            const bool first = k == 0 && at == 0;
            const bool last = k + 1 == bands.size() && at + kMostChunk >= packed.size();
            appendChunk(out, "IDAT",
                        {first ? QByteArrayView(streamStart) : QByteArrayView(),
                         packed.sliced(at, std::min(kMostChunk, packed.size() - at)),
                         last ? QByteArrayView(streamEnd) : QByteArrayView()});
        }
    }
    appendChunk(out, "IEND", {});
    return out;
}

} // namespace diagram

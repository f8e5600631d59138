#include "io/designfile.h"

#include "compute/coordinates.h"
#include "compute/fields.h"
#include "compute/forecast.h"
#include "compute/inputrules.h"
#include "compute/schema.h"
#include "compute/texts.h"
#include "grid/numtext.h"
#include "io/fileaccess.h"
#include "io/jsonwriter.h"
#include "io/outputfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace io {

namespace {

QString tr(const char *text)
{
    return QString::fromUtf8(text);
}

constexpr const char *kFormat = "ss7plan-design";
constexpr int kVersion = 1;
constexpr int kMaxGridSize = 1000;
constexpr const char *kPositionsKey = "nodePositions";
constexpr const char *kCoordinatesKey = "coordinates";
constexpr const char *kRouteFactorKey = "routeFactor";
constexpr const char *kLayoutKey = "pictureLayout";
constexpr const char *kLayoutCircle = "circle";
constexpr const char *kLayoutCoordinates = "coordinates";
constexpr const char *kDefaultRouteFactor = "1.00";
constexpr const char *kForecastKey = "forecast";

using compute::GridCells;
using compute::GridSize;

// Whether the text may stand in cell [c, r] of a grid whose cells are of the given kind.
bool cellAccepted(GridCells kind, const grid::TextGrid &g, qsizetype c, qsizetype r,
                  const std::string &text)
{
    return compute::cellAccepts(kind, g, static_cast<int>(c), static_cast<int>(r), text);
}

// A cell's text as a message shows it: control and format characters as escapes, and no
// longer than a line.
QString shownText(const QString &text)
{
    constexpr int kMost = 40;
    QString shown;
    int count = 0;
    for (const char32_t ch : text.toUcs4()) {
        if (++count > kMost) {
            shown += QChar(0x2026);
            break;
        }
        shown += shownCharacter(ch);
    }
    return shown;
}

// What the JSON parser found wrong, in words for the user.
QString parseErrorText(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return tr(compute::kJsonUnterminatedObject);
    case QJsonParseError::MissingNameSeparator:
        return tr(compute::kJsonMissingNameSeparator);
    case QJsonParseError::UnterminatedArray:
        return tr(compute::kJsonUnterminatedArray);
    case QJsonParseError::MissingValueSeparator:
        return tr(compute::kJsonMissingValueSeparator);
    case QJsonParseError::IllegalValue:
        return tr(compute::kJsonIllegalValue);
    case QJsonParseError::TerminationByNumber:
        return tr(compute::kJsonTerminationByNumber);
    case QJsonParseError::IllegalNumber:
        return tr(compute::kJsonIllegalNumber);
    case QJsonParseError::IllegalEscapeSequence:
        return tr(compute::kJsonIllegalEscape);
    case QJsonParseError::IllegalUTF8String:
        return tr(compute::kJsonIllegalUtf8);
    case QJsonParseError::UnterminatedString:
        return tr(compute::kJsonUnterminatedString);
    case QJsonParseError::MissingObject:
        return tr(compute::kJsonMissingObject);
    case QJsonParseError::DeepNesting:
        return tr(compute::kJsonDeepNesting);
    case QJsonParseError::DocumentTooLarge:
        return tr(compute::kJsonTooLarge);
    case QJsonParseError::GarbageAtEnd:
        return tr(compute::kJsonGarbageAtEnd);
    case QJsonParseError::NoError:
        break;
    }
    return tr(compute::kMsgSystemError).arg(int(error));
}

// Skips the JSON string that starts at json[at] (its opening quote), leaving at past its
// closing quote; returns its text, escapes decoded, when decode is set. The document is known
// to be valid JSON.
QString jsonString(const QByteArray &json, qsizetype &at, bool decode)
{
    const qsizetype start = at++;
    bool escaped = false;
    while (json[at] != '"') {
        escaped = escaped || json[at] == '\\';
        at += json[at] == '\\' ? 2 : 1;
    }
    ++at;
    if (!decode)
        return {};
    if (!escaped)
        return QString::fromUtf8(json.constData() + start + 1, at - start - 2);
    // A string alone is no document; inside an array it is.
    const QJsonDocument one = QJsonDocument::fromJson("[" + json.mid(start, at - start) + "]");
    return one.array().at(0).toString();
}

// The first key that an object of the document holds twice, with the keys of the objects
// around it ("grids.Km_tabl"); nothing when every key is once in its object.
std::optional<QString> duplicateKey(const QByteArray &json)
{
    struct Level
    {
        bool object = false;
        bool expectKey = false;
        QString name; // the key of this value in the level around it
        QSet<QString> keys;
    };
    std::vector<Level> levels;
    QString lastKey;
    const auto path = [&](const QString &key) {
        QStringList names;
        for (std::size_t i = 1; i < levels.size(); ++i)
            if (!levels[i].name.isEmpty())
                names << levels[i].name;
        names << key;
        return names.join(QLatin1Char('.'));
    };
    for (qsizetype at = 0; at < json.size();) {
        const char ch = json[at];
        if (ch == '"') {
            const bool key = !levels.empty() && levels.back().object && levels.back().expectKey;
            const QString text = jsonString(json, at, key);
            if (key) {
                if (levels.back().keys.contains(text))
                    return path(text);
                levels.back().keys.insert(text);
                levels.back().expectKey = false;
                lastKey = text;
            }
            continue;
        }
        if (ch == '{' || ch == '[') {
            Level level;
            level.object = ch == '{';
            level.expectKey = level.object;
            level.name = !levels.empty() && levels.back().object ? lastKey : QString();
            levels.push_back(std::move(level));
        } else if (ch == '}' || ch == ']') {
            levels.pop_back();
        } else if (ch == ',' && !levels.empty() && levels.back().object) {
            levels.back().expectKey = true;
        }
        ++at;
    }
    return std::nullopt;
}

// The cells of a grid as the text spells them, when it spells them plainly: an array of arrays
// of strings, each valid UTF-8 without escapes or control characters. These are read straight
// from the text; any other spelling is left to the JSON parser.
struct PlainCells
{
    QByteArrayView grid; // the grid's name
    qsizetype start = 0; // the opening bracket
    qsizetype end = 0;   // just past the closing bracket
    std::vector<std::vector<std::string>> rows;
};

bool isJsonSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// The length of the UTF-8 sequence at text[at], 0 when it is not one of a character the JSON
// parser surely takes as it stands (noncharacters are left to the parser).
qsizetype plainCharLength(const char *text, qsizetype at, qsizetype size)
{
    const auto byte = [&](qsizetype k) {
        return at + k < size ? static_cast<uchar>(text[at + k]) : uchar(0);
    };
    const auto trailing = [&](qsizetype k) { return byte(k) >= 0x80 && byte(k) <= 0xbf; };
    const uchar lead = byte(0);
    if (lead >= 0x20 && lead < 0x7f)
        return lead == '"' || lead == '\\' ? 0 : 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        return trailing(1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        const uchar second = byte(1);
        if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) || !trailing(1) ||
            !trailing(2))
            return 0;
        // U+FDD0..U+FDEF and U+FFFE, U+FFFF
        if (lead == 0xef && ((second == 0xb7 && byte(2) >= 0x90 && byte(2) <= 0xaf) ||
                             (second == 0xbf && byte(2) >= 0xbe)))
            return 0;
        return 3;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        const uchar second = byte(1);
        if ((lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f) || !trailing(1) ||
            !trailing(2) || !trailing(3))
            return 0;
        // U+nFFFE and U+nFFFF
        if ((second & 0x0f) == 0x0f && byte(2) == 0xbf && byte(3) >= 0xbe)
            return 0;
        return 4;
    }
    return 0;
}

// Reads the cells array that starts at text[at]; false when it is not plainly spelt.
bool readPlainCells(const char *text, qsizetype size, qsizetype at, PlainCells &cells)
{
    const auto skipSpace = [&] {
        while (at < size && isJsonSpace(text[at]))
            ++at;
    };
    const auto take = [&](char ch) {
        skipSpace();
        if (at >= size || text[at] != ch)
            return false;
        ++at;
        return true;
    };
    cells.start = at;
    if (!take('['))
        return false;
    if (take(']')) {
        cells.end = at;
        return true;
    }
    do {
        if (!take('['))
            return false;
        std::vector<std::string> &row = cells.rows.emplace_back();
        if (take(']'))
            continue;
        do {
            if (!take('"'))
                return false;
            const qsizetype first = at;
            while (at < size && text[at] != '"') {
                const qsizetype length = plainCharLength(text, at, size);
                if (length == 0)
                    return false;
                at += length;
            }
            if (at >= size)
                return false;
            row.emplace_back(text + first, static_cast<size_t>(at - first));
            ++at;
        } while (take(','));
        if (!take(']'))
            return false;
    } while (take(','));
    if (!take(']'))
        return false;
    cells.end = at;
    return true;
}

bool isGridName(QByteArrayView name)
{
    return std::any_of(compute::kDesignGridTable.begin(), compute::kDesignGridTable.end(),
                       [&](const compute::GridEntry &g) { return name == g.name; });
}

// The plainly spelt cells of the grids in the text, found by following its nesting: a
// "cells" array in a grid's object in "grids" in the top object. Needs no valid JSON: what it
// finds in a text the parser refuses is never used.
std::vector<PlainCells> findPlainCells(const QByteArray &json)
{
    struct Level
    {
        bool object = false;
        bool expectKey = false;
        QByteArrayView key; // of this value in the object around it, empty when escaped
    };
    std::vector<PlainCells> found;
    std::vector<Level> levels;
    QByteArrayView lastKey;
    const char *text = json.constData();
    const qsizetype size = json.size();
    for (qsizetype at = 0; at < size;) {
        const char ch = text[at];
        if (ch == '"') {
            const qsizetype start = at++;
            bool escaped = false;
            while (at < size && text[at] != '"') {
                escaped = escaped || text[at] == '\\';
                at += text[at] == '\\' ? 2 : 1;
            }
            if (at >= size)
                break;
            ++at;
            if (!levels.empty() && levels.back().object && levels.back().expectKey) {
                lastKey =
                    escaped ? QByteArrayView() : QByteArrayView(text + start + 1, at - start - 2);
                levels.back().expectKey = false;
            }
            continue;
        }
        if (ch == '{' || ch == '[') {
            const QByteArrayView key =
                !levels.empty() && levels.back().object ? lastKey : QByteArrayView();
            if (ch == '[' && key == "cells" && levels.size() == 3 && levels[1].key == "grids" &&
                levels[0].object && levels[1].object && levels[2].object &&
                isGridName(levels[2].key)) {
                PlainCells cells;
                if (readPlainCells(text, size, at, cells)) {
                    cells.grid = levels[2].key;
                    at = cells.end;
                    found.push_back(std::move(cells));
                    continue;
                }
            }
            levels.push_back({ch == '{', ch == '{', key});
            lastKey = {};
        } else if (ch == '}' || ch == ']') {
            if (levels.empty())
                break;
            levels.pop_back();
        } else if (ch == ',' && !levels.empty() && levels.back().object) {
            levels.back().expectKey = true;
        }
        ++at;
    }
    return found;
}

// The text with the content of each plainly spelt cells array left out, for the parser.
QByteArray withoutPlainCells(const QByteArray &json, const std::vector<PlainCells> &found)
{
    QByteArray rest;
    qsizetype from = 0;
    for (const PlainCells &cells : found) {
        rest += QByteArrayView(json).sliced(from, cells.start + 1 - from);
        from = cells.end - 1;
    }
    rest += QByteArrayView(json).sliced(from);
    return rest;
}

QString readFields(const QJsonObject &root, compute::Fields &fields, QStringList &missing)
{
    if (!root.contains(QLatin1String("fields"))) {
        missing << QStringLiteral("fields");
        return {};
    }
    const QJsonValue section = root.value(QLatin1String("fields"));
    if (!section.isObject())
        return tr(compute::kMsgNotJsonObject).arg(QLatin1String("fields"));
    const QJsonObject object = section.toObject();
    // Max is read after Min, and may not go below it.
    int lowestMax = 0;
    for (const compute::FieldEntry &f : compute::kFieldTable) {
        const QString name = QLatin1String(f.name);
        const bool isMax = f.text == &compute::Fields::Max;
        const int min = isMax ? lowestMax : f.min;
        if (object.contains(name)) {
            const QJsonValue v = object.value(name);
            if (!v.isString())
                return tr(compute::kMsgFieldNotText).arg(name);
            const QString text = v.toString();
            if (text.size() > compute::kMaxTextLength)
                return tr(compute::kMsgFieldTooLong)
                    .arg(name)
                    .arg(text.size())
                    .arg(compute::kMaxTextLength);
            fields.*f.text = text.toStdString();
        } else {
            missing << QStringLiteral("fields.") + name;
            // As in the window, raising Min above Max raises Max with it.
            if (isMax)
                compute::thresholdRule(fields);
        }
        if (!f.arrows)
            continue;
        const std::string &text = fields.*f.text;
        if (!compute::arrowValue(text, min, f.max))
            return tr(compute::kMsgFieldRange)
                .arg(name, shownText(QString::fromStdString(text)))
                .arg(min)
                .arg(f.max);
        if (f.text == &compute::Fields::Min)
            lowestMax = *compute::arrowValue(text, f.min, f.max);
    }
    return {};
}

QString readCheckBoxes(const QJsonObject &root, compute::CheckBoxes &boxes, QStringList &missing)
{
    if (!root.contains(QLatin1String("checkBoxes"))) {
        missing << QStringLiteral("checkBoxes");
        return {};
    }
    const QJsonValue section = root.value(QLatin1String("checkBoxes"));
    if (!section.isObject())
        return tr(compute::kMsgNotJsonObject).arg(QLatin1String("checkBoxes"));
    const QJsonObject object = section.toObject();
    for (const compute::CheckBoxEntry &box : compute::kCheckBoxTable) {
        const QString name = QLatin1String(box.name);
        if (!object.contains(name)) {
            missing << QStringLiteral("checkBoxes.") + name;
            continue;
        }
        const QJsonValue v = object.value(name);
        if (!v.isBool())
            return tr(compute::kMsgCheckBoxNotBool).arg(name);
        boxes.*box.state = v.toBool();
    }
    return {};
}

// Reads colCount or rowCount; keeps the default when the key is missing.
QString readSize(const QJsonObject &object, const QString &gridName, const char *key, int &size)
{
    const QString name = QLatin1String(key);
    if (!object.contains(name))
        return {};
    const QJsonValue v = object.value(name);
    const double d = v.toDouble(-1);
    if (!v.isDouble() || d < 0 || d != std::floor(d))
        return tr(compute::kMsgGridSizeNotInt).arg(gridName, name);
    if (d > kMaxGridSize)
        return tr(compute::kMsgGridTooLarge).arg(gridName);
    size = static_cast<int>(d);
    return {};
}

QString cellTooLong(const QString &gridName, qsizetype c, qsizetype r, qsizetype length)
{
    return tr(compute::kMsgGridCellTooLong)
        .arg(gridName)
        .arg(c)
        .arg(r)
        .arg(length)
        .arg(compute::kMaxTextLength);
}

QString cellNotDigits(const QString &gridName, qsizetype c, qsizetype r, const QString &text)
{
    return tr(compute::kMsgGridCellNotDigits).arg(gridName).arg(c).arg(r).arg(shownText(text));
}

// The cells read straight from the text, checked as readCells checks those of the parser.
QString readPlainCells(PlainCells &plain, const QString &gridName, GridCells kind,
                       grid::TextGrid &g)
{
    if (plain.rows.size() > static_cast<size_t>(kMaxGridSize))
        return tr(compute::kMsgGridTooLarge).arg(gridName);
    for (size_t r = 0; r < plain.rows.size(); ++r) {
        const std::vector<std::string> &row = plain.rows[r];
        if (row.size() > static_cast<size_t>(kMaxGridSize))
            return tr(compute::kMsgGridTooLarge).arg(gridName);
        for (size_t c = 0; c < row.size(); ++c) {
            const std::string &text = row[c];
            // A text of n bytes is at most n UTF-16 units long.
            if (text.size() > static_cast<size_t>(compute::kMaxTextLength)) {
                const qsizetype length = QString::fromStdString(text).size();
                if (length > compute::kMaxTextLength)
                    return cellTooLong(gridName, qsizetype(c), qsizetype(r), length);
            }
            if (!cellAccepted(kind, g, qsizetype(c), qsizetype(r), text))
                return cellNotDigits(gridName, qsizetype(c), qsizetype(r),
                                     QString::fromStdString(text));
        }
    }
    g.replaceCells(std::move(plain.rows));
    return {};
}

// plain: the grid's cells as read straight from the text, when they were.
QString readCells(const QJsonObject &object, const QString &gridName, GridCells kind,
                  grid::TextGrid &g, PlainCells *plain)
{
    if (!object.contains(QLatin1String("cells")))
        return {};
    if (plain)
        return readPlainCells(*plain, gridName, kind, g);
    const QJsonValue cells = object.value(QLatin1String("cells"));
    if (!cells.isArray())
        return tr(compute::kMsgGridCellsNotArray).arg(gridName);
    const QJsonArray rows = cells.toArray();
    if (rows.size() > kMaxGridSize)
        return tr(compute::kMsgGridTooLarge).arg(gridName);
    // Every cell is read once, straight from the parsed document, and checked before the
    // first write, so that the store is replaced as a whole.
    std::vector<std::vector<std::string>> texts(static_cast<size_t>(rows.size()));
    qsizetype r = 0;
    for (auto rowIt = rows.begin(); rowIt != rows.end(); ++rowIt, ++r) {
        if (!(*rowIt).isArray())
            return tr(compute::kMsgGridRowNotArray).arg(gridName).arg(r);
        const QJsonArray row = (*rowIt).toArray();
        if (row.size() > kMaxGridSize)
            return tr(compute::kMsgGridTooLarge).arg(gridName);
        std::vector<std::string> &line = texts[static_cast<size_t>(r)];
        line.reserve(static_cast<size_t>(row.size()));
        qsizetype c = 0;
        for (auto it = row.begin(); it != row.end(); ++it, ++c) {
            if (!(*it).isString())
                return tr(compute::kMsgGridCellNotText).arg(gridName).arg(c).arg(r);
            const QString text = (*it).toString();
            if (text.size() > compute::kMaxTextLength)
                return cellTooLong(gridName, c, r, text.size());
            std::string bytes = text.toStdString();
            if (!cellAccepted(kind, g, c, r, bytes))
                return cellNotDigits(gridName, c, r, text);
            line.push_back(std::move(bytes));
        }
    }
    g.replaceCells(std::move(texts));
    return {};
}

// The visible size a grid may have with n stations, as a text for the message, or the empty
// text when cols x rows fits.
QString sizeMismatch(GridSize fit, const grid::TextGrid &defaults, int n, int cols, int rows)
{
    const int m = n + 1;
    switch (fit) {
    case GridSize::Fixed:
        if (cols == defaults.colCount() && rows == defaults.rowCount())
            return {};
        return QStringLiteral("%1 × %2").arg(defaults.colCount()).arg(defaults.rowCount());
    case GridSize::StationList:
        if (cols == 3 && rows == m)
            return {};
        return QStringLiteral("3 × %1").arg(m);
    case GridSize::StationMatrix:
        if (cols == m && rows == m)
            return {};
        return QStringLiteral("%1 × %1").arg(m);
    case GridSize::PairList: {
        // The pair list gets half the direct cells of the whole square plus the header row;
        // an asymmetric matrix can give any count up to this.
        const int most = n * n / 2 + 1;
        if (cols == 3 && rows >= 1 && rows <= most)
            return {};
        return tr("3 × от 1 до %1").arg(most);
    }
    case GridSize::Distances:
        // The distance window sizes its grid for the station count of its last opening.
        if (cols >= 1 && cols <= 21 && rows >= 1 && rows <= 21)
            return {};
        return tr("от 1 до 21 × от 1 до 21");
    case GridSize::Results:
        break;
    }
    return {};
}

PlainCells *plainFor(std::vector<PlainCells> &found, const char *grid)
{
    const auto it = std::find_if(found.begin(), found.end(),
                                 [&](const PlainCells &cells) { return cells.grid == grid; });
    return it == found.end() ? nullptr : &*it;
}

QString readGrids(const QJsonObject &root, compute::Design &design, QStringList &missing,
                  std::vector<PlainCells> &plainCells)
{
    QJsonObject grids;
    const bool section = root.contains(QLatin1String("grids"));
    if (section) {
        const QJsonValue v = root.value(QLatin1String("grids"));
        if (!v.isObject())
            return tr(compute::kMsgNotJsonObject).arg(QLatin1String("grids"));
        grids = v.toObject();
    } else {
        missing << QStringLiteral("grids");
    }
    const compute::Design defaults;
    const int n = design.stationCount();
    bool pairListMissing = false;
    for (const compute::GridEntry &key : compute::kDesignGridTable) {
        const QString name = QLatin1String(key.name);
        grid::TextGrid &g = design.*key.design;
        const grid::TextGrid &d = defaults.*key.design;
        if (!grids.contains(name)) {
            if (section)
                missing << QStringLiteral("grids.") + name;
            // A missing grid keeps its default cells, shown at the size the station count gives.
            if (key.size == GridSize::StationList) {
                g.setRowCount(n + 1);
            } else if (key.size == GridSize::StationMatrix || key.size == GridSize::Distances) {
                g.setColCount(n + 1);
                g.setRowCount(n + 1);
            } else if (key.size == GridSize::PairList) {
                pairListMissing = true;
            }
            continue;
        }
        const QJsonValue v = grids.value(name);
        if (!v.isObject())
            return tr(compute::kMsgGridNotObject).arg(name);
        const QJsonObject object = v.toObject();
        for (const char *part : {"colCount", "rowCount", "cells"})
            if (!object.contains(QLatin1String(part)))
                missing << QStringLiteral("grids.%1.%2").arg(name, QLatin1String(part));
        int cols = d.colCount();
        int rows = d.rowCount();
        QString error = readSize(object, name, "colCount", cols);
        if (error.isEmpty())
            error = readSize(object, name, "rowCount", rows);
        if (error.isEmpty())
            error = readCells(object, name, key.cells, g, plainFor(plainCells, key.name));
        if (!error.isEmpty())
            return error;
        const QString expected = sizeMismatch(key.size, d, n, cols, rows);
        if (!expected.isEmpty())
            return tr(compute::kMsgGridSize).arg(name).arg(cols).arg(rows).arg(n).arg(expected);
        g.setColCount(cols);
        g.setRowCount(rows);
    }
    if (pairListMissing)
        compute::RebuildEmcostPairs(design);
    return {};
}

// A station number as a key: decimal digits without a leading zero, 1..20.
int positionStation(const QString &key)
{
    if (key.isEmpty() || key.size() > 2 || key[0] == u'0')
        return 0;
    int v = 0;
    for (QChar ch : key) {
        if (ch < u'0' || ch > u'9')
            return 0;
        v = v * 10 + (ch.unicode() - u'0');
    }
    return v <= 20 ? v : 0;
}

bool positionCoordinate(const QJsonValue &v, int &out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    if (d != std::floor(d) || d < -compute::kMaxNodePlace || d > compute::kMaxNodePlace)
        return false;
    out = static_cast<int>(d);
    return true;
}

// An optional section that must hold an object: the error when it holds something else,
// otherwise none, with `object` set when the section is there. shown: the section's name as the
// error gives it.
QString optionalObject(const QJsonObject &parent, const QString &key, const QString &shown,
                       std::optional<QJsonObject> &object)
{
    object.reset();
    if (!parent.contains(key))
        return {};
    const QJsonValue section = parent.value(key);
    if (!section.isObject())
        return tr(compute::kMsgNotJsonObject).arg(shown);
    object = section.toObject();
    return {};
}

// The places of the picture's nodes; a file without them puts every node on the circle.
QString readPositions(const QJsonObject &root, compute::NodePositions &positions)
{
    const QString name = QLatin1String(kPositionsKey);
    std::optional<QJsonObject> section;
    if (const QString error = optionalObject(root, name, name, section); !section)
        return error;
    const QJsonObject &object = *section;
    compute::NodePositions read;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const int station = positionStation(it.key());
        if (station == 0)
            return tr(compute::kMsgPositionStation).arg(shownText(it.key()));
        const QJsonArray pair = it.value().toArray();
        compute::NodePosition p;
        if (!it.value().isArray() || pair.size() != 2 || !positionCoordinate(pair[0], p.x) ||
            !positionCoordinate(pair[1], p.y))
            return tr(compute::kMsgPositionValue).arg(station);
        read[station] = p;
    }
    positions = read;
    return {};
}

// The inputs of the forecast; a file without them has the defaults.
QString readForecast(const QJsonObject &root, compute::ForecastInputs &inputs)
{
    const QString name = QLatin1String(kForecastKey);
    std::optional<QJsonObject> section;
    if (const QString error = optionalObject(root, name, name, section); !section)
        return error;
    const QJsonObject &object = *section;
    compute::ForecastInputs read;
    std::optional<QJsonObject> growth;
    if (const QString error = optionalObject(object, QStringLiteral("growth"),
                                             name + QLatin1String(".growth"), growth);
        !error.isEmpty())
        return error;
    if (growth) {
        const QJsonObject &rates = *growth;
        for (const compute::ForecastEntry &g : compute::kGrowthTable) {
            const QString key = QLatin1String(g.key);
            if (!rates.contains(key))
                continue;
            const QJsonValue v = rates.value(key);
            const std::optional<int> tenths =
                v.isString() ? compute::growthFromText(v.toString().toStdString()) : std::nullopt;
            if (!tenths)
                return tr(compute::kMsgForecastGrowth)
                    .arg(name + QLatin1String(".growth.") + key,
                         v.isString() ? v.toString() : QString());
            read.*g.value = *tenths;
        }
    }
    if (object.contains(QLatin1String(compute::kYearsEntry.key))) {
        const QJsonValue v = object.value(QLatin1String(compute::kYearsEntry.key));
        const double d = v.isDouble() ? v.toDouble() : 0;
        if (!v.isDouble() || d != std::floor(d) || d < compute::kYearsEntry.min ||
            d > compute::kYearsEntry.max)
            return tr(compute::kMsgForecastYears).arg(name + QLatin1String(".years"));
        read.years = static_cast<int>(d);
    }
    inputs = read;
    return {};
}

void writeForecast(JsonWriter &w, const compute::ForecastInputs &inputs)
{
    w.key(kForecastKey);
    w.beginObject();
    w.key("growth");
    w.beginObject();
    for (const compute::ForecastEntry &g : compute::kGrowthTable) {
        w.key(g.key);
        w.value(compute::growthText(inputs.*g.value));
    }
    w.endObject();
    w.key("years");
    w.value(inputs.years);
    w.endObject();
}

void writePositions(JsonWriter &w, const compute::NodePositions &positions)
{
    w.key(kPositionsKey);
    w.beginObject();
    for (const auto &[station, p] : positions) {
        w.key(std::to_string(station));
        w.beginArray(true);
        w.value(p.x);
        w.value(p.y);
        w.endArray();
    }
    w.endObject();
}

// The stations' coordinates as typed; a file without them leaves every station without one.
QString readCoordinates(const QJsonObject &root, compute::Design &design)
{
    const QString name = QLatin1String(kCoordinatesKey);
    std::optional<QJsonObject> section;
    if (const QString error = optionalObject(root, name, name, section); !section)
        return error;
    const QJsonObject &object = *section;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const int station = positionStation(it.key());
        if (station == 0)
            return tr(compute::kMsgCoordinateStation).arg(it.key());
        const QJsonArray pair = it.value().toArray();
        if (!it.value().isArray() || pair.size() != 2 || !pair[0].isString() || !pair[1].isString())
            return tr(compute::kMsgCoordinatePair).arg(station);
        const QString latitude = pair[0].toString();
        const QString longitude = pair[1].toString();
        if (!latitude.isEmpty() && !compute::coordinateValue(latitude.toStdString(), 90))
            return tr(compute::kMsgLatitude).arg(station).arg(latitude);
        if (!longitude.isEmpty() && !compute::coordinateValue(longitude.toStdString(), 180))
            return tr(compute::kMsgLongitude).arg(station).arg(longitude);
        design.Koord_tabl.setCell(compute::kLatitudeColumn, station, latitude.toStdString());
        design.Koord_tabl.setCell(compute::kLongitudeColumn, station, longitude.toStdString());
    }
    return {};
}

QString readRouteFactor(const QJsonObject &root, compute::Design &design)
{
    const QString name = QLatin1String(kRouteFactorKey);
    if (!root.contains(name))
        return {};
    const QJsonValue value = root.value(name);
    if (!value.isString())
        return tr(compute::kMsgRouteFactorNotText);
    const int factor = compute::routeFactorValue(value.toString().toStdString()).value_or(0);
    if (factor == 0)
        return tr(compute::kMsgRouteFactor).arg(value.toString());
    // Kept as the window's field shows it, with two decimals.
    design.Ktrass = QString::asprintf("%d.%02d", factor / 100, factor % 100).toStdString();
    return {};
}

QString readLayout(const QJsonObject &root, compute::Design &design)
{
    const QString name = QLatin1String(kLayoutKey);
    if (!root.contains(name))
        return {};
    const QJsonValue value = root.value(name);
    if (value == QJsonValue(QLatin1String(kLayoutCircle)))
        design.pictureLayout = compute::PictureLayout::Circle;
    else if (value == QJsonValue(QLatin1String(kLayoutCoordinates)))
        design.pictureLayout = compute::PictureLayout::Coordinates;
    else
        return tr(compute::kMsgPictureLayout);
    return {};
}

void writeCoordinates(JsonWriter &w, const compute::Design &design)
{
    w.key(kCoordinatesKey);
    w.beginObject();
    for (int k = 1; k <= 20; ++k) {
        if (!compute::hasCoordinateText(design, k))
            continue;
        w.key(std::to_string(k));
        w.beginArray(true);
        w.value(design.Koord_tabl.cell(compute::kLatitudeColumn, k));
        w.value(design.Koord_tabl.cell(compute::kLongitudeColumn, k));
        w.endArray();
    }
    w.endObject();
}

bool anyCoordinates(const compute::Design &design)
{
    for (int k = 1; k <= 20; ++k)
        if (compute::hasCoordinateText(design, k))
            return true;
    return false;
}

void writeFields(JsonWriter &w, const compute::Fields &fields)
{
    w.key("fields");
    w.beginObject();
    for (const compute::FieldEntry &f : compute::kFieldTable) {
        w.key(f.name);
        w.value(fields.*f.text);
    }
    w.endObject();
}

void writeCheckBoxes(JsonWriter &w, const compute::CheckBoxes &boxes)
{
    w.key("checkBoxes");
    w.beginObject();
    for (const compute::CheckBoxEntry &box : compute::kCheckBoxTable) {
        w.key(box.name);
        w.value(boxes.*box.state);
    }
    w.endObject();
}

void writeGrid(JsonWriter &w, const grid::TextGrid &g)
{
    w.beginObject();
    w.key("colCount");
    w.value(g.colCount());
    w.key("rowCount");
    w.value(g.rowCount());
    w.key("cells");
    w.beginArray();
    // The store grows in steps, so trailing rows and cells are often empty.
    int rows = g.storedRows();
    auto rowLength = [&](int r) {
        int cols = g.storedCols();
        while (cols > 0 && g.cell(cols - 1, r).empty())
            --cols;
        return cols;
    };
    while (rows > 0 && rowLength(rows - 1) == 0)
        --rows;
    for (int r = 0; r < rows; ++r) {
        w.beginArray(true);
        const int cols = rowLength(r);
        for (int c = 0; c < cols; ++c)
            w.value(g.cell(c, r));
        w.endArray();
    }
    w.endArray();
    w.endObject();
}

} // namespace

QString missingKeysWarning(const QStringList &missingKeys)
{
    QStringList quoted;
    for (const QString &key : missingKeys)
        quoted << QStringLiteral("«%1»").arg(key);
    return tr(compute::kMsgMissingKeys).arg(quoted.join(QStringLiteral(", ")));
}

QByteArray designToJson(const compute::Design &design)
{
    std::string out;
    JsonWriter w(out);
    w.beginObject();
    w.key("format");
    w.value(kFormat);
    w.key("version");
    w.value(kVersion);
    writeFields(w, design.fields);
    writeCheckBoxes(w, design.checkBoxes);
    w.key("grids");
    w.beginObject();
    for (const compute::GridEntry &key : compute::kDesignGridTable) {
        w.key(key.name);
        writeGrid(w, design.*key.design);
    }
    w.endObject();
    // Each optional key only where the design has it, so that other files stay as they were.
    if (anyCoordinates(design))
        writeCoordinates(w, design);
    if (design.Ktrass != kDefaultRouteFactor) {
        w.key(kRouteFactorKey);
        w.value(design.Ktrass);
    }
    if (!design.nodePositions.empty())
        writePositions(w, design.nodePositions);
    if (design.pictureLayout == compute::PictureLayout::Coordinates) {
        w.key(kLayoutKey);
        w.value(kLayoutCoordinates);
    }
    // Likewise the forecast's inputs, while they have their defaults.
    if (!compute::isDefault(design.forecast))
        writeForecast(w, design.forecast);
    w.endObject();
    return QByteArray::fromStdString(out);
}

namespace {

// straight: the plainly spelt cells read from the text; otherwise every cell by the parser.
QString readDesign(const QByteArray &json, compute::Design &out, QStringList *missingKeys,
                   bool straight)
{
    // The cells of large grids are read straight from the text and the rest by the parser, which
    // is given the text without those cells. What it refuses so it would refuse whole as well;
    // the whole text is then parsed for the place of the fault the message names.
    std::vector<PlainCells> plainCells =
        straight ? findPlainCells(json) : std::vector<PlainCells>();
    const QByteArray parsed = plainCells.empty() ? json : withoutPlainCells(json, plainCells);
    QJsonParseError parseError;
    QJsonDocument doc = QJsonDocument::fromJson(parsed, &parseError);
    if (parseError.error != QJsonParseError::NoError && !plainCells.empty())
        doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return tr(compute::kMsgNotJson)
            .arg(parseErrorText(parseError.error))
            .arg(parseError.offset);
    if (!doc.isObject())
        return tr(compute::kMsgNotObject);
    // The parser keeps the last of two equal keys; a file that says two things is refused.
    if (const std::optional<QString> twice = duplicateKey(parsed))
        return tr(compute::kMsgDuplicateKey).arg(shownText(*twice));
    const QJsonObject root = doc.object();

    if (root.value(QLatin1String("format")) != QJsonValue(QLatin1String(kFormat)))
        return tr(compute::kMsgWrongFormat);
    const QJsonValue version = root.value(QLatin1String("version"));
    if (version != QJsonValue(kVersion))
        return tr(compute::kMsgUnknownVersion);

    compute::Design fresh;
    QStringList missing;
    QString error = readFields(root, fresh.fields, missing);
    if (error.isEmpty())
        error = readCheckBoxes(root, fresh.checkBoxes, missing);
    if (error.isEmpty())
        error = readGrids(root, fresh, missing, plainCells);
    if (error.isEmpty())
        error = readCoordinates(root, fresh);
    if (error.isEmpty())
        error = readRouteFactor(root, fresh);
    if (error.isEmpty())
        error = readPositions(root, fresh.nodePositions);
    if (error.isEmpty())
        error = readLayout(root, fresh);
    if (error.isEmpty())
        error = readForecast(root, fresh.forecast);
    if (!error.isEmpty())
        return error;
    if (missingKeys)
        *missingKeys = missing;
    fresh.enabled = compute::deriveEnabledStates(fresh);
    compute::prepareCoordinateGrid(fresh);

    // Assigning keeps the views of the design on screen attached to its grids.
    out = std::move(fresh);
    return {};
}

} // namespace

QString designFromJson(const QByteArray &json, compute::Design &out, QStringList *missingKeys)
{
    return readDesign(json, out, missingKeys, true);
}

QString designFromJsonByParser(const QByteArray &json, compute::Design &out,
                               QStringList *missingKeys)
{
    return readDesign(json, out, missingKeys, false);
}

QString loadDesign(const QString &path, compute::Design &out, QStringList *missingKeys)
{
    return loadDesignFromNativePath(QFile::encodeName(path), out, missingKeys);
}

QString loadDesignFromNativePath(const QByteArray &nativePath, compute::Design &out,
                                 QStringList *missingKeys)
{
    QByteArray json;
    const QString reason = readRegularFile(nativePath, json);
    if (!reason.isEmpty())
        return tr(compute::kMsgOpenFailed).arg(shownPath(nativePath), reason);
    return designFromJson(json, out, missingKeys);
}

QString saveDesign(const compute::Design &design, const QString &path)
{
    return saveDesignToNativePath(design, QFile::encodeName(path));
}

QString saveDesignToNativePath(const compute::Design &design, const QByteArray &nativePath)
{
    const QString reason = writeOutputFile(nativePath, designToJson(design));
    if (!reason.isEmpty())
        return tr(compute::kMsgSaveFailed).arg(shownPath(nativePath), reason);
    return {};
}

} // namespace io

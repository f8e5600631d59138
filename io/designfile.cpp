#include "io/designfile.h"

#include "compute/inputrules.h"
#include "grid/numtext.h"
#include "io/jsonwriter.h"
#include "io/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStringList>

#include <cmath>
#include <string>

namespace io {

namespace {

constexpr const char *kFormat = "ss7plan-design";
constexpr int kVersion = 1;
constexpr int kMaxGridSize = 1000;

// A field's key, its text in compute::Fields and the range of its arrow control; fields
// without an arrow control are display texts, taken as they stand.
struct FieldKey
{
    const char *name;
    std::string compute::Fields::*text;
    bool whole;
    int min;
    int max;
};

constexpr int kMinOfMax = -1; // Max may not go below the value of Min

const FieldKey kFields[] = {
    {"Lenght_MTP", &compute::Fields::Lenght_MTP, true, 8, 20},
    {"Lenght_Chet", &compute::Fields::Lenght_Chet, true, 0, 10},
    {"Wisdn", &compute::Fields::Wisdn, true, 0, 100},
    {"Wuser", &compute::Fields::Wuser, true, 0, 100},
    {"Wrouming", &compute::Fields::Wrouming, true, 0, 100},
    {"Wbitstafing", &compute::Fields::Wbitstafing, false, 0, 0},
    {"Kdobav", &compute::Fields::Kdobav, false, 0, 0},
    {"Ymax", &compute::Fields::Ymax, false, 0, 0},
    {"Wsus", &compute::Fields::Wsus, true, 0, 100},
    {"Wres", &compute::Fields::Wres, true, 0, 100},
    {"Winf", &compute::Fields::Winf, true, 0, 100},
    {"Winr", &compute::Fields::Winr, true, 0, 100},
    {"Wcpg", &compute::Fields::Wcpg, true, 0, 100},
    {"Wcon", &compute::Fields::Wcon, true, 0, 100},
    {"Wccl", &compute::Fields::Wccl, true, 0, 100},
    {"Kisp", &compute::Fields::Kisp, true, 1, 100},
    {"Ntipestation", &compute::Fields::Ntipestation, true, 3, 20},
    {"Min", &compute::Fields::Min, true, 1, 320},
    {"Max", &compute::Fields::Max, true, kMinOfMax, 320},
};

const char *const kCheckBoxes[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                                   "CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9"};

// How the visible size of a grid has to fit the station count n.
enum class Fit { Fixed, StationList, StationMatrix, PairList, Distances };

struct GridKey
{
    const char *name;
    grid::TextGrid compute::Design::*grid;
    Fit fit;
};

const GridKey kGrids[] = {
    {"Lenght_ISUP", &compute::Design::Lenght_ISUP, Fit::Fixed},
    {"ISHOD_tabl", &compute::Design::ISHOD_tabl, Fit::Fixed},
    {"DLIT_tabl", &compute::Design::DLIT_tabl, Fit::Fixed},
    {"TipeStation_tabl", &compute::Design::TipeStation_tabl, Fit::StationList},
    {"Sviaznost_tabl", &compute::Design::Sviaznost_tabl, Fit::StationMatrix},
    {"Emcost_tabl", &compute::Design::Emcost_tabl, Fit::PairList},
    {"Rez_tabl", &compute::Design::Rez_tabl, Fit::StationMatrix},
    {"Km_tabl", &compute::Design::Km_tabl, Fit::Distances},
};

QString tr(const char *text)
{
    return QString::fromUtf8(text);
}

// The value of a text that an arrow control could have written: decimal digits without sign
// or leading zero. Other texts (" 5", "05", "+5") would read differently where a handler
// compares the text itself, as with Wisdn "0".
bool arrowValue(const QString &text, int min, int max, int &value)
{
    if (text.isEmpty() || text.size() > 4 || (text.size() > 1 && text[0] == u'0'))
        return false;
    int v = 0;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return false;
        v = v * 10 + (ch.unicode() - u'0');
    }
    if (v < min || v > max)
        return false;
    value = v;
    return true;
}

QString readFields(const QJsonObject &root, compute::Fields &fields, QStringList &missing)
{
    if (!root.contains(QLatin1String("fields"))) {
        missing << QStringLiteral("fields");
        return {};
    }
    const QJsonValue section = root.value(QLatin1String("fields"));
    if (!section.isObject())
        return tr(kMsgNotJsonObject).arg(QLatin1String("fields"));
    const QJsonObject object = section.toObject();
    int minValue = 10;
    for (const FieldKey &f : kFields) {
        const QString name = QLatin1String(f.name);
        int min = f.min == kMinOfMax ? minValue : f.min;
        if (object.contains(name)) {
            const QJsonValue v = object.value(name);
            if (!v.isString())
                return tr(kMsgFieldNotText).arg(name);
            fields.*f.text = v.toString().toStdString();
        } else {
            missing << QStringLiteral("fields.") + name;
            // As in the window, raising Min above Max raises Max with it.
            if (f.min == kMinOfMax && grid::toInt(fields.*f.text) < minValue)
                fields.*f.text = fields.Min;
        }
        if (!f.whole)
            continue;
        const QString text = QString::fromStdString(fields.*f.text);
        int value = 0;
        if (!arrowValue(text, min, f.max, value))
            return tr(kMsgFieldRange).arg(name, text).arg(min).arg(f.max);
        if (name == QLatin1String("Min"))
            minValue = value;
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
        return tr(kMsgNotJsonObject).arg(QLatin1String("checkBoxes"));
    const QJsonObject object = section.toObject();
    for (int box = 1; box <= 9; ++box) {
        const QString name = QLatin1String(kCheckBoxes[box - 1]);
        if (!object.contains(name)) {
            missing << QStringLiteral("checkBoxes.") + name;
            continue;
        }
        const QJsonValue v = object.value(name);
        if (!v.isBool())
            return tr(kMsgCheckBoxNotBool).arg(name);
        boxes[box] = v.toBool();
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
        return tr(kMsgGridSizeNotInt).arg(gridName, name);
    if (d > kMaxGridSize)
        return tr(kMsgGridTooLarge).arg(gridName);
    size = static_cast<int>(d);
    return {};
}

QString readCells(const QJsonObject &object, const QString &gridName, grid::TextGrid &g)
{
    if (!object.contains(QLatin1String("cells")))
        return {};
    const QJsonValue cells = object.value(QLatin1String("cells"));
    if (!cells.isArray())
        return tr(kMsgGridCellsNotArray).arg(gridName);
    const QJsonArray rows = cells.toArray();
    if (rows.size() > kMaxGridSize)
        return tr(kMsgGridTooLarge).arg(gridName);
    // Check everything before the first write, so that the store is replaced as a whole.
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (!rows[r].isArray())
            return tr(kMsgGridRowNotArray).arg(gridName).arg(r);
        const QJsonArray row = rows[r].toArray();
        if (row.size() > kMaxGridSize)
            return tr(kMsgGridTooLarge).arg(gridName);
        for (qsizetype c = 0; c < row.size(); ++c)
            if (!row[c].isString())
                return tr(kMsgGridCellNotText).arg(gridName).arg(c).arg(r);
    }
    g.clearCells();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QJsonArray row = rows[r].toArray();
        for (qsizetype c = 0; c < row.size(); ++c) {
            std::string text = row[c].toString().toStdString();
            if (!text.empty())
                g.setCell(static_cast<int>(c), static_cast<int>(r), std::move(text));
        }
    }
    return {};
}

// The visible size a grid may have with n stations, as a text for the message, or the empty
// text when cols x rows fits.
QString sizeMismatch(Fit fit, const grid::TextGrid &defaults, int n, int cols, int rows)
{
    const int m = n + 1;
    switch (fit) {
    case Fit::Fixed:
        if (cols == defaults.colCount() && rows == defaults.rowCount())
            return {};
        return QStringLiteral("%1 × %2").arg(defaults.colCount()).arg(defaults.rowCount());
    case Fit::StationList:
        if (cols == 3 && rows == m)
            return {};
        return QStringLiteral("3 × %1").arg(m);
    case Fit::StationMatrix:
        if (cols == m && rows == m)
            return {};
        return QStringLiteral("%1 × %1").arg(m);
    case Fit::PairList: {
        // The pair list gets half the direct cells of the whole square plus the header row;
        // an asymmetric matrix can give any count up to this.
        const int most = n * n / 2 + 1;
        if (cols == 3 && rows >= 1 && rows <= most)
            return {};
        return tr("3 × от 1 до %1").arg(most);
    }
    case Fit::Distances:
        // The distance window sizes its grid for the station count of its last opening.
        if (cols >= 1 && cols <= 21 && rows >= 1 && rows <= 21)
            return {};
        return tr("от 1 до 21 × от 1 до 21");
    }
    return {};
}

QString readGrids(const QJsonObject &root, compute::Design &design, QStringList &missing)
{
    QJsonObject grids;
    const bool section = root.contains(QLatin1String("grids"));
    if (section) {
        const QJsonValue v = root.value(QLatin1String("grids"));
        if (!v.isObject())
            return tr(kMsgNotJsonObject).arg(QLatin1String("grids"));
        grids = v.toObject();
    } else {
        missing << QStringLiteral("grids");
    }
    const compute::Design defaults;
    const int n = design.stationCount();
    bool pairListMissing = false;
    for (const GridKey &key : kGrids) {
        const QString name = QLatin1String(key.name);
        grid::TextGrid &g = design.*key.grid;
        const grid::TextGrid &d = defaults.*key.grid;
        if (!grids.contains(name)) {
            if (section)
                missing << QStringLiteral("grids.") + name;
            // A missing grid keeps its default cells, shown at the size the station count gives.
            if (key.fit == Fit::StationList) {
                g.setRowCount(n + 1);
            } else if (key.fit == Fit::StationMatrix || key.fit == Fit::Distances) {
                g.setColCount(n + 1);
                g.setRowCount(n + 1);
            } else if (key.fit == Fit::PairList) {
                pairListMissing = true;
            }
            continue;
        }
        const QJsonValue v = grids.value(name);
        if (!v.isObject())
            return tr(kMsgGridNotObject).arg(name);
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
            error = readCells(object, name, g);
        if (!error.isEmpty())
            return error;
        const QString expected = sizeMismatch(key.fit, d, n, cols, rows);
        if (!expected.isEmpty())
            return tr(kMsgGridSize).arg(name).arg(cols).arg(rows).arg(n).arg(expected);
        g.setColCount(cols);
        g.setRowCount(rows);
    }
    if (pairListMissing)
        compute::RebuildEmcostPairs(design);
    return {};
}

void writeFields(JsonWriter &w, const compute::Fields &fields)
{
    w.key("fields");
    w.beginObject();
    for (const FieldKey &f : kFields) {
        w.key(f.name);
        w.value(fields.*f.text);
    }
    w.endObject();
}

void writeCheckBoxes(JsonWriter &w, const compute::CheckBoxes &boxes)
{
    w.key("checkBoxes");
    w.beginObject();
    for (int box = 1; box <= 9; ++box) {
        w.key(kCheckBoxes[box - 1]);
        w.value(boxes[box]);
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
    return tr(kMsgMissingKeys).arg(quoted.join(QStringLiteral(", ")));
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
    for (const GridKey &key : kGrids) {
        w.key(key.name);
        writeGrid(w, design.*key.grid);
    }
    w.endObject();
    w.endObject();
    return QByteArray::fromStdString(out);
}

QString designFromJson(const QByteArray &json, compute::Design &out, QStringList *missingKeys)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return tr(kMsgNotJson).arg(parseError.errorString()).arg(parseError.offset);
    if (!doc.isObject())
        return tr(kMsgNotObject);
    const QJsonObject root = doc.object();

    if (root.value(QLatin1String("format")) != QJsonValue(QLatin1String(kFormat)))
        return tr(kMsgWrongFormat);
    const QJsonValue version = root.value(QLatin1String("version"));
    if (version != QJsonValue(kVersion))
        return tr(kMsgUnknownVersion);

    compute::Design fresh;
    QStringList missing;
    QString error = readFields(root, fresh.fields, missing);
    if (error.isEmpty())
        error = readCheckBoxes(root, fresh.checkBoxes, missing);
    if (error.isEmpty())
        error = readGrids(root, fresh, missing);
    if (!error.isEmpty())
        return error;
    if (missingKeys)
        *missingKeys = missing;
    fresh.enabled = compute::deriveEnabledStates(fresh);

    // Assigning keeps the views of the design on screen attached to its grids.
    out = fresh;
    return {};
}

QString loadDesign(const QString &path, compute::Design &out, QStringList *missingKeys)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr(kMsgOpenFailed).arg(path, file.errorString());
    const QByteArray json = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return tr(kMsgOpenFailed).arg(path, file.errorString());
    return designFromJson(json, out, missingKeys);
}

QString saveDesign(const compute::Design &design, const QString &path)
{
    // Renaming over a file the user protected would replace it all the same (and root may
    // write anywhere), so a file without any write permission is refused here.
    const QFileInfo info(path);
    const auto writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && !info.isDir() && (!info.isWritable() || !(info.permissions() & writeBits)))
        return tr(kMsgSaveFailed).arg(path, tr(kMsgTargetReadOnly));

    const QByteArray json = designToJson(design);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return tr(kMsgSaveFailed).arg(path, file.errorString());
    if (file.write(json) != json.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return tr(kMsgSaveFailed).arg(path, reason);
    }
    if (!file.commit())
        return tr(kMsgSaveFailed).arg(path, file.errorString());
    return {};
}

} // namespace io

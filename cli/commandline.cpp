#include "cli/commandline.h"

#include "compute/format.h"
#include "compute/texts.h"

#include <ss7plan/version.h>

#include <QCoreApplication>

#include <algorithm>

namespace cli {

namespace {

constexpr int kUsageWidth = 80;
constexpr int kHelpWidth = 100;
constexpr int kNameColumn = 28;

QString fromMessage(const std::string &text)
{
    return QString::fromStdString(text);
}

// The option as a user writes it: "-h" or "--design".
QString spelled(const QString &name)
{
    return (name.size() == 1 ? QString::fromUtf8(compute::kDash) : QStringLiteral("--")) + name;
}

QString longName(const QCommandLineOption &option)
{
    return spelled(option.names().constLast());
}

// The names of an option's help row: "-h, --help" or "--design FILE".
QString rowNames(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << spelled(name);
    QString row = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        row += QLatin1Char(' ') + option.valueName();
    return row;
}

// Lays words out in lines of at most width columns; the lines after the first start with
// indent spaces (the first line is expected to be prefixed by the caller).
QString wrap(const QString &text, int firstColumn, int indent, int width)
{
    QString result;
    int column = firstColumn;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const bool lineStart = column == firstColumn && result.isEmpty();
        if (!lineStart && column + 1 + word.size() > width) {
            result += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (!lineStart) {
            result += QLatin1Char(' ');
            ++column;
        }
        result += word;
        column += int(word.size());
    }
    return result;
}

// One row of the help: the names in a column, then the text wrapped beside them.
QString helpRow(const QString &names, const QString &text)
{
    QString row = QStringLiteral("  ") + names;
    if (row.size() + 2 > kNameColumn)
        row += QLatin1Char('\n') + QString(kNameColumn, QLatin1Char(' '));
    else
        row += QString(kNameColumn - int(row.size()), QLatin1Char(' '));
    return row + wrap(text, kNameColumn, kNameColumn, kHelpWidth) + QLatin1Char('\n');
}

// The argument the parser found no option for, as it was written.
QString writtenUnknown(const QString &name, const QStringList &args)
{
    for (const QString &arg : args) {
        if (arg == QLatin1String("--"))
            break;
        if (name.size() == 1) {
            if (arg.startsWith(QLatin1Char('-')) && !arg.startsWith(QLatin1String("--")) &&
                arg.contains(name))
                return arg;
        } else if (arg == QLatin1String("--") + name ||
                   arg.startsWith(QLatin1String("--") + name + QLatin1Char('='))) {
            return arg;
        }
    }
    return spelled(name);
}

} // namespace

void addOptions(QCommandLineParser &parser, const std::vector<OptionEntry> &entries,
                const StandardOptions &standard)
{
    for (const OptionEntry &entry : entries)
        parser.addOption(entry.option);
    parser.addOption(standard.help);
    parser.addOption(standard.version);
}

QString usageText(const QString &program, const std::vector<OptionEntry> &entries,
                  const QString &tail)
{
    QStringList parts;
    for (const OptionEntry &entry : entries) {
        QString part = longName(entry.option);
        if (!entry.option.valueName().isEmpty())
            part += QStringLiteral("\u00a0") + entry.option.valueName();
        parts << QLatin1Char('[') + part + QLatin1Char(']');
    }
    if (!tail.isEmpty())
        parts << tail;
    const QString head = QString::fromUtf8(compute::kUsagePrefix) + program + QLatin1Char(' ');
    QString text =
        head + wrap(parts.join(QLatin1Char(' ')), int(head.size()), int(head.size()), kUsageWidth);
    // The option and its value stay on one line.
    text.replace(QChar(0x00a0), QLatin1Char(' '));
    return text + QLatin1Char('\n');
}

QString helpText(const QString &program, const QString &about,
                 const std::vector<ArgumentEntry> &arguments,
                 const std::vector<OptionEntry> &entries, const QString &closing)
{
    QString tail;
    for (const ArgumentEntry &argument : arguments)
        tail += (tail.isEmpty() ? QString() : QString::fromUtf8(compute::kBlank)) +
                QLatin1Char('[') + argument.name + QLatin1Char(']');
    QString text = usageText(program, entries, tail);
    text += QLatin1Char('\n') + wrap(about, 0, 0, kHelpWidth) + QLatin1Char('\n');
    if (!arguments.empty()) {
        text += QLatin1Char('\n') + QString::fromUtf8(compute::kHelpArguments) + QLatin1Char('\n');
        for (const ArgumentEntry &argument : arguments)
            text += helpRow(argument.name, argument.meaning);
    }
    text += QLatin1Char('\n') + QString::fromUtf8(compute::kHelpOptions) + QLatin1Char('\n');
    for (const OptionEntry &entry : entries) {
        text += helpRow(rowNames(entry.option), entry.meaning);
        // The default on a line of its own, so that it is found at a glance.
        if (!entry.byDefault.isEmpty())
            text += QString(kNameColumn, QLatin1Char(' ')) +
                    wrap(QString::fromUtf8(compute::kHelpDefault) + QLatin1Char(' ') +
                             entry.byDefault + QLatin1Char('.'),
                         kNameColumn, kNameColumn, kHelpWidth) +
                    QLatin1Char('\n');
    }
    const StandardOptions standard;
    text += helpRow(rowNames(standard.help), QString::fromUtf8(compute::kHelpHelp));
    text += helpRow(rowNames(standard.version), QString::fromUtf8(compute::kHelpVersion));
    if (!closing.isEmpty())
        text += QLatin1Char('\n') + closing;
    return text;
}

QString versionText(const QString &program)
{
    return program + QStringLiteral(" " SS7PLAN_VERSION "\n");
}

QString parseErrorText(const QCommandLineParser &parser, const QStringList &args)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return fromMessage(
            compute::formatMessage(compute::kMsgUnknownOption,
                                   {writtenUnknown(unknown.first(), args).toUtf8().constData()}));
    // The parser names the option itself only in its own text, so its two other refusals are
    // told apart by that text, in whatever language Qt's texts are loaded.
    const QString error = parser.errorText();
    for (const QString &name : parser.optionNames()) {
        const QString option = spelled(name);
        if (error == QCoreApplication::translate("QCommandLineParser", "Missing value after '%1'.")
                         .arg(option))
            return fromMessage(
                compute::formatMessage(compute::kMsgMissingValue, {option.toUtf8().constData()}));
        if (error ==
            QCoreApplication::translate("QCommandLineParser", "Unexpected value after '%1'.")
                .arg(option))
            return fromMessage(compute::formatMessage(
                compute::kMsgUnknownOption, {writtenUnknown(name, args).toUtf8().constData()}));
    }
    return error;
}

QString repeatedOption(const QCommandLineParser &parser, const std::vector<OptionEntry> &entries,
                       const StandardOptions &standard)
{
    std::vector<const QCommandLineOption *> options;
    for (const OptionEntry &entry : entries)
        options.push_back(&entry.option);
    options.push_back(&standard.help);
    options.push_back(&standard.version);
    // optionNames() holds every name as it was given, in order and with repeats; "-h" and
    // "--help" name the same option.
    std::vector<const QCommandLineOption *> seen;
    const QStringList given = parser.optionNames();
    for (const QString &name : given) {
        for (const QCommandLineOption *option : options) {
            if (!option->names().contains(name))
                continue;
            if (std::find(seen.begin(), seen.end(), option) != seen.end())
                return longName(*option);
            seen.push_back(option);
        }
    }
    return {};
}

} // namespace cli

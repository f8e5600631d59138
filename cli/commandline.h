#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <vector>

// What both programs share of their command lines: the help they print and the messages for a
// command line the parser refuses.
namespace cli {

// One option with what the help says about it.
struct OptionEntry
{
    QCommandLineOption option;
    QString meaning;
    QString byDefault; // empty: nothing to name
};

// A positional argument with what the help says about it.
struct ArgumentEntry
{
    QString name;
    QString meaning;
};

// --help and --version, which every program of the project takes.
struct StandardOptions
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
};

// Adds the entries and the standard options to the parser.
void addOptions(QCommandLineParser &parser, const std::vector<OptionEntry> &entries,
                const StandardOptions &standard);

// The usage lines, each option in brackets, then the tail (e.g. "[FILE]"), wrapped at 80 columns.
QString usageText(const QString &program, const std::vector<OptionEntry> &entries,
                  const QString &tail = {});

// The whole help: usage, the about text, the arguments, every option with its meaning and its
// default, the standard options, then the closing text (the exit statuses).
QString helpText(const QString &program, const QString &about,
                 const std::vector<ArgumentEntry> &arguments,
                 const std::vector<OptionEntry> &entries, const QString &closing);

// "PROGRAM VERSION", the first line of --version.
QString versionText(const QString &program);

// The message for a command line parse() refused, naming the argument at fault as it was given.
QString parseErrorText(const QCommandLineParser &parser, const QStringList &args);

// The first option given more than once, as "--name"; empty when none is.
QString repeatedOption(const QCommandLineParser &parser, const std::vector<OptionEntry> &entries,
                       const StandardOptions &standard);

} // namespace cli

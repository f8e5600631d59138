/*
 * Turns the argument list of the batch runner into an Options record and produces its usage, help
 * and version texts. One table of options feeds the parser, the search for repeated options and
 * both help texts, so these agree on the names. parseOptions refuses unknown and repeated options
 * first, then goes through the values in the order given and returns a message for the first
 * fault, or the empty text on success. Values travel in two forms: decoded text for the checks,
 * original bytes for paths and messages. asksForDrawing runs the same parse on a scratch record.
 */
#include "cli/options.h"

#include "cli/commandline.h"
#include "compute/fields.h"
#include "compute/format.h"
#include "compute/texts.h"
#include "report/reportpath.h"

#include <QCommandLineParser>

namespace cli {

namespace {

// Besides naming the program in the texts, this stands in for argv[0] in the list handed to the
// parser.
const QString kProgramName = QStringLiteral("ss7plan-cli");

// Every option of the batch runner; the parser, the usage lines and the help are made from it.
const std::vector<OptionEntry> &batchOptions()
{
    // Built on the first call and kept, so the returned reference stays valid. The names must
    // match the strings compared in parseOptions: an option that takes a value needs a branch
    // there as well, because a name without a branch passes through the loop with no message and
    // its value is dropped. Ranges and defaults in the texts are written out by hand and have to
    // follow any change of the limits in the code.
    static const std::vector<OptionEntry> entries = {
        {QCommandLineOption(QStringLiteral("design"), {}, QStringLiteral("FILE")),
         QStringLiteral("открыть проект из файла FILE (JSON, как его записывает «Файл → "
                        "Сохранить как…»)."),
         QStringLiteral("встроенный проект из девяти станций")},
        {QCommandLineOption(QStringLiteral("check")),
         QStringLiteral("перед расчётом выполнить проверки, которые в окне выполняются при "
                        "выходе из таблиц главного окна, в этом порядке: сумма исходов вызовов "
                        "(100 %), список станций, матрица связности, матрица резервирования."),
         QStringLiteral("проверки не выполняются")},
        {QCommandLineOption(QStringLiteral("min"), {}, QStringLiteral("N")),
         QStringLiteral("минимально допустимая сигнальная нагрузка на направление, 0.01 Эрл: "
                        "целое число от 1 до 320."),
         QStringLiteral("значение проекта, иначе 10")},
        {QCommandLineOption(QStringLiteral("max"), {}, QStringLiteral("N")),
         QStringLiteral("максимально допустимая оптимизируемая сигнальная нагрузка, 0.01 Эрл: "
                        "целое число от значения --min до 320."),
         QStringLiteral("значение проекта, иначе 60")},
        {QCommandLineOption(QStringLiteral("criterion"), {}, QStringLiteral("load|delay")),
         QStringLiteral("выбор транзитного пункта при оптимизации: load — наименее загруженный, "
                        "delay — по минимуму задержки распространения сигнальной информации "
                        "(расстояния из матрицы расстояний проекта)."),
         QStringLiteral("load")},
        {QCommandLineOption(QStringLiteral("links"), {}, QStringLiteral("reserve|own")),
         QStringLiteral("количество звеньев сигнализации и нагрузки, с которых начинается "
                        "оптимизация: reserve — с учётом резервирования, own — без учёта "
                        "резервирования."),
         QStringLiteral("reserve")},
        {QCommandLineOption(QStringLiteral("format"), {}, QStringLiteral("text|json")),
         QStringLiteral("вид отчёта: text — таблицы результатов для чтения, json — один объект "
                        "JSON."),
         QStringLiteral("text")},
        {QCommandLineOption(QStringLiteral("diagram"), {}, QStringLiteral("FILE")),
         QStringLiteral("после расчётов нарисовать схему сети в файл FILE, SVG или PNG по его "
                        "расширению (.svg, .png), без дисплея: сеть после оптимизации, если она "
                        "выполнена, иначе структуру сети, иначе исходные данные."),
         QStringLiteral("схема не рисуется")},
        {QCommandLineOption(QStringLiteral("rho"), {}, QStringLiteral("VALUE")),
         QStringLiteral("ρ проверки сети по E.733: нагрузка на звено в нормальном режиме, Эрл, "
                        "от 0.10 до 0.40 с шагом 0.01; при отказе одного пучка — до 2ρ."),
         QStringLiteral("0.20")},
        {QCommandLineOption(QStringLiteral("report"), {}, QStringLiteral("FILE")),
         QStringLiteral("после расчётов записать отчёт в файл FILE, PDF или HTML по его "
                        "расширению (.pdf, .html), без дисплея: имя файла проекта и дата, все "
                        "исходные данные и все результаты под заголовками их окон."),
         QStringLiteral("отчёт не записывается")},
        {QCommandLineOption(QStringLiteral("csv"), {}, QStringLiteral("DIR")),
         QStringLiteral("после расчётов записать каждую таблицу результатов выполненных "
                        "расчётов в файл CSV в существующей папке DIR, с именем по странице её "
                        "окна (UTF-8 с меткой порядка байтов, разделитель «;»)."),
         QStringLiteral("файлы CSV не записываются")},
        {QCommandLineOption(QStringLiteral("compare"), {}, QStringLiteral("FILE")),
         QStringLiteral("сравнить проект с другим вариантом из файла FILE: рассчитать его с теми "
                        "же порогами оптимизации и параметрами и добавить к отчёту различия "
                        "исходных данных, итогов и пучков."),
         QStringLiteral("сравнение не выполняется")},
        {QCommandLineOption(QStringLiteral("forecast")),
         QStringLiteral("после расчётов выполнить прогноз на период планирования: количество "
                        "каналов растёт каждый год на заданный процент, структура сети и "
                        "проверка по E.733 вычисляются на каждый год."),
         QStringLiteral("прогноз не выполняется")},
        {QCommandLineOption(QStringLiteral("growth-fixed"), {}, QStringLiteral("PERCENT")),
         QStringLiteral("рост количества каналов пар станций ТфОП (МнТС, АМТС) в год, %, от "
                        "-50.0 до 100.0 с одним знаком после точки; только с --forecast."),
         QStringLiteral("значение проекта, иначе 0.0")},
        {QCommandLineOption(QStringLiteral("growth-gsm"), {}, QStringLiteral("PERCENT")),
         QStringLiteral("рост количества каналов пар станций с GSM в год, %; только с "
                        "--forecast."),
         QStringLiteral("значение проекта, иначе 0.0")},
        {QCommandLineOption(QStringLiteral("growth-nmt"), {}, QStringLiteral("PERCENT")),
         QStringLiteral("рост количества каналов пар станций с NMT-450 в год, %; только с "
                        "--forecast."),
         QStringLiteral("значение проекта, иначе 0.0")},
        {QCommandLineOption(QStringLiteral("years"), {}, QStringLiteral("N")),
         QStringLiteral("период планирования, лет: целое число от 1 до 20; только с --forecast."),
         QStringLiteral("значение проекта, иначе 5")},
        {QCommandLineOption(QStringLiteral("distances-from-coordinates")),
         QStringLiteral("перед расчётами заполнить матрицу расстояний по координатам станций, "
                        "как кнопка «Расстояния по координатам»: расстояние по дуге большого "
                        "круга (радиус 6371.0 км), умноженное на коэффициент трассы проекта и "
                        "округлённое до целых километров; пары станций без координат остаются "
                        "как были. Проект без координат — ошибка проекта."),
         QStringLiteral("матрица расстояний берётся из проекта")},
        {QCommandLineOption(QStringLiteral("hide-below"), {}, QStringLiteral("N")),
         QStringLiteral("на схеме сети (--diagram, --report) скрыть связи с нагрузкой менее N "
                        "(Y *10^3, Эрл, целое число от 0 до 999999) вместе с их подписями, как "
                        "поле окна схемы «Скрыть связи с нагрузкой менее»."),
         QStringLiteral("0, показаны все связи")},
        {QCommandLineOption(QStringLiteral("pick"), {}, QStringLiteral("K")),
         QStringLiteral("на схеме сети выделить связи станции с номером K (от 1 до 20), "
                        "остальное бледнее, как щелчок по станции в окне схемы."),
         QStringLiteral("станция не выделена")},
    };
    return entries;
}

const QString kAbout = QStringLiteral(
    "Выполняет без окон три расчёта сети ОКС №7 так, как их выполняет пользователь окон: "
    "«Нахождение коэффициентов сигнальной нагрузки», «Вычисление структуры сети ОКС №7» и "
    "«Показать результат оптимизации», — и печатает все таблицы результатов с проверкой сети "
    "по E.733.");

// Written by hand, so it has to agree with the statuses the programs return, such as the 2 of
// handOverToDrawing when the drawing program cannot be started.
const QString kExitStatuses = QStringLiteral(
    "Коды завершения:\n"
    "  0  все расчёты выполнены;\n"
    "  1  расчёт остановлен ошибкой (отчёт всё равно печатается, ошибка — в его начале);\n"
    "  2  неверна командная строка или файл проекта или не удалось записать схему, отчёт или\n"
    "     файлы CSV (сообщение — в стандартный поток ошибок, отчёт не печатается).\n");

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The argument bytes a value of the parser came from. The parser sees every argument decoded
// as UTF-8, which turns the bytes of a file name that is not UTF-8 into replacement
// characters; the file system needs the name as it was given.
std::string rawValue(const std::vector<std::string> &args, const QString &option,
                     const QString &value)
{
    // A value can arrive in two ways: as an argument of its own after the option, or joined to it
    // by an equals sign. With --design=net.json the prefix is the 9 characters up to and including
    // the sign, and the bytes from position 9 on, net.json, are returned.
    const std::string prefix = "--" + option.toStdString() + "=";
    for (const std::string &arg : args) {
        // Each argument is decoded the same way as for the parser, so the comparison also succeeds
        // for bytes that became replacement characters, and the undecoded argument is what is
        // returned.
        if (QString::fromStdString(arg) == value)
            return arg;
        if (arg.compare(0, prefix.size(), prefix) == 0 &&
            QString::fromStdString(arg.substr(prefix.size())) == value)
            return arg.substr(prefix.size());
    }
    // With no matching argument the decoded value is the best that is left; for valid UTF-8 it has
    // the same bytes.
    return value.toStdString();
}

// Ignores the case of the text only, so the suffix must be passed in lower case.
bool endsWith(const std::string &text, const char *suffix)
{
    const std::string s(suffix);
    // A text no longer than the suffix is refused, so a bare .svg with no name before it is not a
    // picture name. The test also keeps the index below from going under zero.
    if (text.size() <= s.size())
        return false;
    for (size_t i = 0; i < s.size(); ++i) {
        // Lines the suffix up with the end of the text: for Net.SVG and .svg the sizes are 7 and
        // 4, so i = 0 compares position 3, the dot, and i = 3 compares position 6, the G lowered
        // to g.
        const char c = text[text.size() - s.size() + i];
        // Lowers ASCII letters only, independent of the locale; the bytes of other UTF-8
        // characters are compared as they are.
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != s[i])
            return false;
    }
    return true;
}

// A picture file is named for its kind, so that the name says what it holds.
bool isPictureName(const std::string &path)
{
    return endsWith(path, ".svg") || endsWith(path, ".png");
}

} // namespace

// Fills options from args, which come without the program name. Fields of options that are not
// given keep the values the caller passed in. After a non-empty return the record may be partly
// filled, since values before the faulty one are already stored, so it must not be used for a run.
std::string parseOptions(const std::vector<std::string> &args, Options &options)
{
    const std::vector<OptionEntry> &entries = batchOptions();
    const StandardOptions standard;
    QCommandLineParser parser;
    addOptions(parser, entries, standard);
    // QCommandLineParser takes the first element for the program name and skips it. Without this
    // entry the first real argument would be lost.
    QStringList arguments{kProgramName};
    for (const std::string &arg : args)
        arguments << QString::fromStdString(arg);
    // mid(1) drops the program name again, so the message is made from the user's own arguments
    // only.
    if (!parser.parse(arguments))
        return utf8(parseErrorText(parser, arguments.mid(1)));
    // The runner takes no positional arguments, so a stray word is reported like an unknown
    // option.
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty())
        return compute::formatMessage(compute::kMsgUnknownOption,
                                      {positional.first().toUtf8().constData()});
    // Has to come before the values are read: the parser's value() gives the last one of a
    // repeated option, so in --min 10 --min 20 the 10 would vanish without a word.
    const QString repeated = repeatedOption(parser, entries, standard);
    if (!repeated.isEmpty())
        return compute::formatMessage(compute::kMsgRepeatedOption, {repeated.toUtf8().constData()});

    // Help and version do not cut the parse short. The values are still checked below, so --help
    // together with a bad value gives the message for that value.
    options.help = parser.isSet(standard.help);
    options.version = parser.isSet(standard.version);
    options.check = parser.isSet(QStringLiteral("check"));
    options.forecast = parser.isSet(QStringLiteral("forecast"));
    options.distancesFromCoordinates = parser.isSet(QStringLiteral("distances-from-coordinates"));
    // Values are checked in the order they were given, so the first one at fault is named.
    const QStringList given = parser.optionNames();
    // The list also holds the options without a value, such as check or help; they match no branch
    // and pass through, having been read above.
    for (const QString &name : given) {
        const std::string option = "--" + utf8(name);
        // The decoded form, used for checks and comparisons; raw below is what gets stored as a
        // path or shown in a message.
        const std::string v = utf8(parser.value(name));
        // Messages name the value as it was given, byte for byte: a byte that is not UTF-8 is
        // shown as its escape, not as a replacement character.
        const std::string raw = rawValue(args, name, parser.value(name));
        if (name == QLatin1String("design")) {
            // An empty value, as in --design=, would otherwise be stored as a path and count as a
            // project file being given.
            if (v.empty())
                return compute::formatMessage(compute::kMsgMissingValue, {option.c_str()});
            options.designPath = raw;
        } else if (name == QLatin1String("diagram")) {
            // An empty value needs no test of its own here, because it is shorter than either
            // extension.
            if (!isPictureName(v))
                return compute::formatMessage(compute::kMsgBadDiagram,
                                              {option.c_str(), raw.c_str()});
            options.diagramPath = raw;
        } else if (name == QLatin1String("report")) {
            if (!report::isReportPath(parser.value(name)))
                return compute::formatMessage(compute::kMsgBadReport,
                                              {option.c_str(), raw.c_str()});
            options.reportPath = raw;
        } else if (name == QLatin1String("compare")) {
            if (v.empty())
                return compute::formatMessage(compute::kMsgMissingValue, {option.c_str()});
            options.comparePath = raw;
        } else if (name == QLatin1String("csv")) {
            if (v.empty())
                return compute::formatMessage(compute::kMsgMissingValue, {option.c_str()});
            options.csvFolder = raw;
        } else if (name == QLatin1String("min") || name == QLatin1String("max")) {
            // Both take what the arrow control of Min can show; Max is held to Min later.
            const compute::FieldEntry &limits = compute::fieldEntry(&compute::Fields::Min);
            // Each threshold is checked alone, against the same limits, so --min 60 --max 10 gets
            // through this loop; the order of the two cannot be judged until both are known.
            const std::optional<int> t = compute::arrowValue(v, limits.min, limits.max);
            if (!t)
                return compute::formatMessage(compute::kMsgBadThreshold,
                                              {option.c_str(), raw.c_str(),
                                               std::to_string(limits.min),
                                               std::to_string(limits.max)});
            (name == QLatin1String("min") ? options.min : options.max) = t;
        } else if (name == QLatin1String("hide-below") || name == QLatin1String("pick")) {
            // One branch serves both options, which differ in their range: station numbers start
            // at 1, while a load limit may be 0 and then hides nothing.
            const bool pick = name == QLatin1String("pick");
            const int lowest = pick ? 1 : 0;
            const int highest = pick ? 20 : 999999;
            const std::optional<int> n = compute::arrowValue(v, lowest, highest);
            // A plain 0 is let through for hide-below even when arrowValue gives no number for it,
            // and value_or(0) below then supplies the 0. For pick the exception is off, so --pick
            // 0 is refused as below the lowest station number.
            if (!n && !(v == "0" && !pick))
                return compute::formatMessage(
                    compute::kMsgBadThreshold,
                    {option.c_str(), raw.c_str(), std::to_string(lowest), std::to_string(highest)});
            (pick ? options.pick : options.hideBelow) = n.value_or(0);
        } else if (name == QLatin1String("criterion")) {
            // The comparison is exact, so Load in capitals is refused. Once this test is passed, a
            // value other than load can only be delay, which is what the choice below relies on; a
            // third word would need changes in both places.
            if (v != "load" && v != "delay")
                return compute::formatMessage(compute::kMsgBadChoice,
                                              {option.c_str(), raw.c_str(), "load или delay"});
            options.criterion = v == "load" ? compute::Criterion::Load : compute::Criterion::Delay;
        } else if (name == QLatin1String("links")) {
            if (v != "reserve" && v != "own")
                return compute::formatMessage(compute::kMsgBadChoice,
                                              {option.c_str(), raw.c_str(), "reserve или own"});
            options.links = v == "reserve" ? compute::LinkSource::WithReservation
                                           : compute::LinkSource::WithoutReservation;
        } else if (name == QLatin1String("rho")) {
            const std::optional<int> rho = compute::rhoFromText(v);
            if (!rho)
                return compute::formatMessage(compute::kMsgBadRho, {option.c_str(), raw.c_str()});
            options.rho = *rho;
        } else if (name == QLatin1String("years")) {
            // The check and the message take their limits from the same entry, so they cannot
            // drift apart.
            const std::optional<int> years =
                compute::arrowValue(v, compute::kYearsEntry.min, compute::kYearsEntry.max);
            if (!years)
                return compute::formatMessage(compute::kMsgBadThreshold,
                                              {option.c_str(), raw.c_str(),
                                               std::to_string(compute::kYearsEntry.min),
                                               std::to_string(compute::kYearsEntry.max)});
            options.years = years;
        } else if (name.startsWith(QLatin1String("growth-"))) {
            // The option column of the table holds names without the leading dashes, as the parser
            // returns them. The index k is shared by kGrowthTable and options.growth, so whoever
            // reads a rate must use the same order.
            for (size_t k = 0; k < compute::kGrowthTable.size(); ++k) {
                if (name != QLatin1String(compute::kGrowthTable[k].option))
                    continue;
                // Stored before it is tested: a refused text leaves the rate empty and the message
                // is returned at once.
                options.growth[k] = compute::growthFromText(v);
                if (!options.growth[k])
                    return compute::formatMessage(compute::kMsgBadGrowth,
                                                  {option.c_str(), raw.c_str()});
            }
        } else if (name == QLatin1String("format")) {
            if (v != "text" && v != "json")
                return compute::formatMessage(compute::kMsgBadChoice,
                                              {option.c_str(), raw.c_str(), "text или json"});
            options.format = v == "text" ? Format::Text : Format::Json;
        }
    }
    // The rates and the period only change what the forecast computes.
    if (!options.forecast)
        for (const QString &name : given)
            if (name == QLatin1String("years") || name.startsWith(QLatin1String("growth-")))
                return compute::formatMessage(compute::kMsgNeedsForecast, {"--" + utf8(name)});
    // Reached only when the given values have passed. The test for --forecast comes after the
    // loop, so a bad --years without --forecast is refused for its value first, and for the absent
    // --forecast only once the value is right.
    return {};
}

std::string usageText()
{
    // The call with arguments picks the shared function of commandline.h, which returns a QString;
    // the overload without arguments defined here adds the hint about further help and returns
    // UTF-8 bytes.
    return utf8(cli::usageText(kProgramName, batchOptions())) +
           compute::formatMessage(compute::kMoreHelp, {kProgramName.toUtf8().constData()});
}

std::string helpText()
{
    // The empty list stands for the positional arguments, in keeping with parseOptions, which
    // refuses them.
    return utf8(cli::helpText(kProgramName, kAbout, {}, batchOptions(), kExitStatuses));
}

std::string versionText()
{
    return utf8(cli::versionText(kProgramName));
}

} // namespace cli

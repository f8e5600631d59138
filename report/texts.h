/*
 * Keeps the wording of the report in one header of inline constexpr pointers, so the source files
 * that include it share one definition and need no source file for it. The literals hold Cyrillic,
 * so they must reach QString by UTF-8 decoding, not Latin-1. Placeholders are filled by number,
 * which lets a sentence be reordered freely as long as each number keeps its meaning for the
 * caller.
 */
#pragma once

// Texts of the report and of the exported files: captions as the windows show them, and the
// messages for the user. %1, %2, … are filled with QString::arg.
namespace report {

inline constexpr const char *kMsgWriteFailed = "Не удалось записать файл «%1»: %2";
// A lower-case clause without a file name or a full stop, so it reads correctly after the colon of
// kMsgWriteFailed.
inline constexpr const char *kMsgPdfFailed = "документ PDF не удалось составить";
inline constexpr const char *kMsgUnknownReportType =
    "неизвестный вид отчёта (ожидается файл .pdf или .html)";
inline constexpr const char *kMsgNothingComputed = "Результаты ещё не вычислены";

// The head of the report.
inline constexpr const char *kReportTitle = "Разработка междугородней сигнальной сети ОКС №7";
inline constexpr const char *kDesignLine = "Проект: %1";
// Wording for a design without a file, the case ReportData::designName marks by being empty.
inline constexpr const char *kBuiltInDesign = "встроенный проект (без файла)";
inline constexpr const char *kDateLine = "Дата: %1";
// A QDateTime pattern in which case matters: MM is the month and mm the minutes. Without an AM/PM
// mark hh counts 24 hours, so seven minutes past two in the afternoon gives 14:07.
inline constexpr const char *kDateFormat = "dd.MM.yyyy hh:mm";
// %2 is the total, so the whole document has to be laid out before the first footer can be
// painted.
inline constexpr const char *kPageFooter = "Страница %1 из %2";
// The leading space belongs to the text, because it follows a caption directly: block 2 of a table
// split in 3 ends in " (часть 2 из 3)".
inline constexpr const char *kBlockSuffix = " (часть %1 из %2)";

inline constexpr const char *kNotComputed = "Вычисление ещё не выполнялось.";
// %1 is the error's message. The second sentence is needed because a failed stage keeps the cells
// it wrote before the error, so its tables can be partly filled.
inline constexpr const char *kStoppedWithError =
    "Вычисление остановлено с ошибкой: %1. Таблицы показаны такими, какими их оставила ошибка.";

// Columns of the field tables.
inline constexpr const char *kFieldColumn = "Параметр";
inline constexpr const char *kValueColumn = "Значение";
inline constexpr const char *kUnitColumn = "Единица";
inline constexpr const char *kCheckBoxColumn = "Флажок";
inline constexpr const char *kChecked = "установлен";
inline constexpr const char *kCleared = "снят";

// Sections: the headings of the main window and the captions of the results windows.
inline constexpr const char *kCoefficientInput = "Исходные данные для нахождения коэффициентов:";
inline constexpr const char *kNetworkInput = "Исходные данные для вычисления сети ОКС:";
inline constexpr const char *kCoefficientSection =
    "Результат вычисления коэффициентов сигнальной нагрузки";
inline constexpr const char *kStructureSection = "Результат вычисления структуры сети ОКС №7";
inline constexpr const char *kOptimisationSection = "Результат оптимизации сети ОКС №7";
inline constexpr const char *kPictureSection = "Схема сети";
// %1 is the load as text in erlangs, such as 0.20, not a whole number of hundredths.
inline constexpr const char *kItuRhoLine = "Нагрузка на звено в нормальном режиме ρ, Эрл: %1";
inline constexpr const char *kItuTableCaption = "Пучки звеньев сигнализации:";
// Stands in for the table when ReportData::itu holds no value.
inline constexpr const char *kItuNotRun =
    "Проверка не выполнена: структура сети ОКС №7 не вычислена.";

// Pages of the main window.
inline constexpr const char *kConstantsPage = "Константы";
inline constexpr const char *kServicesPage = "Дополнительные услуги";
inline constexpr const char *kLengthsPage = "Длины сообщений уровня ISUP";
inline constexpr const char *kStatisticsPage = "Статистика";
inline constexpr const char *kOutcomesFrame = "Исходность вызовов";
inline constexpr const char *kDurationsFrame = "Средняя длительность вызовов";
inline constexpr const char *kStationsPage = "Станции сети";
inline constexpr const char *kConnectivityCaption =
    "Матрица связности. Транзитные станции (при наличии):";
inline constexpr const char *kCapacityPage = "Матрица емкостей";
inline constexpr const char *kReservationCaption =
    "Матрица резервирования. Транзитные станции для резервирования прямых маршрутов:";
inline constexpr const char *kDistanceCaption = "Матрица расстояний между станциями, км";

// Pages and labels of the coefficient results window.
inline constexpr const char *kLengthPage = "Общая длина передаваемых сообщений, байт";
inline constexpr const char *kVolumePage = "Объемы передаваемых сообщений, байт";
inline constexpr const char *kV1Caption = "Объем сообщений, зависящий от исходности вызовов:";
inline constexpr const char *kV2Caption = "Объем сообщений в прямом и обратном направлении:";
inline constexpr const char *kKoefPage = "Коэффициенты сигнальной нагрузки";
inline constexpr const char *kKoef1Caption = "Сигнальная нагрузка на один разговорный канал:";
inline constexpr const char *kKoef2Caption =
    "Коэффициенты сигнальной нагрузки (с учетом ISDN абонентов):";
inline constexpr const char *kNrcCaption =
    "Количество разговорных каналов, обслуживаемых одним звеном сигнализации ОКС №7:";

// Pages and labels of the structure results window.
inline constexpr const char *kLoadPage = "Матрица сигнальной нагрузки";
inline constexpr const char *kReservedLoadPage = "С учетом резервирования";
// The cells are thousandths of an erlang: 221 in the table means 0.221 Erl.
inline constexpr const char *kLoadCaption = "Сигнальная нагрузка между станциями   Y *10^3, Эрл";
inline constexpr const char *kLinksPage = "Количество звеньев сигнализации";
inline constexpr const char *kLinksCaption =
    "Количество звеньев сигнализации, необходимых для построения сети ОКС №7:";
// Same words as kReservedLoadPage, but a separate constant: this one is the counterpart of
// kWithoutReservation, so rewording one leaves the other as it was.
inline constexpr const char *kWithReservation = "С учетом резервирования";
inline constexpr const char *kWithoutReservation = "Без учета резервирования";
inline constexpr const char *kRoutesPage = "Таблицы маршрутизации";

// The optimisation page and the optimisation results window.
inline constexpr const char *kMinCaption =
    "Минимально допустимая сингнальная нагрузка на направление:";
inline constexpr const char *kMaxCaption =
    "Максимально допустимая оптимизируемая сигнальная нагрузка:";
// Ten times coarser than the load tables, which count thousandths: a threshold of 10 is 0.10 Erl
// and compares with a table load of 100.
inline constexpr const char *kThresholdUnit = "0.01 Эрл";
inline constexpr const char *kLinksUnit = "Линков";
inline constexpr const char *kCriterionCaption = "Критерий";
inline constexpr const char *kDelayCriterion =
    "Оптимизировать по минимуму задержки распостранения сигнальной информации";
// The wording for the load criterion is a negation of kDelayCriterion, so the two have to be
// changed together to stay a readable pair.
inline constexpr const char *kLoadCriterion =
    "Не использовать критерий минимума задержки распостранения сигнальной информации";
inline constexpr const char *kOpConnectivityPage = "Матрица связности";
inline constexpr const char *kOpConnectivityCaption =
    "Транзитные пункты сигнализации (при наличии):";
inline constexpr const char *kOpReservationPage = "Матрица резервирования";
inline constexpr const char *kOpReservationCaption =
    "Транзитные пункты сигнализации для резервирования прямых маршрутов:";
inline constexpr const char *kOpLoadPage = "Сигнальная нагрузка";
inline constexpr const char *kOpLoadCaption =
    "Сигнальная нагрузка между пунктами сигнализации   Y *10^3, Эрл";
inline constexpr const char *kOpLinksPage = "Оптимальное количество звеньев сигнализации";
inline constexpr const char *kOpLinksCaption =
    "Количество звеньев сигнализации, необходимых для построения сети ОКС №7:";

} // namespace report

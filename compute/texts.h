#pragma once

// Cell markers and user messages, exactly as the windows show them.
namespace compute {

// Cell markers, compared as whole texts.
inline constexpr const char *kDirect = "прямой";
inline constexpr const char *kDirectMarked = "?прямой?";
inline constexpr const char *kDirectChanged = "прямой(изм.)";
inline constexpr const char *kNotRequired = "не требуется";
inline constexpr const char *kNotSet = "Не задано";
inline constexpr const char *kNone = "нет";
inline constexpr const char *kImpossible = "невозможно";
inline constexpr const char *kDash = "-";
inline constexpr const char *kNotSupported = "Не поддерживается";
inline constexpr const char *kSwitchedOff = "Отключено";
inline constexpr const char *kBlank = " ";

// Station types.
inline constexpr const char *kTypeLocal = "МнТС";
inline constexpr const char *kTypeTrunk = "АМТС";
inline constexpr const char *kTypeGsm = "GSM";
inline constexpr const char *kTypeNmt = "NMT-450";

// Warnings.
inline constexpr const char *kWarnStationTypes =
    "Допускается ввод только четырех возможных типов станций: МнТС, АМТС,GSM и NMT-450";
inline constexpr const char *kWarnDigitsOnly = "Допускается ввод только числовых значений";
inline constexpr const char *kWarnOutcomeSum = "Сумма по всем исходностям должна быть равна 100%";
inline constexpr const char *kWarnTransitIndex =
    "Необходимо ввести существующий индекс транзитного узла";
inline constexpr const char *kWarnConnectivitySymmetry =
    "Матрица связности будет приведена к симметричной автоматичесски";
inline constexpr const char *kWarnSelfLink = "Не допускается связь узла с самим собой";
inline constexpr const char *kWarnWrongTransit = "Неверно указан транзитный узел";
inline constexpr const char *kWarnReservationSymmetry =
    "Матрица резервирования будет приведена к симметричной автоматичесски";
inline constexpr const char *kWarnAutoFill =
    "Автозаполнение таблицы резервирования будет произведено автоматичесски";

// Routing table texts.
inline constexpr const char *kRouteHeaders[6] = {
    "Исходящий пункт",    "Пункт назначения", "Транзитный ПС", "Количество звеньев сигнализации",
    "Приоритет маршрута", "Вид маршрута"};
inline constexpr const char *kRouteMain = "Основной";
inline constexpr const char *kRouteReserve = "Резервный";

// Errors of the structure computation; %1 and %2 take the station indexes.
inline constexpr const char *kErrNoChannelCount = "Нет количества каналов для пары станций %1 и %2";

// The check of the link sets by the ITU-T method; the caption names its window and section.
inline constexpr const char *kItuCaption = "Проверка сети по E.733";
inline constexpr const char *kItuRhoCaption = "Нагрузка на звено в нормальном режиме ρ, Эрл: ";
inline constexpr const char *kItuTableCaption = "Пучки звеньев сигнализации:";
inline constexpr const char *kItuNotRun =
    "Проверка не выполнена: структура сети ОКС №7 не вычислена";
inline constexpr const char *kNoteOverMaximum = "больше 16 звеньев в пучке";
inline constexpr const char *kNoteUneven = "неравномерное распределение нагрузки по звеньям";
inline constexpr const char *kNoteNoReserve =
    "нет пути второго выбора: при отказе пучка его нагрузка теряется";
inline constexpr const char *kItuHeaders[11] = {"Станция А",
                                                "Станция Б",
                                                "Нагрузка Y *10^3, Эрл",
                                                "При отказе F *10^3, Эрл",
                                                "Отказ пучка",
                                                "Звеньев в норме",
                                                "Звеньев при отказе",
                                                "Звеньев по E.733",
                                                "Звеньев по программе",
                                                "Разница",
                                                "Примечания"};
inline constexpr const char *kItuPairSeparator = " – ";
inline constexpr const char *kItuNoteSeparator = "; ";
// %1 … %4: the method's total, the program's total, the difference and its percentage.
inline constexpr const char *kItuTotals =
    "Звеньев по E.733: %1, по программе (с учетом резервирования): %2, разница: %3%4";
inline constexpr const char *kErrItuNoStructure =
    "Структура сети ОКС №7 не вычислена: сначала выполните «Вычисление структуры сети ОКС №7»";
// %1, %2: the two station indexes; %3: the cell's text.
inline constexpr const char *kErrItuLoad =
    "Сигнальная нагрузка между станциями %1 и %2 не является целым числом: '%3'";
inline constexpr const char *kErrItuReservedLoad =
    "Сигнальная нагрузка с учетом резервирования между станциями %1 и %2 не является целым "
    "числом: '%3'";
inline constexpr const char *kErrItuRho = "Нагрузка на звено ρ должна быть от 0.10 до 0.40 Эрл";

// The forecast over the planning period.
inline constexpr const char *kForecastCaption = "Прогноз на период планирования";
inline constexpr const char *kGrowthFixed = "Абонент ТфОП";
inline constexpr const char *kGrowthGsm = "Абонент GSM";
inline constexpr const char *kGrowthNmt = "Абонент NMT-450";
// %1: the year; %2: the message of the structure computation or of the check.
inline constexpr const char *kForecastStopped = "Прогноз остановлен на %1-м году: %2";
inline constexpr const char *kErrForecastInputs =
    "Рост каналов должен быть от -50.0 до 100.0 % в год, период планирования — от 1 до 20 лет";
// %1 … %3: the rates of the fixed network, GSM and NMT-450; %4: the period; %5: ρ.
inline constexpr const char *kForecastInputsLine =
    "Рост количества каналов в год, %: Абонент ТфОП %1, Абонент GSM %2, Абонент NMT-450 %3; "
    "период планирования, лет: %4; ρ = %5 Эрл";
inline constexpr const char *kForecastStationA = "Станция А";
inline constexpr const char *kForecastStationB = "Станция Б";
// %1: the year.
inline constexpr const char *kForecastLinksColumn = "По программе, год %1";
inline constexpr const char *kForecastItuColumn = "По E.733, год %1";
inline constexpr const char *kForecastExhaustColumn = "Год исчерпания по программе";
inline constexpr const char *kForecastItuExhaustColumn = "Год исчерпания по E.733";
inline constexpr const char *kForecastOver16Column = "Больше 16 звеньев с года";
inline constexpr const char *kForecastYearHeaders[4] = {
    "Год", "Звеньев по программе", "Звеньев по E.733",
    "Пучков, которым нужно больше звеньев, чем в году 0"};
inline constexpr const char *kForecastTableCaption = "Пучки звеньев сигнализации по годам:";
inline constexpr const char *kForecastYearsCaption = "Итоги по годам:";
// The name of its CSV file, "Прогноз.csv".
inline constexpr const char *kForecastCsvName = "Прогноз";
inline constexpr const char *kForecastNotRun =
    "Прогноз не выполнен: структура сети ОКС №7 не вычислена";

} // namespace compute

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

// Coordinates and the distances computed from them.
inline constexpr const char *kCoordinateHeaders[4] = {"Индекс станции", "Наименование", "Широта",
                                                      "Долгота"};
// %1: the stations without coordinates, each as kStationQuoted, joined by ", ".
inline constexpr const char *kWarnNoCoordinates =
    "Нет координат у станций %1: расстояния до них оставлены как были";
inline constexpr const char *kStationQuoted = "«%1»";
// %1: the station number, %2: its index, %3: the text.
inline constexpr const char *kErrLatitude = "Координаты станции %1 («%2»): широта «%3» не является "
                                            "числом от -90 до 90 с не более чем 4 знаками после "
                                            "точки";
inline constexpr const char *kErrLongitude =
    "Координаты станции %1 («%2»): долгота «%3» не является числом от -180 до 180 с не более чем "
    "4 знаками после точки";
inline constexpr const char *kErrRouteFactor =
    "Коэффициент трассы «%1» не является числом от 1.00 до 3.00";

} // namespace compute

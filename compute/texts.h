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

// Errors of the structure computation; each %s takes one station index, in order.
inline constexpr const char *kErrNoChannelCount = "Нет количества каналов для пары станций %s и %s";

} // namespace compute

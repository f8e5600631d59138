/*
 * Keeps the Russian wording of the network picture in one place: title, stage names, legend rows,
 * tool tips and export messages. The constants are plain char strings, so code that uses them must
 * decode them into a QString first. Those with %1, %2 and so on are templates: the numbers are a
 * contract with the code that fills them, and rewording a text must keep each one.
 */
#pragma once

// Texts of the network picture, as the window and the exported files show them.
namespace diagram {

inline constexpr const char *kTitle = "Схема сети ОКС №7";
inline constexpr const char *kStageDesign = "исходные данные";
inline constexpr const char *kStageStructure = "до оптимизации";
inline constexpr const char *kStageOptimised = "после оптимизации";
inline constexpr const char *kWithReservation = "с учетом резервирования";
inline constexpr const char *kWithoutReservation = "без учета резервирования";

inline constexpr const char *kNotCurrent =
    "Результаты вычислений не соответствуют текущим исходным данным";

// Legend.
inline constexpr const char *kLegendTypes = "Тип станции";
inline constexpr const char *kLegendOtherType = "другой тип";
inline constexpr const char *kLegendLines = "Линии";
inline constexpr const char *kLegendDirect = "прямой маршрут";
inline constexpr const char *kLegendNoLoad = "прямой, без нагрузки";
inline constexpr const char *kLegendTransit = "через транзитную станцию";
inline constexpr const char *kLegendMoved = "перенесено через транзитный пункт (нагрузка)";
// Loads are shown as a share of 0.2 Erl, the base kTipUse names too. The rows that follow split at
// 50 % and 90 % of it, that is at 0.1 and 0.18 Erl.
inline constexpr const char *kLegendLoad = "Загрузка звена (0.2 Эрл)";
inline constexpr const char *kLegendLow = "до 50 %";
inline constexpr const char *kLegendMiddle = "до 90 %";
inline constexpr const char *kLegendHigh = "свыше 90 %";
inline constexpr const char *kLegendWidth = "толщина линии: число звеньев";
// The load in a label is in thousandths of an Erlang: 0.2 Erl reads as 200.
inline constexpr const char *kLegendLabel = "подпись: звенья / нагрузка, Y *10^3, Эрл";

// Tool tips; %1, %2 take the figures in order.
inline constexpr const char *kTipStation = "Станция %1: %2\nИндекс: %3\nТип: %4";
inline constexpr const char *kTipStationLinks = "Сигнальных отношений: %1, звеньев: %2";
inline constexpr const char *kTipDirect = "Прямое сигнальное отношение";
inline constexpr const char *kTipChanged = "Прямое, несет перенесенные отношения";
inline constexpr const char *kTipTransit = "Через транзитную станцию %1";
inline constexpr const char *kTipMoved = "Перенесено оптимизацией через транзитный пункт %1";
inline constexpr const char *kTipMovedLoad = "Перенесенная нагрузка: %1";
inline constexpr const char *kTipLoad = "Нагрузка (Y *10^3, Эрл): %1";
inline constexpr const char *kTipOwnLoad = "Без учета резервирования: %1";
inline constexpr const char *kTipLinks = "Звеньев сигнализации: %1";
inline constexpr const char *kTipUse = "Загрузка звена: %1 % от 0.2 Эрл";
// Takes five figures in this order: ρ, the links, those for normal work, those for a failure, and
// the difference.
inline constexpr const char *kTipItu =
    "По E.733 (ρ = %1 Эрл): звеньев %2 (в норме %3, при отказе %4), разница %5";
inline constexpr const char *kTipNoLoad = "Нагрузки нет (резервирование невозможно)";

// Export.
inline constexpr const char *kMsgUnknownImageType = "«%1»: ожидается файл .svg или .png";
inline constexpr const char *kMsgImageFailed = "Не удалось записать «%1»: %2";

} // namespace diagram

#pragma once

// Texts of the summary of the link sets and of the comparison of two variants, exactly as the
// windows, the reports and the batch runner show them.
namespace compute {

inline constexpr const char *kLinkSetCaption = "Сводка по пучкам";
inline constexpr const char *kLinkSetTableCaption = "Пучки звеньев сигнализации:";
inline constexpr const char *kLinkSetNotRun =
    "Сводка не составлена: структура сети ОКС №7 не вычислена";
inline constexpr const char *kLinkSetHeaders[16] = {"Станция А",
                                                    "Наименование А",
                                                    "Станция Б",
                                                    "Наименование Б",
                                                    "Нагрузка Y *10^3, Эрл",
                                                    "С учетом резервирования Y *10^3, Эрл",
                                                    "Звеньев без учета резервирования",
                                                    "Звеньев с учетом резервирования",
                                                    "После оптимизации",
                                                    "Нагрузка после оптимизации Y *10^3, Эрл",
                                                    "Звеньев после оптимизации",
                                                    "При отказе F *10^3, Эрл",
                                                    "Отказ пучка",
                                                    "Звеньев по E.733",
                                                    "Разница",
                                                    "Примечания"};
inline constexpr const char *kLinkSetThrough = "через %1";
// %1 … %4: the sums of the loads and of the links without and with reservation.
inline constexpr const char *kLinkSetStructureTotals =
    "Пучков: %1; сигнальная нагрузка: %2, с учетом резервирования: %3 (Y *10^3, Эрл); звеньев "
    "без учета резервирования: %4, с учетом резервирования: %5";
// %1: the links left, %2: the link sets left, %3: the relations moved through a transit point.
inline constexpr const char *kLinkSetOptimisedTotals =
    "После оптимизации: звеньев %1, пучков %2, отношений через транзитный пункт %3";
inline constexpr const char *kLinkSetNotOptimised = "Оптимизация не выполнена";

} // namespace compute

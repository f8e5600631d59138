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

// The comparison of two variants. %1: the other variant's file as the user named it.
inline constexpr const char *kCompareCaption = "Сравнение с вариантом «%1»";
inline constexpr const char *kCompareWindowCaption = "Сравнение вариантов";
inline constexpr const char *kCompareSame = "Варианты не различаются";
// %1: the fields, %2: the grids, %3: their differing cells, %4: the changed link sets.
inline constexpr const char *kCompareCounts =
    "Различаются: полей %1, таблиц %2 (ячеек %3); пучков с другим количеством звеньев: %4";
// %1: the command of the stage, %2: its message.
inline constexpr const char *kCompareOtherStopped = "Расчёт варианта Б остановлен («%1»): %2";
inline constexpr const char *kStageNames[4][2] = {
    {"check", "Проверка исходных данных"},
    {"coefficients", "Нахождение коэффициентов сигнальной нагрузки"},
    {"structure", "Вычисление структуры сети ОКС №7"},
    {"optimisation", "Показать результат оптимизации"}};
inline constexpr const char *kCompareFieldsCaption = "Поля, значения которых различаются:";
inline constexpr const char *kCompareCellsCaption =
    "Таблицы исходных данных, ячейки которых различаются:";
inline constexpr const char *kCompareTotalsCaption = "Итоги:";
inline constexpr const char *kCompareOn = "включен";
inline constexpr const char *kCompareOff = "выключен";
inline constexpr const char *kCompareFieldHeaders[3] = {"Поле", "Вариант А", "Вариант Б"};
inline constexpr const char *kCompareCellHeaders[5] = {"Таблица", "Ячейка [столбец, строка]",
                                                       "Вариант А", "Вариант Б", "Различных ячеек"};
// %1, %2: the column and the row.
inline constexpr const char *kCompareCellPlace = "[%1, %2]";
inline constexpr const char *kCompareTotalsHeaders[4] = {"Итог", "Вариант А", "Вариант Б",
                                                         "Разница"};
inline constexpr const char *kCompareTotalsRows[5] = {
    "Сигнальная нагрузка Y *10^3, Эрл", "С учетом резервирования Y *10^3, Эрл",
    "Звеньев с учетом резервирования", "Звеньев после оптимизации", "Звеньев по E.733"};
inline constexpr const char *kCompareLinkSetHeaders[19] = {"Станция А",
                                                           "Станция Б",
                                                           "Вариант",
                                                           "Нагрузка А",
                                                           "Нагрузка Б",
                                                           "Разница нагрузки",
                                                           "С резервированием А",
                                                           "С резервированием Б",
                                                           "Разница с резервированием",
                                                           "Звеньев с резервированием А",
                                                           "Звеньев с резервированием Б",
                                                           "Разница звеньев",
                                                           "После оптимизации А",
                                                           "После оптимизации Б",
                                                           "Разница после оптимизации",
                                                           "По E.733 А",
                                                           "По E.733 Б",
                                                           "Разница по E.733",
                                                           "Изменение"};
inline constexpr const char *kCompareInBoth = "оба";
inline constexpr const char *kCompareOnlyA = "только А";
inline constexpr const char *kCompareOnlyB = "только Б";
inline constexpr const char *kCompareMore = "больше звеньев";
inline constexpr const char *kCompareFewer = "меньше звеньев";
inline constexpr const char *kCompareNoValue = "—";

} // namespace compute

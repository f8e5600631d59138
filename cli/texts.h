/*
 * Holds the Russian captions and messages as compile-time C strings, in three kinds: fixed
 * captions, prefixes that a value follows, and templates with numbered places %1 to %4. Being
 * inline constexpr, one definition serves each source file that includes the header. A template's
 * numbers are tied to the order of the values supplied for it, so renumbering a text means
 * changing its use as well.
 */
#pragma once

// Captions of the batch report, as the windows show them, and the runner's own messages.
namespace cli {

// The trailing space belongs to the text, because the usage line continues straight after it.
inline constexpr const char *kUsagePrefix = "Использование: ";
inline constexpr const char *kHelpArguments = "Аргументы:";
inline constexpr const char *kHelpOptions = "Параметры:";
inline constexpr const char *kHelpDefault = "По умолчанию:";
inline constexpr const char *kHelpHelp = "показать эту справку и завершить работу.";
inline constexpr const char *kHelpVersion = "показать версию программы и завершить работу.";
// %1 stands for the command to type before --help; this text carries its own line end, unlike the
// messages below.
inline constexpr const char *kMoreHelp = "Подробнее: %1 --help\n";

inline constexpr const char *kMsgUnknownOption = "неизвестный параметр «%1»";
inline constexpr const char *kMsgMissingValue = "у параметра «%1» нет значения";
inline constexpr const char *kMsgRepeatedOption = "параметр «%1» указан дважды";
// %1 is the option, %2 the rejected value and %3 the list of permitted ones.
inline constexpr const char *kMsgBadChoice = "«%1»: недопустимое значение «%2» (допускается %3)";
inline constexpr const char *kMsgBadDiagram = "«%1»: «%2» — ожидается файл .svg или .png";
inline constexpr const char *kMsgBadReport = "«%1»: «%2» — ожидается файл .pdf или .html";
// The bounds are places %3 and %4, so one text serves options with different ranges.
inline constexpr const char *kMsgBadThreshold = "«%1»: «%2» не является целым числом от %3 до %4";
// Here the range and step are written into the text, so a change of the accepted values must be
// repeated here.
inline constexpr const char *kMsgBadRho =
    "«%1»: «%2» не является числом от 0.10 до 0.40 с шагом 0.01";

inline constexpr const char *kMsgNoCoordinates =
    "в проекте нет координат станций, расстояния по координатам не вычислить";

// Window captions head the sections of the text report.
inline constexpr const char *kMainSection = "Исходные данные для вычисления сети ОКС:";
inline constexpr const char *kCoefficientSection =
    "Результат вычисления коэффициентов сигнальной нагрузки";
inline constexpr const char *kStructureSection = "Результат вычисления структуры сети ОКС №7";
inline constexpr const char *kOptimisationSection = "Результат оптимизации сети ОКС №7";

inline constexpr const char *kWarningPrefix = "Внимание: ";
inline constexpr const char *kErrorPrefix = "Ошибка";

// The command of each stage, as the windows name it.
inline constexpr const char *kStageCheck = "Проверка исходных данных";
inline constexpr const char *kStageCoefficients = "Нахождение коэффициентов сигнальной нагрузки";
inline constexpr const char *kStageStructure = "Вычисление структуры сети ОКС №7";
inline constexpr const char *kStageOptimisation = "Показать результат оптимизации";

inline constexpr const char *kNrcCaption =
    "Количество разговорных каналов, обслуживаемых одним звеном сигнализации ОКС №7: ";

inline constexpr const char *kWithReservation = "С учетом резервирования";
inline constexpr const char *kWithoutReservation = "Без учета резервирования";

// Ends in a colon and a space, so the number can be appended directly.
inline constexpr const char *kMinCaption =
    "Минимально допустимая сингнальная нагрузка на направление, 0.01 Эрл: ";
inline constexpr const char *kMaxCaption =
    "Максимально допустимая оптимизируемая сигнальная нагрузка, 0.01 Эрл: ";
inline constexpr const char *kDelayCriterion =
    "Оптимизировать по минимуму задержки распостранения сигнальной информации";
inline constexpr const char *kLoadCriterion =
    "Не использовать критерий минимума задержки распостранения сигнальной информации";

} // namespace cli

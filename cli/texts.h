#pragma once

// Captions of the batch report, as the windows show them, and the runner's own messages.
namespace cli {

inline constexpr const char *kUsagePrefix = "Использование: ";
inline constexpr const char *kHelpArguments = "Аргументы:";
inline constexpr const char *kHelpOptions = "Параметры:";
inline constexpr const char *kHelpDefault = "По умолчанию:";
inline constexpr const char *kHelpHelp = "показать эту справку и завершить работу.";
inline constexpr const char *kHelpVersion = "показать версию программы и завершить работу.";
inline constexpr const char *kMoreHelp = "Подробнее: %s --help\n";

inline constexpr const char *kMsgUnknownOption = "неизвестный параметр «%s»";
inline constexpr const char *kMsgMissingValue = "у параметра «%s» нет значения";
inline constexpr const char *kMsgRepeatedOption = "параметр «%s» указан дважды";
inline constexpr const char *kMsgBadChoice = "«%s»: недопустимое значение «%s» (допускается %s)";
inline constexpr const char *kMsgBadDiagram = "«%s»: «%s» — ожидается файл .svg или .png";
inline constexpr const char *kMsgBadReport = "«%s»: «%s» — ожидается файл .pdf или .html";
inline constexpr const char *kMsgBadThreshold = "«%s»: «%s» не является целым числом от %d до %d";
inline constexpr const char *kMsgBadRho =
    "«%s»: «%s» не является числом от 0.10 до 0.40 с шагом 0.01";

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

inline constexpr const char *kMinCaption =
    "Минимально допустимая сингнальная нагрузка на направление, 0.01 Эрл: ";
inline constexpr const char *kMaxCaption =
    "Максимально допустимая оптимизируемая сигнальная нагрузка, 0.01 Эрл: ";
inline constexpr const char *kDelayCriterion =
    "Оптимизировать по минимуму задержки распостранения сигнальной информации";
inline constexpr const char *kLoadCriterion =
    "Не использовать критерий минимума задержки распостранения сигнальной информации";

} // namespace cli

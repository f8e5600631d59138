/*
 * Supplies the Russian texts for failures and notices about a design file, from opening and saving
 * it to its JSON syntax, fields, tables and station positions. Texts that begin with a capital are
 * whole messages, while lowercase ones are causes or kinds meant to fill a placeholder in another
 * text. A finished message can so be nested: a kind goes into a cause, and the cause into the
 * message. The literals are narrow strings with Cyrillic letters, so they need decoding as UTF-8
 * before QString::arg fills them.
 */
#pragma once

// Messages of the design file, for the user; %1, %2, … are filled with QString::arg.
namespace io {

// A path may itself contain "%1", so both texts belong in a single arg(path, cause) call. Chained
// calls would go wrong: with the path "a%1b" the second call would put the cause inside the path,
// because arg replaces the lowest number left.
inline constexpr const char *kMsgOpenFailed = "Не удалось открыть файл «%1»: %2";
inline constexpr const char *kMsgSaveFailed = "Не удалось сохранить файл «%1»: %2";
inline constexpr const char *kMsgTargetReadOnly = "файл доступен только для чтения";
inline constexpr const char *kMsgSystemError = "системная ошибка с кодом %1";
inline constexpr const char *kMsgNotRegularFile = "это не обычный файл, а %1";
inline constexpr const char *kMsgFolderMissing = "папка «%1» не существует";
inline constexpr const char *kMsgFolderReadOnly = "папка «%1» недоступна для записи";
inline constexpr const char *kMsgNotAFolder = "«%1» не папка, а %2";
inline constexpr const char *kMsgWrittenDiffers = "записанное на диск не совпадает с данными";
// Fits %2 of kMsgNotAFolder, where a regular file stands in place of a folder; in
// kMsgNotRegularFile it would contradict the sentence.
inline constexpr const char *kKindRegularFile = "обычный файл";
// %1 counts MiB, so a limit in bytes is divided by 1024 * 1024 first: kMaxDesignBytes gives 16.
inline constexpr const char *kMsgFileTooLarge =
    "файл больше %1 МиБ, а файл проекта не бывает таким большим";

// Kinds of files that are not regular ones, for kMsgNotRegularFile.
inline constexpr const char *kKindDirectory = "каталог";
inline constexpr const char *kKindFifo = "именованный канал (FIFO)";
inline constexpr const char *kKindCharDevice = "символьное устройство";
inline constexpr const char *kKindBlockDevice = "блочное устройство";
inline constexpr const char *kKindSocket = "сокет";
inline constexpr const char *kKindSpecial = "особый файл";

// %1 takes one of the kJson… fragments below, which is why they have neither a capital nor a full
// stop.
inline constexpr const char *kMsgNotJson = "Файл не является документом JSON: %1 (байт %2)";
inline constexpr const char *kMsgNotObject = "Файл не содержит объекта JSON";
inline constexpr const char *kMsgDuplicateKey = "Ключ «%1» записан в файле дважды";
inline constexpr const char *kMsgFieldTooLong =
    "Поле «%1»: текст длиной %2 символов, а допускается не больше %3";
inline constexpr const char *kMsgGridCellTooLong =
    "Таблица «%1»: в ячейке [%2, %3] текст длиной %4 символов, а допускается не больше %5";

// What the JSON parser found wrong, for kMsgNotJson.
inline constexpr const char *kJsonUnterminatedObject = "объект не закрыт скобкой «}»";
// The fragments correspond to the error values of QJsonParseError, without NoError.
inline constexpr const char *kJsonMissingNameSeparator = "после имени ключа нет двоеточия";
inline constexpr const char *kJsonUnterminatedArray = "список не закрыт скобкой «]»";
inline constexpr const char *kJsonMissingValueSeparator = "между значениями нет запятой";
inline constexpr const char *kJsonIllegalValue = "недопустимое значение";
inline constexpr const char *kJsonTerminationByNumber = "файл обрывается на числе";
inline constexpr const char *kJsonIllegalNumber = "недопустимое число";
inline constexpr const char *kJsonIllegalEscape = "недопустимый знак после «\\» в тексте";
inline constexpr const char *kJsonIllegalUtf8 = "текст не в кодировке UTF-8";
inline constexpr const char *kJsonUnterminatedString = "текст не закрыт кавычкой";
inline constexpr const char *kJsonMissingObject = "ожидается объект";
inline constexpr const char *kJsonDeepNesting = "слишком глубокая вложенность";
inline constexpr const char *kJsonTooLarge = "документ слишком велик";
inline constexpr const char *kJsonGarbageAtEnd = "лишние знаки после конца документа";
inline constexpr const char *kMsgWrongFormat =
    "Ключ «format»: файл не является проектом сети ОКС №7 (ожидается «ss7plan-design»)";
// The supported version is written into the text, so it must change together with the version the
// reader accepts.
inline constexpr const char *kMsgUnknownVersion =
    "Ключ «version»: эта версия файла не поддерживается (поддерживается версия 1)";
inline constexpr const char *kMsgNotJsonObject = "Ключ «%1»: ожидается объект JSON";

inline constexpr const char *kMsgFieldNotText = "Поле «%1»: ожидается текст в кавычках";
// %2 is the rejected text and may hold a percent sign and a digit, so it must not be filled in
// before the limits by a separate arg call.
inline constexpr const char *kMsgFieldRange =
    "Поле «%1»: «%2» не является целым числом от %3 до %4";
inline constexpr const char *kMsgCheckBoxNotBool = "Флажок «%1»: ожидается true или false";

inline constexpr const char *kMsgGridNotObject = "Таблица «%1»: ожидается объект JSON";
inline constexpr const char *kMsgGridSizeNotInt =
    "Таблица «%1», ключ «%2»: ожидается целое неотрицательное число";
// The limit of 1000 is part of the text, not an argument; a new limit has to be changed here too.
inline constexpr const char *kMsgGridTooLarge = "Таблица «%1»: больше 1000 строк или столбцов";
inline constexpr const char *kMsgGridCellsNotArray =
    "Таблица «%1», ключ «cells»: ожидается список строк таблицы";
inline constexpr const char *kMsgGridRowNotArray =
    "Таблица «%1», ключ «cells»: строка %2 не является списком текстов";
inline constexpr const char *kMsgGridCellNotText =
    "Таблица «%1», ключ «cells»: ячейка [%2, %3] не является текстом";
inline constexpr const char *kMsgGridCellNotDigits =
    "Таблица «%1»: в ячейке [%2, %3] допускаются только цифры, а записано «%4»";
// Columns come first: 5 × 3 means five columns and three rows.
inline constexpr const char *kMsgGridSize =
    "Таблица «%1»: размер %2 × %3 (столбцы × строки) не подходит для %4 станций, ожидается %5";

// The highest station number, 20, is fixed in the text.
inline constexpr const char *kMsgPositionStation =
    "Ключ «nodePositions»: «%1» не является номером станции от 1 до 20";
inline constexpr const char *kMsgPositionValue =
    "Ключ «nodePositions», станция %1: ожидается [x, y], два целых числа от -100000 до 100000";
// A notice rather than a refusal: %1 is the list of absent keys, and loading goes on with
// defaults.
inline constexpr const char *kMsgMissingKeys =
    "В файле нет ключей %1: для них взяты значения по умолчанию";

} // namespace io

#pragma once

// Messages of the design file, for the user; %1, %2, … are filled with QString::arg.
namespace io {

inline constexpr const char *kMsgOpenFailed = "Не удалось открыть файл «%1»: %2";
inline constexpr const char *kMsgSaveFailed = "Не удалось сохранить файл «%1»: %2";
inline constexpr const char *kMsgTargetReadOnly = "файл доступен только для чтения";
inline constexpr const char *kMsgSystemError = "системная ошибка с кодом %1";
inline constexpr const char *kMsgNotRegularFile = "это не обычный файл, а %1";
inline constexpr const char *kMsgFileTooLarge =
    "файл больше %1 МиБ, а файл проекта не бывает таким большим";

// Kinds of files that are not regular ones, for kMsgNotRegularFile.
inline constexpr const char *kKindDirectory = "каталог";
inline constexpr const char *kKindFifo = "именованный канал (FIFO)";
inline constexpr const char *kKindCharDevice = "символьное устройство";
inline constexpr const char *kKindBlockDevice = "блочное устройство";
inline constexpr const char *kKindSocket = "сокет";
inline constexpr const char *kKindSpecial = "особый файл";

inline constexpr const char *kMsgNotJson = "Файл не является документом JSON: %1 (байт %2)";
inline constexpr const char *kMsgNotObject = "Файл не содержит объекта JSON";
inline constexpr const char *kMsgWrongFormat =
    "Ключ «format»: файл не является проектом сети ОКС №7 (ожидается «ss7plan-design»)";
inline constexpr const char *kMsgUnknownVersion =
    "Ключ «version»: эта версия файла не поддерживается (поддерживается версия 1)";
inline constexpr const char *kMsgNotJsonObject = "Ключ «%1»: ожидается объект JSON";

inline constexpr const char *kMsgFieldNotText = "Поле «%1»: ожидается текст в кавычках";
inline constexpr const char *kMsgFieldRange =
    "Поле «%1»: «%2» не является целым числом от %3 до %4";
inline constexpr const char *kMsgCheckBoxNotBool = "Флажок «%1»: ожидается true или false";

inline constexpr const char *kMsgGridNotObject = "Таблица «%1»: ожидается объект JSON";
inline constexpr const char *kMsgGridSizeNotInt =
    "Таблица «%1», ключ «%2»: ожидается целое неотрицательное число";
inline constexpr const char *kMsgGridTooLarge = "Таблица «%1»: больше 1000 строк или столбцов";
inline constexpr const char *kMsgGridCellsNotArray =
    "Таблица «%1», ключ «cells»: ожидается список строк таблицы";
inline constexpr const char *kMsgGridRowNotArray =
    "Таблица «%1», ключ «cells»: строка %2 не является списком текстов";
inline constexpr const char *kMsgGridCellNotText =
    "Таблица «%1», ключ «cells»: ячейка [%2, %3] не является текстом";
inline constexpr const char *kMsgGridCellNotDigits =
    "Таблица «%1»: в ячейке [%2, %3] допускаются только цифры, а записано «%4»";
inline constexpr const char *kMsgGridSize =
    "Таблица «%1»: размер %2 × %3 (столбцы × строки) не подходит для %4 станций, ожидается %5";

inline constexpr const char *kMsgPositionStation =
    "Ключ «nodePositions»: «%1» не является номером станции от 1 до 20";
inline constexpr const char *kMsgPositionValue =
    "Ключ «nodePositions», станция %1: ожидается [x, y], два целых числа от -100000 до 100000";
inline constexpr const char *kMsgCoordinateStation =
    "Ключ «coordinates»: «%1» не является номером станции от 1 до 20";
inline constexpr const char *kMsgCoordinatePair =
    "Ключ «coordinates», станция %1: ожидается [широта, долгота], два текста в кавычках";
inline constexpr const char *kMsgLatitude =
    "Ключ «coordinates», станция %1: широта «%2» не является числом от -90 до 90 с не более чем "
    "4 знаками после точки";
inline constexpr const char *kMsgLongitude =
    "Ключ «coordinates», станция %1: долгота «%2» не является числом от -180 до 180 с не более "
    "чем 4 знаками после точки";
inline constexpr const char *kMsgRouteFactorNotText =
    "Ключ «routeFactor»: ожидается текст в кавычках с числом от 1.00 до 3.00";
inline constexpr const char *kMsgRouteFactor =
    "Ключ «routeFactor»: «%1» не является числом от 1.00 до 3.00";
inline constexpr const char *kMsgPictureLayout =
    "Ключ «pictureLayout»: ожидается «circle» или «coordinates»";
inline constexpr const char *kMsgMissingKeys =
    "В файле нет ключей %1: для них взяты значения по умолчанию";

} // namespace io

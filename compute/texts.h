/*
 * Holds the program's Russian texts as inline constexpr pointers, one object per name for all
 * sources that include it. Most are only shown, and the caller fills their numbered markers, so
 * the numbering is part of each text's interface. Some are data as well: the computations write
 * cell markers into the grids and compare them later, so rewording one changes what a stored cell
 * means. The header arrays have fixed lengths that must agree with the columns their tables have.
 * Ranges and limits quoted in messages are plain words here, not tied to the constants that
 * enforce them.
 */
#pragma once

// The texts the user sees, each once: cell markers, captions of the windows, messages, the
// picture, the reports, the design files and the batch runner. %1, %2, … are filled in by
// compute::formatMessage or QString::arg. A text shown in several places (a window's caption
// heading a report section, a page that names a CSV file) is taken from here by all of them.
namespace compute {

// ---- Cell markers, compared as whole texts.
inline constexpr const char *kDirect = "прямой";
// This marker and the next contain the word of kDirect but are not equal to it. Because markers
// are compared whole, a cell holding one of them does not match kDirect; a search for part of the
// text would take all three for the same.
inline constexpr const char *kDirectMarked = "?прямой?";
inline constexpr const char *kDirectChanged = "прямой(изм.)";
inline constexpr const char *kNotRequired = "не требуется";
// The capital letter is part of the marker. kNotSet, kNotSupported and kSwitchedOff begin with
// one, the other words do not, and an exact comparison tells the two spellings apart.
inline constexpr const char *kNotSet = "Не задано";
inline constexpr const char *kNone = "нет";
// In the reservation matrix this keeps a direct pair out of the load step: getsLoad returns false,
// the pair's load cells become kDash, and its two rows in the routing table show "-" for the
// links.
inline constexpr const char *kImpossible = "невозможно";
// Written by writeLoads into the station cells that get no load, and read back by the later steps
// and by fillLinkCounts to skip them. A load of zero is the text "0", so it is not the same as no
// load.
inline constexpr const char *kDash = "-";
// With kSwitchedOff, one of the two words a grid of kind GridCells::Lengths may hold besides
// digits. Code that reads such a cell as a number has to test for both first.
inline constexpr const char *kNotSupported = "Не поддерживается";
inline constexpr const char *kSwitchedOff = "Отключено";
// One space, not the empty text. A cell that was never written reads "", while a routing cell that
// was blanked reads " ", so a test for emptiness does not match it.
inline constexpr const char *kBlank = " ";

// Station types.
inline constexpr const char *kTypeLocal = "МнТС";
// coefficientRowFor has no test for this type or for kTypeLocal: both reach the fixed network's
// row as its default, as does a text that is no known type.
inline constexpr const char *kTypeTrunk = "АМТС";
// Tested by coefficientRowFor after kTypeNmt, so a pair of a GSM and an NMT-450 station counts as
// NMT-450. The types are spelled out again in kWarnStationTypes, which has to follow a change
// here.
inline constexpr const char *kTypeGsm = "GSM";
inline constexpr const char *kTypeNmt = "NMT-450";

// Headers the default tables and the coefficient results share.
inline constexpr const char *kOutcomeNormal = "Норма";
inline constexpr const char *kOutcomeNoAnswer = "Неответ";
// Also the heading of the station types in the picture's legend, through kLegendTypes.
inline constexpr const char *kStationType = "Тип станции";

// Headers of the coefficient results, written when the window is created.
inline constexpr const char *kV1CallType = "Тип вызова";
inline constexpr const char *kV1ForwardOrdinary = "Vпр.(Обычный), байт";
// "Vпр." is the forward direction and "Vобр." the backward one, as kV2Caption spells them out. The
// four volume headers are the two directions for an ordinary and for an ISDN subscriber.
inline constexpr const char *kV1BackwardOrdinary = "Vобр.(Обычный), байт";
inline constexpr const char *kV1ForwardIsdn = "Vпр.(ISDN), байт";
inline constexpr const char *kV1BackwardIsdn = "Vобр.(ISDN), байт";
inline constexpr const char *kOutcomeBusyResult = "Занято";
inline constexpr const char *kSubscriberOrdinary = "Обычный абонент";
inline constexpr const char *kSubscriberIsdn = "ISDN абонент";
inline constexpr const char *kSubscriberGsm = "Абонент GSM";
inline constexpr const char *kSubscriberNmt = "Абонент NMT-450";
inline constexpr const char *kSubscriberType = "Тип абонентов";
inline constexpr const char *kV2Forward = "Vпр., байт";
inline constexpr const char *kV2Backward = "Vобр., байт";
// The number shown is the value in Erlang multiplied by 10^6: 450 stands for 0.00045 Erl. The load
// tables use 10^3 instead, which is why writeLoads multiplies by 0.001.
inline constexpr const char *kKoef1Unit = "Yo *10^6, Эрл";
inline constexpr const char *kKoef2Unit = "Ko *10^6, Эрл";
// Has the same wording as kGrowthFixed of the forecast, which is a text of its own. The GSM and
// NMT-450 kinds are doubled in the same way, so a new wording belongs in both places.
inline constexpr const char *kSubscriberFixed = "Абонент ТфОП";

// ---- Warnings of the input checks.
inline constexpr const char *kWarnStationTypes =
    "Допускается ввод только четырех возможных типов станций: МнТС, АМТС,GSM и NMT-450";
inline constexpr const char *kWarnDigitsOnly = "Допускается ввод только числовых значений";
// A paste into a digit grid that would write a text other than a whole number. %1: the cells
// ("[2, 3], [2, 4]"), %2: their texts ("«12a», «xyz»").
inline constexpr const char *kWarnPasteRefusedOne =
    "Вставка не выполнена: в ячейке %1 не число: %2";
// The plural of kWarnPasteRefusedOne, for two or more cells. Both take the same markers in the
// same order, so only the choice of the text depends on the number of cells.
inline constexpr const char *kWarnPasteRefused = "Вставка не выполнена: в ячейках %1 не числа: %2";
inline constexpr const char *kWarnOutcomeSum = "Сумма по всем исходностям должна быть равна 100%";
inline constexpr const char *kWarnTransitIndex =
    "Необходимо ввести существующий индекс транзитного узла";
inline constexpr const char *kWarnConnectivitySymmetry =
    "Матрица связности будет приведена к симметричной автоматичесски";
inline constexpr const char *kWarnSelfLink = "Не допускается связь узла с самим собой";
inline constexpr const char *kWarnWrongTransit = "Неверно указан транзитный узел";
inline constexpr const char *kWarnReservationSymmetry =
    "Матрица резервирования будет приведена к симметричной автоматичесски";
// computeStructure shows it when it finds the reservation matrix not set, after checkReservation
// has run.
inline constexpr const char *kWarnAutoFill =
    "Автозаполнение таблицы резервирования будет произведено автоматичесски";

// ---- Routing tables.
inline constexpr const char *kLinkCount = "Количество звеньев сигнализации";
// writeRoutingTable copies exactly six entries into row 0, in the order of the columns it fills
// below. A list with fewer texts would still compile and leave null pointers at the end, so the
// size, the loop and the columns change together.
inline constexpr const char *kRouteHeaders[6] = {"Исходящий пункт",    "Пункт назначения",
                                                 "Транзитный ПС",      kLinkCount,
                                                 "Приоритет маршрута", "Вид маршрута"};
// Goes with priority "1" in the first row of each direct pair; kRouteReserve goes with "2" in the
// row below, where the transit station also stands.
inline constexpr const char *kRouteMain = "Основной";
inline constexpr const char *kRouteReserve = "Резервный";

// Errors of the structure computation; %1 and %2 take the station indexes.
inline constexpr const char *kErrNoChannelCount = "Нет количества каналов для пары станций %1 и %2";

// ---- Texts several windows share.
inline constexpr const char *kProgramTitle = "Разработка междугородней сигнальной сети ОКС №7";
// The plain word, without an access key. kExitItem and kCloseBtnCaption are the same word with an
// ampersand, each before a different letter.
inline constexpr const char *kExitCaption = "Выход";
inline constexpr const char *kWarningCaption = "Внимание";
inline constexpr const char *kErrorCaption = "Ошибка";
inline constexpr const char *kCopyItem = "Копировать";
inline constexpr const char *kCopyTableItem = "Копировать таблицу";
inline constexpr const char *kExportCsvItem = "Экспорт в CSV…";
// %1: the caption of the table (its frame, else its page) or of the field.
inline constexpr const char *kCellEditStep = "Правка таблицы «%1»";
// Shown with the field's caption in %1. kRouteFactorStep is this text already filled in with
// kRouteFactorCaption, so the three have to be reworded together.
inline constexpr const char *kFieldEditStep = "Изменение поля «%1»";
inline constexpr const char *kStoredEditStep = "Правка";
// The sign that an export worked, in the window's status line or as a passive notice. %1: the
// number of files, %2: the folder or the file.
inline constexpr const char *kMsgWrittenFilesOne = "Записан %1 файл в «%2»";
// Russian has three plural forms, chosen by the last digits of %1: "файл" for 1 and 21, "файла"
// for 2 to 4 and 22, "файлов" for 5 to 20 and 25. The numbers 11 to 14 take the last form although
// they end in 1 to 4.
inline constexpr const char *kMsgWrittenFilesFew = "Записано %1 файла в «%2»";
inline constexpr const char *kMsgWrittenFilesMany = "Записано %1 файлов в «%2»";
// Has one marker only, the file, while the three texts above take the number first and the place
// second.
inline constexpr const char *kMsgWrittenFile = "Записан файл «%1»";

// The about box, under the version.
inline constexpr const char *kLicenceLine =
    "Распространяется на условиях GNU GPL версии 3 или любой более поздней версии "
    "(GPL-3.0-or-later)";
// Items of the main window's menus that the shared pop-up menu repeats.
inline constexpr const char *kRestoreItem = "&Восстановление таблиц";
// In Qt the ampersand makes the next letter the access key and is not drawn, so this one answers
// to Ы. Such texts suit menus and buttons; drawn elsewhere as plain text, the ampersand would
// show.
inline constexpr const char *kExitItem = "В&ыход";
inline constexpr const char *kItuCheckItem = "Пров&ерка сети по E.733";
inline constexpr const char *kLinkSetsItem = "Сводка по п&учкам";
inline constexpr const char *kCompareItem = "Сравнить с &другим вариантом…";

// The commands that start the stages of a run, as the buttons name them.
inline constexpr const char *kStageCheck = "Проверка исходных данных";
// The stage names are the button and menu texts without the ampersand: this one is
// kKoefBtnCaption, the next kStructureBtnCaption, the last kOptimalItem. A message that quotes a
// stage therefore names a command the user can find, as long as both wordings stay equal.
inline constexpr const char *kStageCoefficients = "Нахождение коэффициентов сигнальной нагрузки";
inline constexpr const char *kStageStructure = "Вычисление структуры сети ОКС №7";
inline constexpr const char *kStageOptimisation = "Показать результат оптимизации";

// ---- Main window: headings, pages and frames.
inline constexpr const char *kCoefficientInput = "Исходные данные для нахождения коэффициентов:";
inline constexpr const char *kNetworkInput = "Исходные данные для вычисления сети ОКС:";
inline constexpr const char *kConstantsPage = "Константы";
inline constexpr const char *kServicesPage = "Дополнительные услуги";
inline constexpr const char *kLengthsPage = "Длины сообщений уровня ISUP";
inline constexpr const char *kStatisticsPage = "Статистика";
// A page with several tables needs the frame's name too. pageCaption joins the two as "page.
// label", which gives "Статистика. Исходность вызовов".
inline constexpr const char *kOutcomesFrame = "Исходность вызовов";
inline constexpr const char *kDurationsFrame = "Средняя длительность вызовов";
inline constexpr const char *kStationsPage = "Станции сети";
inline constexpr const char *kConnectivityPage = "Матрица связности";
inline constexpr const char *kConnectivityLabel = "Транзитные станции (при наличии):";
inline constexpr const char *kCapacityPage = "Матрица емкостей";
inline constexpr const char *kReservationPage = "Матрица резервирования";
inline constexpr const char *kReservationLabel =
    "Транзитные станции для резервирования прямых маршрутов:";
inline constexpr const char *kDistanceCaption = "Матрица расстояний между станциями, км";

// Captions of the edit fields, and of the check boxes that switch a field or a group.
inline constexpr const char *kLenght_MTPCaption = "Постоянная длина сообщения MTP, байт";
// The captions carry the unit in their own words, while the units below are separate texts for
// tables with a column of their own.
inline constexpr const char *kLenght_ChetCaption = "Количество байт проверки на четность";
inline constexpr const char *kWisdnCaption = "Процент ISDN абонентов";
inline constexpr const char *kWuserCaption = "Сигнализация из конца в конец, %";
inline constexpr const char *kWroumingCaption = "Объем роуминговых сообщений, %";
inline constexpr const char *kWbitstafingCaption = "Наличие битстаффинга, %";
inline constexpr const char *kKdobavCaption = "Добавочный коэффициент, раз";
inline constexpr const char *kYmaxCaption = "Максимальная нагрузка на канал сигнализации, Эрл";
// The caption of a check box is followed by those of the probabilities under it: SUS and RES here,
// INF and INR for the next, one each for CPG, CON and CCL.
inline constexpr const char *kCheckBox5Caption = "Временное прерывание - SUS,RES";
inline constexpr const char *kWsusCaption = "Вероятность передачи SUSPEND,%";
inline constexpr const char *kWresCaption = "Вероятность передачи RESUME, %";
inline constexpr const char *kCheckBox6Caption = "Запрос информации - INF,INR";
inline constexpr const char *kWinfCaption = "Вероятность передачи INF, %";
inline constexpr const char *kWinrCaption = "Вероятность передачи INR, %";
inline constexpr const char *kCheckBox7Caption = "Сигнал \"Соединение продолжается\" - CPG";
inline constexpr const char *kWcpgCaption = "Вероятность передачи CPG, %";
inline constexpr const char *kCheckBox8Caption = "Сигнал \"Соединение\" - CON";
inline constexpr const char *kWconCaption = "Вероятность передачи CON, %";
inline constexpr const char *kCheckBox9Caption = "Двусторонний отбой - CCL";
inline constexpr const char *kWcclCaption = "Вероятность передачи CCL, %";
// The field holds hundredths of an Erlang as a whole number: 70 means 0.70 Erl per voice channel.
// Here the factor is applied to the number, the reverse of "*10^3" in the load captions.
inline constexpr const char *kKispCaption =
    "Коэффициент использования связи (нагрузка на один разговорный канал в ЧНН), Эрл*0.01";
inline constexpr const char *kNtipestationCaption = "Количество станций в сети";

// Units of the fields.
inline constexpr const char *kUnitBytes = "байт";
// A percent sign with no digit after it is not a marker for QString::arg, so this text can stand
// in a message as it is.
inline constexpr const char *kUnitPercent = "%";
inline constexpr const char *kUnitTimes = "раз";
inline constexpr const char *kUnitErlang = "Эрл";
// The same scale as in kKispCaption, for places that show the unit apart from the caption.
inline constexpr const char *kUnitKisp = "Эрл*0.01";

// ---- Coefficient results window.
inline constexpr const char *kCoefficientSection =
    "Результат вычисления коэффициентов сигнальной нагрузки";
inline constexpr const char *kLengthPage = "Общая длина передаваемых сообщений, байт";
inline constexpr const char *kVolumePage = "Объемы передаваемых сообщений, байт";
inline constexpr const char *kV1Caption = "Объем сообщений, зависящий от исходности вызовов:";
inline constexpr const char *kV2Caption = "Объем сообщений в прямом и обратном направлении:";
inline constexpr const char *kKoefPage = "Коэффициенты сигнальной нагрузки";
inline constexpr const char *kKoef1Caption = "Сигнальная нагрузка на один разговорный канал:";
inline constexpr const char *kKoef2Caption =
    "Коэффициенты сигнальной нагрузки (с учетом ISDN абонентов):";
inline constexpr const char *kNrcCaption =
    "Количество разговорных каналов, обслуживаемых одним звеном сигнализации ОКС №7:";

// ---- Structure results window.
inline constexpr const char *kStructureSection = "Результат вычисления структуры сети ОКС №7";
inline constexpr const char *kLoadPage = "Матрица сигнальной нагрузки";
inline constexpr const char *kLoadCaption = "Сигнальная нагрузка между станциями   Y *10^3, Эрл";
inline constexpr const char *kLinksPage = "Количество звеньев сигнализации "; // with its blank
inline constexpr const char *kLinksCaption =
    "Количество звеньев сигнализации, необходимых для построения сети ОКС №7:";
// This and the next name the two values of LinkSource. The first makes fillLinkCounts take the
// loads of Rezerv_tabl, the second those of Nagruz_tabl.
inline constexpr const char *kWithReservation = "С учетом резервирования";
inline constexpr const char *kWithoutReservation = "Без учета резервирования";
inline constexpr const char *kRoutesPage = "Таблицы маршрутизации";

// ---- The optimisation page and the optimisation results window.
inline constexpr const char *kMinCaption =
    "Минимально допустимая сингнальная нагрузка на направление:";
inline constexpr const char *kMaxCaption =
    "Максимально допустимая оптимизируемая сигнальная нагрузка:";
// The thresholds count hundredths of an Erlang and the load tables thousandths, so a threshold of
// 20 is the same load as a table cell of 200. Comparing the two numbers directly would be wrong by
// a factor of ten.
inline constexpr const char *kThresholdUnit = "0.01 Эрл";
inline constexpr const char *kLinksUnit = "Линков";
inline constexpr const char *kCriterionCaption = "Критерий";
inline constexpr const char *kDelayCriterion =
    "Оптимизировать по минимуму задержки распостранения сигнальной информации";
// The alternative to kDelayCriterion: the two texts are the choices of one criterion, which
// runOptimisation takes as a value and not as a text.
inline constexpr const char *kLoadCriterion =
    "Не использовать критерий минимума задержки распостранения сигнальной информации";
inline constexpr const char *kOptimisationSection = "Результат оптимизации сети ОКС №7";
inline constexpr const char *kOpConnectivityCaption =
    "Транзитные пункты сигнализации (при наличии):";
inline constexpr const char *kOpReservationCaption =
    "Транзитные пункты сигнализации для резервирования прямых маршрутов:";
inline constexpr const char *kOpLoadPage = "Сигнальная нагрузка";
inline constexpr const char *kOpLoadCaption =
    "Сигнальная нагрузка между пунктами сигнализации   Y *10^3, Эрл";
inline constexpr const char *kOpLinksPage = "Оптимальное количество звеньев сигнализации";

// ---- The check of the link sets by the ITU-T method; the caption names its window and section.
inline constexpr const char *kItuCaption = "Проверка сети по E.733";
// Ends in a colon and a blank, because the value is written directly after it.
inline constexpr const char *kItuRhoCaption = "Нагрузка на звено в нормальном режиме ρ, Эрл: ";
inline constexpr const char *kItuTableCaption = "Пучки звеньев сигнализации:";
inline constexpr const char *kItuNotRun =
    "Проверка не выполнена: структура сети ОКС №7 не вычислена";
// The limit of 16 links is written out here and again in kItuColoursNote, kLinkSetsColoursNote,
// kForecastOver16Column and kForecastLegend. These texts follow no constant, so they have to be
// kept in step by hand.
inline constexpr const char *kNoteOverMaximum = "больше 16 звеньев в пучке";
inline constexpr const char *kNoteUneven = "неравномерное распределение нагрузки по звеньям";
// Tells why a link set has no second way: if it fails, its load has nowhere to go, so no other set
// grows because of it.
inline constexpr const char *kNoteNoReserve =
    "нет пути второго выбора: при отказе пучка его нагрузка теряется";
// Eleven columns: the pair, the loads in the normal state and at a failure, the links each of the
// two needs, the counts compared, and the notes. The program's count stands to the right of the
// method's, with the difference after both.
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
// An en dash between blanks, not the hyphen of kDash. Station indexes contain hyphens themselves,
// as in "МнТС-1 – АМТС-2", so a hyphen here would make the pair hard to read.
inline constexpr const char *kItuPairSeparator = " – ";
// Stands between notes when one link set has several.
inline constexpr const char *kItuNoteSeparator = "; ";
// %1 … %4: the method's total, the program's total, the difference and its percentage.
inline constexpr const char *kItuTotals =
    "Звеньев по E.733: %1, по программе (с учетом резервирования): %2, разница: %3%4";
// The first cells of the rows a CSV file of the check ends with.
inline constexpr const char *kItuTotalsRow = "Итого";
// The first cell of a row in the file, so it has no colon and no trailing blank, unlike
// kItuRhoCaption, which runs on into its value.
inline constexpr const char *kItuRhoRow = "ρ, Эрл";
inline constexpr const char *kErrItuNoStructure =
    "Структура сети ОКС №7 не вычислена: сначала выполните «Вычисление структуры сети ОКС №7»";
// %1, %2: the two station indexes; %3: the cell's text.
inline constexpr const char *kErrItuLoad =
    "Сигнальная нагрузка между станциями %1 и %2 не является целым числом: '%3'";
// The text found stands in quotes, so an empty or blank cell can still be seen in the message.
inline constexpr const char *kErrItuReservedLoad =
    "Сигнальная нагрузка с учетом резервирования между станциями %1 и %2 не является целым "
    "числом: '%3'";
// The range from 0.10 to 0.40 is repeated in kItuRhoHint and kMsgBadRho. All three have to change
// with the check itself.
inline constexpr const char *kErrItuRho = "Нагрузка на звено ρ должна быть от 0.10 до 0.40 Эрл";

// ---- The distance window's coordinates and the distances computed from them.
inline constexpr const char *kCoordinatesCaption = "Координаты станций";
inline constexpr const char *kCoordinatesHint =
    "Широта и долгота станций в градусах, до 4 знаков после точки (север и восток — плюс)";
// Four columns. The latitude comes before the longitude here, in the design file's pair and in the
// messages; swapped values are often still within range, so the order is worth keeping the same
// everywhere.
inline constexpr const char *kCoordinateHeaders[4] = {"Индекс станции", "Наименование", "Широта",
                                                      "Долгота"};
inline constexpr const char *kRouteFactorCaption = "Коэффициент трассы";
// The factor is the cable's length divided by the straight distance, so it cannot be below 1: with
// 1.25 a straight distance of 400 km becomes 500 km.
inline constexpr const char *kRouteFactorHint =
    "Длина кабельной трассы, деленная на расстояние по прямой (1.00 … 3.00)";
inline constexpr const char *kRouteFactorStep = "Изменение поля «Коэффициент трассы»";
inline constexpr const char *kCoordinatesButton = "Расстояния по координатам";
// Only pairs whose stations both have coordinates get a new distance; kWarnNoCoordinates tells the
// user which stations were left out.
inline constexpr const char *kCoordinatesButtonHint =
    "Заполнить матрицу расстояниями по дуге большого круга между станциями с координатами, "
    "умноженными на коэффициент трассы";
// %1: the stations without coordinates, each as kStationQuoted, joined by ", ".
inline constexpr const char *kWarnNoCoordinates =
    "Нет координат у станций %1: расстояния до них оставлены как были";
// Wraps one station; the pieces are joined first and then put into kWarnNoCoordinates as one
// argument, for example "«МнТС-1», «АМТС-2»".
inline constexpr const char *kStationQuoted = "«%1»";
// %1: the station number, %2: its index, %3: the text.
inline constexpr const char *kErrLatitude = "Координаты станции %1 («%2»): широта «%3» не является "
                                            "числом от -90 до 90 с не более чем 4 знаками после "
                                            "точки";
// Takes the station's number, its index and the text, in that order. kMsgLongitude, for a design
// file, has no index, so its text stands in %2 and not in %3.
inline constexpr const char *kErrLongitude =
    "Координаты станции %1 («%2»): долгота «%3» не является числом от -180 до 180 с не более чем "
    "4 знаками после точки";
inline constexpr const char *kErrRouteFactor =
    "Коэффициент трассы «%1» не является числом от 1.00 до 3.00";

// ---- The summary of the link sets and the comparison of two variants.
inline constexpr const char *kLinkSetCaption = "Сводка по пучкам";
inline constexpr const char *kLinkSetTableCaption = "Пучки звеньев сигнализации:";
inline constexpr const char *kLinkSetNotRun =
    "Сводка не составлена: структура сети ОКС №7 не вычислена";
// Sixteen columns: each station with its name, the loads and links of the structure, the outcome
// of the optimisation, then the check by E.733. Code that fills a row has to keep to this order,
// since the headers are its only description.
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
// %1 is the transit station that a relation goes through.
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
// Without a marker, for places where the other variant's file is not named, unlike
// kCompareCaption.
inline constexpr const char *kCompareWindowCaption = "Сравнение вариантов";
inline constexpr const char *kCompareSame = "Варианты не различаются";
// %1: the fields, %2: the grids, %3: their differing cells, %4: the changed link sets.
inline constexpr const char *kCompareCounts =
    "Различаются: полей %1, таблиц %2 (ячеек %3); пучков с другим количеством звеньев: %4";
// %1: the command of the stage, %2: its message.
inline constexpr const char *kCompareOtherStopped = "Расчёт варианта Б остановлен («%1»): %2";
inline constexpr const char *kCompareFieldsCaption = "Поля, значения которых различаются:";
inline constexpr const char *kCompareCellsCaption =
    "Таблицы исходных данных, ячейки которых различаются:";
inline constexpr const char *kCompareTotalsCaption = "Итоги:";
// With kCompareOff the state of a check box, shown in the columns of the two variants where a
// field shows its text. The report has its own pair of words, kChecked and kCleared.
inline constexpr const char *kCompareOn = "включен";
inline constexpr const char *kCompareOff = "выключен";
inline constexpr const char *kCompareFieldHeaders[3] = {"Поле", "Вариант А", "Вариант Б"};
// One row can stand for a whole table: the last column holds the number of its differing cells.
inline constexpr const char *kCompareCellHeaders[5] = {"Таблица", "Ячейка [столбец, строка]",
                                                       "Вариант А", "Вариант Б", "Различных ячеек"};
// %1, %2: the column and the row.
inline constexpr const char *kCompareCellPlace = "[%1, %2]";
// The column comes first, as in the calls cell(col, row) of the grids.
inline constexpr const char *kCompareTotalsHeaders[4] = {"Итог", "Вариант А", "Вариант Б",
                                                         "Разница"};
// These five figures come in the same order as the five groups of columns in
// kCompareLinkSetHeaders, so a total can be matched with the column it belongs to.
inline constexpr const char *kCompareTotalsRows[5] = {
    "Сигнальная нагрузка Y *10^3, Эрл", "С учетом резервирования Y *10^3, Эрл",
    "Звеньев с учетом резервирования", "Звеньев после оптимизации", "Звеньев по E.733"};
// Three leading columns, five groups of three (variant А, variant Б, the difference) and the kind
// of change: 3 + 5 × 3 + 1 = 19. Counted from 0, group g begins at column 3 + 3g, so the links
// with reservation (g = 2) stand in 9, 10 and 11 and the change in 18.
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
// Tells where a link set exists. The two variants may have different stations, so a set can be in
// one of them only, and then there is no value to compare on the other side.
inline constexpr const char *kCompareInBoth = "оба";
inline constexpr const char *kCompareOnlyA = "только А";
inline constexpr const char *kCompareOnlyB = "только Б";
// Seen from variant Б: "more" means that Б needs more links than А. The legend of the picture
// keeps the same direction.
inline constexpr const char *kCompareMore = "больше звеньев";
inline constexpr const char *kCompareFewer = "меньше звеньев";
// A long dash for a value that does not exist. It differs from kDash, which is the content of a
// cell, so the two cannot be mistaken for each other in a comparison.
inline constexpr const char *kCompareNoValue = "—";

// ---- The network picture: its window, the picture itself and its export.
inline constexpr const char *kPictureSection = "Схема сети";
inline constexpr const char *kPictureTitle = "Схема сети ОКС №7";
inline constexpr const char *kPictureDesign = "исходные данные";
// The states of the picture begin with a small letter, since they follow a title and do not stand
// alone.
inline constexpr const char *kPictureBefore = "до оптимизации";
inline constexpr const char *kPictureAfter = "после оптимизации";
inline constexpr const char *kPictureWithReservation = "с учетом резервирования";
inline constexpr const char *kPictureWithoutReservation = "без учета резервирования";
// Says that the figures belong to an earlier state of the design: the picture can still be drawn
// from them, but they do not answer to the inputs now in the windows.
inline constexpr const char *kPictureNotCurrent =
    "Результаты вычислений не соответствуют текущим исходным данным";
inline constexpr const char *kPictureTransitLines = "Транзитные линии";
inline constexpr const char *kPictureFit = "Вписать в окно";
inline constexpr const char *kPictureExport = "Экспорт…";
// The ending decides the format, PNG here. Whatever name is given must end in .png or .svg,
// otherwise kMsgUnknownImageType applies.
inline constexpr const char *kPictureFileName = "схема сети.png";
inline constexpr const char *kPictureCircle = "По кругу";
inline constexpr const char *kPictureCoordinates = "По координатам";
inline constexpr const char *kPictureLayoutHint =
    "Станции по кругу или по их координатам (окно «Матрица расстояний»); станция, перемещенная "
    "мышью, остается на своем месте";
inline constexpr const char *kPictureLayoutStep = "Расположение станций на схеме";
inline constexpr const char *kPictureMinLoad = "Скрыть связи с нагрузкой менее";
// The limit uses the unit of the load tables and hides only what is below it: with 50 a link of 49
// disappears and one of 50 stays. With 0 nothing is below the limit, so all are shown.
inline constexpr const char *kPictureMinLoadHint =
    "Нагрузка Y *10^3, Эрл; связи легче скрыты вместе с подписями, 0 — показаны все";

// Legend.
inline constexpr const char *kLegendTypes = kStationType;
inline constexpr const char *kLegendOtherType = "другой тип";
inline constexpr const char *kLegendLines = "Линии";
inline constexpr const char *kLegendDirect = "прямой маршрут";
// A direct pair without load is one whose reservation is impossible; kTipNoLoad gives this reason
// when the user points at it.
inline constexpr const char *kLegendNoLoad = "прямой, без нагрузки";
inline constexpr const char *kLegendTransit = "через транзитную станцию";
inline constexpr const char *kLegendMoved = "перенесено через транзитный пункт (нагрузка)";
// The full scale is 0.2 Erl per link, which is 200 in the load tables. A load of 300 on 2 links is
// 150 each, or 75 %, which falls into the band up to 90 %. kTipUse quotes the same 0.2 Erl.
inline constexpr const char *kLegendLoad = "Загрузка звена (0.2 Эрл)";
inline constexpr const char *kLegendLow = "до 50 %";
inline constexpr const char *kLegendMiddle = "до 90 %";
inline constexpr const char *kLegendHigh = "свыше 90 %";
// Heads the colours for a comparison. They describe variant Б against А and take the place of the
// colours for the use of a link, so the same line can have another colour in each view.
inline constexpr const char *kLegendChange = "Звеньев в варианте Б";
inline constexpr const char *kLegendMore = "больше";
inline constexpr const char *kLegendFewer = "меньше";
inline constexpr const char *kLegendSame = "столько же";
inline constexpr const char *kPictureByChange = "Цвет по сравнению вариантов";
inline constexpr const char *kLegendWidth = "толщина линии: число звеньев";
// Gives the order of the two figures at a line: the links come before the load.
inline constexpr const char *kLegendLabel = "подпись: звенья / нагрузка, Y *10^3, Эрл";

// Tool tips; %1, %2 take the figures in order.
inline constexpr const char *kTipStation = "Станция %1: %2\nИндекс: %3\nТип: %4";
// The first figure counts the relations of a station and the second the links in them, so the
// second is not a count of neighbours.
inline constexpr const char *kTipStationLinks = "Сигнальных отношений: %1, звеньев: %2";
inline constexpr const char *kTipDirect = "Прямое сигнальное отношение";
inline constexpr const char *kTipChanged = "Прямое, несет перенесенные отношения";
inline constexpr const char *kTipTransit = "Через транзитную станцию %1";
// For a relation that the optimisation moved; kTipTransit is for one that goes through a transit
// station in the design itself.
inline constexpr const char *kTipMoved = "Перенесено оптимизацией через транзитный пункт %1";
inline constexpr const char *kTipMovedLoad = "Перенесенная нагрузка: %1";
inline constexpr const char *kTipLoad = "Нагрузка (Y *10^3, Эрл): %1";
// The own load of the pair, as in Nagruz_tabl. The difference to the load with reservation is what
// the pair carries as a leg of other pairs' second routes.
inline constexpr const char *kTipOwnLoad = "Без учета резервирования: %1";
inline constexpr const char *kTipLinks = "Звеньев сигнализации: %1";
// The second percent sign has a blank after it and is left as it stands; only %1 is replaced.
inline constexpr const char *kTipUse = "Загрузка звена: %1 % от 0.2 Эрл";
inline constexpr const char *kTipItu =
    "По E.733 (ρ = %1 Эрл): звеньев %2 (в норме %3, при отказе %4), разница %5";
inline constexpr const char *kTipNoLoad = "Нагрузки нет (резервирование невозможно)";

// Export.
inline constexpr const char *kMsgUnknownImageType = "«%1»: ожидается файл .svg или .png";
// %2 is the reason. It follows a colon, so it should begin with a small letter.
inline constexpr const char *kMsgImageFailed = "Не удалось записать «%1»: %2";

// ---- The windows' own texts: hints, menus, buttons, dialogs and the names of undo steps.

// Main window: buttons, menus, hints and the names of its undo steps.
inline constexpr const char *kMainRestoreStep = "Восстановление таблиц";
// The names of undo steps are noun phrases, because they are read after "Отменить: " and
// "Повторить: ".
inline constexpr const char *kMainOutcomeCheckStep = "Проверка исходности вызовов";
inline constexpr const char *kMainStationCheckStep = "Проверка списка станций";
inline constexpr const char *kMainConnectivityCheckStep = "Проверка матрицы связности";
inline constexpr const char *kMainReservationCheckStep = "Проверка матрицы резервирования";
inline constexpr const char *kMainConnectivitySymmetryStep = "Симметрия матрицы связности";
inline constexpr const char *kMainReservationSymmetryStep = "Симметрия матрицы резервирования";
// Must stay equal to kStageCoefficients apart from the ampersand.
inline constexpr const char *kKoefBtnCaption = "&Нахождение коэффициентов сигнальной нагрузки";
inline constexpr const char *kKoefBtnHint =
    "Переход к программе рассчета коэффициентов сигнальной нагрузки для сети ОКС №7";
inline constexpr const char *kCloseBtnCaption = "Вы&ход";
inline constexpr const char *kCloseBtnHint = "Выход из программы";
inline constexpr const char *kStructureBtnCaption = "&Вычисление структуры сети ОКС №7";
inline constexpr const char *kStructureBtnHint =
    "Переход к программе рассчета всех характеристик сети ОКС №7";
// The access keys of the four menu titles are Ф, Р, П and С. kEditItem marks its second consonant
// because kRunItem uses П; a new title needs a letter that is still free.
inline constexpr const char *kFileItem = "&Файл";
inline constexpr const char *kOpenItem = "&Открыть…";
// Saves without asking for a name, so it has no ellipsis. The items that open a dialog first end
// in "…", which is one character and not three full stops.
inline constexpr const char *kSaveItem = "&Сохранить";
inline constexpr const char *kSaveAsItem = "Сохранить &как…";
inline constexpr const char *kExportCsvResultsItem = "&Экспорт результатов в CSV…";
inline constexpr const char *kReportPdfItem = "О&тчёт в PDF…";
inline constexpr const char *kPrintItem = "Пе&чать…";
inline constexpr const char *kEditItem = "П&равка";
inline constexpr const char *kUndoItem = "&Отменить";
// Has no marker: the name of the step is appended after the trailing blank. The plain kUndoItem is
// the form without a name.
inline constexpr const char *kUndoItemNamed = "&Отменить: ";
inline constexpr const char *kRedoItem = "&Повторить";
inline constexpr const char *kRedoItemNamed = "&Повторить: ";
inline constexpr const char *kRunItem = "Вы&полнение";
inline constexpr const char *kOptimalItem = "&Показать результат оптимизации";
inline constexpr const char *kDiagramItem = "&Схема сети";
inline constexpr const char *kHelpItem = "&Справка";
inline constexpr const char *kManualItem = "&Руководство пользователя";
inline constexpr const char *kAboutItem = "&О программе";
inline constexpr const char *kSwitchStep = "Переключение «%1»";
inline constexpr const char *kCheckBox5Hint = "Дополнительная услуга временного разьединения";
// The three notes on the sending side are shared by several services: either side, the calling
// side or the called side. Rewording one changes it for each service that shows it.
inline constexpr const char *kBothSidesNote = "Передаются с любой стороны";
inline constexpr const char *kCheckBox6Hint =
    "Дополнительная услуга запроса информации при соединении";
inline constexpr const char *kCheckBox7Hint =
    "Сигнал, информирующий вызываемую сторону о продолжении соединения";
inline constexpr const char *kCallingSideNote = "Передается с вызывающей стороны";
inline constexpr const char *kCheckBox8Hint = "Сигнал, передающийся вместо ACM и ANW";
inline constexpr const char *kCalledSideNote = "Передается с вызываемой стороны";
inline constexpr const char *kCheckBox9Hint =
    "Сигнал, позволяющий идентифицировать злонамеренный вызов";
inline constexpr const char *kLenght_ISUPHint =
    "Длины сообщений, добавляемые уровнем ISUP  в передаваемую информацию";
inline constexpr const char *kISHOD_tablHint = "Статистичесские данные по исходностям вызовов";
inline constexpr const char *kDLIT_tablHint =
    "Статистичесские данные по средней продолжительности вызовов";
inline constexpr const char *kNtipestationHint =
    "Количество телефонных станций в проектируемой сети";
inline constexpr const char *kTipeStation_tablHint = "Индексы и тип станций";
inline constexpr const char *kSviaznost_tablHint =
    "Перечень транзитных станций между станциями, не имеющими прямого телефонного трафика";
// Marks М, while the button for the reservation matrix marks И, so the two symmetry buttons of one
// window keep different access keys.
inline constexpr const char *kSymmetryBtnCaption = "Си&мметрия";
// The reservation matrix's own, on another page of the same window: Alt+И.
inline constexpr const char *kSymmetryReservationBtnCaption = "С&имметрия";
// The lower triangle is the source: the cells above the diagonal are overwritten by their mirror
// cells. What the user entered only in the upper triangle is lost, which the hint of the
// reservation matrix's button says as well.
inline constexpr const char *kSim1BtnHint =
    "Автоматичесское приведение таблицы связности к симметричной по нижнему треугольнику";
inline constexpr const char *kEmcost_tablHint =
    "Количество разговорных каналов между станциями сети";
inline constexpr const char *kRez_tablHint =
    "Транцитные станции для организации путей второго выбора";
inline constexpr const char *kRezTablBtnCaption = "&Автозаполнение";
inline constexpr const char *kRezTablBtnHint = "Автоматичесское заполнение таблицы резервирования";
inline constexpr const char *kSimBtnHint =
    "Автоматичесское приведение таблицы резервирования к симметричной по нижнему треугольнику";
inline constexpr const char *kAutoFillStep = "Автозаполнение";

// The pop-up menu the main and the results windows share.
inline constexpr const char *kPopupMainItem = "&Основная форма";
// The letters of the pop-up menu are О, К, С and П. The item for the about box marks П here and О
// in kAboutItem, since О belongs to the main window's item in this menu.
inline constexpr const char *kPopupKoefItem = "&Коэффициенты ОКС №7";
inline constexpr const char *kPopupStructureItem = "&Структура ОКС №7";
inline constexpr const char *kPopupAboutItem = "О &программе";

// Hints of the coefficient results window.
inline constexpr const char *kResultLenghtHint = "Длина в байтах передаваемых сигнальных сообщений";
inline constexpr const char *kVolumeHint = "Данные по рассчету объемов передаваемых сообщений";
inline constexpr const char *kResultKoef1Hint =
    "Сигнальная нагрузка, необходимая для обслуживания одного разговорного канала";
inline constexpr const char *kResultKoef2Hint =
    "Коэффициенты сигнальной нагрузки, учитывающие процент ISDN абонентов, роуминг и т.д.";
inline constexpr const char *kNrcHint =
    "Количество разговорных каналов, которое может обслужить одно звено ОКС №7";

// The structure results window and its page "Оптимизация".
inline constexpr const char *kNagruzHint = "Сигнальная нагрузка между станциями сети";
inline constexpr const char *kRezervHint =
    "Сигнальная нагрузка между станциями сети с учетом резервирования";
inline constexpr const char *kZvenoHint =
    "Количество звеньев сигнализации между станциями, необходимое для построения сети ОКС №7";
inline constexpr const char *kOptimisationPage = "Оптимизация";
inline constexpr const char *kDiagramBtnHint = "Показать сеть ОКС №7 на схеме";
inline constexpr const char *kMinHint = "Нижний порог оптимизации";
inline constexpr const char *kMaxHint = "Верхний порог оптимизации";
inline constexpr const char *kThresholdsFrame = "Пороги оптимизации";
// The longer wording of kDelayCriterion for the window where the choice is made. It adds the
// precondition that the distance matrix must be filled; the shorter one only reports the choice.
inline constexpr const char *kDelayCriterionLabel =
    "Оптимизировать по минимуму задержки распостранения сигнальной информации (требует заполнения "
    "матрицы расстояний между станциями)";
inline constexpr const char *kZapisBtnCaption = "Заполнить матрицу расстояний";
inline constexpr const char *kZapisBtnHint =
    "Перейти к заполнению матрицы расстояний между станциями";
inline constexpr const char *kOptimalBtnHint = "Показать результаты оптимизирования сети ОКС №7";

// Hints of the optimisation results window.
inline constexpr const char *kOpSviazHint =
    "Транзитные пункты сигнализации между пунктами не имеющими сигнальное отношение";
inline constexpr const char *kOpRezHint =
    "Транзитные пункты сигнализации для организации путей второго выбора";
inline constexpr const char *kOpNagruzHint =
    "Сигнальная нагрузка между пунктами сигнализации после проведения оптимизации";
inline constexpr const char *kOpZvenoHint =
    "Оптимальное количество каналов сигнализации между пунктами сигнализации";
inline constexpr const char *kCloseItem = "&Закрыть";

// The distance matrix window.
inline constexpr const char *kKmTitle = "Матрица расстояний между станциями";
inline constexpr const char *kKmLabel = "Заполните матрицу расстояний между станциями в километрах";
inline constexpr const char *kKmHint = "Матрица расстояний между  станциями проектируемой сети";
inline constexpr const char *kKmCloseBtnCaption = "Все";
inline constexpr const char *kKmStep = "Матрица расстояний";

// The window of the check by E.733.
inline constexpr const char *kItuRhoLabel =
    "Нагрузка на звено в нормальном режиме ρ, Эрл (при отказе одного пучка — до 2ρ):";
// The limit ρ is for the normal state. When one link set fails, a link may carry up to twice as
// much, as kItuRhoLabel says: with ρ = 0.20 up to 0.40 Erl.
inline constexpr const char *kItuRhoHint =
    "Допустимая нагрузка на одно звено сигнализации в нормальном режиме, от 0.10 до 0.40 Эрл";
inline constexpr const char *kItuColoursNote =
    "Красным выделены пучки больше 16 звеньев, жёлтым — пучки с неравномерным распределением "
    "нагрузки по звеньям.";
inline constexpr const char *kItuTableHint =
    "Пучки звеньев сигнализации: нагрузка в нормальном режиме и при худшем одиночном отказе, "
    "количество звеньев";

// The windows of the summary of the link sets and of the comparison of two variants.
inline constexpr const char *kLinkSetsStationLabel = "Пучки станции:";
inline constexpr const char *kLinkSetsStationHint = "Показать только пучки одной станции";
// The entry that stands for no filter, next to the entries of the single stations.
inline constexpr const char *kLinkSetsAllStations = "все станции";
inline constexpr const char *kLinkSetsTableHint =
    "Пучки звеньев сигнализации: структура сети, результат оптимизации и проверка по E.733";
inline constexpr const char *kCompareUpdateBtnCaption = "&Обновить";
inline constexpr const char *kCompareUpdateHint = "Прочитать файл варианта Б заново и сравнить";
inline constexpr const char *kCompareOnlyChanged = "Только пучки с другим количеством звеньев";
// The colours show the change towards variant Б. Link sets are matched by the indexes of their
// stations, so a station with a new index counts as another station and not as a changed one.
inline constexpr const char *kCompareLinkSetsHint =
    "Пучки обоих вариантов по индексам их станций; красным — больше звеньев в варианте Б, зелёным "
    "— меньше";
// The three pages have the access keys П, И and Д. The last marks its second word, because its
// first letter is already taken.
inline constexpr const char *kCompareLinkSetsPage = "&Пучки";
inline constexpr const char *kCompareTotalsPage = "&Итоги";
inline constexpr const char *kCompareInputsPage = "Исходные &данные";
inline constexpr const char *kCompareVariants = "Вариант А — текущий проект, вариант Б — %1";
// %1 is a whole message with its own full stop. The sentence after it explains why the tables are
// still filled although the file could not be read again.
inline constexpr const char *kCompareFileGone = "%1 Показано последнее сравнение.";
// Repeats the colours of kItuColoursNote and adds which ρ they depend on, because that value is
// set in another window.
inline constexpr const char *kLinkSetsColoursNote =
    "Проверка по E.733 при ρ окна «Проверка сети по E.733». Красным выделены пучки больше 16 "
    "звеньев, жёлтым — пучки с неравномерным распределением нагрузки по звеньям.";

// The picture window.
inline constexpr const char *kNodeMoveStep = "Перемещение станции";

// The about box, the warning box and the manual.
inline constexpr const char *kAboutTitle = "О программе . . .";
// %1: the release.
inline constexpr const char *kVersionLabel = "Версия %1";
inline constexpr const char *kAboutComments =
    "Данное программное средство позволяет производить техничесский рассчет параметров, "
    "необходимых для построения междугородней сигнальной сети ОКС №7.";
inline constexpr const char *kUnderstoodCaption = "Понял";
// The same word as kUnderstoodCaption, with an access key.
inline constexpr const char *kUnderstoodItem = "&Понял";
inline constexpr const char *kManualTitle = "Руководство пользователя";
inline constexpr const char *kBackBtnCaption = "Назад";
inline constexpr const char *kContentsBtnCaption = "Содержание";

// Parts every window shares.
inline constexpr const char *kCloseBtnHintShared = "Закончить";
inline constexpr const char *kPasteItem = "Вставить";
inline constexpr const char *kSelectAllItem = "Выделить все";
inline constexpr const char *kPasteStep = "Вставка";
// Has the same wording as kStoredEditStep, as a separate constant.
inline constexpr const char *kEditStep = "Правка";
inline constexpr const char *kStaleResults = "Исходные данные изменены после расчёта";

// Design files and the file dialogs of the windows.
inline constexpr const char *kUntitled = "Без имени";
inline constexpr const char *kOpenStep = "Открытие файла";
inline constexpr const char *kCheckStep = "Проверка открытого файла";
// Describes an effect as well as an error: the entry has been taken off the list of recent files,
// so the caller must have removed it for the message to be true.
inline constexpr const char *kMsgFileGone =
    "Файл «%1» не найден; он убран из списка последних файлов";
inline constexpr const char *kSaveAsTitle = "Сохранить проект как";
inline constexpr const char *kOpenTitle = "Открыть проект";
// The form Qt's file dialogs expect: a description, then the patterns in brackets. The part in
// brackets does the filtering, the words before it are only shown.
inline constexpr const char *kDesignFilter = "Проект ss7plan (*.json)";
// The question goes with the three answers below: save, discard or cancel. Only the last leaves
// things as they were.
inline constexpr const char *kSaveQuestion = "Сохранить изменения?";
inline constexpr const char *kSaveAnswer = "Сохранить";
inline constexpr const char *kDiscardAnswer = "Не сохранять";
inline constexpr const char *kCancelAnswer = "Отмена";
inline constexpr const char *kCsvFolderTitle = "Папка для таблиц результатов";
inline constexpr const char *kPdfTitle = "Отчёт в PDF";
inline constexpr const char *kPdfFilter = "Документ PDF (*.pdf)";
inline constexpr const char *kCsvTitle = "Экспорт в CSV";
inline constexpr const char *kCsvFilter = "Таблица CSV (*.csv)";
inline constexpr const char *kPictureExportTitle = "Экспорт схемы сети";
// Two semicolons part the entries of a Qt filter. PNG comes first, in agreement with the ending of
// kPictureFileName.
inline constexpr const char *kPictureFilter = "Рисунок PNG (*.png);;Рисунок SVG (*.svg)";

// ---- The report.
inline constexpr const char *kReportTitle = kProgramTitle;
inline constexpr const char *kDesignLine = "Проект: %1";
// Fits %1 of kDesignLine when the design does not come from a file, so the line is never left
// without a name.
inline constexpr const char *kBuiltInDesign = "встроенный проект (без файла)";
inline constexpr const char *kDateLine = "Дата: %1";
// A Qt date format, where case matters: MM is the month and mm the minutes, and hh without an
// AM/PM sign counts to 23.
inline constexpr const char *kDateFormat = "dd.MM.yyyy hh:mm";
inline constexpr const char *kPageFooter = "Страница %1 из %2";
// Begins with a blank because it is appended to a caption. It tells the parts apart when one table
// is split into several blocks, for example " (часть 2 из 3)".
inline constexpr const char *kBlockSuffix = " (часть %1 из %2)";
// Tells a computation that has not run from one that stopped. In the second case the tables are
// shown as far as they were written, since a computation keeps every cell it wrote before the
// error.
inline constexpr const char *kNotComputed = "Вычисление ещё не выполнялось.";
inline constexpr const char *kStoppedWithError =
    "Вычисление остановлено с ошибкой: %1. Таблицы показаны такими, какими их оставила ошибка.";

// Columns of the field tables.
inline constexpr const char *kFieldColumn = "Параметр";
inline constexpr const char *kValueColumn = "Значение";
inline constexpr const char *kUnitColumn = "Единица";
inline constexpr const char *kCheckBoxColumn = "Флажок";
inline constexpr const char *kChecked = "установлен";
inline constexpr const char *kCleared = "снят";

// The CSV files of the optimisation begin with this.
inline constexpr const char *kOptimisationFilePrefix = "Оптимизация - ";

// ---- Files: reading a design and writing the outputs.
inline constexpr const char *kMsgOpenFailed = "Не удалось открыть файл «%1»: %2";
// %1 is the file and %2 the reason. Several texts below are such reasons: they begin with a small
// letter or a quoted name and have no full stop. Those with a marker of their own have to be
// filled in before they are put here.
inline constexpr const char *kMsgSaveFailed = "Не удалось сохранить файл «%1»: %2";
inline constexpr const char *kMsgWriteFailed = "Не удалось записать файл «%1»: %2";
inline constexpr const char *kMsgFileReadOnly = "файл доступен только для чтения";
inline constexpr const char *kMsgFolderMissing = "папка «%1» не существует";
inline constexpr const char *kMsgFolderReadOnly = "папка «%1» недоступна для записи";
// %2 is the kind of thing found, one of the kKind texts. kKindRegularFile is there for this
// message, as a plain file is what may stand where a folder is expected.
inline constexpr const char *kMsgNotAFolder = "«%1» не папка, а %2";
// For a file that was written without an error but reads back differently, so it is a failure
// although no system call reported one.
inline constexpr const char *kMsgWrittenDiffers = "записанное на диск не совпадает с данными";
inline constexpr const char *kMsgPdfFailed = "документ PDF не удалось составить";
inline constexpr const char *kMsgUnknownReportType =
    "неизвестный вид отчёта (ожидается файл .pdf или .html)";
inline constexpr const char *kMsgNothingComputed = "Результаты ещё не вычислены";
// The number is for errors that have no text of their own.
inline constexpr const char *kMsgSystemError = "системная ошибка с кодом %1";
// The kinds below fit after "а" because they are in the nominative; a new kind needs the same
// form.
inline constexpr const char *kMsgNotRegularFile = "это не обычный файл, а %1";
// %1 counts MiB, units of 1048576 bytes. The limit refuses a file by its size, before its content
// matters.
inline constexpr const char *kMsgFileTooLarge =
    "файл больше %1 МиБ, а файл проекта не бывает таким большим";

// Kinds of files that are not regular ones, for kMsgNotRegularFile.
inline constexpr const char *kKindDirectory = "каталог";
inline constexpr const char *kKindFifo = "именованный канал (FIFO)";
inline constexpr const char *kKindCharDevice = "символьное устройство";
inline constexpr const char *kKindBlockDevice = "блочное устройство";
inline constexpr const char *kKindSocket = "сокет";
inline constexpr const char *kKindSpecial = "особый файл";
inline constexpr const char *kKindRegularFile = "обычный файл";

// The user's settings, when the program keeps none (said once, on standard error).
inline constexpr const char *kMsgSettingsNoHome =
    "домашний каталог не задан (HOME): расположение окон и последние файлы не сохраняются";
// Unlike the case above, HOME is set but names a folder that does not exist, so the message quotes
// it. Both end with the same consequence: the program runs on and only the window places and the
// recent files are not kept.
inline constexpr const char *kMsgSettingsHomeMissing =
    "домашнего каталога «%1» нет: расположение окон и последние файлы не сохраняются";
// %2 is one of the kKind texts, which reads as "файл настроек «…» — каталог".
inline constexpr const char *kMsgSettingsNotRegular =
    "файл настроек «%1» — %2: расположение окон и последние файлы не сохраняются";

// The design file.
inline constexpr const char *kMsgNotJson = "Файл не является документом JSON: %1 (байт %2)";
// The document may be valid JSON and still fail here, for instance when it is a list at the top
// level.
inline constexpr const char *kMsgNotObject = "Файл не содержит объекта JSON";
// A parsed JSON object keeps one value per key, so of two equal keys one value would vanish
// without a word. The message refuses such a file instead of choosing.
inline constexpr const char *kMsgDuplicateKey = "Ключ «%1» записан в файле дважды";
inline constexpr const char *kMsgFieldTooLong =
    "Поле «%1»: текст длиной %2 символов, а допускается не больше %3";
// The lengths are characters, not bytes: a Cyrillic letter takes two bytes in UTF-8, so a byte
// count would come out nearly twice as high for Russian text.
inline constexpr const char *kMsgGridCellTooLong =
    "Таблица «%1»: в ячейке [%2, %3] текст длиной %4 символов, а допускается не больше %5";

// What the JSON parser found wrong, for kMsgNotJson.
inline constexpr const char *kJsonUnterminatedObject = "объект не закрыт скобкой «}»";
// These texts match the error codes of Qt's QJsonParseError one for one, in the order of that
// enumeration. They begin with a small letter because they stand after the colon of kMsgNotJson.
inline constexpr const char *kJsonMissingNameSeparator = "после имени ключа нет двоеточия";
inline constexpr const char *kJsonUnterminatedArray = "список не закрыт скобкой «]»";
inline constexpr const char *kJsonMissingValueSeparator = "между значениями нет запятой";
inline constexpr const char *kJsonIllegalValue = "недопустимое значение";
inline constexpr const char *kJsonTerminationByNumber = "файл обрывается на числе";
inline constexpr const char *kJsonIllegalNumber = "недопустимое число";
// The doubled backslash is C++ spelling; the user sees one.
inline constexpr const char *kJsonIllegalEscape = "недопустимый знак после «\\» в тексте";
inline constexpr const char *kJsonIllegalUtf8 = "текст не в кодировке UTF-8";
inline constexpr const char *kJsonUnterminatedString = "текст не закрыт кавычкой";
inline constexpr const char *kJsonMissingObject = "ожидается объект";
inline constexpr const char *kJsonDeepNesting = "слишком глубокая вложенность";
inline constexpr const char *kJsonTooLarge = "документ слишком велик";
inline constexpr const char *kJsonGarbageAtEnd = "лишние знаки после конца документа";
inline constexpr const char *kMsgWrongFormat =
    "Ключ «format»: файл не является проектом сети ОКС №7 (ожидается «ss7plan-design»)";
// Names the one version accepted in words, so a new version of the format has to change this text
// as well.
inline constexpr const char *kMsgUnknownVersion =
    "Ключ «version»: эта версия файла не поддерживается (поддерживается версия 1)";
// %1 is the key whose value has the wrong kind. The grids have a message of their own,
// kMsgGridNotObject.
inline constexpr const char *kMsgNotJsonObject = "Ключ «%1»: ожидается объект JSON";

// Field values are JSON texts even when they look like numbers: "70" is accepted and 70 is not.
// This keeps what the user typed exactly as it was.
inline constexpr const char *kMsgFieldNotText = "Поле «%1»: ожидается текст в кавычках";
// For the fields that are whole numbers with limits. %2 is the text found, %3 and %4 are the
// limits, both of which are allowed values.
inline constexpr const char *kMsgFieldRange =
    "Поле «%1»: «%2» не является целым числом от %3 до %4";
// Only the JSON words true and false count; 1, 0 and "true" in quotes are of another kind.
inline constexpr const char *kMsgCheckBoxNotBool = "Флажок «%1»: ожидается true или false";

inline constexpr const char *kMsgGridNotObject = "Таблица «%1»: ожидается объект JSON";
inline constexpr const char *kMsgGridSizeNotInt =
    "Таблица «%1», ключ «%2»: ожидается целое неотрицательное число";
// A fixed bound that does not depend on the station count, so it catches absurd sizes on its own.
// kMsgGridSize is the finer check against the design.
inline constexpr const char *kMsgGridTooLarge = "Таблица «%1»: больше 1000 строк или столбцов";
inline constexpr const char *kMsgGridCellsNotArray =
    "Таблица «%1», ключ «cells»: ожидается список строк таблицы";
// "cells" is a list of rows and each row a list of texts, so this message can name the row only,
// while the next one names a single cell.
inline constexpr const char *kMsgGridRowNotArray =
    "Таблица «%1», ключ «cells»: строка %2 не является списком текстов";
inline constexpr const char *kMsgGridCellNotText =
    "Таблица «%1», ключ «cells»: ячейка [%2, %3] не является текстом";
inline constexpr const char *kMsgGridCellNotDigits =
    "Таблица «%1»: в ячейке [%2, %3] допускаются только цифры, а записано «%4»";
// Sizes are columns × rows and include the header: with 9 stations a matrix is 10 × 10 and the
// station list 3 × 10. %5 is the expected size as a finished text, while the size found takes two
// markers.
inline constexpr const char *kMsgGridSize =
    "Таблица «%1»: размер %2 × %3 (столбцы × строки) не подходит для %4 станций, ожидается %5";

// Station keys are the numbers 1 to 20 written as JSON keys, not station indexes such as "МнТС-1".
// The 20 agrees with the largest distance matrix, 21 × 21 with its header.
inline constexpr const char *kMsgPositionStation =
    "Ключ «nodePositions»: «%1» не является номером станции от 1 до 20";
// Positions are bare whole numbers, while the coordinates below are texts in quotes. The two kinds
// of pair are not interchangeable in the file.
inline constexpr const char *kMsgPositionValue =
    "Ключ «nodePositions», станция %1: ожидается [x, y], два целых числа от -100000 до 100000";
inline constexpr const char *kMsgCoordinateStation =
    "Ключ «coordinates»: «%1» не является номером станции от 1 до 20";
// This message is about the shape of the pair; the two after it are about a value that is a text
// but out of range or written with too many decimals.
inline constexpr const char *kMsgCoordinatePair =
    "Ключ «coordinates», станция %1: ожидается [широта, долгота], два текста в кавычках";
inline constexpr const char *kMsgLatitude =
    "Ключ «coordinates», станция %1: широта «%2» не является числом от -90 до 90 с не более чем "
    "4 знаками после точки";
inline constexpr const char *kMsgLongitude =
    "Ключ «coordinates», станция %1: долгота «%2» не является числом от -180 до 180 с не более "
    "чем 4 знаками после точки";
// For a value of the wrong kind; kMsgRouteFactor is for a text that is not a number within the
// range and quotes that text.
inline constexpr const char *kMsgRouteFactorNotText =
    "Ключ «routeFactor»: ожидается текст в кавычках с числом от 1.00 до 3.00";
inline constexpr const char *kMsgRouteFactor =
    "Ключ «routeFactor»: «%1» не является числом от 1.00 до 3.00";
// The two words are the values stored in the file. The user sees kPictureCircle and
// kPictureCoordinates instead, so the captions may change without touching old files.
inline constexpr const char *kMsgPictureLayout =
    "Ключ «pictureLayout»: ожидается «circle» или «coordinates»";
// A notice and not a refusal: the design is loaded, and the inputs whose keys are absent take
// their defaults.
inline constexpr const char *kMsgMissingKeys =
    "В файле нет ключей %1: для них взяты значения по умолчанию";

// ---- The batch runner: its help, its command-line messages and the text report.
inline constexpr const char *kUsagePrefix = "Использование: ";
inline constexpr const char *kHelpArguments = "Аргументы:";
inline constexpr const char *kHelpOptions = "Параметры:";
inline constexpr const char *kHelpDefault = "По умолчанию:";
inline constexpr const char *kHelpHelp = "показать эту справку и завершить работу.";
inline constexpr const char *kHelpVersion = "показать версию программы и завершить работу.";
// Ends with a line break of its own, so whoever prints it must not add another. %1 is the
// program's name as it is to be typed.
inline constexpr const char *kMoreHelp = "Подробнее: %1 --help\n";

inline constexpr const char *kMsgUnknownOption = "неизвестный параметр «%1»";
inline constexpr const char *kMsgMissingValue = "у параметра «%1» нет значения";
// An option given twice is refused, so neither value wins silently.
inline constexpr const char *kMsgRepeatedOption = "параметр «%1» указан дважды";
// %3 lists the allowed values as one finished text. The order is the same in the messages below:
// first the option, then the value found, then what is allowed.
inline constexpr const char *kMsgBadChoice = "«%1»: недопустимое значение «%2» (допускается %3)";
inline constexpr const char *kMsgBadDiagram = "«%1»: «%2» — ожидается файл .svg или .png";
inline constexpr const char *kMsgBadReport = "«%1»: «%2» — ожидается файл .pdf или .html";
inline constexpr const char *kMsgBadThreshold = "«%1»: «%2» не является целым числом от %3 до %4";
// Narrower than kErrItuRho: on the command line the step of 0.01 is part of the rule, so 0.25 is
// accepted and 0.255 is not.
inline constexpr const char *kMsgBadRho =
    "«%1»: «%2» не является числом от 0.10 до 0.40 с шагом 0.01";
inline constexpr const char *kMsgNoDrawing = "эта программа не рисует схему и не пишет отчёт";
// The program that draws is a separate one. This text is for its absence, the next for a program
// that is there but does not start, with the reason in %2.
inline constexpr const char *kMsgDrawingMissing =
    "не найдена программа «%1», которая рисует схему и пишет отчёт";
inline constexpr const char *kMsgDrawingFailed =
    "не удалось запустить программу «%1», которая рисует схему и пишет отчёт: %2";
inline constexpr const char *kMsgOutputMissing =
    "Не удалось открыть библиотеку «%1», которая пишет отчёты, схемы и графики: %2";
// Distances can be computed only from coordinates, so without any there is nothing to start from.
// In the window, missing coordinates of single stations only lead to kWarnNoCoordinates.
inline constexpr const char *kMsgNoCoordinates =
    "в проекте нет координат станций, расстояния по координатам не вычислить";

// The thresholds as the text report gives them, with their unit.
inline constexpr const char *kMinLine =
    "Минимально допустимая сингнальная нагрузка на направление, 0.01 Эрл: ";
// Unlike kMaxCaption this has the unit within the text, because the text report has no column for
// units. The value follows the trailing blank.
inline constexpr const char *kMaxLine =
    "Максимально допустимая оптимизируемая сигнальная нагрузка, 0.01 Эрл: ";

// ---- The forecast over the planning period: its computation, window, chart, design file key,
// command line and reports.
inline constexpr const char *kForecastCaption = "Прогноз на период планирования";
inline constexpr const char *kForecastMenuItem = "Про&гноз на период планирования";
// An alias and not a copy, so a message about a stopped stage quotes the caption of the forecast.
inline constexpr const char *kStageForecast = kForecastCaption;
// The kinds of subscriber whose channels grow, as the load coefficients name them.
inline constexpr const char *kGrowthFixed = "Абонент ТфОП";
// Follows the order of rows 1 to 3 of ResultKoef2_tabl: fixed network, GSM, NMT-450.
inline constexpr const char *kGrowthGsm = "Абонент GSM";
inline constexpr const char *kGrowthNmt = "Абонент NMT-450";
// %1: the year; %2: the message of the structure computation or of the check.
inline constexpr const char *kForecastStopped = "Прогноз остановлен на %1-м году: %2";
// The limits are those of kGrowthMin, kGrowthMax, kYearsMin and kYearsMax. The rates are stored in
// tenths of a percent, so -500 and 1000 are the -50.0 and 100.0 written here; a change of the
// constants has to be copied into this text.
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
// There is one such column for each year, and their number depends on the planning period, so the
// header is a pattern filled with the year and not part of a fixed array like
// kForecastYearHeaders.
inline constexpr const char *kForecastItuColumn = "По E.733, год %1";
inline constexpr const char *kForecastExhaustColumn = "Год исчерпания по программе";
// The same question as the column before it, answered with the link counts of E.733, so the two
// years can differ for one link set.
inline constexpr const char *kForecastItuExhaustColumn = "Год исчерпания по E.733";
inline constexpr const char *kForecastOver16Column = "Больше 16 звеньев с года";
// The last column counts link sets and not links: those that need more links in that year than in
// year 0.
inline constexpr const char *kForecastYearHeaders[4] = {
    "Год", "Звеньев по программе", "Звеньев по E.733",
    "Пучков, которым нужно больше звеньев, чем в году 0"};
inline constexpr const char *kForecastTableCaption = "Пучки звеньев сигнализации по годам:";
inline constexpr const char *kForecastYearsCaption = "Итоги по годам:";
// The name of its CSV file, "Прогноз.csv".
inline constexpr const char *kForecastCsvName = "Прогноз";
// The forecast rests on the structure of the network, so it cannot be made when that computation
// has stopped.
inline constexpr const char *kForecastNotRun =
    "Прогноз не выполнен: структура сети ОКС №7 не вычислена";

// The window.
inline constexpr const char *kForecastGrowthLabel = "Рост количества каналов в год, %:";
// The rate belongs to a kind of station pair, not to a single pair. Negative values are allowed,
// so the channels may also shrink.
inline constexpr const char *kForecastGrowthHint =
    "Ежегодный рост количества разговорных каналов пар станций этого вида, от -50.0 до 100.0 %";
inline constexpr const char *kForecastYearsLabel = "Период планирования, лет:";
// %1: ρ.
inline constexpr const char *kForecastRhoLine =
    "Звенья по E.733 — при ρ = %1 Эрл (задаётся в окне «Проверка сети по E.733»)";
inline constexpr const char *kForecastTableHint =
    "Количество звеньев сигнализации каждого пучка по годам: по программе (с учетом "
    "резервирования) и по E.733";
inline constexpr const char *kForecastYearsHint = "Итоги по годам периода планирования";
// Ends in "…" because a file dialog comes first; kForecastExportTitle is the title of that dialog.
inline constexpr const char *kForecastExportChart = "Сохранить график…";
inline constexpr const char *kForecastExportTitle = "Экспорт графика прогноза";
// Explains two colours: orange compares with year 0, red marks the first year with more than 16
// links by E.733. The years of exhaustion are coloured only if they fall within the period.
inline constexpr const char *kForecastLegend =
    "Оранжевым выделены количества звеньев больше, чем в году 0, и годы исчерпания в пределах "
    "периода; красным — год, с которого по E.733 в пучке нужно больше 16 звеньев. Выберите "
    "пучок в таблице, чтобы увидеть его звенья на графике.";
// %1: the kind of subscriber.
inline constexpr const char *kForecastGrowthStep = "Рост каналов: %1";
inline constexpr const char *kForecastYearsStep = "Период планирования";

// The chart.
inline constexpr const char *kChartYears = "Год";
// The axis text for the whole network; the next one is for a single link set. The two need
// different titles because their counts differ in size.
inline constexpr const char *kChartTotalLinks = "Звеньев в сети";
inline constexpr const char *kChartLinkSetLinks = "Звеньев в пучке";
inline constexpr const char *kChartLinks = "Сеть: по программе";
// The word before the colon tells the network's curves from those of the chosen link set, the
// words after it tell which method counted the links.
inline constexpr const char *kChartItuLinks = "Сеть: по E.733";
inline constexpr const char *kChartLinkSetSeries = "Пучок: по программе";
inline constexpr const char *kChartLinkSetItuSeries = "Пучок: по E.733";
// %1: the caption of the forecast; %2: the link set, "МнТС-1 – АМТС-2".
inline constexpr const char *kChartLinkSetTitle = "%1: пучок %2";

// The design file's key forecast; %1: the key, %2: the text found.
inline constexpr const char *kMsgForecastGrowth =
    "Ключ «%1»: «%2» не является числом от -50.0 до 100.0 с одним знаком после точки (текст в "
    "кавычках)";
// The period is a bare JSON number, while the rates are texts in quotes: 10 for the years, but
// "3.5" for a rate, which is kept as 35 tenths.
inline constexpr const char *kMsgForecastYears = "Ключ «%1»: ожидается целое число от 1 до 20";

// The batch runner.
inline constexpr const char *kMsgBadGrowth =
    "«%1»: «%2» не является числом от -50.0 до 100.0 с одним знаком после точки";
// For an option that has no effect on its own. It is reported rather than ignored, so that the
// user does not take a run without a forecast for one that used the value.
inline constexpr const char *kMsgNeedsForecast = "«%1» действует только вместе с «--forecast»";

} // namespace compute

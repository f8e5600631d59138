#include "forms/MAIN.h"
#include "cli/commandline.h"
#include "compute/format.h"
#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/coordinator.h"
#include "forms/lazyicons.h"
#include "forms/qttexts.h"
#include "forms/settingsplace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <thread>

namespace {

const QString kProgramName = QStringLiteral("ss7plan");

const QString kAbout = QStringLiteral(
    "Инженерный калькулятор для разработки междугородней сигнальной сети ОКС №7: коэффициенты "
    "сигнальной нагрузки, структура сети и её оптимизация.");

const std::vector<cli::ArgumentEntry> kArguments = {
    {QStringLiteral("FILE"),
     QStringLiteral("проект, который открывается при запуске (файл, записанный «Файл → Сохранить "
                    "как…»). Если файл не читается, программа показывает сообщение и начинает со "
                    "встроенного проекта из девяти станций. По умолчанию: встроенный проект.")},
};

const QString kClosing = QStringLiteral(
    "Программа принимает и стандартные параметры Qt, например -platform ИМЯ, -style ИМЯ,\n"
    "-reverse, -qwindowgeometry ШИРИНАxВЫСОТА+X+Y, -qwindowtitle ЗАГОЛОВОК.\n"
    "\n"
    "Коды завершения:\n"
    "  0  работа завершена закрытием главного окна (или показана справка, версия);\n"
    "  2  неверна командная строка (сообщение — в стандартный поток ошибок).\n");

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

// The command line after Qt has taken its own options out; returns FILE, or sets status to the
// exit status when the program is not to start.
QString readCommandLine(const QStringList &arguments, int &status)
{
    const cli::StandardOptions standard;
    QCommandLineParser parser;
    cli::addOptions(parser, {}, standard);
    QString problem;
    if (!parser.parse(arguments))
        problem = cli::parseErrorText(parser, arguments.mid(1));
    else if (parser.positionalArguments().size() > 1)
        problem = QString::fromStdString(compute::formatMessage(
            compute::kMsgUnknownOption, {parser.positionalArguments().at(1).toUtf8().constData()}));
    else if (const QString repeated = cli::repeatedOption(parser, {}, standard);
             !repeated.isEmpty())
        problem = QString::fromStdString(
            compute::formatMessage(compute::kMsgRepeatedOption, {repeated.toUtf8().constData()}));
    if (!problem.isEmpty()) {
        print(stderr, kProgramName + QStringLiteral(": ") + problem + QLatin1Char('\n') +
                          cli::usageText(kProgramName, {}, QStringLiteral("[FILE]")) +
                          QString::fromStdString(compute::formatMessage(
                              compute::kMoreHelp, {kProgramName.toUtf8().constData()})));
        status = 2;
        return {};
    }
    if (parser.isSet(standard.help)) {
        print(stdout, cli::helpText(kProgramName, kAbout, kArguments, {}, kClosing));
        status = 0;
        return {};
    }
    if (parser.isSet(standard.version)) {
        print(stdout, cli::versionText(kProgramName));
        status = 0;
        return {};
    }
    status = -1;
    return parser.positionalArguments().value(0);
}

// The bytes of FILE as the command line gave them, so that a name that is not UTF-8 (which
// Qt's arguments cannot hold) opens all the same. argc, argv: what QApplication left of the
// line, file: FILE as readCommandLine found it.
QByteArray fileArgument(int argc, char *argv[], const QString &file)
{
    // Only FILE and "--" are left once the line has been found right.
    bool optionsOver = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (!optionsOver && argument == "--")
            optionsOver = true;
        else if (optionsOver || !argument.startsWith('-') || argument == "-")
            return QString::fromLocal8Bit(argument) == file ? argument : QFile::encodeName(file);
    }
    return QFile::encodeName(file);
}

// --help and --version are answered before Qt needs a display. Qt's own options, which only
// QApplication takes out, would be unknown here; with none of them the whole line is checked
// as it will be once the window program is up.
bool answeredWithoutDisplay(int argc, char *argv[], int &status)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const cli::StandardOptions standard;
    QCommandLineParser parser;
    cli::addOptions(parser, {}, standard);
    parser.parse(arguments);
    if (!parser.isSet(standard.help) && !parser.isSet(standard.version))
        return false;
    if (parser.unknownOptionNames().isEmpty()) {
        readCommandLine(arguments, status);
        return status >= 0;
    }
    readCommandLine({arguments.first(), parser.isSet(standard.help) ? QStringLiteral("--help")
                                                                    : QStringLiteral("--version")},
                    status);
    return true;
}

// With nobody at the keyboard (SS7PLAN_QUIT_WHEN_READY) a modal box that comes up is closed as
// the user would close it, its text on standard error: the message of a design that cannot be
// read, the warnings of its checks; "Сохранить изменения?" is answered "Не сохранять", so that
// such a run writes no file of the user's.
class UnattendedBoxes : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QDialog *>(watched); box && box->isModal())
                // Once the box's own loop runs, as the user's answer would come.
                QMetaObject::invokeMethod(
                    box, [box] { answer(box); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    static void answer(QDialog *box)
    {
        if (!box->isVisible())
            return;
        QString text;
        QAbstractButton *discard = nullptr;
        if (auto *message = qobject_cast<QMessageBox *>(box)) {
            text = message->text();
            for (QAbstractButton *button : message->buttons())
                if (message->buttonRole(button) == QMessageBox::DestructiveRole)
                    discard = button;
        } else {
            for (const QLabel *label : box->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + label->text();
        }
        print(stderr, kProgramName + QStringLiteral(": ") + text + QLatin1Char('\n'));
        if (discard)
            discard->click();
        else
            box->reject();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    int status = -1;
    if (answeredWithoutDisplay(argc, argv, status))
        return status;
    // Fontconfig reads its configuration (a few dozen XML files) and its font lists the first
    // time the window needs a font: a third of the instructions of the start. Begun here on
    // another core, that runs beside QApplication's own start, and the window's first font
    // finds it ready. (Fontconfig settles on one configuration however many threads ask.)
    std::thread fonts([] { FcInit(); });
    const auto fontsReady = qScopeGuard([&fonts] {
        if (fonts.joinable())
            fonts.join();
    });
    QApplication app(argc, argv);
    // No image format is read before a window draws an icon.
    installLazyIcons();
    // Where the user's settings keep the windows and the recent files.
    QCoreApplication::setOrganizationName(kProgramName);
    QCoreApplication::setApplicationName(kProgramName);
    // Without a usable home the program keeps no settings, and says so once.
    const SettingsPlace settings =
        findSettingsPlace(qgetenv("XDG_CONFIG_HOME"), qgetenv("HOME"),
                          kProgramName + QLatin1Char('/') + kProgramName + QStringLiteral(".conf"));
    useSettingsPlace(settings);
    if (!settings.problem.isEmpty())
        print(stderr, kProgramName + QStringLiteral(": ") + settings.problem + QLatin1Char('\n'));
    // Desktops take the menu entry's name and icon for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("ss7plan"));
    const QString file = readCommandLine(QApplication::arguments(), status);
    if (status >= 0)
        return status;
    // QApplication has taken its own options out of argc and argv.
    const QByteArray nativeFile = file.isEmpty() ? QByteArray() : fileArgument(argc, argv, file);
    AppState state;
    Coordinator windows(state);
    fonts.join();
    windows.createMainWindow();
    TMainForm *main = windows.mainForm();
    // Closing the main window ends the program, whichever other windows are open.
    QObject::connect(main, &TMainForm::closed, &app, &QApplication::quit);
    // The hidden windows follow one by one once the main window is up, so that the user does
    // not wait for them; anything that needs one earlier creates them at that moment.
    // Qt's own texts (file dialogs, standard buttons, edit menus) in Russian as well; they are
    // only needed once the user can act, so loading them does not delay the window either.
    // A design named on the command line opens once the window is up, so that a file that
    // cannot be read shows its message over the built-in design.
    // SS7PLAN_QUIT_WHEN_READY=1 closes the main window as soon as the program is ready for
    // input, as the user would: the whole start and end (settings read, the design opened,
    // settings written) run without anyone at the keyboard, e.g. in the program's own tests.
    const bool quitWhenReady = qEnvironmentVariableIntValue("SS7PLAN_QUIT_WHEN_READY") == 1;
    if (quitWhenReady)
        app.installEventFilter(new UnattendedBoxes(&app));
    windows.start([&app, &windows, main, nativeFile, quitWhenReady] {
        installRussianQtTexts(&app);
        if (!nativeFile.isEmpty()) {
            windows.createHiddenWindows();
            main->openDesign(nativeFile);
        }
        if (quitWhenReady)
            QTimer::singleShot(0, main, &QWidget::close);
    });
    return app.exec();
}

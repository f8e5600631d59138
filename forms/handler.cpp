/*
 * Shows error messages through a replaceable function, or in a critical message box while none is
 * set, and recognises that box by its object name.
 */
#include "forms/handler.h"

#include <QMessageBox>
#include <QStringList>

namespace {

ErrorBox &errorBox()
{
    static ErrorBox box;
    return box;
}

} // namespace

void setErrorBox(ErrorBox box)
{
    errorBox() = std::move(box);
}

void showErrorBox(QWidget *parent, const QString &message)
{
    // The messages now on screen: exec() runs an event loop, so the same failure can recur
    // meanwhile and would otherwise stack another box.
    static QStringList showing;
    if (showing.contains(message))
        return;
    showing << message;
    if (errorBox()) {
        errorBox()(parent, message);
    } else {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), message, QMessageBox::Ok,
                        parent);
        box.setObjectName("ErrorBox");
        box.exec();
    }
    showing.removeOne(message);
}

bool isErrorBox(const QWidget *window)
{
    return qobject_cast<const QMessageBox *>(window) &&
           window->objectName() == QLatin1String("ErrorBox");
}

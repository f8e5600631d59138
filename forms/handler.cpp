#include "forms/handler.h"

#include <QMessageBox>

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
    if (errorBox()) {
        errorBox()(parent, message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), message, QMessageBox::Ok,
                    parent);
    box.exec();
}

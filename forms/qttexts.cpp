/*
 * Gives Qt's own dialogs Russian texts from two translators: Qt's translation file and a small
 * built-in table for texts it lacks. Qt asks the translator installed last first, and an empty
 * answer passes the question on to the one before.
 */
#include "forms/qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The texts of Qt that its Russian translation does not have.
class MissingQtTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    // No translation file is loaded into this translator, so the base class would report it as
    // empty.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        struct Text
        {
            const char *context;
            const char *source;
            const char *russian;
        };
        static const Text kTexts[] = {
            {"QAbstractFileIconProvider", "Folder", "Папка"},
            {"QAbstractFileIconProvider", "Drive", "Диск"},
            {"QAbstractFileIconProvider", "File", "Файл"},
            {"QAbstractFileIconProvider", "%1 File", "Файл %1"},
            {"QAbstractFileIconProvider", "Shortcut", "Ярлык"},
            {"QAbstractFileIconProvider", "Alias", "Псевдоним"},
        };
        // Context and source must both match, so the word "File" from another part of Qt is left
        // to the other translator.
        for (const Text &text : kTexts)
            if (qstrcmp(context, text.context) == 0 && qstrcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.russian);
        return {};
    }
};

} // namespace

void installRussianQtTexts(QObject *owner)
{
    // Owner deletes both translators, so it has to live as long as the texts are needed. If
    // loading fails, only the built-in table is installed.
    auto *qt = new QTranslator(owner);
    if (qt->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Installed last, asked first; it answers only for its own texts.
    QCoreApplication::installTranslator(new MissingQtTexts(owner));
}

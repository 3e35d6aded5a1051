/*
 * Searches the user's languages in order for a program translation that loads and installs it with
 * Qt's texts for the same locale, installForUser() supplying install() with the system's languages
 * and both folders.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

QString Translations::programFolder(const QString& applicationDir) {
    const QDir bin(applicationDir);
    const QString beside = bin.filePath(QStringLiteral("translations"));
    const QString installed = bin.filePath(QStringLiteral("../share/wiretach2/translations"));
    // With neither folder present the path beside the program is returned, although it does not
    // exist.
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return beside;
}

QString Translations::qtFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString Translations::installForUser() {
    return install(QLocale::system().uiLanguages(),
                   programFolder(QCoreApplication::applicationDirPath()), qtFolder());
}

QString Translations::install(const QStringList& uiLanguages, const QString& programDir,
                              const QString& qtDir) {
    for (const QString& language : uiLanguages) {
        const QLocale locale(language);
        // A string QLocale cannot parse becomes the C locale, so it ends the search just as
        // English does.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        // The locale's own variants are tried in turn: zh-Hans-CN finds wiretach2_zh_CN.qm.
        if (!m_program.load(locale, QStringLiteral("wiretach2"), QStringLiteral("_"), programDir))
            continue;
        QCoreApplication::installTranslator(&m_program);
        // Qt's dialogs and buttons; a missing file leaves them in English.
        if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtDir))
            QCoreApplication::installTranslator(&m_qt);
        // The language recorded in the loaded .qm file, which can be less specific than the one
        // asked for.
        return m_program.language();
    }
    return {};
}

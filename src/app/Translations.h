#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's own translation and Qt's, for the first of the user's languages that the program
// speaks. Installed into the application while this object lives.
class Translations {
public:
    // Where the program's .qm files are: beside the program (a build tree), or where an
    // installation keeps its data.
    static QString programFolder(const QString& applicationDir);

    // Installs the translations for the first language of uiLanguages (most wanted first, as
    // QLocale::uiLanguages() gives them) that has a program translation in programDir, with Qt's
    // own from qtDir. English, the language the texts are written in, ends the search: a user
    // who prefers it over German gets English. Returns the language chosen, empty for none.
    QString install(const QStringList& uiLanguages, const QString& programDir,
                    const QString& qtDir);

    // install() for the user's languages, with the program's files where this binary finds
    // them and Qt's in Qt's folder; needs the application object.
    QString installForUser();

    // Qt's own translations folder.
    static QString qtFolder();

private:
    QTranslator m_program;
    QTranslator m_qt;
};

/*
 * Checks translations at two ends: the .ts source files, parsed here as XML and tested for
 * completeness, and the compiled catalogues, installed through Translations and probed with
 * QCoreApplication::translate. The file tests share readTs, which flattens one file into a list of
 * messages. The build supplies the two folders as the macros WT_TS_DIR and WT_QM_DIR. Installed
 * translators act on the whole process, so each test keeps its Translations object local and looks
 * texts up while that object lives.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a .ts file.
struct Message {
    // The type comes from the translation element's attribute and is empty when the element has
    // none, which is how a finished message looks.
    QString context, source, translation, type;
};

// Walks the file once and fills the list as elements open. The language and error are written only
// when there is something to report, so callers pass both in empty. After an XML error the
// messages read so far are still returned, so the error has to be checked before the list is
// trusted.
QList<Message> readTs(const QString& path, QString* language, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    // A context's name precedes its messages, so the last name read holds for each message until
    // the next one.
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"TS")
            *language = xml.attributes().value(QLatin1String("language")).toString();
        else if (name == u"name")
            context = xml.readElementText();
        else if (name == u"message")
            messages.append({context, {}, {}, {}});
        else if (name == u"source")
            messages.last().source = xml.readElementText();
        else if (name == u"translation") {
            // The attribute has to be read first: readElementText moves the reader on to the
            // closing tag, where the attributes are gone.
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    // The loop also ends on malformed XML, because atEnd is true after an error, so the two
    // endings are told apart here.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The placeholders of a text (%1, %2, ...), each once, sorted.
QStringList placeholders(const QString& text) {
    // The digits are matched greedily: "%12" is one placeholder, not "%1" followed by a 2.
    static const QRegularExpression re(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const auto& m : re.globalMatch(text))
        found.insert(m.captured());
    // A QSet has no fixed order, so sorting is what makes two lists comparable. "%2 of %1" and
    // "%1: %2" both give %1, %2, which lets a translation change the word order.
    QStringList list(found.begin(), found.end());
    list.sort();
    return list;
}

} // namespace

// Qt Test runs the private slots in turn. A slot whose name ends in _data fills a table first, and
// its namesake then runs once for each row.
class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every shipped .ts file is finished: each message translated, with the source's
    // placeholders and line breaks.
    void tsFileFinished_data() {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(WT_TS_DIR));
        const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files);
        // A wrong or empty folder would give no rows and leave nothing to check, so too few files
        // is a failure in itself.
        QVERIFY(files.size() >= 4);
        for (const QString& f : files)
            QTest::newRow(qPrintable(f)) << dir.filePath(f);
    }
    void tsFileFinished() {
        QFETCH(QString, path);
        QString language, error;
        const QList<Message> messages = readTs(path, &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The checks below run per message and would pass on an empty list, hence the minimum.
        QVERIFY(messages.size() > 100);
        // wiretach2_de.ts is German.
        QCOMPARE(QStringLiteral("wiretach2_%1.ts").arg(language), QFileInfo(path).fileName());
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(m.type != u"unfinished" && m.type != u"obsolete", qPrintable(where));
            QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(m.translation) == placeholders(m.source), qPrintable(where));
            QVERIFY2(m.translation.count(QLatin1Char('\n')) == m.source.count(QLatin1Char('\n')),
                     qPrintable(where));
        }
    }

    // Every language translates the same texts.
    void sameTextsInEveryLanguage() {
        const QDir dir(QStringLiteral(WT_TS_DIR));
        // The first file listed is the reference. Since each later set must equal it, all sets are
        // equal to one another.
        QSet<QString> first;
        QString firstFile;
        for (const QString& f : dir.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
            QString language, error;
            QSet<QString> texts;
            // The context is part of the key, so one source text used in two contexts counts as
            // two texts. A file that can't be read gives an empty set, which differs from a filled
            // reference.
            for (const Message& m : readTs(dir.filePath(f), &language, &error))
                texts.insert(m.context + QLatin1Char('|') + m.source);
            if (firstFile.isEmpty()) {
                first = texts;
                firstFile = f;
            }
            QVERIFY2(texts == first, qPrintable(f + QStringLiteral(" differs from ") + firstFile));
        }
        // With no files, or only empty ones, the comparisons above would all hold.
        QVERIFY(!first.isEmpty());
    }

    // The first of the user's languages that the program speaks wins; English ends the search.
    void chooseLanguage_data() {
        // An empty "chosen" means that no translation is picked and the English source text shows.
        // The result names the catalogue, not the user's locale: es-MX gives es, and zh-Hans-CN
        // gives zh_CN.
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("exitText");
        QTest::newRow("German with a region") << QStringList{"de-DE", "de"} << "de"
                                              << "Beenden";
        QTest::newRow("LANGUAGE=fr") << QStringList{"fr"} << "fr"
                                     << "Quitter";
        QTest::newRow("Spanish of Mexico") << QStringList{"es-MX"} << "es"
                                           << "Salir";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN"} << "zh_CN"
                                            << "退出";
        QTest::newRow("unknown, then German") << QStringList{"pt-BR", "de"} << "de"
                                              << "Beenden";
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << ""
                                               << "Exit";
        QTest::newRow("none spoken") << QStringList{"ja-JP", "ko"} << ""
                                     << "Exit";
        QTest::newRow("C locale") << QStringList{"C"} << ""
                                  << "Exit";
    }
    void chooseLanguage() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QFETCH(QString, exitText);
        Translations translations;
        QCOMPARE(
            translations.install(uiLanguages, QStringLiteral(WT_QM_DIR), Translations::qtFolder()),
            chosen);
        // translate returns the source text when no catalogue has it, so this shows whether the
        // reported language is really the active one.
        QCOMPARE(QCoreApplication::translate("TrayMenu", "Exit"), exitText);
    }

    // Qt's own texts come along with the program's.
    void qtsOwnTranslation() {
        if (!QFile::exists(QDir(Translations::qtFolder()).filePath("qtbase_de.qm")))
            QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
        Translations translations;
        QCOMPARE(translations.install({"de"}, QStringLiteral(WT_QM_DIR), Translations::qtFolder()),
                 QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
    }

    // Leaving removes the translations.
    void endsWithItsObject() {
        {
            Translations translations;
            translations.install({"de"}, QStringLiteral(WT_QM_DIR), Translations::qtFolder());
            // Without this check the one after the block would also pass if nothing had ever been
            // installed.
            QCOMPARE(QCoreApplication::translate("TrayMenu", "Exit"), QStringLiteral("Beenden"));
        }
        QCOMPARE(QCoreApplication::translate("TrayMenu", "Exit"), QStringLiteral("Exit"));
    }

    // Beside the program (a build tree) first, else an installation's data folder.
    void programFolder_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build tree") << QStringList{"bin/translations"} << "bin/translations";
        QTest::newRow("installed")
            << QStringList{"share/wiretach2/translations"} << "share/wiretach2/translations";
        QTest::newRow("both") << QStringList{"bin/translations", "share/wiretach2/translations"}
                              << "bin/translations";
        // With neither folder present the answer is still the path beside the program, not an
        // empty string.
        QTest::newRow("neither") << QStringList{} << "bin/translations";
    }
    void programFolder() {
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        // Each row gets its own empty tree, so folders made for one row can't decide another.
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        for (const QString& f : folders)
            QVERIFY(QDir(root.path()).mkpath(f));
        QCOMPARE(Translations::programFolder(root.filePath(QStringLiteral("bin"))),
                 root.filePath(expected));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

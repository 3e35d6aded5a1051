/*
 * Checks how an index of desktop entries turns an Exec line into a program name, and which entry
 * it returns for such a name. The table-driven slots each take one row: executable() calls the
 * static parser alone, while find() fills a new index with a single file and looks it up, so no
 * row can affect another. In the find table an empty expected name stands for "no entry".
 * firstWins() is the one case that adds two files, because there the order of the add calls
 * decides the result.
 */
#include "apps/DesktopEntryIndex.h"

#include <QTest>

// Desktop entries found by the executable a program runs as: Exec's first word (past env and its
// variables), TryExec or the file's name; the user's language first; the first file wins.
class TestDesktopEntryIndex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void executable_data() {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("executable");
        QTest::newRow("a path") << "/usr/lib/firefox-esr/firefox-esr %u"
                                << "firefox-esr";
        QTest::newRow("a bare name") << "thunderbird %u"
                                     << "thunderbird";
        // The option -u takes an argument, so FOO has to be skipped along with it; the first word
        // left is /opt/app/bin/app, and its last part is app.
        QTest::newRow("env and variables") << "env GDK_BACKEND=x11 -u FOO /opt/app/bin/app --x"
                                           << "app";
        // The word ends at the space even inside the quotes: what is left is /opt/My, whose last
        // part is My.
        QTest::newRow("quoted") << "\"/opt/My App/run\" %f"
                                << "My";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("env alone") << "env A=1"
                                   << "";
    }
    void executable() {
        QFETCH(QString, exec);
        QFETCH(QString, executable);
        QCOMPARE(DesktopEntryIndex::executable(exec), executable);
    }

    void find_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("name"); // empty: not found
        QTest::addColumn<QString>("icon");
        // The action group at the end carries its own Name and Exec, so a parser that ignored
        // group headers would overwrite Firefox ESR or index "other".
        const QByteArray firefox = "[Desktop Entry]\nType=Application\nName=Firefox ESR\n"
                                   "Name[de]=Firefox ESR (de)\nIcon=firefox-esr\n"
                                   "Exec=/usr/lib/firefox-esr/firefox-esr %u\n"
                                   "[Desktop Action new-window]\nName=New Window\nExec=other\n";
        // The index is filled for de_DE while the file only has Name[de], so the country part must
        // be dropped to reach the German name.
        QTest::newRow("by Exec") << "firefox-esr.desktop" << firefox << "firefox-esr"
                                 << "Firefox ESR (de)"
                                 << "firefox-esr";
        QTest::newRow("an action's Exec does not count")
            << "firefox-esr.desktop" << firefox << "other"
            << ""
            << "";
        // Exec's first word here is sh and the file is called x, so only TryExec can lead to
        // xprog.
        QTest::newRow("by TryExec")
            << "x.desktop"
            << QByteArray("[Desktop Entry]\nType=Application\nName=X\nTryExec=/usr/bin/xprog\n"
                          "Exec=sh -c xprog\n")
            << "xprog"
            << "X"
            << "";
        // Exec gives evolution, so this lookup can succeed only through the file name without its
        // .desktop ending.
        QTest::newRow("by the file's name")
            << "org.gnome.Evolution.desktop"
            << QByteArray("[Desktop Entry]\nType=Application\nName=Evolution\nExec=evolution\n")
            << "org.gnome.Evolution"
            << "Evolution"
            << "";
        // The file name alone would match "web"; it is the Type that keeps the entry out.
        QTest::newRow("a link is no program")
            << "web.desktop" << QByteArray("[Desktop Entry]\nType=Link\nName=Web\nURL=x\n") << "web"
            << ""
            << "";
        QTest::newRow("hidden")
            << "h.desktop"
            << QByteArray("[Desktop Entry]\nType=Application\nName=H\nHidden=true\nExec=h\n") << "h"
            << ""
            << "";
        QTest::newRow("no name") << "n.desktop"
                                 << QByteArray("[Desktop Entry]\nType=Application\nExec=n\n") << "n"
                                 << ""
                                 << "";
        // The commented-out Name must not be taken, and the spaces around the key and the value
        // are trimmed: "Name = C " gives C.
        QTest::newRow("comments and blank lines")
            << "c.desktop"
            << QByteArray(
                   "# c\n\n[Desktop Entry]\n# Name=No\nType=Application\nName = C \nExec=c\n")
            << "c"
            << "C"
            << "";
        // The length is passed because the data starts with a zero byte, which would otherwise end
        // the string at once.
        QTest::newRow("binary junk") << "j.desktop" << QByteArray("\0\xff\xfe=[", 5) << "j"
                                     << ""
                                     << "";
    }
    void find() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, text);
        QFETCH(QString, executable);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        DesktopEntryIndex index;
        index.add(fileName, text, QStringLiteral("de_DE"));
        const std::optional<DesktopEntry> e = index.find(executable);
        // Rows that expect nothing stop mattering here; the fields are read only when an entry was
        // found.
        QCOMPARE(e.has_value(), !name.isEmpty());
        if (e) {
            QCOMPARE(e->name, name);
            QCOMPARE(e->icon, icon);
        }
    }

    // The user's folder comes first: its entry wins.
    void firstWins() {
        // File name and Exec are the same in both calls, so only the order of adding can tell the
        // two apart.
        DesktopEntryIndex index;
        index.add("a.desktop", "[Desktop Entry]\nType=Application\nName=Mine\nExec=prog\n", "en");
        index.add("a.desktop", "[Desktop Entry]\nType=Application\nName=System\nExec=prog\n", "en");
        QCOMPARE(index.find("prog")->name, QStringLiteral("Mine"));
    }
};

QTEST_GUILESS_MAIN(TestDesktopEntryIndex)
#include "tst_desktopentryindex.moc"

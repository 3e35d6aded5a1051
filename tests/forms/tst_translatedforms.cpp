/*
 * Checks that the options dialog and tray menu come up translated and that translated texts still
 * fit their controls. Each data row builds a fresh Translated, which installs one language,
 * creates the main window fixture and then loads the options dialog over it. The caption tests
 * look texts up by object name or among the labels. The fit test measures the dialog's texts with
 * font metrics. The last test needs no dialog lookup: it draws a CaptionStrip and searches the
 * pixels for where each value begins.
 */
#include "app/Translations.h"
#include "forms/OptionsHost.h"
#include "forms/TrayMenu.h"
#include "forms/frmOptions.h"
#include "monitor/CaptionLines.h"
#include "monitor/CaptionStrip.h"
#include "settings/AppSettings.h"
#include "support/MainWindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

// The dialog's view of the main program, reduced to fixed answers. The rectangle is in twips: at
// 15 twips to a pixel, 2715 x 4560 is a window of 181 x 304 pixels. The calls that would act on
// the program do nothing.
class FakeHost : public OptionsHost {
public:
    QRectF mainWindowTwips() const override { return {1000, 2000, 2715, 4560}; }
    void ApplySettings() override {}
    void adapterChanged() override {}
    void endProgram() override {}
    bool trayAvailable() const override { return true; }
    bool fullScreenKnown() const override { return true; }
};

// The program in a language, as main() starts it: the translations first, then the windows.
struct Translated {
    Translations translations;
    QString chosen;
    std::unique_ptr<MainWindowFixture> app;
    // Declared before the dialog, which is built with a reference to it, so it also outlives the
    // dialog.
    FakeHost host;
    std::unique_ptr<frmOptions> options;

    explicit Translated(const QString& language) {
        // Qt looks a translation up when a text is requested, so a window built before this call
        // would have taken its captions in the source language.
        chosen =
            translations.install({language}, QStringLiteral(WT_QM_DIR), Translations::qtFolder());
        app = std::make_unique<MainWindowFixture>();
        options = std::make_unique<frmOptions>(app->mod, host);
        // The unique_ptr owns the dialog. If closing it also deleted it, the pointer would dangle
        // and be deleted a second time.
        options->setAttribute(Qt::WA_DeleteOnClose, false);
        options->Form_Load();
    }
    // The dialog was given the fixture's mod, so it has to go before the fixture. The
    // translations, as first member, are destroyed last.
    ~Translated() {
        options.reset();
        app.reset();
    }
    // The caption of a named control of the options dialog or action of the tray menu.
    QString text(const QString& name) const {
        // The title is a property of the dialog itself and not of a named child, so this one name
        // is handled before the lookups.
        if (name == u"windowTitle")
            return options->windowTitle();
        if (auto* box = options->findChild<QGroupBox*>(name))
            return box->title();
        if (auto* button = options->findChild<QAbstractButton*>(name))
            return button->text();
        if (auto* action = app->window.menu()->mnuFile->findChild<QAction*>(name))
            return action->text();
        // An action can be listed in a menu without being its child, and findChild sees children
        // only. The menu's own list finds those as well.
        for (QAction* a : app->window.menu()->mnuFile->actions())
            if (a->objectName() == name)
                return a->text();
        // An unknown name gives a text that contains it, so the comparison fails with the name in
        // its message.
        return QStringLiteral("<no %1>").arg(name);
    }
    QStringList labels() const {
        QStringList texts;
        for (const QLabel* l : options->findChildren<QLabel*>())
            texts << l->text();
        return texts;
    }
};

} // namespace

class TestTranslatedForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The options dialog and the tray menu speak the user's language.
    void captions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The tag joins both keys, as in "de cmdOK", so a single caption can be picked out and no
        // two rows share a tag.
        const auto row = [](const char* language, const char* name, const QString& expected) {
            QTest::addRow("%s %s", language, name) << language << name << expected;
        };
        row("de", "windowTitle", "Wiretach-Optionen");
        row("de", "Frame2", "Netzwerkadapter auswählen:");
        row("de", "chkOnTop", "Immer im Vordergrund");
        row("de", "chkShowGraphIn", "Download zeigen");
        row("de", "cmdOK", "Anwenden");
        row("de", "cmdClose", "Schließen");
        row("de", "mnuRestore", "Wiederherstellen");
        row("de", "mnuExit", "Beenden");
        row("de", "mnuOptions", "Optionen");
        row("de", "mnuReset", "Gesamtwerte zurücksetzen");
        row("de", "mnuUsage", "Nutzungsverlauf...");
        row("de", "mnuAbout", "Über Wiretach");
        row("de", "mnuApps", "Anwendungen...");
        row("fr", "mnuApps", "Applications...");
        row("es", "mnuApps", "Aplicaciones...");
        row("zh_CN", "mnuApps", "应用程序...");
        // The space before the colon is a no-break space, written as an escape because it looks
        // like a plain one. The comparison tells the two apart.
        row("fr", "Frame2", QStringLiteral("Carte réseau\u00a0:"));
        row("fr", "cmdOK", "Appliquer");
        row("fr", "mnuExit", "Quitter");
        row("fr", "mnuOptions", "Options");
        row("es", "Frame2", "Adaptador de red:");
        row("es", "mnuExit", "Salir");
        row("zh_CN", "Frame2", "选择网络适配器：");
        row("zh_CN", "mnuExit", "退出");
        row("en", "Frame2", "Select Lan Adapter:");
        row("en", "mnuExit", "Exit");
    }
    void captions() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        Translated t(language);
        // English is the source language: nothing is installed for it, and the name returned is
        // empty.
        QCOMPARE(t.chosen, language == u"en" ? QString() : language);
        QCOMPARE(t.text(name), expected);
    }

    // Labels without names: a few by their text.
    void labels_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("de refresh") << "de"
                                    << "Aktualisieren alle:";
        QTest::newRow("de limit") << "de"
                                  << "Monatliches Limit:";
        QTest::newRow("fr refresh") << "fr" << QStringLiteral("Actualiser toutes les\u00a0:");
        QTest::newRow("es day") << "es" << QStringLiteral("El mes empieza el día:");
    }
    void labels() {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        Translated t(language);
        QVERIFY2(t.labels().contains(expected), qPrintable(t.labels().join(QLatin1Char('|'))));
    }

    // No caption of the options dialog is cut off, in English as in every translation, and the
    // dialog with its frame fits a 1366 x 768 screen.
    void optionsCaptionsFit_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es", "zh_CN"})
            QTest::newRow(language) << language;
    }
    // Misfits are collected and reported together at the end. With the allowances below, the
    // dialog may measure at most 1350 x 680 pixels.
    void optionsCaptionsFit() {
        QFETCH(QString, language);
        Translated t(language);
        QStringList cut;
        for (const QLabel* l : t.options->findChildren<QLabel*>())
            if (l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
                cut << l->text();
        for (const QAbstractButton* b : t.options->findChildren<QAbstractButton*>()) {
            // A check box's or radio button's hint holds its mark and its text.
            const bool marked =
                qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b);
            const int needed =
                marked ? b->sizeHint().width() : b->fontMetrics().horizontalAdvance(b->text()) + 6;
            // A button without text has no caption to cut, though its hint or the added 6 pixels
            // could still exceed its width.
            if (!b->text().isEmpty() && needed > b->width())
                cut << QStringLiteral("%1 (%2 > %3 px)").arg(b->text()).arg(needed).arg(b->width());
        }
        for (const QGroupBox* g : t.options->findChildren<QGroupBox*>())
            if (g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width())
                cut << g->title();
        // The column hint is that of the widest item and does not depend on i, so one item that is
        // too wide puts the whole list in the report.
        for (const QListWidget* list : t.options->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                if (list->visualItemRect(list->item(i)).width() > list->viewport()->width() ||
                    list->sizeHintForColumn(0) > list->viewport()->width())
                    cut << list->item(i)->text();
        // The name is tested in the loop's condition, so cbAdapter's items are never measured.
        for (const QComboBox* box : t.options->findChildren<QComboBox*>())
            for (int i = 0; i < box->count() && box->objectName() != u"cbAdapter"; ++i)
                if (box->fontMetrics().horizontalAdvance(box->itemText(i)) + 24 > box->width())
                    cut << QStringLiteral("%1 (%2 > %3 px)")
                               .arg(box->itemText(i))
                               .arg(box->fontMetrics().horizontalAdvance(box->itemText(i)) + 24)
                               .arg(box->width());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('|'))));
        // A title bar and frame of up to 40 pixels around it, and a panel of 48.
        QVERIFY2(
            t.options->width() + 16 <= 1366 && t.options->height() + 40 + 48 <= 768,
            qPrintable(QStringLiteral("%1 x %2").arg(t.options->width()).arg(t.options->height())));
    }

    // A language's longer labels push the values right, past the longest label; the values
    // stay on the labels' lines.
    void stripValuesClearTheLabels_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es", "zh_CN"})
            QTest::newRow(language) << language;
    }
    void stripValuesClearTheLabels() {
        QFETCH(QString, language);
        Translated t(language);
        CaptionStrip strip(CaptionLines::Direction::In);
        strip.resize(200, 100);
        QList<CaptionLines::Line> lines;
        // The value is one letter whose ink has no blank column. The search below stops at the
        // first blank column, so with a longer value it would find only the last letter.
        for (const QString& label : CaptionLines::labels())
            lines.append({label, QStringLiteral("X")});
        strip.write(lines);
        const QImage face = strip.grab().toImage();
        const QFontMetricsF metrics(strip.font());
        QFont bold = strip.font();
        bold.setBold(true);
        // The bottom right corner stands for the background, so no text may reach it.
        const QColor back = face.pixelColor(face.width() - 1, face.height() - 1);
        // Whether any pixel of a column within a line differs from the background.
        const auto ink = [&](int x, int top) {
            // Rows below the image count as blank. A line that falls outside it therefore yields
            // no ink, x ends at -1 and the check fails.
            for (int y = top; y < top + int(metrics.height()) && y < face.height(); ++y)
                if (face.pixelColor(x, y) != back)
                    return true;
            return false;
        };
        // The labels' lines start one bold line's height down from the top.
        int top = int(QFontMetricsF(bold).height());
        for (const QString& label : CaptionLines::labels()) {
            // The value is the rightmost ink of its line, a gap away from the label's end.
            int x = face.width() - 1;
            // From the right edge to the value's last column, then on to its first. With ink in
            // columns 150 to 157, x stops at 157 and then moves to 150. A value touching its label
            // would carry x on into the label and fail the check.
            while (x >= 0 && !ink(x, top))
                --x;
            while (x > 0 && ink(x - 1, top))
                --x;
            // Rounded up so that a partly covered column counts as label: a label 57.3 wide ends
            // at 58, and its value may start at 60 at the earliest.
            const int labelEnd = int(std::ceil(metrics.horizontalAdvance(label)));
            QVERIFY2(x >= labelEnd + 2,
                     qPrintable(QStringLiteral("%1: value at %2, label ends at %3")
                                    .arg(label)
                                    .arg(x)
                                    .arg(labelEnd)));
            top += int(metrics.height());
        }
    }
};

QTEST_MAIN(TestTranslatedForms)
#include "tst_translatedforms.moc"

/*
 * Drives the main window through a fresh test environment per test slot, which records every
 * dialog the window asks for and supplies answers queued beforehand. Pictures are addressed by
 * index: 0–5 open the six panels, 6 ends the program and 7–12 sit in the settings panel;
 * shownPanel is -1 while no panel is shown. Panel protection is steered through the "PWAktiv" and
 * "PWArea<n>" settings, and the tests write these directly before clicking. Most slots finish with
 * verifyDone on the dialog recorder.
 */
#include "core/SettingsStore.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/HelpMenu.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/PanelPassword.h"
#include "mainwindow/frmMain.h"
#include "support/MainWindowProbe.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Settings group used for every key the tests write or read.
const QString options = QStringLiteral("Options");

// Sends a synthetic move with no button held straight to the widget, so hover handling runs
// without showing the window; the global position is derived from the local one.
void moveMouse(QWidget* target, const QPoint& pos) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(target->mapToGlobal(pos)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

// Counts the side-bar pictures 0–6 that draw a border; the hover test expects at most one at a
// time.
int sideBarBorders(frmMain& w) {
    int n = 0;
    for (int i = 0; i < 7; ++i)
        n += image(w, i)->hasBorder() ? 1 : 0;
    return n;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowFrame() {
        TestEnv env;
        frmMain w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Belvix 3003"));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        // The buttons are named, else the platform shows its default set, maximise included.
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        // Maximise must be absent while minimise and close are listed explicitly.
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(child<QGroupBox>(&w, QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Auswahl"));
        // Nothing is shown until a picture is clicked.
        QCOMPARE(shownPanel(w), -1);

        // Captions are indexed by panel number, so captions[3] belongs to frame2(w, 3).
        const QStringList captions{
            QStringLiteral("Buchungseingabe"), QStringLiteral("Buchungsübersicht"),
            QStringLiteral("Buchung löschen"), QStringLiteral("Einnahmen - Ausgaben"),
            QStringLiteral("Umsatz-Steuer"),   QStringLiteral("Einstellungen")};
        for (int i = 0; i < frmMain::panelCount; ++i) {
            QCOMPARE(frame2(w, i)->title(), captions[i]);
            // One common place right of the side bar.
            QCOMPARE(frame2(w, i)->pos(), frame2(w, 0)->pos());
        }
        // Panels start at or right of the side bar's right edge.
        QVERIFY(frame2(w, 0)->x() >=
                child<QGroupBox>(&w, QStringLiteral("Frame1"))->geometry().right());
        // Every panel shows whole in the window.
        for (int i = 0; i < frmMain::panelCount; ++i)
            QVERIFY(w.menuBar()->sizeHint().height() + frame2(w, i)->geometry().bottom() <
                    w.height());

        // Thirteen pictures share seven tips: indexes 7–12 reuse tips 0–5 through i - 7, e.g.
        // picture 9 gets tips[2] "Buchungssatz löschen!" and picture 12 gets "Programm
        // Einstellungen".
        const QStringList tips{QStringLiteral("Buchungseingabe"),
                               QStringLiteral("Buchungsübersicht"),
                               QStringLiteral("Buchungssatz löschen!"),
                               QStringLiteral("Einnahmen / Ausgaben"),
                               QStringLiteral("Umsatzsteuer"),
                               QStringLiteral("Programm Einstellungen"),
                               QStringLiteral("Beenden")};
        for (int i = 0; i < 13; ++i)
            QCOMPARE(image(w, i)->toolTip(), tips[i < 7 ? i : i - 7]);
        // The settings panel's pictures stand in its protection group.
        QVERIFY(frame2(w, 5)->isAncestorOf(image(w, 7)));
    }

    void menus() {
        TestEnv env;
        frmMain w;
        struct Item {
            const char* name;
            const char* caption;
            bool enabled;
        };
        // Captions keep their '&' access-key markers and are compared exactly.
        const Item items[] = {{"mnuErinnerungen", "&Erinnerungen", true},
                              {"mnuBeenden", "&Beenden", true},
                              {"mnuAusdrucke", "&Ausdrucke", true},
                              {"mnuProgrammOptik", "&Programm Optik ändern", true},
                              {"mnuNeuesJahr", "&NeuesJahr", true},
                              {"mnuInfo", "&Info", true},
                              {"mnuHilfe", "&Hilfe", true},
                              {"mnuSoftwareUpdate", "&Software-Update", true}};
        for (const Item& item : items) {
            auto* action = w.findChild<QAction*>(QString::fromLatin1(item.name));
            QVERIFY2(action, item.name);
            QCOMPARE(action->text(), QString::fromUtf8(item.caption));
            QCOMPARE(action->isEnabled(), item.enabled);
        }
        // Menus are found by title, ampersand included, in whichever order findChildren returns
        // them.
        const QStringList menus{QStringLiteral("&Datei"), QStringLiteral("&Print-Area"),
                                QStringLiteral("&Optik Anpassen"),
                                QStringLiteral("&Jahres-Wechsel")};
        QStringList found;
        for (QMenu* m : w.findChildren<QMenu*>())
            found << m->title();
        for (const QString& m : menus)
            QVERIFY2(found.contains(m), qPrintable(m));
    }

    void switchingPanels() {
        TestEnv env;
        frmMain w;
        image(w, 1)->click();
        QCOMPARE(shownPanel(w), 1);
        image(w, 5)->click();
        QCOMPARE(shownPanel(w), 5);
        // The row count is taken before the insert, so the new account is expected at that index,
        // e.g. with 20 rows it lands in row 20.
        auto* grid = child<FlexGrid>(&w, QStringLiteral("vsFG5"));
        const int accounts = grid->rows();

        // The visible panel's button again refills it and keeps it shown.
        env.exec(QStringLiteral("INSERT INTO tbKonten VALUES (9999, 'Neu', '0,00', '0,00')"));
        image(w, 5)->click();
        QCOMPARE(shownPanel(w), 5);
        QCOMPARE(grid->rows(), accounts + 1);
        QCOMPARE(grid->textMatrix(accounts, 0), QStringLiteral("9999"));

        // The settings panel's pictures change no panel.
        for (int i = 7; i <= 12; ++i) {
            image(w, i)->click();
            QCOMPARE(shownPanel(w), 5);
        }
        image(w, 0)->click();
        QCOMPARE(shownPanel(w), 0);
        // None of these switches may raise a dialog.
        QVERIFY(env.dialogs().calls().isEmpty());
        QVERIFY(env.dialogs().verifyDone());
    }

    void realMouseClick() {
        TestEnv env;
        frmMain w;
        w.show();
        QTest::mouseClick(image(w, 3), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        QCOMPARE(shownPanel(w), 3);
        // Released outside the picture: no click.
        QTest::mousePress(image(w, 4), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        // Press at (8, 8) and release at (-20, 8), outside the picture: no click, so panel 3
        // stays.
        QTest::mouseRelease(image(w, 4), Qt::LeftButton, Qt::NoModifier, QPoint(-20, 8));
        QCOMPARE(shownPanel(w), 3);
    }

    void fillFailureShowsPanelAnyway() {
        TestEnv env;
        frmMain w;
        // Dropping the rate table makes part of the settings panel's fill fail.
        env.exec(QStringLiteral("DROP TABLE tbMWST"));
        image(w, 5)->click();
        QCOMPARE(shownPanel(w), 5);
        const auto messages = env.dialogs().messages();
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages.last().title, QStringLiteral("Error"));
        QCOMPARE(messages.last().text, QStringLiteral("Fehler beim Füllen der Inhalte."));
        // The error is reported once with an exclamation icon, yet the panel still appears.
        QCOMPARE(messages.last().icon, MsgIcon::Exclamation);
        // The accounts were filled all the same.
        QCOMPARE(child<FlexGrid>(&w, QStringLiteral("vsFG5"))->textMatrix(0, 0),
                 QStringLiteral("1000"));
    }

    void entryPanelResetOnEverySwitch() {
        TestEnv env;
        frmMain w;
        auto* sevCheck1 = w.findChild<QCheckBox*>(QStringLiteral("sevCheck1"));
        auto* cmbMWST = w.findChild<QComboBox*>(QStringLiteral("cmbMWST"));
        // Skipped when either entry-panel widget cannot be found.
        if (!sevCheck1 || !cmbMWST)
            QSKIP("the entry panel is not part of this build");
        image(w, 0)->click();
        // The rate is written after entering the entry panel, so only the later settings-picture
        // click can pick it up.
        SettingsStore::write(options, QStringLiteral("actTax"), QStringLiteral("7"));
        SettingsStore::write(options, QStringLiteral("PWAktiv"), QStringLiteral("1"));
        SettingsStore::write(options, QStringLiteral("PWArea3"), QStringLiteral("1"));
        sevCheck1->show();
        sevCheck1->setChecked(true);
        // A refused password still hides and unticks the box first.
        env.dialogs().answerInput(QStringLiteral("falsch"));
        image(w, 3)->click();
        QVERIFY(sevCheck1->isHidden());
        QVERIFY(!sevCheck1->isChecked());
        // The refused password keeps the entry panel shown, but the box was already hidden and
        // unticked before the gate asked.
        QCOMPARE(shownPanel(w), 0);
        // A settings-panel picture puts the stored rate back.
        cmbMWST->setEditText(QStringLiteral("19"));
        image(w, 9)->click();
        // Picture 9 reloads the stored "7" over the edited "19".
        QCOMPARE(cmbMWST->currentText(), QStringLiteral("7"));
        QVERIFY(env.dialogs().verifyDone());
    }

    void exitButton() {
        TestEnv env;
        frmMain w;
        SettingsStore::write(options, QStringLiteral("PWAktiv"), QStringLiteral("1"));
        // Every area 0–5 is protected, yet the exit picture asks nothing: ending is not gated.
        for (int i = 0; i < 6; ++i)
            SettingsStore::write(options, QStringLiteral("PWArea%1").arg(i), QStringLiteral("1"));
        QSignalSpy ending(&w, &frmMain::programEnding);
        image(w, 6)->click();
        QCOMPARE(ending.count(), 1);
        QVERIFY(env.dialogs().calls().isEmpty());
        QVERIFY(env.dialogs().verifyDone());
    }

    // An empty "saved" means nothing is stored; a null answer means no input box may appear, and
    // "<cancel>" cancels it. The rows expect "Mops" to pass only while nothing is saved, the
    // prefilled text "Qhok" to be refused, and comparison to be case-sensitive.
    void gate_data() {
        QTest::addColumn<QString>("pwAktiv");
        QTest::addColumn<QString>("area3");
        QTest::addColumn<QString>("saved");  // "" = nothing saved
        QTest::addColumn<QString>("answer"); // null = no input box expected, "<cancel>"
        QTest::addColumn<bool>("passes");

        const QString none;
        QTest::newRow("protection off") << "0"
                                        << "1"
                                        << "" << none << true;
        QTest::newRow("panel not marked") << "1"
                                          << "0"
                                          << "" << none << true;
        QTest::newRow("default Mops") << "1"
                                      << "1"
                                      << ""
                                      << "Mops" << true;
        QTest::newRow("prefilled Qhok refused") << "1"
                                                << "1"
                                                << ""
                                                << "Qhok" << false;
        QTest::newRow("saved password") << "1"
                                        << "1"
                                        << "Geheim"
                                        << "Geheim" << true;
        QTest::newRow("case differs") << "1"
                                      << "1"
                                      << "Geheim"
                                      << "geheim" << false;
        QTest::newRow("old default after saving") << "1"
                                                  << "1"
                                                  << "Geheim"
                                                  << "Mops" << false;
        QTest::newRow("cancelled") << "1"
                                   << "1"
                                   << ""
                                   << "<cancel>" << false;
    }

    void gate() {
        QFETCH(QString, pwAktiv);
        QFETCH(QString, area3);
        QFETCH(QString, saved);
        QFETCH(QString, answer);
        QFETCH(bool, passes);

        TestEnv env;
        frmMain w;
        // Starting on panel 1 lets a refusal be seen as panel 1 staying shown.
        image(w, 1)->click();
        QCOMPARE(shownPanel(w), 1);

        SettingsStore::write(options, QStringLiteral("PWAktiv"), pwAktiv);
        SettingsStore::write(options, QStringLiteral("PWArea3"), area3);
        if (!saved.isEmpty())
            PanelPassword::save(saved);
        // Answers are queued before the click that asks for them.
        if (answer == QLatin1String("<cancel>"))
            env.dialogs().cancelInput();
        else if (!answer.isNull())
            env.dialogs().answerInput(answer);

        image(w, 3)->click();
        QCOMPARE(shownPanel(w), passes ? 3 : 1);

        const auto& calls = env.dialogs().calls();
        // Without protection, or with panel 3 unmarked, no dialog at all is expected.
        if (answer.isNull()) {
            QVERIFY(calls.isEmpty());
        } else {
            QVERIFY(!calls.isEmpty());
            QCOMPARE(calls[0].kind, QStringLiteral("input"));
            QCOMPARE(calls[0].text,
                     QStringLiteral("Geschützter Bereich - Geben Sie Ihr Kennwort ein :"));
            QCOMPARE(calls[0].title, QStringLiteral("Kennwort erforderlich"));
            // The input box is prefilled with "Qhok" and hides what is typed.
            QCOMPARE(calls[0].defaultText, QStringLiteral("Qhok"));
            QVERIFY(calls[0].hidden);
            // A pass shows the input box only; a refusal adds one information message.
            if (passes) {
                QCOMPARE(calls.size(), 1);
            } else {
                QCOMPARE(calls.size(), 2);
                QCOMPARE(
                    calls[1].text,
                    QStringLiteral("Kennwort falsch. Achten Sie auf Groß- und Kleinschreibung."));
                QCOMPARE(calls[1].title, QStringLiteral("Info"));
                QCOMPARE(calls[1].icon, MsgIcon::Information);
            }
        }
        QVERIFY(env.dialogs().verifyDone());
    }

    // Settings are read at each click, not cached: the first click finds protection off and asks
    // nothing; after enabling it, each of the two following clicks asks again, even with panel 5
    // already shown, which uses up both queued answers.
    void gateReadsSettingsAtEveryClick() {
        TestEnv env;
        frmMain w;
        SettingsStore::write(options, QStringLiteral("PWArea5"), QStringLiteral("1"));
        image(w, 5)->click();
        QVERIFY(env.dialogs().calls().isEmpty());
        SettingsStore::write(options, QStringLiteral("PWAktiv"), QStringLiteral("1"));
        env.dialogs().answerInput(QStringLiteral("Mops"));
        env.dialogs().answerInput(QStringLiteral("Mops"));
        image(w, 5)->click();
        image(w, 5)->click();
        QCOMPARE(env.dialogs().calls().size(), 2);
        QVERIFY(env.dialogs().verifyDone());
    }

    // The stored code is a prefixed digest that does not contain the typed password.
    void passwordNeverStoredInClear() {
        TestEnv env;
        frmMain w;
        SettingsStore::write(options, QStringLiteral("PWAktiv"), QStringLiteral("1"));
        SettingsStore::write(options, QStringLiteral("PWArea2"), QStringLiteral("1"));
        env.dialogs().answerInput(QStringLiteral("Mops"));
        image(w, 2)->click();
        const QString code = SettingsStore::read(options, QStringLiteral("Code"), QString());
        QVERIFY(code.startsWith(QStringLiteral("pbkdf2-sha256$")));
        QVERIFY(!code.contains(QStringLiteral("Mops")));

        // A password kept in the clear by an older version still opens the panel and is
        // replaced by its digest.
        SettingsStore::write(options, QStringLiteral("Code"), QStringLiteral("Alt"));
        env.dialogs().answerInput(QStringLiteral("Alt"));
        image(w, 2)->click();
        QCOMPARE(shownPanel(w), 2);
        const QString upgraded = SettingsStore::read(options, QStringLiteral("Code"), QString());
        QVERIFY(PanelPassword::isDigest(upgraded));
        QVERIFY(PanelPassword::matches(QStringLiteral("Alt"), upgraded));
        QVERIFY(env.dialogs().verifyDone());
    }

    // Random salt makes two digests of one password differ while both match; a trailing space does
    // not match, and a clear-text value is never treated as a digest.
    void digests() {
        const QString a = PanelPassword::digest(QStringLiteral("Geheim"));
        const QString b = PanelPassword::digest(QStringLiteral("Geheim"));
        QVERIFY(a != b); // salted
        QVERIFY(PanelPassword::matches(QStringLiteral("Geheim"), a));
        QVERIFY(PanelPassword::matches(QStringLiteral("Geheim"), b));
        QVERIFY(!PanelPassword::matches(QStringLiteral("Geheim "), a));
        QVERIFY(!PanelPassword::matches(QStringLiteral("Geheim"), QStringLiteral("Geheim")));
        // isDigest rejects these malformed strings, one with a zero field and one with a
        // non-numeric field and empty parts.
        QVERIFY(!PanelPassword::isDigest(QStringLiteral("pbkdf2-sha256$0$AA==$AA==")));
        QVERIFY(!PanelPassword::isDigest(QStringLiteral("pbkdf2-sha256$x$$")));
    }

    // A null stored value leaves the setting unwritten; the rows expect one dialog only when the
    // stored year is older than 2026.
    void yearCheck_data() {
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<int>("dialogs");
        QTest::newRow("first run") << QString() << 0;
        QTest::newRow("same year") << QStringLiteral("2026") << 0;
        QTest::newRow("new year") << QStringLiteral("2025") << 1;
    }

    void yearCheck() {
        QFETCH(QString, stored);
        QFETCH(int, dialogs);
        TestEnv env;
        if (!stored.isNull())
            SettingsStore::write(options, QStringLiteral("Year"), stored);
        frmMain w;
        int opened = 0;
        // The hook replaces the year-change dialog and checks that the new year is already stored
        // when it runs.
        w.setYearChangeHook([&] {
            // Written before the dialog, so that it opens only once.
            QCOMPARE(SettingsStore::read(options, QStringLiteral("Year"), QString()),
                     QStringLiteral("2026"));
            ++opened;
        });
        // A real WindowActivate event is sent, so the check runs through event handling.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &activate);
        QCOMPARE(opened, dialogs);
        QCOMPARE(SettingsStore::read(options, QStringLiteral("Year"), QString()),
                 QStringLiteral("2026"));
        // Activating again finds the year up to date and opens nothing more.
        w.activate();
        QCOMPARE(opened, dialogs);
    }

    void activationShowsVersionAndProtection() {
        TestEnv env;
        frmMain w;
        SettingsStore::write(options, QStringLiteral("PWAktiv"), QStringLiteral("1"));
        // Each activation refreshes the version label and mirrors PWAktiv into chkPassword, as the
        // second activation with "0" shows.
        w.activate();
        auto* version = child<QLabel>(&w, QStringLiteral("lblversion"));
        QCOMPARE(version->text(), QStringLiteral("Eingesetzte Belvix - Version: 2.1.3"));
        QVERIFY(frame2(w, 0)->isAncestorOf(version));
        auto* chk = child<QCheckBox>(&w, QStringLiteral("chkPassword"));
        QVERIFY(chk->isChecked());
        SettingsStore::write(options, QStringLiteral("PWAktiv"), QStringLiteral("0"));
        w.activate();
        QVERIFY(!chk->isChecked());
        QVERIFY(env.dialogs().calls().isEmpty());
    }

    void hover() {
        TestEnv env;
        frmMain w;
        auto* description = child<QLabel>(&w, QStringLiteral("lblBeschreibung"));
        // Hovering moves the single border from picture to picture and copies the tooltip into the
        // description.
        moveMouse(image(w, 2), QPoint(5, 5));
        QVERIFY(image(w, 2)->hasBorder());
        QCOMPARE(sideBarBorders(w), 1);
        QCOMPARE(description->text(), QStringLiteral("Buchungssatz löschen!"));

        moveMouse(image(w, 4), QPoint(5, 5));
        QVERIFY(image(w, 4)->hasBorder());
        QCOMPARE(sideBarBorders(w), 1);
        QCOMPARE(description->text(), QStringLiteral("Umsatzsteuer"));

        // The side bar's background takes the border away, the description stays.
        auto* frame1 = child<QGroupBox>(&w, QStringLiteral("Frame1"));
        // A point three pixels inside the side bar's right edge at half height, asserted empty so
        // the move reaches the group box itself.
        const QPoint background(frame1->width() - 3, frame1->height() / 2);
        QVERIFY(!frame1->childAt(background));
        moveMouse(frame1, background);
        QCOMPARE(sideBarBorders(w), 0);
        QCOMPARE(description->text(), QStringLiteral("Umsatzsteuer"));

        // A settings-panel picture gives no side-bar button a border, not even itself.
        moveMouse(image(w, 1), QPoint(5, 5));
        // Picture 12 lies in the settings panel: it sets the description but borders nothing.
        moveMouse(image(w, 12), QPoint(5, 5));
        QCOMPARE(sideBarBorders(w), 0);
        QVERIFY(!image(w, 12)->hasBorder());
        QCOMPARE(description->text(), QStringLiteral("Programm Einstellungen"));
    }

    void infoMenu() {
        TestEnv env;
        frmMain w;
        w.findChild<QAction*>(QStringLiteral("mnuInfo"))->trigger();
        QCOMPARE(env.dialogs().calls().size(), 1);
        const DialogCall& call = env.dialogs().last();
        QCOMPARE(call.icon, MsgIcon::Information);
        // The title and text are built from the mail and web constants; the text uses CRLF line
        // breaks.
        QCOMPARE(call.title, QStringLiteral("Mail: ") + HelpMenu::mailAddress);
        QCOMPARE(call.text, QStringLiteral("\\_\\_\\_\\_\\_\\_\\_\\_\\_\\_\r\n\r\nBelvix\r\n\r\n") +
                                HelpMenu::webAddress +
                                QStringLiteral("\r\n\r\n_/_/_/_/_/_/_/_/_/_/_/"));
    }

    void helpMenu() {
        TestEnv env;
        frmMain w;
        w.findChild<QAction*>(QStringLiteral("mnuHilfe"))->trigger();
        QCOMPARE(env.dialogs().calls().size(), 1);
        QCOMPARE(env.dialogs().last().kind, QStringLiteral("open"));
        // By default the page is looked up next to the running program.
        QCOMPARE(env.dialogs().last().text,
                 QCoreApplication::applicationDirPath() + QStringLiteral("/hilfe.htm"));
        // A folder ending in a slash just gets "hilfe.htm" appended.
        QCOMPARE(HelpMenu::helpDocument(QStringLiteral("/")), QStringLiteral("/hilfe.htm"));
        QCOMPARE(HelpMenu::helpDocument(QStringLiteral("/opt/belvix/")),
                 QStringLiteral("/opt/belvix/hilfe.htm"));

        // Installed, the program and its data lie in different folders: the page is taken
        // from the folder that holds it.
        QTemporaryDir bin;
        QTemporaryDir share;
        // With neither folder holding the page, the first folder is used; once the page exists in
        // the second, that file is chosen.
        const QStringList folders{bin.path(), share.path()};
        QCOMPARE(HelpMenu::helpDocument(folders), bin.path() + QStringLiteral("/hilfe.htm"));
        QFile page(share.path() + QStringLiteral("/hilfe.htm"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        QCOMPARE(HelpMenu::helpDocument(folders), page.fileName());
    }

    void endingMenus() {
        TestEnv env;
        frmMain w;
        QSignalSpy ending(&w, &frmMain::programEnding);
        // The update item opens the update page once and ends the program.
        w.findChild<QAction*>(QStringLiteral("mnuSoftwareUpdate"))->trigger();
        QCOMPARE(ending.count(), 1);
        QCOMPARE(env.dialogs().calls().size(), 1);
        QCOMPARE(env.dialogs().last().kind, QStringLiteral("open"));
        QCOMPARE(env.dialogs().last().text, HelpMenu::updatePage);
        QVERIFY(HelpMenu::updatePage.endsWith(QStringLiteral("/updates.html")));

        w.findChild<QAction*>(QStringLiteral("mnuBeenden"))->trigger();
        QCOMPARE(ending.count(), 2);
        // Beenden ends the program again without opening any further dialog.
        QCOMPARE(env.dialogs().calls().size(), 1);
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"

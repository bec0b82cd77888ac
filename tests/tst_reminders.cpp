// The reminders dialog, the reminders' due rule, and what the main window shows at the start
// of a year (the year-change dialog first, then the reminders, each once).
#include "core/Clock.h"
#include "core/DataFolder.h"
#include "core/SettingsStore.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/frmMain.h"
#include "support/TestEnv.h"
#include "yearend/Reminders.h"
#include "yearend/frmErinnerungen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QDateTime march2027(QDate(2027, 3, 1), QTime(9, 0));

// Fixed clock time that every TestEnv in this file starts from. With the current year 2027, the
// year lists start at 2028, and the due rule and start-of-year tests work against 2027.
struct Dialog {
    frmErinnerungen w;
    // Looks a control up by its object name and logs the name when nothing matches. A renamed
    // control is then named in the output before the caller dereferences the null pointer.
    template <class T> T* get(const QString& name) {
        T* found = w.findChild<T*>(name);
        if (!found)
            qWarning("no child %s", qPrintable(name));
        return found;
    }
    FlexGrid* grid() { return get<FlexGrid>(QStringLiteral("vsFG")); }
    // Joins the three columns of each grid row with '|', for example "A|2028|2029", so that whole
    // rows and their order can be compared as one string list.
    QStringList gridRows() {
        QStringList rows;
        for (int r = 0; r < grid()->rows(); ++r)
            rows << grid()->textMatrix(r, 0) + QLatin1Char('|') + grid()->textMatrix(r, 1) +
                        QLatin1Char('|') + grid()->textMatrix(r, 2);
        return rows;
    }
    // Fills the text and both year boxes through setEditText, so values that are not in the lists
    // (such as "2029x") can be entered. Then it clicks Image1, the save picture.
    void add(const QString& text, const QString& first, const QString& last) {
        get<QLineEdit>(QStringLiteral("txtBemerkungen"))->setText(text);
        get<QComboBox>(QStringLiteral("cmbErstesJahr"))->setEditText(first);
        get<QComboBox>(QStringLiteral("cmbLetztesJahr"))->setEditText(last);
        get<ImageButton>(QStringLiteral("Image1"))->click();
    }
    // Only clicks the delete button. The deleting test shows that no question is asked, because
    // the single recorded dialog call is the info message.
    void remove() { get<QPushButton>(QStringLiteral("cmdLöschen"))->click(); }
};

// Sends a button-less MouseMove event straight to the target. Hover borders can then be checked on
// a dialog that was never shown and without moving the real cursor.
void moveMouse(QWidget* target, const QPoint& pos) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(target->mapToGlobal(pos)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

// Writes a row directly with SQL, bypassing the dialog. Each apostrophe in the text is doubled so
// that "Miete's" stays a valid literal. The fourth column defaults to empty, which the due-rule
// rows treat as never shown.
void insertReminder(TestEnv& env, const QString& text, const QString& first, const QString& last,
                    const QString& shown = QString()) {
    env.exec(QStringLiteral("INSERT INTO tbErinnerungen VALUES ('%1', '%2', '%3', '%4')")
                 .arg(QString(text).replace(QLatin1Char('\''), QLatin1String("''")), first, last,
                      shown));
}

// Reads all four columns in insertion order (rowid), so a test can see exactly what the dialog or
// main window wrote. The last field stays empty until a reminder has been shown.
QStringList stored(TestEnv& env) {
    return env.rows(QStringLiteral("SELECT ErinnernAN, ErstesJahrDerErinnerung, "
                                   "LetztesJahrDerErinnerung, ZuletztErinnert FROM tbErinnerungen "
                                   "ORDER BY rowid"));
}

// The reminders of the start-of-year tests.
void yearlyFixture(TestEnv& env) {
    // In 2027 only "AfA Lieferwagen" (2027–2031) and "Kfz-Steuer" (2026–2027) are due. "Rücklage
    // prüfen" starts in 2028, "Abgelaufen" ended in 2026 and "Verkehrt herum" has its first year
    // after its last.
    insertReminder(env, QStringLiteral("AfA Lieferwagen"), QStringLiteral("2027"),
                   QStringLiteral("2031"));
    insertReminder(env, QStringLiteral("Rücklage prüfen"), QStringLiteral("2028"),
                   QStringLiteral("2029"));
    insertReminder(env, QStringLiteral("Abgelaufen"), QStringLiteral("2024"),
                   QStringLiteral("2026"));
    insertReminder(env, QStringLiteral("Verkehrt herum"), QStringLiteral("2027"),
                   QStringLiteral("2025"));
    insertReminder(env, QStringLiteral("Kfz-Steuer"), QStringLiteral("2026"),
                   QStringLiteral("2027"));
}

} // namespace

class RemindersTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    // Points XDG_DATA_HOME at a temporary directory that is removed with the test object. Files
    // placed under that data home by the code under test therefore do not outlive the run.
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    }

    // Checks the dialog's initial layout against the fixed 2027 clock: the titles, the year lists,
    // the length limit, the disabled view box, the empty three-column grid and the fixed size.
    void opening() {
        TestEnv env(march2027);
        Dialog d;
        QCOMPARE(d.w.windowTitle(), QStringLiteral("Erinnerungen"));
        auto* first = d.get<QComboBox>(QStringLiteral("cmbErstesJahr"));
        auto* last = d.get<QComboBox>(QStringLiteral("cmbLetztesJahr"));
        // Each list holds 15 years. With the current year 2027, the first-year list runs 2028 to
        // 2042, and the last-year list starts one later and runs 2029 to 2043.
        QCOMPARE(first->count(), 15);
        QCOMPARE(first->itemText(0), QStringLiteral("2028"));
        QCOMPARE(first->itemText(14), QStringLiteral("2042"));
        QCOMPARE(last->itemText(0), QStringLiteral("2029"));
        QCOMPARE(last->itemText(14), QStringLiteral("2043"));
        QCOMPARE(first->currentText(), QStringLiteral("2028"));
        QCOMPARE(last->currentText(), QStringLiteral("2029"));
        QCOMPARE(d.get<QLineEdit>(QStringLiteral("txtBemerkungen"))->maxLength(), 250);
        QVERIFY(!d.get<QLineEdit>(QStringLiteral("txtView"))->isEnabled());
        QCOMPARE(d.get<ImageButton>(QStringLiteral("Image1"))->toolTip(),
                 QStringLiteral("Speichern"));
        QCOMPARE(d.get<ImageButton>(QStringLiteral("Image2"))->toolTip(),
                 QStringLiteral("Abbrechen"));
        auto* del = d.get<QPushButton>(QStringLiteral("cmdLöschen"));
        QCOMPARE(del->text(), QStringLiteral("&Löschen"));
        QCOMPARE(del->toolTip(), QStringLiteral("Selektierter Datensatz löschen"));
        QCOMPARE(d.grid()->rows(), 0);
        QCOMPARE(d.grid()->cols(), 3);
        QCOMPARE(d.grid()->fixedRows(), 0);
        QCOMPARE(d.grid()->colWidth(0), 4200);
        QCOMPARE(d.grid()->colWidth(1), 600);
        QCOMPARE(d.grid()->colWidth(2), 600);
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(d.w.minimumSize(), d.w.maximumSize());
    }

    void keyboardOrderAndKeys() {
        TestEnv env(march2027);
        insertReminder(env, QStringLiteral("AfA"), QStringLiteral("2028"), QStringLiteral("2030"));
        Dialog d;
        d.w.show();
        QVERIFY(QTest::qWaitForWindowActive(&d.w));
        QStringList order;
        QWidget* w = d.get<QLineEdit>(QStringLiteral("txtBemerkungen"));
        w->setFocus();
        // Walks seven steps along the focus chain, skipping widgets that take no focus, are
        // disabled or hidden, or hand focus to a proxy. This leaves only the stops a Tab press
        // would reach, so the disabled txtView does not appear.
        for (int i = 0; i < 7; ++i) {
            order << w->objectName();
            do
                w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || !w->isVisible() ||
                   w->focusProxy());
        }
        QCOMPARE(order, (QStringList{"txtBemerkungen", "cmbErstesJahr", "cmbLetztesJahr", "Image1",
                                     "Image2", "vsFG", "cmdLöschen"}));

        // Enter in the text box deletes nothing; Escape keeps a text not yet added.
        auto* text = d.get<QLineEdit>(QStringLiteral("txtBemerkungen"));
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("Inventur"));
        // Return and then Escape, typed before anything was added, must neither delete the one
        // stored reminder nor close the dialog. Both the row count of 1 and the visibility are
        // checked afterwards.
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(d.w.isVisible());
        QCOMPARE(d.gridRows().size(), 1);
        // Space on the focused save picture adds the reminder.
        env.dialogs().expectMessage();
        d.get<ImageButton>(QStringLiteral("Image1"))->setFocus();
        QTest::keyClick(d.get<ImageButton>(QStringLiteral("Image1")), Qt::Key_Space);
        QCOMPARE(d.gridRows().size(), 2);
        QCOMPARE(env.dialogs().last().text, QStringLiteral("Datensatz hinzugefügt"));
        // Added: Escape closes now.
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!d.w.isVisible());
    }

    void pointerFeedback() {
        TestEnv env(march2027);
        Dialog d;
        auto* one = d.get<ImageButton>(QStringLiteral("Image1"));
        auto* two = d.get<ImageButton>(QStringLiteral("Image2"));
        // At most one picture has a border at a time: hovering one removes the border from the
        // other.
        moveMouse(one, QPoint(3, 3));
        QVERIFY(one->hasBorder() && !two->hasBorder());
        moveMouse(two, QPoint(3, 3));
        QVERIFY(!one->hasBorder() && two->hasBorder());
        // A point three pixels inside the bottom-right corner; the next check confirms that no
        // child widget covers it. Moving the mouse there, over the bare dialog surface, must clear
        // both borders.
        const QPoint surface(d.w.width() - 3, d.w.height() - 3);
        QVERIFY(!d.w.childAt(surface));
        moveMouse(&d.w, surface);
        QVERIFY(!one->hasBorder() && !two->hasBorder());
        // The close picture closes.
        d.w.show();
        two->click();
        QVERIFY(!d.w.isVisible());
    }

    // The text goes in as typed, apostrophe included; the fields keep their contents.
    void addingStoresTheTextsAsTyped() {
        TestEnv env(march2027);
        Dialog d;
        // "2029x" goes in as the last year unchanged. The single dialog call shows that no warning
        // is raised about it, and the stored row has an empty fourth field because the reminder
        // has not been shown yet.
        d.add(QStringLiteral("Abschreibung Müller's PKW"), QStringLiteral("2030"),
              QStringLiteral("2029x"));
        const DialogCall& m = env.dialogs().last();
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.title, QStringLiteral("Info"));
        QCOMPARE(m.text, QStringLiteral("Datensatz hinzugefügt"));
        QCOMPARE(env.dialogs().calls().size(), 1);
        QCOMPARE(stored(env), QStringList{"Abschreibung Müller's PKW|2030|2029x|"});
        QCOMPARE(d.gridRows(), QStringList{"Abschreibung Müller's PKW|2030|2029x"});
        QCOMPARE(d.get<QLineEdit>(QStringLiteral("txtBemerkungen"))->text(),
                 QStringLiteral("Abschreibung Müller's PKW"));
        QCOMPARE(d.get<QComboBox>(QStringLiteral("cmbErstesJahr"))->currentText(),
                 QStringLiteral("2030"));
    }

    // An insert that the data store refuses is reported by it, and not as added.
    void failedInsertIsNotReportedAsAdded() {
        TestEnv env(march2027);
        // Every insert into the table now aborts with the message 'Tabelle voll'. The dialog must
        // show that text under the title "Fehler" and add no grid row.
        env.exec(QStringLiteral("CREATE TRIGGER voll BEFORE INSERT ON tbErinnerungen BEGIN "
                                "SELECT RAISE(ABORT, 'Tabelle voll'); END"));
        Dialog d;
        d.add(QStringLiteral("AfA"), QStringLiteral("2028"), QStringLiteral("2029"));
        QCOMPARE(env.dialogs().messages().size(), 1);
        QCOMPARE(env.dialogs().last().title, QStringLiteral("Fehler"));
        QVERIFY(env.dialogs().last().text.contains(QStringLiteral("Tabelle voll")));
        QCOMPARE(d.grid()->rows(), 0);
    }

    void listedByFirstYearAndShownInOneLine() {
        TestEnv env(march2027);
        // Rows are inserted as C, A, B, but the grid lists them by first year. Clicking row 1
        // shows that reminder's three values in txtView, separated by three spaces.
        insertReminder(env, QStringLiteral("C"), QStringLiteral("2030"), QStringLiteral("2031"));
        insertReminder(env, QStringLiteral("A"), QStringLiteral("2028"), QStringLiteral("2029"));
        insertReminder(env, QStringLiteral("B"), QStringLiteral("2029"), QStringLiteral("2035"));
        Dialog d;
        QCOMPARE(d.gridRows(), (QStringList{"A|2028|2029", "B|2029|2035", "C|2030|2031"}));
        d.grid()->clickCell(1, 2);
        QCOMPARE(d.get<QLineEdit>(QStringLiteral("txtView"))->text(),
                 QStringLiteral("B   2029   2035"));
    }

    // No question; every reminder with the same three values goes, the others stay. Before
    // any click the first row is the selected one.
    void deleting_data() {
        // The deleting rows address a grid row by its joined text rather than by its index, so the
        // expected result does not depend on the grid order.
        QTest::addColumn<QString>("click"); // the row clicked first; empty: no click
        QTest::addColumn<QStringList>("left");
        // Without a click, the first row, "Miete's", is deleted. "Miete" stays, which shows that
        // the apostrophe takes part in the match.
        QTest::newRow("first row without a click, apostrophe matched exactly")
            << QString() << QStringList{"Miete|2028|2030", "AfA|2029|2031", "AfA|2029|2031"};
        QTest::newRow("two identical go together")
            << "AfA|2029|2031" << QStringList{"Miete's|2027|2030", "Miete|2028|2030"};
        QTest::newRow("only the one without apostrophe")
            << "Miete|2028|2030"
            << QStringList{"Miete's|2027|2030", "AfA|2029|2031", "AfA|2029|2031"};
    }

    void deleting() {
        QFETCH(QString, click);
        QFETCH(QStringList, left);
        TestEnv env(march2027);
        // The two identical "AfA" rows are stored first and last, so the grid's first-year order
        // (2027, 2028, 2029, 2029) differs from the insertion order.
        insertReminder(env, QStringLiteral("AfA"), QStringLiteral("2029"), QStringLiteral("2031"));
        insertReminder(env, QStringLiteral("Miete's"), QStringLiteral("2027"),
                       QStringLiteral("2030"));
        insertReminder(env, QStringLiteral("Miete"), QStringLiteral("2028"),
                       QStringLiteral("2030"));
        insertReminder(env, QStringLiteral("AfA"), QStringLiteral("2029"), QStringLiteral("2031"));
        Dialog d;
        QCOMPARE(d.gridRows(), (QStringList{"Miete's|2027|2030", "Miete|2028|2030", "AfA|2029|2031",
                                            "AfA|2029|2031"}));
        if (!click.isEmpty())
            d.grid()->clickCell(int(d.gridRows().indexOf(click)), 0);
        d.remove();
        const DialogCall& m = env.dialogs().last();
        QCOMPARE(env.dialogs().calls().size(), 1);
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.title, QStringLiteral("Info"));
        QCOMPARE(m.text, QStringLiteral("Datensatz gelöscht."));
        QCOMPARE(d.gridRows(), left);
        // Compares the number of table rows with the grid, so the deletion must reach the data
        // store and not only the display.
        QCOMPARE(int(stored(env).size()), int(left.size()));
    }

    // Each row is checked against the current year 2027. A reminder is due only when 2027 lies
    // between its first and last year inclusive and its shown column does not already hold 2027. A
    // year that is not a number makes it not due.
    void dueRule_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("due");
        QTest::newRow("first year") << "2027"
                                    << "2030"
                                    << "" << true;
        // Last shown in 2026, which is an earlier year, so the reminder is due again in its last
        // year, 2027.
        QTest::newRow("last year") << "2020"
                                   << "2027"
                                   << "2026" << true;
        QTest::newRow("only year") << "2027"
                                   << "2027"
                                   << "" << true;
        QTest::newRow("before its first year") << "2028"
                                               << "2030"
                                               << "" << false;
        QTest::newRow("after its last year") << "2020"
                                             << "2026"
                                             << "" << false;
        QTest::newRow("shown this year") << "2027"
                                         << "2030"
                                         << "2027" << false;
        QTest::newRow("first after last") << "2027"
                                          << "2025"
                                          << "" << false;
        QTest::newRow("year no number") << "nächstes"
                                        << "2030"
                                        << "" << false;
    }

    void dueRule() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, shown);
        QFETCH(bool, due);
        // isDue takes the four stored fields (text, first year, last year, last shown) and the
        // current year as an int. The text "x" plays no part in the outcome.
        QCOMPARE(Reminders::isDue({QStringLiteral("x"), first, last, shown}, 2027), due);
    }

    // At the first activation of a year the main window opens the year change, and after it
    // is closed shows the due reminders in one message; neither comes again that year.
    void startOfYear() {
        // The stored year 2026 makes the 2027 clock a new year. The zero-delay timer fires inside
        // the first modal loop that activate opens: it records that dialog's name and the number
        // of messages shown so far, then closes the dialog so activate can go on.
        TestEnv env(march2027);
        yearlyFixture(env);
        SettingsStore::write(QStringLiteral("Options"), QStringLiteral("Year"),
                             QStringLiteral("2026"));
        frmMain w;
        QStringList seen;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            seen << (modal ? modal->objectName() : QStringLiteral("kein Dialog"));
            seen << QString::number(env.dialogs().calls().size());
            if (modal)
                modal->close();
        });
        w.activate();
        // "0" shows that the reminders message had not appeared yet when the year-change dialog
        // was open, so it comes afterwards.
        QCOMPARE(seen, (QStringList{"frmNewYear", "0"}));
        QCOMPARE(env.dialogs().calls().size(), 1);
        const DialogCall& m = env.dialogs().last();
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.title, QStringLiteral("Erinnerungen"));
        // The due reminders come in one message joined by '\n', ordered by first year.
        // "Kfz-Steuer" (2026) comes before "AfA Lieferwagen" (2027) although it was inserted last.
        QCOMPARE(m.text, QStringLiteral("Kfz-Steuer\nAfA Lieferwagen"));
        // Only the reminders shown are marked, with this year.
        QCOMPARE(stored(env),
                 (QStringList{"AfA Lieferwagen|2027|2031|2027", "Rücklage prüfen|2028|2029|",
                              "Abgelaufen|2024|2026|", "Verkehrt herum|2027|2025|",
                              "Kfz-Steuer|2026|2027|2027"}));

        // A second activation of the same window and the first activation of a new window in the
        // same year add no message. The call count stays at 1.
        w.activate();
        frmMain again; // a later start in the same year
        again.activate();
        QCOMPARE(env.dialogs().calls().size(), 1);
    }

    // The next year the reminders still running come again, one not due before that year too.
    void nextYear() {
        TestEnv env(march2027);
        yearlyFixture(env);
        {
            // The first window, created under the 2027 clock, shows that year's reminders and
            // marks them shown in 2027. The block destroys it before the clock moves on.
            frmMain w;
            w.activate();
        }
        // Moves the fixed clock into the following year, so the marks written in 2027 no longer
        // hold the reminders back.
        Clock::setFixed(QDateTime(QDate(2028, 1, 3), QTime(8, 0)));
        frmMain w;
        w.setYearChangeHook({});
        w.activate();
        // Two calls in total: one from the earlier start and one now. In the new year "AfA
        // Lieferwagen" comes again and "Rücklage prüfen" starts, while "Kfz-Steuer" ended with
        // 2027.
        QCOMPARE(env.dialogs().calls().size(), 2);
        QCOMPARE(env.dialogs().last().text, QStringLiteral("AfA Lieferwagen\nRücklage prüfen"));
    }

    void menuOpensTheDialog() {
        TestEnv env(march2027);
        frmMain w;
        QString opened;
        // Each menu action opens a modal dialog. The timer queued just before each trigger records
        // which dialog is on top and closes it, so trigger returns and the next action can run.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        w.findChild<QAction*>(QStringLiteral("mnuErinnerungen"))->trigger();
        QCOMPARE(opened, QStringLiteral("frmErinnerungen"));
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        w.findChild<QAction*>(QStringLiteral("mnuNeuesJahr"))->trigger();
        QCOMPARE(opened, QStringLiteral("frmNewYear"));
    }
};

QTEST_MAIN(RemindersTest)
#include "tst_reminders.moc"

// The year change through its dialog: the list, the question, the archive, the resets, the
// safety copy, and that a failure leaves the data file as it was.
#include "core/DataFolder.h"
#include "mainwindow/ImageButton.h"
#include "support/BookingRow.h"
#include "support/TestEnv.h"
#include "yearend/YearChange.h"
#include "yearend/frmNewYear.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The first working day of 2027: the change archives 2026.
const QDateTime january(QDate(2027, 1, 5), QTime(8, 15, 30));
// This is the single message text that every stopped change ends with. Three tests compare against
// it.
const QString stoppedText =
    QStringLiteral("Der Jahreswechsel wurde abgebrochen. Es wurde nichts geändert.");

// Wraps a frmNewYear with lookups for the controls the tests touch. All of them are found by
// object name.
struct Dialog {
    frmNewYear w;
    QListWidget* list() { return w.findChild<QListWidget*>(QStringLiteral("lstKontos")); }
    ImageButton* image(const char* name) {
        return w.findChild<ImageButton*>(QString::fromLatin1(name));
    }
    // Matches the number followed by a tab, so "1000" never matches a line such as "10000\t…". On
    // a miss it warns and returns null.
    QListWidgetItem* item(const QString& number) {
        for (int i = 0; i < list()->count(); ++i)
            if (list()->item(i)->text().startsWith(number + QLatin1Char('\t')))
                return list()->item(i);
        qWarning("no account %s in the list", qPrintable(number));
        return nullptr;
    }
    void tick(const QStringList& numbers) {
        for (const QString& n : numbers)
            item(n)->setCheckState(Qt::Checked);
    }
};

// Three bookings of 2026 and balances on every account.
void fixture(TestEnv& env) {
    // Three bookings of 119,00 each, all dated 15.12.2026, so all of them belong to the year being
    // closed.
    for (const char* memo : {"Miete Dezember", "Honorar", "Büromaterial"}) {
        BookingRow row;
        row.date = QStringLiteral("15.12.2026");
        row.memo = QString::fromUtf8(memo);
        row.amount = QStringLiteral("119,00");
        insertBooking(env, row);
    }
    // Gives every account its own balance, e.g. 1200 becomes "1200,50". A reset of the wrong
    // account, or a swap between accounts, therefore shows up in balances().
    env.exec(QStringLiteral("UPDATE tbKonten SET Stand = CAST(KontoNr AS TEXT) || ',50'"));
}

// Only tables named tb… are listed, sorted by name. The year archives such as tbBuchungen2026
// appear here, and SQLite's internal tables stay out.
QStringList tables(TestEnv& env) {
    return env.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                   "LIKE 'tb%' ORDER BY name"));
}

// Each row comes back as one string with its columns joined by '|', which the reset test splits
// again.
QStringList balances(TestEnv& env, const QString& table = QStringLiteral("tbKonten")) {
    return env.rows(QStringLiteral("SELECT KontoNr, Anfangsbestand, Stand FROM %1 ORDER BY "
                                   "KontoNr")
                        .arg(table));
}

// n = 1 gives ".../Sicherungen/RiDu-vor-Jahreswechsel-2026.lgr" and n = 2 gives "...-2026-2.lgr".
// The suffix appears only from the second copy on.
QString safetyCopy(int n = 1) {
    return DataFolder() + QStringLiteral("/Sicherungen/RiDu-vor-Jahreswechsel-2026") +
           (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".lgr");
}

// Sends a synthetic move straight to the widget, so hover handling runs without a real pointer or
// a shown window.
void moveMouse(QWidget* target, const QPoint& pos) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(target->mapToGlobal(pos)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

// The four tables present before any change, in the same sorted order that tables() returns.
const QStringList mainTables{QStringLiteral("tbBuchungen"), QStringLiteral("tbErinnerungen"),
                             QStringLiteral("tbKonten"), QStringLiteral("tbMWST")};

} // namespace

class YearChangeTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    }

    // Removes the backup folder after each test, so that safetyCopy() numbering starts at the
    // first copy again in the next test.
    void cleanup() { QDir(DataFolder() + QStringLiteral("/Sicherungen")).removeRecursively(); }

    void dialogShowsAccountsSortedAsTextAndTheClock() {
        TestEnv env(january);
        // Account 400 is added so the list's ordering can be checked. As text, "400" sorts after
        // "1890" and before "4210", which a numeric order would not do.
        env.exec(QStringLiteral("INSERT INTO tbKonten VALUES (400, 'Wareneingang', '0,00', "
                                "'0,00')"));
        Dialog d;
        d.w.activate();
        QCOMPARE(d.w.windowTitle(), QStringLiteral("Jahreswechsel"));
        QStringList texts;
        for (int i = 0; i < d.list()->count(); ++i) {
            texts << d.list()->item(i)->text();
            QCOMPARE(d.list()->item(i)->checkState(), Qt::Unchecked);
        }
        // The list sorts its texts: 400 comes after 1890 and before 4210.
        QCOMPARE(texts.size(), 12);
        QCOMPARE(texts.first(), QStringLiteral("1000\tKasse"));
        QCOMPARE(texts.indexOf(QStringLiteral("400\tWareneingang")),
                 texts.indexOf(QStringLiteral("1890\tPrivateinlagen")) + 1);
        QCOMPARE(texts.last(), QStringLiteral("8400\tErlöse 19 % USt"));

        QCOMPARE(d.w.findChild<QLabel*>(QStringLiteral("lblDate"))->text(),
                 QStringLiteral("Systemzeit: 05.01.2027 08:15:30"));
        auto* info = d.w.findChild<QLabel*>(QStringLiteral("lInfo"));
        QCOMPARE(
            info->text(),
            QStringLiteral("Bitte nur anwenden, wenn tatsächlich ein neues Jahr begonnen hat!"));
        QCOMPARE(info->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(d.w.findChild<QLabel*>(QStringLiteral("Label1"))->font().bold());
        QCOMPARE(d.w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Einstellungen bei Jahreswechsel"));
        auto* cancel = d.w.findChild<QPushButton*>(QStringLiteral("cmdcancel"));
        QCOMPARE(cancel->text(), QStringLiteral("&Abbrechen"));
        QVERIFY(cancel->isDefault());
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(d.w.minimumSize(), d.w.maximumSize());
    }

    void keyboardReachesEveryControlInScreenOrder() {
        TestEnv env(january);
        Dialog d;
        d.w.show();
        QVERIFY(QTest::qWaitForWindowActive(&d.w));
        QStringList order;
        QWidget* w = d.list();
        w->setFocus();
        // Walks the focus chain from the list and skips widgets that take no focus or are hidden.
        // The first four stops must be the list, the two pictures and the cancel button.
        for (int i = 0; i < 4; ++i) {
            order << w->objectName();
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || !w->isVisible())
                w = w->nextInFocusChain();
        }
        QCOMPARE(order, (QStringList{QStringLiteral("lstKontos"), QStringLiteral("Image1"),
                                     QStringLiteral("Image2"), QStringLiteral("cmdcancel")}));
        // Space ticks the current account.
        d.list()->setCurrentRow(1);
        QTest::keyClick(d.list(), Qt::Key_Space);
        QCOMPARE(d.list()->item(1)->checkState(), Qt::Checked);
        // Space on the focused picture runs it like a click.
        d.image("Image2")->setFocus();
        // Taking the focus alone gives the picture its border, as the pointer does.
        QVERIFY(d.image("Image2")->hasBorder());
        QTest::keyClick(d.image("Image2"), Qt::Key_Space);
        // Image2 empties the list, and Space on it has the same effect as a click.
        QCOMPARE(d.list()->count(), 0);
        // Return on Image1 starts the change. Its question is answered No, and the question is the
        // only dialog call.
        env.dialogs().answerNo();
        QTest::keyClick(d.image("Image1"), Qt::Key_Return);
        QVERIFY(d.w.isVisible()); // Enter on the picture did not reach the cancel button
        QCOMPARE(env.dialogs().calls().size(), 1);
    }

    // The pointer over a picture gives it the border and takes it from the other; over the
    // frame's own surface both lose it.
    void pointerFeedback() {
        TestEnv env(january);
        Dialog d;
        ImageButton* one = d.image("Image1");
        ImageButton* two = d.image("Image2");
        moveMouse(one, QPoint(3, 3));
        QVERIFY(one->hasBorder() && !two->hasBorder());
        moveMouse(two, QPoint(3, 3));
        QVERIFY(!one->hasBorder() && two->hasBorder());
        auto* frame = d.w.findChild<QGroupBox*>(QStringLiteral("Frame1"));
        // A point just inside the frame's bottom-right corner. The following check makes sure no
        // child sits there, so the move lands on the frame itself.
        const QPoint surface(frame->width() - 3, frame->height() - 3);
        QVERIFY(!frame->childAt(surface));
        moveMouse(frame, surface);
        QVERIFY(!one->hasBorder() && !two->hasBorder());
    }

    void answeringNoChangesNothing() {
        TestEnv env(january);
        fixture(env);
        const QStringList before = balances(env);
        Dialog d;
        d.tick({QStringLiteral("1000"), QStringLiteral("1200")});
        env.dialogs().answerNo();
        d.image("Image1")->click();
        const DialogCall& q = env.dialogs().last();
        QCOMPARE(q.kind, QStringLiteral("question"));
        QCOMPARE(q.icon, MsgIcon::Question);
        QCOMPARE(q.title, QStringLiteral("Konto auf Null setzen"));
        QCOMPARE(q.text, QStringLiteral("Wollen Sie die selektierten Kontostände auf '0' setzen "
                                        "und eine neue Tabelle anlegen?"));
        // Only the question was shown; answering No brings no message afterwards.
        QCOMPARE(env.dialogs().calls().size(), 1);
        QCOMPARE(tables(env), mainTables);
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen")),
                 QStringLiteral("3"));
        QCOMPARE(balances(env), before);
        // No safety copy is made when the answer is No.
        QVERIFY(!QFile::exists(safetyCopy()));
    }

    void resetsTheTickedAccounts_data() {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<bool>("emptyList");
        QTest::newRow("none ticked") << QStringList() << false;
        QTest::newRow("three ticked") << QStringList{"1000", "1200", "8400"} << false;
        // Two accounts are ticked and then the list is emptied, so no account is reset. Clearing
        // `ticked` makes the expected count 0.
        QTest::newRow("list emptied") << QStringList{"1000", "1200"} << true;
    }

    void resetsTheTickedAccounts() {
        QFETCH(QStringList, ticked);
        QFETCH(bool, emptyList);
        TestEnv env(january);
        fixture(env);
        const QStringList before = balances(env);
        const QStringList bookings = env.rows(QStringLiteral("SELECT * FROM tbBuchungen"));
        Dialog d;
        d.tick(ticked);
        if (emptyList) {
            d.image("Image2")->click();
            QCOMPARE(d.list()->count(), 0);
            ticked.clear();
        }
        env.dialogs().answerYes();
        d.image("Image1")->click();

        const DialogCall& m = env.dialogs().last();
        QCOMPARE(m.kind, QStringLiteral("message"));
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.title, QStringLiteral("Info"));
        // The count follows the ticked accounts: 0, 3 and 0 for the three rows.
        QCOMPARE(m.text, QStringLiteral("Insgesamt wurden %1 Konten geändert.").arg(ticked.size()));
        // Two calls in all: the question, then this information message.
        QCOMPARE(env.dialogs().calls().size(), 2);

        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen")),
                 QStringLiteral("0"));
        // The emptied bookings live on unchanged in the archive table named after the closed year.
        QCOMPARE(env.rows(QStringLiteral("SELECT * FROM tbBuchungen2026")), bookings);
        // The accounts table is archived as it was before the resets.
        QCOMPARE(balances(env, QStringLiteral("tbKonten2026")), before);
        QStringList expected;
        // Only ticked accounts lose their current balance, which is field 2. Example:
        // "1200|<opening>|1200,50" becomes "1200|<opening>|0,00", while unticked rows stay as they
        // were.
        for (const QString& row : before) {
            QStringList f = row.split(QLatin1Char('|'));
            if (ticked.contains(f[0]))
                f[2] = QStringLiteral("0,00"); // the opening balance stays
            expected << f.join(QLatin1Char('|'));
        }
        QCOMPARE(balances(env), expected);
    }

    // The safety copy holds the data file as it was before the change, every booking in it;
    // a second copy of the same year never overwrites the first.
    void safetyCopyHoldsEveryBooking() {
        // YearChange::run is called without the dialog, with the ticked account numbers and the
        // date of the change.
        TestEnv env(january);
        fixture(env);
        const QStringList bookings = env.rows(QStringLiteral("SELECT * FROM tbBuchungen"));
        const YearChange::Outcome first = YearChange::run({1200}, january.date());
        QVERIFY(first.done);
        QCOMPARE(first.safetyCopy, safetyCopy());
        // One account was passed, so one reset is counted.
        QCOMPARE(first.resetCount, 1);

        // The copy, put in place of the data file, is the data file before the change.
        QVERIFY(QFile::rename(env.dataFile(), env.dataFile() + QStringLiteral(".danach")));
        QVERIFY(QFile::copy(first.safetyCopy, env.dataFile()));
        QCOMPARE(env.rows(QStringLiteral("SELECT * FROM tbBuchungen")), bookings);
        QCOMPARE(env.scalar(QStringLiteral("SELECT Stand FROM tbKonten WHERE KontoNr = 1200")),
                 QStringLiteral("1200,50"));
        QCOMPARE(tables(env), mainTables);
        // The copy must also pass SQLite's own consistency check.
        QCOMPARE(env.scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    // A second change in the same year finds the archive of that year: it stops, and the
    // bookings entered since the first change are all still there.
    void secondChangeInTheSameYearLosesNoBooking() {
        TestEnv env(january);
        fixture(env);
        // The first change resets no account but archives 2026 and empties the bookings.
        QVERIFY(YearChange::run({}, january.date()).done);
        const QStringList archive = env.rows(QStringLiteral("SELECT * FROM tbBuchungen2026"));
        BookingRow row;
        row.date = QStringLiteral("04.01.2027");
        row.memo = QStringLiteral("nach dem Jahreswechsel");
        // This booking exists only in the current bookings table. The stopped second change must
        // keep it there.
        insertBooking(env, row);
        const QStringList before = balances(env);
        const QStringList bookings = env.rows(QStringLiteral("SELECT * FROM tbBuchungen"));

        Dialog d;
        d.tick({QStringLiteral("1000")});
        env.dialogs().answerYes();
        d.image("Image1")->click();
        const QList<DialogCall> messages = env.dialogs().messages();
        // Exactly two messages: the error about the archive, then the stopped notice.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].title, QStringLiteral("Fehler"));
        QVERIFY2(messages[0].text.startsWith(QStringLiteral("Pfad oder Datei nicht vorhanden.")),
                 qPrintable(messages[0].text));
        QCOMPARE(messages[1].icon, MsgIcon::Exclamation);
        QCOMPARE(messages[1].title, QStringLiteral("Fehler"));
        QCOMPARE(messages[1].text, stoppedText);

        QCOMPARE(env.rows(QStringLiteral("SELECT * FROM tbBuchungen")), bookings);
        QCOMPARE(env.rows(QStringLiteral("SELECT * FROM tbBuchungen2026")), archive);
        QCOMPARE(balances(env), before);
        // The second run had already made its numbered safety copy before it stopped.
        QVERIFY(QFile::exists(safetyCopy(2))); // the first copy stays as it was
    }

    // A reset that the data store refuses takes the archive, the emptying and the earlier
    // resets back with it.
    void failingResetRollsEverythingBack() {
        TestEnv env(january);
        fixture(env);
        // The trigger aborts any update to account 4210. The reset fails after 1000 may already be
        // reset and before 8400.
        env.exec(QStringLiteral("CREATE TRIGGER gesperrt BEFORE UPDATE ON tbKonten WHEN "
                                "NEW.KontoNr = 4210 BEGIN SELECT RAISE(ABORT, 'Konto gesperrt'); "
                                "END"));
        const QStringList before = balances(env);
        const QStringList bookings = env.rows(QStringLiteral("SELECT * FROM tbBuchungen"));
        Dialog d;
        d.tick({QStringLiteral("1000"), QStringLiteral("4210"), QStringLiteral("8400")});
        env.dialogs().answerYes();
        d.image("Image1")->click();
        const QList<DialogCall> messages = env.dialogs().messages();
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages[0].text.contains(QStringLiteral("Konto gesperrt")));
        QCOMPARE(messages[1].text, stoppedText);
        // The archive tables made earlier in the same run are gone again as well.
        QCOMPARE(tables(env), mainTables);
        QCOMPARE(env.rows(QStringLiteral("SELECT * FROM tbBuchungen")), bookings);
        QCOMPARE(balances(env), before);
    }

    // Without its safety copy the change does not start.
    void noSafetyCopyNoChange() {
        TestEnv env(january);
        fixture(env);
        // A plain file named like the backup folder, so the folder for the safety copy cannot be
        // created.
        QFile blocker(DataFolder() + QStringLiteral("/Sicherungen"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        const QStringList before = balances(env);
        const YearChange::Outcome outcome = YearChange::run({1000}, january.date());
        QVERIFY(!outcome.done);
        // Removed right after the run, before any check can end the test early and leave the file
        // in place.
        QVERIFY(QFile::remove(blocker.fileName()));
        // A single message carries both the cause and, at its end, the stopped notice.
        QCOMPARE(env.dialogs().messages().size(), 1);
        const DialogCall& m = env.dialogs().last();
        QCOMPARE(m.title, QStringLiteral("Fehler"));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QVERIFY(m.text.endsWith(stoppedText));
        QCOMPARE(tables(env), mainTables);
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen")),
                 QStringLiteral("3"));
        QCOMPARE(balances(env), before);
    }

    void accountNumberOfALine_data() {
        QTest::addColumn<QString>("line");
        // -1 stands for no number in the data rows, because the test compares with value_or(-1).
        QTest::addColumn<int>("number"); // -1: none
        QTest::newRow("number and description") << "1200\tBank" << 1200;
        QTest::newRow("no description") << "4930" << 4930;
        QTest::newRow("no number") << "\tLeer" << -1;
        QTest::newRow("letters") << "12a\tx" << -1;
        QTest::newRow("sign") << "+12\tx" << -1;
    }

    void accountNumberOfALine() {
        QFETCH(QString, line);
        QFETCH(int, number);
        QCOMPARE(YearChange::accountNumber(line).value_or(-1), number);
    }
};

QTEST_MAIN(YearChangeTest)
#include "tst_yearchange.moc"

// A shop owner's round through the whole main window: one booking entered and saved, then
// found again in the overview, the search, the income/expense totals, the VAT return and the
// export. It checks that the panels are wired into the window, not each panel's details.
#include "core/DataFolder.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/frmMain.h"
#include "support/EntryFixture.h"
#include "support/PanelHarness.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Looks the child up by object name under parent, at any depth, because findChild searches
// recursively by default. On a miss it logs the name and returns null, so the log shows which
// child a failing step was looking for.
template <class T> T* find(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

// Panels pair a picture button Image1(i) with a group box Frame2(i) by the same index. The click
// must leave that frame shown. QVERIFY inside this void helper returns only from the helper, not
// from the calling test.
void showPanel(frmMain& w, int i) {
    find<ImageButton>(&w, QStringLiteral("Image1(%1)").arg(i))->click();
    QVERIFY(!find<QGroupBox>(&w, QStringLiteral("Frame2(%1)").arg(i))->isHidden());
}

} // namespace

class WorkflowTest : public QObject {
    Q_OBJECT
private slots:
    // Points XDG_DATA_HOME at a temporary directory owned by the test object, so anything written
    // below that data location lands there and is removed with the object.
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    }

    void oneBookingThroughEveryPanel() {
        TestEnv env;
        // Written before frmMain is built, so the setting is already stored when the window is
        // constructed.
        SettingsStore::write(QStringLiteral("Options"), QStringLiteral("Year"),
                             QStringLiteral("2026"));
        frmMain w;
        w.show();

        // Entry: income of 119,00 gross at 19 % into 8400 against the bank.
        showPanel(w, 0);
        find<QRadioButton>(&w, QStringLiteral("optBrutto"))->click();
        find<QRadioButton>(&w, QStringLiteral("optBetrieblEinnahme"))->click();
        QVERIFY(PanelHarness::chooseInList(find<QComboBox>(&w, QStringLiteral("cmbHaben")),
                                           QStringLiteral("8400")));
        QVERIFY(PanelHarness::chooseInList(find<QComboBox>(&w, QStringLiteral("cmbSoll")),
                                           QStringLiteral("1200")));
        QVERIFY(PanelHarness::chooseInList(find<QComboBox>(&w, QStringLiteral("cmbMWST")),
                                           QStringLiteral("19")));
        // Gross 119 at 19 % gives 119 / 1,19 = 100 net, which the net field must show as soon as
        // the amount is typed.
        EntryFixture::type(find<QLineEdit>(&w, QStringLiteral("txtBetrag")), QStringLiteral("119"));
        QCOMPARE(find<QLineEdit>(&w, QStringLiteral("txtBetragNetto"))->text(),
                 QStringLiteral("100"));
        EntryFixture::type(find<QLineEdit>(&w, QStringLiteral("Text1")),
                           QStringLiteral("Beratung Müller"));
        // The answer is queued before the click because the save asks its question while the click
        // is still running.
        env.dialogs().answerYes();
        find<ImageButton>(&w, QStringLiteral("Image2"))->click();
        QCOMPARE(env.dialogs().messages().last().text, QStringLiteral("Datensatz gespeichert."));
        // Account 1770 receives the VAT part of the booking: 119 gross − 100 net = 19,00.
        QCOMPARE(env.scalar(QStringLiteral("SELECT Stand FROM tbKonten WHERE KontoNr = 1770")),
                 QStringLiteral("19,00"));

        // The rate chosen from the list comes back with every panel switch.
        showPanel(w, 5);
        showPanel(w, 0);
        QCOMPARE(find<QComboBox>(&w, QStringLiteral("cmbMWST"))->currentText(),
                 QStringLiteral("19"));
        // After saving, the number field shows the next booking number. The saved booking is BN:
        // 1, as the export line below confirms.
        QCOMPARE(find<QLineEdit>(&w, QStringLiteral("Text2"))->text(), QStringLiteral("BN: 2"));

        // Overview and search list it, marked as income.
        showPanel(w, 1);
        auto* overview = find<FlexGrid>(&w, QStringLiteral("vsFGxx"));
        QCOMPARE(overview->textMatrix(0, 2), QStringLiteral("Beratung Müller"));
        // A pure green background on the first cell marks the row as income.
        QCOMPARE(overview->cellBackColor(0, 0), QColor(0, 255, 0));
        showPanel(w, 2);
        QCOMPARE(find<FlexGrid>(&w, QStringLiteral("vsFG1"))->textMatrix(0, 3),
                 QStringLiteral("119,00"));

        // Income/expense totals of the quarter.
        showPanel(w, 3);
        // The fourth quarter includes the December booking. With no expense, income 119,00 minus
        // nothing gives the same 119,00 as the difference.
        PanelHarness::pick(find<QComboBox>(&w, QStringLiteral("cmbZeitAuswahl")),
                           QStringLiteral("04.Quartal dieses Jahres"));
        QCOMPARE(find<QLineEdit>(&w, QStringLiteral("txtETotal"))->text(),
                 QStringLiteral("119,00"));
        QCOMPARE(find<QLineEdit>(&w, QStringLiteral("txtDifferenz"))->text(),
                 QStringLiteral("119,00"));

        // The VAT return of the month: 19,00 owed to the tax office.
        showPanel(w, 4);
        // Month 12 is the booking's month, so the VAT return holds exactly its 19,00.
        PanelHarness::pick(find<QComboBox>(&w, QStringLiteral("cmbUSTMonat")),
                           QStringLiteral("12"));
        QCOMPARE(find<QLineEdit>(&w, QStringLiteral("txtUSTE"))->text(), QStringLiteral("19,00"));
        QCOMPARE(find<QLabel>(&w, QStringLiteral("lblInfoText"))->text(),
                 QStringLiteral("Das Finanzamt bekommt von Ihnen 19,00 Euro."));

        // The year's export holds the booking.
        showPanel(w, 3);
        // Both answers are queued in the order the export asks for them. The file name begins with
        // the first answer, J.
        env.dialogs().answerInput(QStringLiteral("J"));
        env.dialogs().answerInput(QStringLiteral("2026"));
        find<QPushButton>(&w, QStringLiteral("cmdExportieren"))->click();
        const QString file = DataFolder() + QStringLiteral("/J_11122026.csv");
        // The last dialog call opens the written file, and its text is the full path.
        QCOMPARE(env.dialogs().calls().last().kind, QStringLiteral("open"));
        QCOMPARE(env.dialogs().calls().last().text, file);
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Fields are separated by semicolons and the line ends in CRLF. The amount and accounts
        // appear as entered, followed by the memo and the booking number BN: 1.
        QVERIFY(QString::fromUtf8(csv.readAll())
                    .contains(QStringLiteral(";11.12.2026;119,00;1200;8400;Beratung Müller;BN: 1;"
                                             "19;1;1;0\r\n")));
        QVERIFY(env.dialogs().verifyDone());
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(WorkflowTest)
#include "tst_workflow.moc"

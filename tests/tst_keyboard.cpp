// The main window from the keyboard: picture buttons reached by Tab and pressed by Space and
// Enter, the side-bar shortcuts, access keys shared with the menu bar, the question before
// an unsaved booking is lost, disabled controls drawn disabled, the fixed window size and
// the Tab order of every panel.
#include "core/SettingsStore.h"
#include "mainwindow/AccessKeys.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/HelpMenu.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/frmMain.h"
#include "support/MainWindowProbe.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString options = QStringLiteral("Options");

bool isTabStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
           !w->focusProxy();
}

// The control as the user sees it: an editable choice, not the text box inside it.
QWidget* control(QWidget* w) {
    QWidget* parent = w->parentWidget();
    return parent && parent->focusProxy() == w ? parent : w;
}

// The child of `ancestor` that holds `w` (or `w` itself).
QWidget* branch(QWidget* ancestor, QWidget* w) {
    while (w->parentWidget() != ancestor)
        w = w->parentWidget();
    return w;
}

QWidget* commonAncestor(QWidget* a, QWidget* b) {
    for (QWidget* p = a->parentWidget(); p; p = p->parentWidget())
        if (p->isAncestorOf(b))
            return p;
    return nullptr;
}

// Reading order: `b` stands below `a`, or in the same line to its right. Compared as the
// boxes that hold them side by side, so a group is read whole before the one beside it.
bool readsAfter(QWidget* a, QWidget* b) {
    QWidget* common = commonAncestor(a, b);
    const QRect ra = branch(common, a)->geometry();
    const QRect rb = branch(common, b)->geometry();
    const int tolerance = 3;
    if (rb.top() >= ra.bottom() - tolerance)
        return true;
    const bool sameLine = rb.center().y() >= ra.top() && rb.center().y() <= ra.bottom();
    return sameLine && rb.left() >= ra.right() - tolerance;
}

QString describe(const QList<QWidget*>& chain) {
    QStringList names;
    for (QWidget* w : chain)
        names << control(w)->objectName();
    return names.join(QStringLiteral(" > "));
}

void showActive(frmMain& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// A key as the user types it: to whatever has the focus.
void press(frmMain& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : static_cast<QWidget*>(&w), Qt::Key(key), mods);
}

// The panel's controls in the order Tab visits them, from the last side-bar picture on.
QList<QWidget*> tabbedChain(frmMain& w, QWidget* frame) {
    image(w, 6)->setFocus(Qt::TabFocusReason);
    QList<QWidget*> chain;
    for (int guard = 0; guard < 200; ++guard) {
        press(w, Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !frame->isAncestorOf(focus))
            break;
        if (chain.contains(control(focus)))
            break;
        chain << control(focus);
    }
    return chain;
}

// How many pixels of the picture have exactly this colour.
int pixelsOf(const QImage& picture, const QColor& colour) {
    int n = 0;
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += QColor(img.pixel(x, y)).rgb() == colour.rgb() ? 1 : 0;
    return n;
}

const QString kQuitQuestion =
    QStringLiteral("Die eingegebene Buchung ist noch nicht gespeichert. Trotzdem beenden?");

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void tabOrderOfEveryPanel_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("type"); // entry panel: the type option chosen first
        QTest::newRow("entry, no type") << 0 << QString();
        QTest::newRow("entry, income") << 0 << QStringLiteral("optBetrieblEinnahme");
        QTest::newRow("entry, expense") << 0 << QStringLiteral("optBetrieblAusgabe");
        QTest::newRow("overview") << 1 << QString();
        QTest::newRow("search") << 2 << QString();
        QTest::newRow("income/expense") << 3 << QString();
        QTest::newRow("VAT return") << 4 << QString();
        QTest::newRow("settings") << 5 << QString();
    }

    void tabOrderOfEveryPanel() {
        QFETCH(int, panel);
        QFETCH(QString, type);
        TestEnv env;
        env.exec(QStringLiteral("INSERT INTO tbBuchungen (DDatum, Betrag, KontoEingang, "
                                "KontoAusgang, Bemerkungen, BON_Nr, MWST_Satz, Buchen, Eingang, "
                                "Ausgang) VALUES ('01.03.2026', '119,00', '8400', '1200', 'A', "
                                "'BN: 1', '19', '1', '1', '0')"));
        frmMain w;
        showActive(w);
        image(w, panel)->click();
        if (!type.isEmpty())
            child<QRadioButton>(&w, type)->click();
        QWidget* frame = frame2(w, panel);
        const QList<QWidget*> chain = tabbedChain(w, frame);
        QVERIFY(!chain.isEmpty());
        for (int i = 1; i < chain.size(); ++i)
            QVERIFY2(readsAfter(chain[i - 1], chain[i]), qPrintable(describe(chain)));
        // Every control of the panel is in the chain, the picture buttons included.
        for (QWidget* c : frame->findChildren<QWidget*>())
            if (isTabStop(c) && c->window() == &w)
                QVERIFY2(chain.contains(control(c)), qPrintable(describe(chain)));
        if (panel == 0)
            QVERIFY(chain.contains(child<ImageButton>(&w, QStringLiteral("Image2"))));
        // From the last control Tab goes on, not round inside the panel.
        press(w, Qt::Key_Tab);
        QVERIFY(!frame->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(env.dialogs().verifyDone());
    }

    void sideBarByTabSpaceAndEnter() {
        TestEnv env;
        frmMain w;
        showActive(w);
        image(w, 0)->setFocus(Qt::TabFocusReason);
        auto* description = child<QLabel>(&w, QStringLiteral("lblBeschreibung"));
        for (int i = 0; i < frmMain::panelCount; ++i) {
            QCOMPARE(QApplication::focusWidget(), image(w, i));
            // The focus shows the border and the description, as the pointer does.
            QVERIFY(image(w, i)->hasBorder());
            QCOMPARE(description->text(), image(w, i)->toolTip());
            press(w, i % 2 ? Qt::Key_Space : Qt::Key_Return);
            QCOMPARE(shownPanel(w), i);
            // The keyboard stays in the side bar, so Tab reaches the next picture.
            press(w, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), image(w, 6));
        QSignalSpy ending(&w, &frmMain::programEnding);
        press(w, Qt::Key_Enter);
        QCOMPARE(ending.count(), 1);
        QVERIFY(env.dialogs().verifyDone());
    }

    void keyboardClickPassesTheGate() {
        TestEnv env;
        SettingsStore::write(options, QStringLiteral("PWAktiv"), QStringLiteral("1"));
        SettingsStore::write(options, QStringLiteral("PWArea3"), QStringLiteral("1"));
        frmMain w;
        showActive(w);
        image(w, 3)->setFocus(Qt::TabFocusReason);
        env.dialogs().answerInput(QStringLiteral("falsch"));
        press(w, Qt::Key_Space);
        QCOMPARE(shownPanel(w), -1);
        QCOMPARE(env.dialogs().last().text,
                 QStringLiteral("Kennwort falsch. Achten Sie auf Groß- und Kleinschreibung."));
        env.dialogs().answerInput(QStringLiteral("Mops"));
        press(w, Qt::Key_4, Qt::ControlModifier);
        QCOMPARE(shownPanel(w), 3);
        QVERIFY(env.dialogs().verifyDone());
    }

    void sideBarShortcuts() {
        TestEnv env;
        frmMain w;
        showActive(w);
        for (int i = 0; i < frmMain::panelCount; ++i) {
            press(w, Qt::Key_1 + i, Qt::ControlModifier);
            QCOMPARE(shownPanel(w), i);
            // The keyboard goes on in the panel just shown.
            QVERIFY(frame2(w, i)->isAncestorOf(QApplication::focusWidget()));
        }
        QSignalSpy ending(&w, &frmMain::programEnding);
        press(w, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(ending.count(), 1);
        QVERIFY(env.dialogs().verifyDone());
    }

    void picturesFocusFrameAndName() {
        TestEnv env;
        frmMain w;
        showActive(w);
        image(w, 0)->click();
        auto* save = child<ImageButton>(&w, QStringLiteral("Image2"));
        QCOMPARE(save->accessibleName(), QStringLiteral("Eingaben abspeichern"));
        QCOMPARE(image(w, 6)->accessibleName(), QStringLiteral("Beenden"));
        QCOMPARE(image(w, 9)->accessibleName(), QStringLiteral("Buchungssatz löschen!"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(save);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);

        const QColor highlight = save->palette().color(QPalette::Highlight);
        QCOMPARE(pixelsOf(save->grab().toImage(), highlight), 0);
        save->setFocus(Qt::TabFocusReason);
        QVERIFY(pixelsOf(save->grab().toImage(), highlight) > 20);
        // A mouse click leaves the focus where the user was typing.
        auto* memo = child<QLineEdit>(&w, QStringLiteral("Text1"));
        memo->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(image(w, 0), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        QCOMPARE(QApplication::focusWidget(), memo);
        QVERIFY(env.dialogs().verifyDone());
    }

    void ctrlSSavesOnlyOnTheEntryPanel() {
        TestEnv env;
        frmMain w;
        showActive(w);
        image(w, 1)->click();
        press(w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(env.dialogs().calls().isEmpty());
        image(w, 0)->click();
        // The save asks first; No stops it there.
        env.dialogs().answerNo();
        press(w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(env.dialogs().calls().size(), 1);
        QCOMPARE(env.dialogs().last().text, QStringLiteral("Soll gebucht werden?"));
        QVERIFY(env.dialogs().verifyDone());
    }

    void panelButtonsWinTheirAccessKey() {
        TestEnv env;
        frmMain w;
        showActive(w);
        QSignalSpy ending(&w, &frmMain::programEnding);

        // Settings: Alt+H adds the account at the first press, nothing is typed into the box.
        press(w, Qt::Key_6, Qt::ControlModifier);
        child<QLineEdit>(&w, QStringLiteral("txtKSNr"))->setText(QStringLiteral("4711"));
        child<QLineEdit>(&w, QStringLiteral("txtKSAB"))->setText(QStringLiteral("0,00"));
        auto* description = child<QLineEdit>(&w, QStringLiteral("txtKSBez"));
        description->setText(QStringLiteral("Neu"));
        description->setFocus(Qt::TabFocusReason);
        press(w, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(
            env.scalar(QStringLiteral("SELECT Bezeichnung FROM tbKonten WHERE KontoNr = 4711")),
            QStringLiteral("Neu"));
        QCOMPARE(description->text(), QStringLiteral("Neu"));

        // Alt+S is the password's "&Speichern" here, not the update.
        auto* password = child<QLineEdit>(&w, QStringLiteral("txtPasswort"));
        password->setText(QStringLiteral("Geheim"));
        password->setFocus(Qt::TabFocusReason);
        press(w, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(env.dialogs().last().text, QStringLiteral("Passwort wurde gespeichert."));
        QCOMPARE(password->text(), QStringLiteral("Geheim"));

        // Search: Alt+S is "&Suchen".
        press(w, Qt::Key_3, Qt::ControlModifier);
        child<QComboBox>(&w, QStringLiteral("cmbSuche"))->setEditText(QStringLiteral("Betrag"));
        auto* text = child<QLineEdit>(&w, QStringLiteral("txtSuche"));
        text->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(text, QStringLiteral("999"));
        press(w, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(env.dialogs().last().text, QStringLiteral("Kein Datensatz gefunden."));
        QCOMPARE(text->text(), QString());

        QCOMPARE(ending.count(), 0);
        for (const DialogCall& call : env.dialogs().calls())
            QVERIFY(call.kind != QLatin1String("open"));

        // Where no button has the letter, it opens the menu bar's item as before.
        press(w, Qt::Key_1, Qt::ControlModifier);
        press(w, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(env.dialogs().last().kind, QStringLiteral("open"));
        QCOMPARE(env.dialogs().last().text, HelpMenu::helpDocument());
        QVERIFY(env.dialogs().verifyDone());
    }

    // F10, or Alt pressed and released alone, opens the menu bar; Alt with a letter does not.
    void menuBarByF10OrAltAlone() {
        TestEnv env;
        frmMain w;
        showActive(w);
        press(w, Qt::Key_6, Qt::ControlModifier);
        QAction* datei = child<QMenu>(&w, QStringLiteral("mnuDatei"))->menuAction();

        // Escape closes the menu and then leaves the menu bar.
        const auto escape = [&w] {
            for (int i = 0; i < 3 && w.menuBar()->activeAction(); ++i) {
                QWidget* popup = QApplication::activePopupWidget();
                QTest::keyClick(popup ? popup : QApplication::focusWidget(), Qt::Key_Escape);
            }
            return !w.menuBar()->activeAction() && !QApplication::activePopupWidget();
        };

        press(w, Qt::Key_F10);
        QCOMPARE(w.menuBar()->activeAction(), datei);
        QVERIFY(escape());

        QWidget* focus = QApplication::focusWidget();
        QTest::keyPress(focus, Qt::Key_Alt);
        QTest::keyRelease(focus, Qt::Key_Alt, Qt::AltModifier);
        QTest::qWait(20); // the menu opens once the release is through
        QCOMPARE(w.menuBar()->activeAction(), datei);
        QVERIFY(QApplication::activePopupWidget());
        QVERIFY(escape());

        // Alt with a letter (pressed, the letter typed, released) is an access key only.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        QTest::qWait(20);
        QVERIFY(!w.menuBar()->activeAction());
        QVERIFY(env.dialogs().verifyDone());
    }

    // No two buttons of a panel share an access key; where a button shares one with the menu
    // bar, the button takes it.
    void accessKeysOfEveryPanel() {
        TestEnv env;
        frmMain w;
        showActive(w);
        for (int i = 0; i < frmMain::panelCount; ++i) {
            image(w, i)->click();
            QHash<int, QString> seen;
            for (QAbstractButton* b : frame2(w, i)->findChildren<QAbstractButton*>()) {
                const QKeySequence key = QKeySequence::mnemonic(b->text());
                if (key.isEmpty() || !b->isVisible())
                    continue;
                const int code = key[0].toCombined();
                QVERIFY2(!seen.contains(code),
                         qPrintable(seen.value(code) + QStringLiteral(" / ") + b->text()));
                seen.insert(code, b->text());
                QAbstractButton* winner = AccessKeys::collidingButton(&w, key[0]);
                QVERIFY(winner == nullptr || winner == b);
            }
        }
        QVERIFY(env.dialogs().verifyDone());
    }

    void quitQuestion_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("yes");
        for (const char* way : {"picture", "Ctrl+Q", "Beenden", "Software-Update", "close box"}) {
            QTest::addRow("%s, nothing typed", way) << QString::fromLatin1(way) << false << false;
            QTest::addRow("%s, typed, No", way) << QString::fromLatin1(way) << true << false;
            QTest::addRow("%s, typed, Yes", way) << QString::fromLatin1(way) << true << true;
        }
    }

    void quitQuestion() {
        QFETCH(QString, way);
        QFETCH(bool, typed);
        QFETCH(bool, yes);
        TestEnv env;
        frmMain w;
        showActive(w);
        press(w, Qt::Key_1, Qt::ControlModifier);
        child<QRadioButton>(&w, QStringLiteral("optBetrieblAusgabe"))->click();
        auto* both = child<QCheckBox>(&w, QStringLiteral("sevCheck1"));
        both->setChecked(true);
        auto* memo = child<QLineEdit>(&w, QStringLiteral("Text1"));
        if (typed) {
            memo->selectAll();
            QTest::keyClicks(memo, QStringLiteral("Miete Mai"));
            if (yes)
                env.dialogs().answerYes();
            else
                env.dialogs().answerNo();
        }
        QSignalSpy ending(&w, &frmMain::programEnding);
        if (way == QLatin1String("picture"))
            image(w, 6)->click();
        else if (way == QLatin1String("Ctrl+Q"))
            press(w, Qt::Key_Q, Qt::ControlModifier);
        else if (way == QLatin1String("Beenden"))
            child<QAction>(&w, QStringLiteral("mnuBeenden"))->trigger();
        else if (way == QLatin1String("Software-Update"))
            child<QAction>(&w, QStringLiteral("mnuSoftwareUpdate"))->trigger();
        else
            w.close();

        const bool ends = !typed || yes;
        QCOMPARE(ending.count(), ends ? 1 : 0);
        QCOMPARE(w.isVisible(), !ends);
        const auto& calls = env.dialogs().calls();
        if (typed) {
            QVERIFY(!calls.isEmpty());
            QCOMPARE(calls[0].kind, QStringLiteral("question"));
            QCOMPARE(calls[0].icon, MsgIcon::Question);
            QCOMPARE(calls[0].title, QStringLiteral("Beenden"));
            QCOMPARE(calls[0].text, kQuitQuestion);
        }
        // The update page opens only when the program ends.
        const bool opened = !calls.isEmpty() && calls.last().kind == QLatin1String("open");
        QCOMPARE(opened, ends && way == QLatin1String("Software-Update"));
        if (!ends) {
            // Nothing of the booking is touched.
            QCOMPARE(memo->text(), QStringLiteral("Miete Mai"));
            QVERIFY(both->isChecked());
            QVERIFY(!both->isHidden());
        }
        QVERIFY(env.dialogs().verifyDone());
    }

    void savedOrDiscardedBookingEndsWithoutQuestion() {
        TestEnv env;
        frmMain w;
        showActive(w);
        image(w, 0)->click();
        auto* memo = child<QLineEdit>(&w, QStringLiteral("Text1"));
        auto* gross = child<QLineEdit>(&w, QStringLiteral("txtBetrag"));
        child<QRadioButton>(&w, QStringLiteral("optBrutto"))->click();
        QTest::keyClicks(memo, QStringLiteral("x"));
        env.dialogs().answerNo();
        QVERIFY(!w.mayEnd());

        // Discarded: nothing is left to lose.
        child<ImageButton>(&w, QStringLiteral("Image3"))->click();
        QVERIFY(w.mayEnd());

        // Saved: nothing is left to lose either.
        child<QRadioButton>(&w, QStringLiteral("optBetrieblEinnahme"))->click();
        auto* account = child<QComboBox>(&w, QStringLiteral("cmbHaben"));
        account->setEditText(
            account->itemText(account->findText(QStringLiteral("8400"), Qt::MatchStartsWith)));
        child<QLineEdit>(&w, QStringLiteral("Text2"))->setText(QStringLiteral("BN: 1"));
        gross->selectAll();
        QTest::keyClicks(gross, QStringLiteral("119"));
        QTest::keyClicks(memo, QStringLiteral("Beratung"));
        env.dialogs().answerYes();
        child<ImageButton>(&w, QStringLiteral("Image2"))->click();
        QCOMPARE(env.dialogs().last().text, QStringLiteral("Datensatz gespeichert."));
        QVERIFY(w.mayEnd());
        QVERIFY(env.dialogs().verifyDone());
    }

    void disabledOptionsLookDisabled() {
        TestEnv env;
        frmMain w;
        showActive(w);
        image(w, 1)->click();
        auto* option = child<QRadioButton>(&w, QStringLiteral("optKE"));
        QVERIFY(!option->isEnabled());
        const QColor designed(0, 0, 128); // the window's text colour, dark blue
        QCOMPARE(option->palette().color(QPalette::Active, QPalette::WindowText), designed);
        QVERIFY(option->palette().color(QPalette::Disabled, QPalette::WindowText) != designed);
        QCOMPARE(pixelsOf(option->grab().toImage(), designed), 0);
        child<QCheckBox>(&w, QStringLiteral("chkDiesesJahr"))->click();
        QVERIFY(option->isEnabled());
        QVERIFY(pixelsOf(option->grab().toImage(), designed) > 0);
    }

    void windowSizeIsFixed() {
        TestEnv env;
        frmMain w;
        showActive(w);
        const QSize designed = w.size();
        QCOMPARE(w.minimumSize(), designed);
        QCOMPARE(w.maximumSize(), designed);
        w.resize(designed / 2);
        QCOMPARE(w.size(), designed);
        w.resize(designed * 2);
        QCOMPARE(w.size(), designed);
    }

    void pagesThatCannotBeOpenedAreNamed() {
        TestEnv env;
        frmMain w;
        env.dialogs().setOpeningFails(true);
        w.findChild<QAction*>(QStringLiteral("mnuHilfe"))->trigger();
        QCOMPARE(env.dialogs().calls().size(), 2);
        QCOMPARE(env.dialogs().last().title, QStringLiteral("Info"));
        QCOMPARE(env.dialogs().last().icon, MsgIcon::Information);
        QVERIFY(env.dialogs().last().text.contains(HelpMenu::helpDocument()));

        QSignalSpy ending(&w, &frmMain::programEnding);
        w.findChild<QAction*>(QStringLiteral("mnuSoftwareUpdate"))->trigger();
        QCOMPARE(env.dialogs().calls().size(), 4);
        QCOMPARE(env.dialogs().last().title, QStringLiteral("Info"));
        QVERIFY(env.dialogs().last().text.contains(HelpMenu::updatePage));
        // The update still ends the program.
        QCOMPARE(ending.count(), 1);
        QVERIFY(env.dialogs().verifyDone());
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"

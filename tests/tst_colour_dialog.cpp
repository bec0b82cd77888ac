/*
 * Exercises the colour customisation dialog frmFarbeAnpassen and its link to the main window. Each
 * test first creates a TestEnv, whose dialogs() object answers colour choosers ahead of time and
 * records every colour, open and message call for later checks. Colour buttons store their choice
 * under the Farben group of SettingsStore as a red | green<<8 | blue<<16 number, and they recolour
 * the preview samples through ControlColours. The Options/FarbenAnpassen value follows the check
 * box. Profiles appear only for the XP or 2000 system texts; taking one over starts Timer1, whose
 * seventh tick reloads the samples.
 */
#include "appearance/ControlColours.h"
#include "appearance/clsOSVersion.h"
#include "appearance/frmFarbeAnpassen.h"
#include "core/SettingsStore.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/frmMain.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

using Property = ControlColours::Property;

namespace {

// Settings group names shared by the tests: Farben holds the colour keys, Options the switch for
// the scheme.
const QString farben = QStringLiteral("Farben");
const QString options = QStringLiteral("Options");

// Logs a warning and returns null when no child has the name, so a wrong name shows in the log
// before a caller dereferences the result.
QWidget* child(QWidget* parent, const QString& name) {
    QWidget* w = parent->findChild<QWidget*>(name);
    if (!w)
        qWarning("no child %s", qPrintable(name));
    return w;
}

QAbstractButton* button(QWidget* parent, const QString& name) {
    return qobject_cast<QAbstractButton*>(child(parent, name));
}

QColor shown(QWidget* parent, const QString& name, Property p) {
    return ControlColours::get(child(parent, name), p);
}

// Packs a colour as red | green<<8 | blue<<16 in decimal, the form the dialog stores. For example
// QColor(12, 34, 56) gives 12 + 8704 + 3670016 = 3678732.
QString oleText(const QColor& c) {
    return QString::number(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// The application palette's button colour, which the dialog and its plain samples show when
// nothing is stored.
QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

class ColourDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Equal minimum and maximum sizes fix the window's size. Timer1 ticks once a second but stays
    // idle until a profile is taken over.
    void windowFrame() {
        TestEnv env;
        frmFarbeAnpassen d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Optische Anpassung"));
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(d.windowFlags() & Qt::CustomizeWindowHint);
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(qobject_cast<QGroupBox*>(child(&d, "Frame1"))->title(), "Objekte :");
        QCOMPARE(qobject_cast<QGroupBox*>(child(&d, "Frame2"))->title(), "Fenster-Farbe :");
        QCOMPARE(qobject_cast<QGroupBox*>(child(&d, "Frame3"))->title(), "XP -Specials");
        QVERIFY(button(&d, "cmdAbbrechen")->font().bold());
        auto* timer = d.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(!timer->isActive());
        // Every sample and colour button lies in Frame1, the window colour's in Frame2.
        for (const char* name :
             {"cmdTestButton", "cmbTestCombo", "lstTestListBox", "optTestOption", "chkTestCheck",
              "txtTestBox", "lblTestLabel", "vsFGTestFlexGrid", "lvwTestListView", "cmdGridText"})
            QCOMPARE(child(&d, name)->parentWidget(), child(&d, "Frame1"));
        QCOMPARE(child(&d, "cmdFensterHintergrund")->parentWidget(), child(&d, "Frame2"));
    }

    // One row per button: object name, the caption as the user sees it, and the tooltip, where
    // empty means none.
    void captionsAndToolTips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption"); // as shown, without the access key's marker
        QTest::addColumn<QString>("toolTip");
        const QList<QStringList> rows{
            {"cmdButtonFarbe", "Button - Farbe", "Farbe der Buttons"},
            {"cmdComboBoxHintergrund", "ComboBox-Hintergrund", "Combo - Hintergrundfarbe"},
            {"cmdComboBoxTextFarbe", "ComboBox-Textfarbe", "Combo - Textfarbe"},
            {"cmdListBoxHintergrund", "ListBox-Hintergrund", "Listbox - Hintergrundfarbe"},
            {"cmdListBoxTextFarbe", "ListBox-Textfarbe", "Listbox - Textfarbe"},
            {"cmdOption_Check_Text", "Option - Textfarbe", "Textfarbe von Option- und Checkboxes"},
            {"cmdLabelTextFarbe", "Label-Textfarbe", "Textfarbe von Labels"},
            {"cmdTextHintergrund", "Textfeld-Hintergrund", ""},
            {"cmdTextText", "Textfeld-Textfarbe", ""},
            {"cmdGridHintergrund", "Tabellen-Hintergrund", ""},
            {"cmdGridText", "Tabellen-Textfarbe", ""},
            {"cmdGridFixedColumns", "Tabellen-Ränder", "Äußere Ränder der Tabelle"},
            {"cmdFensterHintergrund", "Fenster-Hintergrund", "Fenster - Hintergrundfarbe"},
            {"chkFarbenAnpassen", "Gespeicherte Farben benutzen",
             "Einstellungen aktivieren/deaktivieren"},
            {"cmdProfile", "Profil übernehmen", "Vordefinierte Einstellungen übernehmen"},
            {"cmdAbbrechen", "Zurück", "Zurück"},
            {"cmdTestButton", "Button", ""},
            {"optTestOption", "Test - Text", ""},
            {"chkTestCheck", "Test - Text", ""},
        };
        for (const QStringList& r : rows)
            QTest::newRow(qPrintable(r[0])) << r[0] << r[1] << r[2];
    }
    void captionsAndToolTips() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        TestEnv env;
        frmFarbeAnpassen d;
        QAbstractButton* b = button(&d, name);
        QVERIFY(b);
        // The access key's '&' is stripped before comparing, so the table stays free of where each
        // access key sits.
        QCOMPARE(b->text().remove('&'), caption);
        QCOMPARE(b->toolTip(), toolTip);
    }

    // The system text reads "Betriebssystem: " followed by Qt's product name, which on the test
    // machine names neither XP nor 2000.
    void operatingSystem() {
        QCOMPARE(clsOSVersion().OSVersion(),
                 QStringLiteral("Betriebssystem: ") + QSysInfo::prettyProductName());
        TestEnv env;
        frmFarbeAnpassen d;
        auto* profile = qobject_cast<QComboBox*>(child(&d, "cmbProfile"));
        QCOMPARE(profile->placeholderText(), QStringLiteral("Profile"));
        QCOMPARE(profile->toolTip(), QStringLiteral("Vorgefertigte Einstellungen (Farbpakete)"));
        // This system is neither "XP" nor "2000": no profiles.
        QVERIFY(child(&d, "Frame3")->isHidden());
        QCOMPARE(profile->count(), 0);
    }

    // With nothing stored the samples are white boxes with black text, the list box white on
    // white, the dialog and frames in the button face colour, the grid's fixed cells black.
    void previewDefaults() {
        TestEnv env;
        frmFarbeAnpassen d;
        const QColor white(255, 255, 255), black(0, 0, 0);
        // Only the sample button takes the button face as background; the other samples start from
        // plain white and black.
        QCOMPARE(shown(&d, "cmdTestButton", Property::Background), buttonFace());
        for (const char* name : {"cmbTestCombo", "cmbProfile"}) {
            QCOMPARE(shown(&d, name, Property::Background), white);
            QCOMPARE(shown(&d, name, Property::Text), black);
        }
        QCOMPARE(shown(&d, "lstTestListBox", Property::Background), white);
        QCOMPARE(shown(&d, "lstTestListBox", Property::Text), white);
        QCOMPARE(shown(&d, "optTestOption", Property::Text), black);
        QCOMPARE(shown(&d, "chkTestCheck", Property::Text), black);
        for (const char* name : {"lblTestLabel", "Frame1", "Frame2", "Frame3"})
            QCOMPARE(shown(&d, name, Property::Text), black);
        QCOMPARE(shown(&d, "txtTestBox", Property::Background), white);
        QCOMPARE(shown(&d, "txtTestBox", Property::Text), black);
        QCOMPARE(shown(&d, "vsFGTestFlexGrid", Property::Background), white);
        QCOMPARE(shown(&d, "vsFGTestFlexGrid", Property::Text), black);
        // The grid's fixed cells reverse the button's look: black background, button face text.
        QCOMPARE(shown(&d, "vsFGTestFlexGrid", Property::FixedBackground), black);
        QCOMPARE(shown(&d, "vsFGTestFlexGrid", Property::FixedText), buttonFace());
        QCOMPARE(ControlColours::get(&d, Property::Background), buttonFace());
        for (const char* name : {"Frame1", "Frame2", "Frame3", "optTestOption", "chkTestCheck"})
            QCOMPARE(shown(&d, name, Property::Background), buttonFace());

        // The samples' contents.
        auto* list = qobject_cast<QListWidget*>(child(&d, "lstTestListBox"));
        auto* combo = qobject_cast<QComboBox*>(child(&d, "cmbTestCombo"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Test - Text"));
        QCOMPARE(combo->currentText(), QStringLiteral("Test - Text"));
        auto* grid = static_cast<FlexGrid*>(child(&d, "vsFGTestFlexGrid"));
        QCOMPARE(grid->rows(), 2);
        QCOMPARE(grid->cols(), 2);
        QCOMPARE(grid->fixedRows(), 1);
        QCOMPARE(grid->fixedCols(), 1);
        QCOMPARE(grid->textMatrix(0, 0), QStringLiteral("Überschrift"));
        QCOMPARE(grid->textMatrix(1, 1), QStringLiteral("Test - Text"));
        // The current cell is the one body cell (1, 1), not the fixed header.
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));

        // As painted: the fixed corner cell is black, the text box white.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QImage cells = grid->viewport()->grab().toImage();
        // Row 0 is a fixed row, so the centre of cell (0, 1) is painted in the fixed background.
        QCOMPARE(cells.pixelColor(grid->visualRect(grid->model()->index(0, 1)).center()), black);
        QWidget* text = child(&d, "txtTestBox");
        // Sampled 6 pixels in from the right edge, clear of the frame line and of the text on the
        // left.
        QCOMPARE(text->grab().toImage().pixelColor(text->width() - 6, text->height() / 2), white);
    }

    // The samples show the stored colours also while the scheme is off.
    void previewShowsStoredColours() {
        TestEnv env;
        SettingsStore::write(farben, "TextBack", oleText(QColor(0, 0, 128)));
        // Form holds a negative system colour value; the dialog resolves it to the palette's Base
        // colour.
        SettingsStore::write(farben, "Form", "-2147483643"); // the system's window background
        frmFarbeAnpassen d;
        QCOMPARE(shown(&d, "txtTestBox", Property::Background), QColor(0, 0, 128));
        QCOMPARE(ControlColours::get(&d, Property::Background),
                 QApplication::palette().color(QPalette::Base));
        QVERIFY(!qobject_cast<QCheckBox*>(child(&d, "chkFarbenAnpassen"))->isChecked());
    }

    // Each colour button colours its samples and stores its key(s) at once.
    void colourButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("samples"); // name:property, b = background, t = text
        QTest::newRow("button") << "cmdButtonFarbe" << QStringList{"Button"}
                                << QStringList{"cmdTestButton:b"};
        QTest::newRow("combo back") << "cmdComboBoxHintergrund" << QStringList{"ComboBack"}
                                    << QStringList{"cmbTestCombo:b", "cmbProfile:b"};
        QTest::newRow("combo text") << "cmdComboBoxTextFarbe" << QStringList{"ComboText"}
                                    << QStringList{"cmbTestCombo:t", "cmbProfile:t"};
        QTest::newRow("list back") << "cmdListBoxHintergrund" << QStringList{"ListBoxBack"}
                                   << QStringList{"lstTestListBox:b"};
        QTest::newRow("list text") << "cmdListBoxTextFarbe" << QStringList{"ListBoxText"}
                                   << QStringList{"lstTestListBox:t"};
        QTest::newRow("option and check text")
            << "cmdOption_Check_Text" << QStringList{"OptionText", "CheckText"}
            << QStringList{"optTestOption:t", "chkTestCheck:t"};
        QTest::newRow("label text")
            << "cmdLabelTextFarbe" << QStringList{"LabelText"}
            << QStringList{"lblTestLabel:t", "Frame1:t", "Frame2:t", "Frame3:t"};
        QTest::newRow("text back")
            << "cmdTextHintergrund" << QStringList{"TextBack"} << QStringList{"txtTestBox:b"};
        QTest::newRow("text text")
            << "cmdTextText" << QStringList{"TextText"} << QStringList{"txtTestBox:t"};
        QTest::newRow("grid back") << "cmdGridHintergrund" << QStringList{"vsGridBack"}
                                   << QStringList{"vsFGTestFlexGrid:b"};
        QTest::newRow("grid text and fixed text")
            << "cmdGridText" << QStringList{"vsGridText", "vsGridTextFixed"}
            << QStringList{"vsFGTestFlexGrid:t", "vsFGTestFlexGrid:ft"};
        QTest::newRow("grid fixed cells") << "cmdGridFixedColumns" << QStringList{"vsFGBackFixed"}
                                          << QStringList{"vsFGTestFlexGrid:fb"};
        QTest::newRow("window") << "cmdFensterHintergrund" << QStringList{"Form"}
                                << QStringList{"frmFarbeAnpassen:b", "Frame1:b",
                                               "Frame2:b",           "Frame3:b",
                                               "optTestOption:b",    "chkTestCheck:b"};
    }
    void colourButtons() {
        QFETCH(QString, name);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, samples);
        TestEnv env;
        frmFarbeAnpassen d;
        const QColor chosen(12, 34, 56);
        // The next colour chooser returns this colour without showing, so one click both chooses
        // and applies it.
        env.dialogs().answerColor(chosen);
        button(&d, name)->click();
        for (const QString& key : keys)
            QCOMPARE(SettingsStore::read(farben, key, "none"), QStringLiteral("3678732"));
        const QMap<QString, Property> properties{{"b", Property::Background},
                                                 {"t", Property::Text},
                                                 {"fb", Property::FixedBackground},
                                                 {"ft", Property::FixedText}};
        for (const QString& sample : samples) {
            const QString sampleName = sample.section(':', 0, 0);
            // The window colour also lands on the dialog itself, which is addressed by its own
            // object name, not found as a child.
            QWidget* w = sampleName == d.objectName() ? &d : child(&d, sampleName);
            // The part after the colon picks the property: b, t, fb or ft.
            QCOMPARE(ControlColours::get(w, properties[sample.section(':', 1)]), chosen);
        }
        // Nothing else is stored, and the scheme is not switched on by choosing a colour.
        QCOMPARE(SettingsStore::read(options, "FarbenAnpassen", "none"), QStringLiteral("none"));
    }

    // Cancelling the chooser keeps the colour the samples show and stores nothing.
    void cancelKeepsColour() {
        TestEnv env;
        SettingsStore::write(farben, "TextBack", oleText(QColor(0, 0, 128)));
        frmFarbeAnpassen d;
        // The scripted chooser cancels, and the recorded call keeps the colour it was opened on as
        // its text.
        env.dialogs().cancelColor();
        button(&d, "cmdTextHintergrund")->click();
        QCOMPARE(env.dialogs().last().kind, QStringLiteral("color"));
        // The chooser opened on the colour the sample shows.
        QCOMPARE(env.dialogs().last().text, QColor(0, 0, 128).name());
        QCOMPARE(shown(&d, "txtTestBox", Property::Background), QColor(0, 0, 128));
        QCOMPARE(SettingsStore::read(farben, "TextBack", "none"), oleText(QColor(0, 0, 128)));
    }

    void switchOnAndOff() {
        TestEnv env;
        {
            // The inner scope destroys the first dialog before the second is built, so the second
            // can only know the state through SettingsStore.
            frmFarbeAnpassen d;
            auto* box = qobject_cast<QCheckBox*>(child(&d, "chkFarbenAnpassen"));
            QVERIFY(!box->isChecked());
            box->click();
            QCOMPARE(SettingsStore::read(options, "FarbenAnpassen", "none"), "1");
        }
        frmFarbeAnpassen d; // opens with the stored state
        auto* box = qobject_cast<QCheckBox*>(child(&d, "chkFarbenAnpassen"));
        QVERIFY(box->isChecked());
        // Each click writes the new state at once: off gives "0", on again "1", and off once more
        // "0".
        box->click();
        QCOMPARE(SettingsStore::read(options, "FarbenAnpassen", "none"), "0");
        box->click();
        box->click();
        QCOMPARE(SettingsStore::read(options, "FarbenAnpassen", "none"), "0");
    }

    // On a system with profiles they are offered; taking one over opens its file, and seven
    // seconds later the samples show the stored colours again.
    void profiles() {
        TestEnv env;
        // Three empty files are created; only the two .reg files become profiles, named without
        // their extension.
        for (const char* file : {"Blau.reg", "Gruen.reg", "Liesmich.txt"}) {
            QFile f(env.dir() + '/' + file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // This constructor takes the system text and the profile folder, so the XP branch can run
        // on any machine.
        frmFarbeAnpassen d(QStringLiteral("Betriebssystem: Windows XP "), env.dir());
        QVERIFY(!child(&d, "Frame3")->isHidden());
        auto* profile = qobject_cast<QComboBox*>(child(&d, "cmbProfile"));
        QCOMPARE(frmFarbeAnpassen::profileNames(env.dir()), (QStringList{"Blau", "Gruen"}));
        QCOMPARE(profile->count(), 2);
        // Index 1 is Gruen in the sorted list, which the open call below must name.
        profile->setCurrentIndex(1);

        button(&d, "cmdProfile")->click();
        QCOMPARE(env.dialogs().last().kind, QStringLiteral("open"));
        QCOMPARE(env.dialogs().last().text, env.dir() + "/Gruen.reg");
        auto* timer = d.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());

        // Stands in for what the opened profile would have written, so the refresh after the timer
        // has a colour to pick up.
        SettingsStore::write(farben, "TextBack", oleText(QColor(0, 0, 128))); // the profile's
        auto* list = qobject_cast<QListWidget*>(child(&d, "lstTestListBox"));
        // Six ticks leave the samples untouched, with one list entry.
        for (int tick = 1; tick < 7; ++tick)
            d.Timer1Timer();
        QCOMPARE(list->count(), 1);
        // The seventh tick reloads the samples: list and combo gain a second entry, the stored
        // TextBack shows, and the timer stops.
        d.Timer1Timer();
        QCOMPARE(list->count(), 2);
        QCOMPARE(qobject_cast<QComboBox*>(child(&d, "cmbTestCombo"))->count(), 2);
        QCOMPARE(shown(&d, "txtTestBox", Property::Background), QColor(0, 0, 128));
        QVERIFY(!timer->isActive());

        // Without a chosen profile there is no file to open: the failure is reported.
        frmFarbeAnpassen d2(QStringLiteral("Betriebssystem: Windows 2000 "), env.dir());
        button(&d2, "cmdProfile")->click();
        QCOMPARE(env.dialogs().last().kind, QStringLiteral("message"));
        QCOMPARE(env.dialogs().last().title, QStringLiteral("Error"));
        QCOMPARE(env.dialogs().last().icon, MsgIcon::Exclamation);
        QVERIFY(env.dialogs().last().text.startsWith(QStringLiteral("Fehler. ")));
    }

    // The menu entry opens the dialog; a colour chosen there shows on the main window at its
    // next activation.
    void chosenColourShowsOnMainWindow() {
        TestEnv env;
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The menu action that opens the dialog is looked up by its object name.
        auto* entry = w.findChild<QAction*>(QStringLiteral("mnuProgrammOptik"));
        QVERIFY(entry && entry->isEnabled());

        const QColor chosen(0, 96, 0);
        env.dialogs().answerColor(chosen);
        bool seen = false;
        // The dialog runs modally inside trigger(), so these clicks are queued to run within its
        // event loop. seen proves the lambda ran, since a failed QVERIFY in it only leaves the
        // lambda.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<frmFarbeAnpassen*>(QApplication::activeModalWidget());
            QVERIFY(d);
            seen = true;
            QVERIFY(d->isModal());
            // Chooses the scripted green as window colour, switches the scheme on, and closes with
            // Zurück.
            button(d, "cmdFensterHintergrund")->click();
            button(d, "chkFarbenAnpassen")->click();
            button(d, "cmdAbbrechen")->click();
        });
        entry->trigger();
        QVERIFY(seen);
        // The dialog is gone; the next opening starts afresh.
        QVERIFY(!w.findChild<frmFarbeAnpassen*>());

        // The window becomes the active one again.
        QEvent activation(QEvent::WindowActivate);
        // An activation event is sent by hand, which leads the main window to apply the scheme
        // afresh.
        QApplication::sendEvent(&w, &activation);
        // A pixel 6 in from the bottom right corner shows bare window background.
        QCOMPARE(w.grab().toImage().pixelColor(w.width() - 6, w.height() - 6), chosen);
    }

    // Tab visits every control in screen order; access keys are unique among what is shown.
    void keyboard() {
        TestEnv env;
        frmFarbeAnpassen d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        child(&d, "cmdTestButton")->setFocus();
        QStringList order;
        // At most 40 steps, ending early once focus comes back to the first control.
        for (int i = 0; i < 40; ++i) {
            QWidget* w = QApplication::focusWidget();
            // Focus can rest on an unnamed inner widget, such as a viewport, so the walk climbs to
            // the nearest named ancestor.
            while (w && w->objectName().isEmpty())
                w = w->parentWidget();
            QVERIFY(w);
            if (!order.isEmpty() && w->objectName() == order.first())
                break;
            order << w->objectName();
            // The Tab goes to the widget that really has focus, not to the named ancestor.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QStringList expected{"cmdTestButton",         "cmbTestCombo",
                                   "lstTestListBox",        "optTestOption",
                                   "chkTestCheck",          "txtTestBox",
                                   "vsFGTestFlexGrid",      "lvwTestListView",
                                   "cmdButtonFarbe",        "cmdComboBoxHintergrund",
                                   "cmdComboBoxTextFarbe",  "cmdListBoxHintergrund",
                                   "cmdListBoxTextFarbe",   "cmdOption_Check_Text",
                                   "cmdLabelTextFarbe",     "cmdTextHintergrund",
                                   "cmdTextText",           "cmdGridHintergrund",
                                   "cmdGridText",           "cmdGridFixedColumns",
                                   "cmdFensterHintergrund", "chkFarbenAnpassen",
                                   "cmdAbbrechen"};
        QCOMPARE(order.join(", "), expected.join(", "));

        QMap<QChar, QString> keys;
        // Only buttons visible within the dialog count, so the hidden Frame3's buttons cannot
        // clash with shown ones.
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(&d))
                continue;
            const qsizetype at = b->text().indexOf('&');
            if (at < 0)
                continue;
            // The access key is the character after '&', lower-cased, so 'F' and 'f' count as the
            // same key.
            const QChar key = b->text().at(at + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(b->objectName() + " and " + keys[key]));
            keys[key] = b->objectName();
        }
        QVERIFY(keys.size() >= 15);

        // Alt+F reaches the window colour's button.
        env.dialogs().cancelColor();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        // The access key presses the button, which clicks a moment later.
        QTRY_COMPARE(env.dialogs().calls().size(), 1);
        QCOMPARE(env.dialogs().last().kind, QStringLiteral("color"));
    }
};

QTEST_MAIN(ColourDialogTest)
#include "tst_colour_dialog.moc"

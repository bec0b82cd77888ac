/*
 * Checks how FarbschemaAnwenden and the windows' activation apply the stored colour scheme. With
 * Options/FarbenAnpassen off, no palette, fill or grid colour changes. With it on, each control
 * takes Farben keys chosen by its object name, falling back to built-in defaults such as the dark
 * blue background and yellow text when no key is stored. TestDialog builds a window with one
 * control of each kind, named as the program names them, so the name rules can be checked one at a
 * time. Results are checked through ControlColours, through palettes and through pixels grabbed
 * from the painted widgets, under each style available.
 */
#include "appearance/ControlColours.h"
#include "appearance/FarbschemaAnwenden.h"
#include "appearance/SchemeSettings.h"
#include "appearance/clsFarbeAnpassen.h"
#include "core/SettingsStore.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/frmMain.h"
#include "printing/frmDruckVorschau.h"
#include "printing/frmPrint.h"
#include "support/TestEnv.h"
#include "yearend/frmErinnerungen.h"
#include "yearend/frmNewYear.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using Property = ControlColours::Property;

namespace {

const QString farben = QStringLiteral("Farben");

// The scheme runs only while Options/FarbenAnpassen is "1"; the switched-off test also covers a
// missing value and "0".
void schemeOn() {
    SettingsStore::write(QStringLiteral("Options"), QStringLiteral("FarbenAnpassen"),
                         QStringLiteral("1"));
}

// Stores a colour packed as red | green<<8 | blue<<16. For example (0, 0, 128) becomes 128 << 16 =
// 8388608.
void store(const char* key, const QColor& c) {
    SettingsStore::write(farben, QLatin1String(key),
                         QString::number(c.red() | (c.green() << 8) | (c.blue() << 16)));
}

// A dialog with a control of every kind, named as the program's windows name them; some sit
// inside a frame.
struct TestDialog {
    // Owns the window; frame and every control are its children, so they are deleted with it.
    QDialog dialog;
    QGroupBox* frame;

    // Controls stand at x 10 in the dialog and in the frame at x 330, leaving a strip of bare
    // dialog between them. The "MMMM" texts give the text pixel counts enough ink.
    TestDialog() : frame(new QGroupBox(QStringLiteral("Rahmen"), &dialog)) {
        dialog.setObjectName(QStringLiteral("frmTest"));
        dialog.resize(640, 420);
        frame->setObjectName(QStringLiteral("Frame11"));
        frame->setGeometry(330, 10, 300, 400);
        add<QLabel>(&dialog, "lblInfoText", 10, 10)->setText(QStringLiteral("MMMM"));
        add<QLabel>(&dialog, "Label16", 10, 50)->setText(QStringLiteral("MMMM"));
        add<QLabel>(&dialog, "lbltmrUhr", 10, 90)->setText(QStringLiteral("MMMM"));
        add<QPushButton>(&dialog, "cmdTextHintergrund", 10, 130)->setText(QStringLiteral("MMMM"));
        add<QPushButton>(&dialog, "cmdSuchen", 10, 170)->setText(QStringLiteral("MMMM"));
        add<ImageButton>(&dialog, "Image1", 10, 210);
        auto* calendar = add<QCalendarWidget>(&dialog, "mvwKalender", 10, 250);
        calendar->resize(300, 160);

        add<QLineEdit>(frame, "txtKSNr", 10, 30)->setText(QStringLiteral("MMMM"));
        add<QCheckBox>(frame, "sevCheck1", 10, 70)->setText(QStringLiteral("MMMM"));
        add<QCheckBox>(frame, "chkBuchen", 10, 110)->setText(QStringLiteral("MMMM"));
        add<QRadioButton>(frame, "optNetto", 10, 150)->setText(QStringLiteral("MMMM"));
        add<QComboBox>(frame, "cmbMWST", 10, 190)->addItem(QStringLiteral("MMMM"));
        auto* list = add<QListWidget>(frame, "lstKonten", 10, 230);
        list->addItem(QStringLiteral("MMMM"));
        list->resize(150, 60);
        auto* grid = add<FlexGrid>(frame, "vsFG1", 10, 300);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setTextMatrix(1, 1, QStringLiteral("MMMM"));
        grid->resize(250, 80);
    }

    // ImageButton needs a name and an image path to be built. The calendar keeps its own size, and
    // every other control is made 150 by 30.
    template <class W> W* add(QWidget* parent, const char* name, int x, int y) {
        W* w;
        if constexpr (std::is_same_v<W, ImageButton>)
            w = new ImageButton(QStringLiteral("beenden"), QString(), parent);
        else
            w = new W(parent);
        w->setObjectName(QLatin1String(name));
        w->move(x, y);
        if constexpr (!std::is_same_v<W, ImageButton> && !std::is_same_v<W, QCalendarWidget>)
            w->resize(150, 30);
        return w;
    }
    // Finds a control anywhere in the dialog, frame included; an unknown name gives null.
    QWidget* operator[](const char* name) {
        return dialog.findChild<QWidget*>(QLatin1String(name));
    }
};

// Everything a control's colours depend on, to see whether anything changed.
QString colourState(QWidget* w) {
    QStringList parts{w->objectName(), w->autoFillBackground() ? "filled" : "clear"};
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                          QPalette::Button, QPalette::ButtonText})
            parts << w->palette().color(group, role).name();
    if (auto* grid = qobject_cast<FlexGrid*>(w))
        parts << grid->backColor().name() << grid->foreColor().name()
              << grid->backColorFixed().name() << grid->foreColorFixed().name();
    return parts.join(' ');
}

// The window first, then each descendant in findChildren order; both compares walk the same tree,
// so the orders match.
QStringList colourStates(QWidget* window) {
    QStringList states{colourState(window)};
    for (QWidget* w : window->findChildren<QWidget*>())
        states << colourState(w);
    return states;
}

// Each channel on its own must lie within the tolerance, so a grey cannot pass for a coloured
// pixel with the same sum.
bool near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// How many pixels of the painted widget are (nearly) the colour.
int paintedPixels(QWidget* w, const QColor& colour, int tolerance = 12) {
    // Scans every pixel of a full grab, so border and text pixels count too; callers compare
    // against shares of the area.
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += near(image.pixelColor(x, y), colour, tolerance) ? 1 : 0;
    return n;
}

int pixelsOfHue(QWidget* w, const QColor& colour) {
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A saturation above 60 leaves out greys and near-greys, whose hue tells nothing; the
            // hue must then lie within 8 degrees.
            n += c.hsvSaturation() > 60 && std::abs(c.hsvHue() - colour.hsvHue()) <= 8 ? 1 : 0;
        }
    return n;
}

} // namespace

class ColourSchemeTest : public QObject {
    Q_OBJECT
private slots:
    void switchedOffNothingChanges_data() {
        QTest::addColumn<QString>("switchText");
        // A null value means nothing is written, testing the key's absence as distinct from "0".
        QTest::newRow("missing") << QString();
        QTest::newRow("0") << QStringLiteral("0");
    }
    void switchedOffNothingChanges() {
        QFETCH(QString, switchText);
        TestEnv env;
        if (!switchText.isNull())
            SettingsStore::write(QStringLiteral("Options"), QStringLiteral("FarbenAnpassen"),
                                 switchText);
        // Colours are stored yet must be ignored while the scheme is off.
        store("Form", Qt::red);
        store("LabelText", Qt::green);

        frmMain w;
        TestDialog t;
        const QStringList mainBefore = colourStates(&w);
        const QStringList dialogBefore = colourStates(&t.dialog);
        // Both ways in are run: the main window's activation and a direct call on the dialog.
        w.activate();
        FarbschemaAnwenden(&t.dialog);
        QCOMPARE(colourStates(&w), mainBefore);
        QCOMPARE(colourStates(&t.dialog), dialogBefore);
    }

    // With the scheme on and no colour stored, the windows take the dark blue background and
    // yellow labels, as painted.
    void defaultsOnMainWindowAndDialog() {
        TestEnv env;
        schemeOn();
        const QColor darkBlue(0, 0, 64), yellow(255, 255, 0);

        frmMain w;
        w.show();
        w.activate();
        // Nothing is stored, so the default dark blue (0, 0, 64) shows near the bottom right
        // corner.
        QCOMPARE(w.grab().toImage().pixelColor(w.width() - 6, w.height() - 6), darkBlue);
        auto* beschreibung = w.findChild<QLabel*>(QStringLiteral("lblBeschreibung"));
        QCOMPARE(ControlColours::get(beschreibung, Property::Text), yellow);
        auto* frame1 = w.findChild<QGroupBox*>(QStringLiteral("Frame1"));
        // A tolerance of 3 for the flat background; 40 for the caption, whose edges are smoothed.
        QVERIFY(paintedPixels(frame1, darkBlue, 3) > frame1->width() * frame1->height() / 2);
        QVERIFY(paintedPixels(frame1, yellow, 40) > 10); // the caption "Auswahl"

        TestDialog t;
        t.dialog.show();
        FarbschemaAnwenden(&t.dialog);
        // Point (320, 5) lies between the calendar's right edge at 310 and the frame at 330, on
        // bare dialog background.
        QCOMPARE(t.dialog.grab().toImage().pixelColor(320, 5), darkBlue);
        QVERIFY(paintedPixels(t["Label16"], yellow, 40) > 10);
    }

    // The year-change and reminders dialogs colour themselves when they become active.
    void yearEndDialogs() {
        TestEnv env;
        schemeOn();
        // Only the list box background is stored; every other colour checked here is the scheme's
        // default for that control.
        store("ListBoxBack", QColor(0, 90, 0));
        const QColor form(0, 0, 64);
        QEvent activation(QEvent::WindowActivate);

        frmNewYear year;
        year.show();
        QVERIFY(QTest::qWaitForWindowExposed(&year));
        QApplication::sendEvent(&year, &activation);
        // Sent by hand, the activation event makes the dialog colour itself; its bottom right
        // corner then shows the Form colour.
        QCOMPARE(year.grab().toImage().pixelColor(year.width() - 3, year.height() - 3), form);
        QCOMPARE(ControlColours::get(year.findChild<QWidget*>("Frame1"), Property::Background),
                 form);
        QWidget* accounts = year.findChild<QWidget*>("lstKontos");
        QVERIFY(paintedPixels(accounts, QColor(0, 90, 0), 3) > 0);
        QCOMPARE(ControlColours::get(year.findChild<QWidget*>("cmdcancel"), Property::Background),
                 QColor(128, 128, 255));

        frmErinnerungen reminders;
        reminders.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reminders));
        QApplication::sendEvent(&reminders, &activation);
        QCOMPARE(ControlColours::get(&reminders, Property::Background), form);
        QCOMPARE(ControlColours::get(reminders.findChild<QWidget*>("txtBemerkungen"),
                                     Property::Background),
                 QColor(0, 0, 128));
        QCOMPARE(ControlColours::get(reminders.findChild<QWidget*>("cmbErstesJahr"),
                                     Property::Background),
                 QColor(0, 0, 160));
        QCOMPARE(
            ControlColours::get(reminders.findChild<QWidget*>("vsFG"), Property::FixedBackground),
            QColor(224, 224, 224));
    }

    // The print dialog colours itself when it becomes active, the preview when it is loaded;
    // the preview's page stays white paper.
    void printWindows() {
        TestEnv env;
        schemeOn();
        const QColor form(0, 0, 64), yellow(255, 255, 0);
        QEvent activation(QEvent::WindowActivate);

        frmPrint print;
        print.show();
        QVERIFY(QTest::qWaitForWindowExposed(&print));
        QApplication::sendEvent(&print, &activation);
        QCOMPARE(print.grab().toImage().pixelColor(print.width() - 3, print.height() - 3), form);
        QWidget* option = print.findChild<QWidget*>("optPrintUS");
        QCOMPARE(ControlColours::get(option, Property::Text), yellow);
        QVERIFY(paintedPixels(option, yellow, 40) > 6);
        QCOMPARE(ControlColours::get(print.findChild<QWidget*>("cmdPrint"), Property::Background),
                 QColor(128, 128, 255));
        QCOMPARE(
            ControlColours::get(print.findChild<QWidget*>("cmbPrintQuartal"), Property::Background),
            QColor(0, 0, 160));

        // Built on the heap and closed at the end; it is checked before show(), since it colours
        // itself when it is built.
        auto* preview = new frmDruckVorschau;
        QCOMPARE(ControlColours::get(preview, Property::Background), form);
        QCOMPARE(ControlColours::get(preview->findChild<QWidget*>("Frame1"), Property::Background),
                 form);
        QWidget* page = preview->findChild<QWidget*>("Picture1");
        QVERIFY(page);
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCOMPARE(page->grab().toImage().pixelColor(page->width() / 2, page->height() / 2),
                 QColor(255, 255, 255));
        // Its frame carries a style sheet of its own, which the scheme's colours follow into.
        QWidget* frame = preview->findChild<QWidget*>("Frame1");
        const QImage framePixels = frame->grab().toImage();
        QCOMPARE(framePixels.pixelColor(frame->width() - 10, frame->height() / 2), form);
        QVERIFY(paintedPixels(frame, yellow, 40) > 6);
        // A second loading does not pile the rules up.
        const QString sheet = frame->styleSheet();
        FarbschemaAnwenden(preview);
        QCOMPARE(frame->styleSheet(), sheet);
        preview->close();
    }

    // The scheme is read afresh at each activation: a colour stored later shows at the next.
    void readAfreshEachActivation() {
        TestEnv env;
        schemeOn();
        frmMain w;
        w.activate();
        QCOMPARE(ControlColours::get(&w, Property::Background), QColor(0, 0, 64));
        // Stored after the first activation; only the second can see it.
        store("Form", QColor(0, 128, 0));
        w.activate();
        QCOMPARE(ControlColours::get(&w, Property::Background), QColor(0, 128, 0));
    }

    // The stored text of a key: a plain colour, a system colour (stored as a negative number),
    // or something that names no colour, which leaves the control as it was.
    void storedValues_data() {
        // Each row is a stored text and the colour it must give, where an invalid colour means the
        // control keeps what it had.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QColor>("expected"); // invalid: the control keeps its colour
        const QPalette app = QApplication::palette();
        // 4227327 = 255 + 128·256 + 64·65536, so red 255, green 128, blue 64.
        QTest::newRow("plain 0x00BBGGRR") << "4227327" << QColor(255, 128, 64);
        QTest::newRow("window background") << "-2147483643" << app.color(QPalette::Base);
        QTest::newRow("button face") << "-2147483633" << app.color(QPalette::Button);
        QTest::newRow("highlight") << "-2147483635" << app.color(QPalette::Highlight);
        QTest::newRow("window text") << "-2147483640" << app.color(QPalette::Text);
        QTest::newRow("unknown system colour") << "-2147483623" << QColor();
        QTest::newRow("palette index") << "16777216" << QColor();
        QTest::newRow("unsigned system colour") << "2147483653" << QColor();
        QTest::newRow("not a number") << "blau" << QColor();
    }
    void storedValues() {
        QFETCH(QString, stored);
        QFETCH(QColor, expected);
        TestEnv env;
        schemeOn();
        SettingsStore::write(farben, QStringLiteral("TextBack"), stored);
        TestDialog t;
        const QColor before = ControlColours::get(t["txtKSNr"], Property::Background);
        FarbschemaAnwenden(&t.dialog);
        const QColor after = ControlColours::get(t["txtKSNr"], Property::Background);
        // For a text that names no colour, the background must stay as it was before the scheme
        // ran.
        QCOMPARE(after, expected.isValid() ? expected : before);
        // The other properties of the control are still set.
        QCOMPARE(ControlColours::get(t["txtKSNr"], Property::Text), QColor(255, 255, 0));
    }

    // Which colours a control takes follows from its name; a later test overwrites an earlier.
    void namesDecide_data() {
        // Name, background key and text key; rows such as a button named Text and a label named
        // timer show the order of the name tests.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("backKey"); // empty: keeps its designed colour
        QTest::addColumn<QString>("textKey");
        QTest::newRow("text box in a frame") << "txtKSNr"
                                             << "TextBack"
                                             << "TextText";
        QTest::newRow("frame") << "Frame11"
                               << "Form"
                               << "LabelText";
        QTest::newRow("label named Text") << "lblInfoText"
                                          << "Form"
                                          << "LabelText";
        QTest::newRow("Label") << "Label16"
                               << "Form"
                               << "LabelText";
        QTest::newRow("button named Text") << "cmdTextHintergrund"
                                           << "TextBack"
                                           << "TextText";
        QTest::newRow("button") << "cmdSuchen"
                                << "Button"
                                << "";
        QTest::newRow("no test matches") << "sevCheck1"
                                         << ""
                                         << "";
        QTest::newRow("timer in the name") << "lbltmrUhr"
                                           << ""
                                           << "";
        QTest::newRow("check box") << "chkBuchen"
                                   << "Form"
                                   << "CheckText";
        QTest::newRow("option button") << "optNetto"
                                       << "Form"
                                       << "OptionText";
        QTest::newRow("combo box") << "cmbMWST"
                                   << "ComboBack"
                                   << "ComboText";
        QTest::newRow("list box") << "lstKonten"
                                  << "ListBoxBack"
                                  << "ListBoxText";
        QTest::newRow("grid") << "vsFG1"
                              << "vsGridBack"
                              << "vsGridText";
    }
    void namesDecide() {
        QFETCH(QString, name);
        QFETCH(QString, backKey);
        QFETCH(QString, textKey);
        TestEnv env;
        schemeOn();
        // Every key a colour of its own, so that the one a control took can be told.
        const QStringList keys{"Form",        "OptionText", "CheckText",  "Button",
                               "LabelText",   "ComboBack",  "ComboText",  "ListBoxBack",
                               "ListBoxText", "vsGridBack", "vsGridText", "TextBack",
                               "TextText"};
        QMap<QString, QColor> colourOf;
        for (int i = 0; i < keys.size(); ++i) {
            // A distinct colour for each key: index 0 gives (10, 200, 30), index 12 gives (190,
            // 80, 114).
            colourOf[keys[i]] = QColor(10 + i * 15, 200 - i * 10, 30 + i * 7);
            store(qPrintable(keys[i]), colourOf[keys[i]]);
        }
        TestDialog t;
        QWidget* w = t[qPrintable(name)];
        QVERIFY(w);
        const QColor back = ControlColours::get(w, Property::Background);
        const QColor text = ControlColours::get(w, Property::Text);

        FarbschemaAnwenden(&t.dialog);
        // The second run checks that repeated application lands on the same colours.
        FarbschemaAnwenden(&t.dialog); // a second activation changes nothing more

        QCOMPARE(ControlColours::get(w, Property::Background),
                 backKey.isEmpty() ? back : colourOf[backKey]);
        QCOMPARE(ControlColours::get(w, Property::Text),
                 textKey.isEmpty() ? text : colourOf[textKey]);
        // A control left alone paints its designed background over the recoloured frame.
        if (backKey.isEmpty() && textKey.isEmpty())
            QVERIFY(w->autoFillBackground());
    }

    // A picture has no colours; the grid's fixed cells and the month view have their own.
    void specialProperties() {
        TestEnv env;
        schemeOn();
        store("vsFGBackFixed", QColor(1, 2, 3));
        store("MonthViewBack", QColor(4, 5, 6));
        store("MonthViewText", QColor(7, 8, 9));
        TestDialog t;
        // The image button's full colour state is taken before and after, and must not change at
        // all.
        const QString image = colourState(t["Image1"]);
        FarbschemaAnwenden(&t.dialog);
        QCOMPARE(colourState(t["Image1"]), image);
        auto* grid = static_cast<FlexGrid*>(t["vsFG1"]);
        QCOMPARE(grid->backColorFixed(), QColor(1, 2, 3));
        // The fixed cells keep the text colour they showed.
        QCOMPARE(ControlColours::get(grid, Property::FixedText),
                 QApplication::palette().color(QPalette::Text));
        // The month view has its own background property; its text colour comes from
        // MonthViewText.
        QCOMPARE(ControlColours::get(t["mvwKalender"], Property::MonthBackground), QColor(4, 5, 6));
        QCOMPARE(ControlColours::get(t["mvwKalender"], Property::Text), QColor(7, 8, 9));
    }

    // A disabled control is still drawn as disabled: only the active and inactive looks change.
    void disabledLookKept() {
        TestEnv env;
        schemeOn();
        TestDialog t;
        QWidget* box = t["txtKSNr"];
        box->setEnabled(false);
        // The disabled colours are saved first, so they can be shown to survive the scheme.
        const QColor disabledBase = box->palette().color(QPalette::Disabled, QPalette::Base);
        QWidget* option = t["optNetto"];
        option->setEnabled(false);
        const QColor disabledText =
            option->palette().color(QPalette::Disabled, QPalette::WindowText);
        FarbschemaAnwenden(&t.dialog);
        // TextBack is not stored, so the default (0, 0, 128) is used for the active and inactive
        // groups alone.
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), QColor(0, 0, 128));
        QCOMPARE(box->palette().color(QPalette::Inactive, QPalette::Base), QColor(0, 0, 128));
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Base), disabledBase);
        // A disabled option button keeps its greyed text on the window's colour, not on a grey
        // patch.
        QCOMPARE(option->palette().color(QPalette::Disabled, QPalette::WindowText), disabledText);
        const QColor form(0, 0, 64);
        // More than half of the option's area is Form colour: no grey patch lies under it.
        QVERIFY(paintedPixels(option, form, 3) > option->width() * option->height() / 2);
    }

    // Menus and the menu bar keep their colours; the menu bar is not part of the window area.
    void menusUnchanged() {
        TestEnv env;
        schemeOn();
        frmMain w;
        auto* menu = w.findChild<QMenu*>(QStringLiteral("mnuDatei"));
        QVERIFY(menu);
        // Menu and menu bar states are taken before activation; the window's own background must
        // change while theirs stay.
        const QString menuBefore = colourState(menu);
        const QString barBefore = colourState(w.menuBar());
        w.activate();
        QCOMPARE(colourState(menu), menuBefore);
        QCOMPARE(colourState(w.menuBar()), barBefore);
        QCOMPARE(ControlColours::get(&w, Property::Background), QColor(0, 0, 64));
    }

    // The colours as the widgets paint them, under both styles the desktop offers.
    void painted_data() {
        QTest::addColumn<QString>("style");
        // Only styles that QStyleFactory offers on this machine get a row.
        for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Windows")})
            if (QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
                QTest::newRow(qPrintable(style)) << style;
    }
    void painted() {
        QFETCH(QString, style);
        const QString previous = QApplication::style()->name();
        QApplication::setStyle(style);
        // The style is global to the application, so it is put back even when a check fails,
        // keeping later tests on the old style.
        const auto restore = qScopeGuard([previous] { QApplication::setStyle(previous); });
        TestEnv env;
        schemeOn();
        // Each key gets a colour far from the others, so a mix-up shows as the wrong colour.
        const QColor form(0, 0, 64), button(200, 40, 40), comboBack(0, 150, 0),
            comboText(255, 255, 255), listBack(128, 64, 0), listText(0, 255, 255),
            textBack(0, 0, 128), textText(255, 255, 0), label(255, 200, 0), check(255, 128, 255),
            option(128, 255, 128), gridBack(255, 255, 200), gridText(200, 0, 0),
            fixedBack(0, 200, 200);
        store("Form", form);
        store("Button", button);
        store("ComboBack", comboBack);
        store("ComboText", comboText);
        store("ListBoxBack", listBack);
        store("ListBoxText", listText);
        store("TextBack", textBack);
        store("TextText", textText);
        store("LabelText", label);
        store("CheckText", check);
        store("OptionText", option);
        store("vsGridBack", gridBack);
        store("vsGridText", gridText);
        store("vsFGBackFixed", fixedBack);
        TestDialog t;
        t.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.dialog));
        FarbschemaAnwenden(&t.dialog);

        struct Expect {
            const char* name;
            QColor back;
            QColor text;
        };
        // cmdSuchen's text colour is an invalid QColor, which skips its text check, since no
        // button text key is stored.
        const Expect expects[] = {
            {"Label16", form, label},          {"cmdSuchen", button, {}},
            {"chkBuchen", form, check},        {"optNetto", form, option},
            {"Frame11", form, label},          {"cmbMWST", comboBack, comboText},
            {"lstKonten", listBack, listText}, {"txtKSNr", textBack, textText},
        };
        for (const Expect& e : expects) {
            QWidget* w = t[e.name];
            const int area = w->width() * w->height();
            // Fusion paints a button (and a closed combo box) lighter and paler than its
            // colour, in a gradient: the hue is what shows.
            const bool button = qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w);
            // A background must cover at least a third of the widget's area; buttons and combos
            // are judged by hue, the rest by near-exact colour.
            const int share = button ? pixelsOfHue(w, e.back) : paintedPixels(w, e.back, 3);
            if (share < area / 3)
                QFAIL(qPrintable(QStringLiteral("%1: background %2 on %3 of %4 pixels")
                                     .arg(e.name, e.back.name())
                                     .arg(share)
                                     .arg(area)));
            // At least 6 pixels of text colour, with tolerance 40 for smoothed glyph edges.
            if (e.text.isValid() && paintedPixels(w, e.text, 40) < 6)
                QFAIL(qPrintable(QStringLiteral("%1: no text in %2").arg(e.name, e.text.name())));
        }

        auto* grid = static_cast<FlexGrid*>(t["vsFG1"]);
        const QImage cells = grid->viewport()->grab().toImage();
        const QRect cell = grid->visualRect(grid->model()->index(1, 1));
        const QRect fixed = grid->visualRect(grid->model()->index(0, 0));
        // Cell (1, 1) is sampled 3 pixels from its right edge, away from its text; cell (0, 0) is
        // fixed and shows fixedBack at its centre.
        QCOMPARE(cells.pixelColor(cell.right() - 3, cell.center().y()), gridBack);
        QCOMPARE(cells.pixelColor(fixed.center()), fixedBack);
        QVERIFY(paintedPixels(grid->viewport(), gridText, 40) >= 6);
    }

    // Fading out hides the window after a second and gives it its opacity back.
    void fadeOut() {
        // The headless platform cannot make a window translucent and says so at every step.
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (!text.contains(QLatin1String("window opacity")))
                    previous(type, context, text);
            });
        QWidget window;
        window.show();
        clsFarbeAnpassen().BlendeFensterAus(&window);
        QVERIFY(window.isVisible());
        // The window must still be shown right after the call and gone within 3000 ms, which
        // allows for the one-second fade.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 3000);
        // After hiding, the window's opacity is back to full.
        QCOMPARE(window.windowOpacity(), 1.0);
        qInstallMessageHandler(previous);
    }
};

QTEST_MAIN(ColourSchemeTest)
#include "tst_colour_scheme.moc"

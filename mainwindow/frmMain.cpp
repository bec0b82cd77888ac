#include "mainwindow/frmMain.h"

#include "appearance/FarbschemaAnwenden.h"
#include "appearance/frmFarbeAnpassen.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/SettingsStore.h"
#include "core/clsDatabase.h"
#include "mainwindow/AccessKeys.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/HelpMenu.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/Panel.h"
#include "mainwindow/PanelPassword.h"
#include "mainwindow/SettingsPanel.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/UiUnits.h"
#include "printing/frmPrint.h"
#include "yearend/Reminders.h"
#include "yearend/frmErinnerungen.h"
#include "yearend/frmNewYear.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>

using UiUnits::placeTwips;

namespace {

constexpr int windowWidthTwips = 11385;
constexpr int windowHeightTwips = 7815;
constexpr int panelLeftTwips = 1680;
constexpr int panelTopTwips = 120;

struct PanelShape {
    const char* caption;
    int width;
    int height;
};
constexpr PanelShape panelShapes[frmMain::panelCount] = {
    {"Buchungseingabe", 9615, 7695}, {"Buchungsübersicht", 9615, 7695},
    {"Buchung löschen", 9615, 7695}, {"Einnahmen - Ausgaben", 9615, 7695},
    {"Umsatz-Steuer", 9615, 8895},   {"Einstellungen", 9615, 8415}};

const QString options = QStringLiteral("Options");

// The designed colours of the window. Only the active and inactive groups get them: the
// disabled group keeps the style's own colours, so a disabled control looks disabled.
void setDesignedColours(QWidget* widget) {
    QPalette pal = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Window, UiUnits::oleColor(0x00E0E0E0));
        pal.setColor(group, QPalette::WindowText, UiUnits::oleColor(0x00800000));
    }
    widget->setPalette(pal);
}

// The first control of `container` that Tab reaches, if it holds one.
QWidget* firstTabStop(QWidget* container) {
    for (QWidget* w = container->nextInFocusChain(); w && w != container;
         w = w->nextInFocusChain()) {
        if (!container->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(container) && w->isEnabled())
            return w;
    }
    return nullptr;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Belvix 3003"));
    // Naming the title-bar buttons explicitly is what leaves the maximise button out; merely
    // clearing its hint on a plain window keeps the platform's full set.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    setDesignedColours(this);
    setAutoFillBackground(true);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);

    buildSideBar();
    buildPanels();
    buildMenus();
    buildShortcuts();
    AccessKeys::install();
    setColourSchemeHook(&FarbschemaAnwenden);
    setYearChangeHook([this] {
        frmNewYear dialog(this);
        dialog.exec();
    });

    // The window keeps its width; it is made tall enough for the tallest panel to show whole.
    int contentHeight = 120 + 7695;
    for (const auto& shape : panelShapes)
        contentHeight = std::max(contentHeight, panelTopTwips + shape.height);
    const int height =
        std::max(UiUnits::twipsToPixels(windowHeightTwips),
                 menuBar()->sizeHint().height() + UiUnits::twipsToPixels(contentHeight + 60));
    // The controls stand at fixed places: the window can be neither shrunk nor stretched.
    setFixedSize(UiUnits::twipsToPixels(windowWidthTwips), height);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height / 2));
}

frmMain::~frmMain() = default;

void frmMain::buildSideBar() {
    m_frame1 = new QGroupBox(QStringLiteral("Auswahl"), centralWidget());
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(m_frame1, 0, 120, 1575, 7695);
    m_frame1->setMouseTracking(true);
    m_frame1->installEventFilter(this);

    for (int i = 0; i < SideBar::buttonCount; ++i) {
        auto* image = new ImageButton(SideBar::iconName(i), SideBar::toolTip(i), m_frame1);
        image->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        placeTwips(image, (1575 - 480) / 2, 360 + i * 960, 480, 480);
        m_image1[size_t(i)] = image;
    }

    m_lblBeschreibung = new QLabel(m_frame1);
    m_lblBeschreibung->setObjectName(QStringLiteral("lblBeschreibung"));
    m_lblBeschreibung->setAlignment(Qt::AlignCenter);
    m_lblBeschreibung->setWordWrap(true);
    m_lblBeschreibung->setAutoFillBackground(true);
    setDesignedColours(m_lblBeschreibung);
    placeTwips(m_lblBeschreibung, (1575 - 1410) / 2, 7695 - 495 - 120, 1410, 495);
}

void frmMain::buildPanels() {
    for (int i = 0; i < panelCount; ++i) {
        auto* frame = new QGroupBox(QString::fromUtf8(panelShapes[i].caption), centralWidget());
        frame->setObjectName(QStringLiteral("Frame2(%1)").arg(i));
        placeTwips(frame, panelLeftTwips, panelTopTwips, panelShapes[i].width,
                   panelShapes[i].height);
        frame->setMouseTracking(true);
        frame->installEventFilter(this);
        frame->hide();
        m_frame2[size_t(i)] = frame;
    }

    m_panels[0] = makeEntryPanel(m_frame2[0]);
    // The entry panel lays out its own version line at its foot; the window only fills it.
    m_lblversion = m_frame2[0]->findChild<QLabel*>(QStringLiteral("lblversion"));
    if (!m_lblversion) {
        m_lblversion = new QLabel(m_frame2[0]);
        m_lblversion->setObjectName(QStringLiteral("lblversion"));
        m_lblversion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTwips(m_lblversion, 9615 - 4095 - 120, 7695 - 255 - 90, 4095, 255);
    }
    m_panels[1] = makeOverviewPanel(m_frame2[1]);
    m_panels[2] = makeSearchPanel(m_frame2[2]);
    m_panels[3] = makeIncomeExpensePanel(m_frame2[3]);
    m_panels[4] = makeVatReturnPanel(m_frame2[4]);
    connectCounterBooking(*m_panels[2], *m_panels[0], [this] {
        Image1Click(0);
        return !m_frame2[0]->isHidden();
    });
    auto settings =
        std::make_unique<SettingsPanel>(m_frame2[5], m_db, [this] { return PanelFuellen(5); });
    m_settings = settings.get();
    m_panels[5] = std::move(settings);

    // Enter on a row of a panel's grid does what a click on it does.
    for (FlexGrid* grid : centralWidget()->findChildren<FlexGrid*>())
        connect(grid, &QAbstractItemView::activated, grid, &FlexGrid::rowClicked);

    for (int i = 0; i < 6; ++i)
        m_image1[size_t(SideBar::firstProtectionIcon + i)] = m_settings->protectionIcon(i);
    for (int i = 0; i <= SideBar::lastProtectionIcon; ++i) {
        ImageButton* image = m_image1[size_t(i)];
        connect(image, &ImageButton::clicked, this, [this, i] { Image1Click(i); });
        connect(image, &ImageButton::hovered, this, [this, i] { Image1Hover(i); });
    }
}

void frmMain::buildMenus() {
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto topItem = [this](const char* name, const QString& caption) {
        QAction* action = menuBar()->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    QMenu* datei = menu("mnuDatei", QStringLiteral("&Datei"));
    connect(item(datei, "mnuErinnerungen", QStringLiteral("&Erinnerungen")), &QAction::triggered,
            this, [this] {
                frmErinnerungen dialog(this);
                dialog.exec();
            });
    connect(item(datei, "mnuBeenden", QStringLiteral("&Beenden")), &QAction::triggered, this,
            &frmMain::mnuBeendenClick);

    QMenu* print = menu("mnuPrintArea", QStringLiteral("&Print-Area"));
    connect(item(print, "mnuAusdrucke", QStringLiteral("&Ausdrucke")), &QAction::triggered, this,
            [this] { frmPrint::showModeless(this); });

    QMenu* optik = menu("mnuOptikAnpassen", QStringLiteral("&Optik Anpassen"));
    connect(item(optik, "mnuProgrammOptik", QStringLiteral("&Programm Optik ändern")),
            &QAction::triggered, this, [this] {
                frmFarbeAnpassen dialog(this);
                dialog.exec();
            });

    QMenu* jahr = menu("mnuJahresWechsel", QStringLiteral("&Jahres-Wechsel"));
    connect(item(jahr, "mnuNeuesJahr", QStringLiteral("&NeuesJahr")), &QAction::triggered, this,
            [this] {
                frmNewYear dialog(this);
                dialog.exec();
            });

    connect(topItem("mnuInfo", QStringLiteral("&Info")), &QAction::triggered, this,
            &frmMain::mnuInfoClick);
    connect(topItem("mnuHilfe", QStringLiteral("&Hilfe")), &QAction::triggered, this,
            &frmMain::mnuHilfeClick);
    connect(topItem("mnuSoftwareUpdate", QStringLiteral("&Software-Update")), &QAction::triggered,
            this, &frmMain::mnuSoftwareUpdateClick);
}

void frmMain::buildShortcuts() {
    // Ctrl+1 to Ctrl+6 are the six panel pictures, Ctrl+Q the exit picture: the same click,
    // gate and question included.
    for (int i = 0; i < panelCount; ++i) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), this);
        connect(shortcut, &QShortcut::activated, this, [this, i] {
            m_image1[size_t(i)]->click();
            // A shortcut leads into the panel, wherever the keyboard was before.
            QWidget* frame = m_frame2[size_t(i)];
            QWidget* focus = QApplication::focusWidget();
            if (frame->isVisible() && !(focus && frame->isAncestorOf(focus)))
                if (QWidget* first = firstTabStop(frame))
                    first->setFocus(Qt::ShortcutFocusReason);
        });
    }
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this,
            [this] { m_image1[size_t(SideBar::exitIndex)]->click(); });
}

Panel* frmMain::panel(int index) const {
    return index >= 0 && index < panelCount ? m_panels[size_t(index)].get() : nullptr;
}

QGroupBox* frmMain::panelFrame(int index) const {
    return index >= 0 && index < panelCount ? m_frame2[size_t(index)] : nullptr;
}

ImageButton* frmMain::image1(int index) const {
    return index >= 0 && index <= SideBar::lastProtectionIcon ? m_image1[size_t(index)] : nullptr;
}

bool frmMain::PanelFuellen(int index) {
    bool ok = true;
    m_db = std::make_unique<clsDatabase>();
    if (Panel* p = panel(index))
        ok = p->fill(*m_db);
    m_db.reset();
    return ok;
}

void frmMain::Image1Click(int index) {
    // Asked before anything else: the steps below would already change the typed booking.
    if (index == SideBar::exitIndex && !mayEnd())
        return;

    for (const auto& p : m_panels)
        p->beforePanelSwitch();

    if (!PanelPassword::gate(index))
        return;

    if (!PanelFuellen(index))
        dialogs().message(MsgIcon::Exclamation, QStringLiteral("Error"),
                          QStringLiteral("Fehler beim Füllen der Inhalte."));

    const QString actTax =
        SettingsStore::read(options, QStringLiteral("actTax"), QStringLiteral("0"));
    for (const auto& p : m_panels)
        p->afterPanelFill(actTax);

    if (index >= 0 && index < panelCount)
        showPanel(index);
    else if (index == SideBar::exitIndex)
        endProgram();
}

void frmMain::showPanel(int index) {
    QWidget* focus = QApplication::focusWidget();
    const bool focusInSideBar = focus && m_frame1->isAncestorOf(focus);
    for (int i = 0; i < panelCount; ++i)
        m_frame2[size_t(i)]->setVisible(i == index);
    // Someone working in the side bar stays there; otherwise the keyboard goes on in the panel
    // just shown rather than in the hidden one.
    QWidget* frame = m_frame2[size_t(index)];
    if (!focusInSideBar && !(focus && frame->isAncestorOf(focus)))
        if (QWidget* first = firstTabStop(frame))
            first->setFocus(Qt::OtherFocusReason);
}

void frmMain::Image1Hover(int index) {
    for (int i = 0; i < SideBar::buttonCount; ++i)
        m_image1[size_t(i)]->setBorder(i == index);
    if (ImageButton* image = image1(index))
        m_lblBeschreibung->setText(image->toolTip());
}

void frmMain::clearSideBarBorders() {
    for (int i = 0; i < SideBar::buttonCount; ++i)
        m_image1[size_t(i)]->setBorder(false);
}

void frmMain::activate() {
    if (m_colourScheme)
        m_colourScheme(this);

    // The year is written before the dialog opens, so that activations while it is open (or
    // when it closes) do not open it a second time.
    const QString year = QString::number(Clock::today().year());
    const QString stored = SettingsStore::read(options, QStringLiteral("Year"), year);
    SettingsStore::write(options, QStringLiteral("Year"), year);
    if (stored != year && m_yearChange)
        m_yearChange();
    // The yearly reminders, once the year change is done with; each reminder itself records
    // the year it was shown in, so a later start in the same year does not repeat it.
    if (m_remindedYear != Clock::today().year()) {
        m_remindedYear = Clock::today().year();
        Reminders::remindDue(m_remindedYear);
    }

    m_lblversion->setText(QStringLiteral("Eingesetzte Belvix - Version: %1.%2.%3")
                              .arg(BELVIX_VERSION_MAJOR)
                              .arg(BELVIX_VERSION_MINOR)
                              .arg(BELVIX_VERSION_PATCH));

    m_settings->showPasswordActive(
        SettingsStore::read(options, QStringLiteral("PWAktiv"), QStringLiteral("0")).toInt() == 1);
}

bool frmMain::mayEnd() {
    bool unsaved = false;
    for (const auto& p : m_panels)
        unsaved = unsaved || p->hasUnsavedInput();
    if (!unsaved)
        return true;
    // No is the default: a stray Enter must not throw the booking away.
    return dialogs().askYesNo(
        MsgIcon::Question, QStringLiteral("Beenden"),
        QStringLiteral("Die eingegebene Buchung ist noch nicht gespeichert. Trotzdem beenden?"),
        false);
}

void frmMain::endProgram() {
    m_ending = true;
    emit programEnding();
    close();
    QCoreApplication::quit();
}

void frmMain::closeEvent(QCloseEvent* e) {
    // The window's close box; the program's own ways to end have asked already.
    if (!m_ending) {
        if (!mayEnd()) {
            e->ignore();
            return;
        }
        m_ending = true;
        emit programEnding();
    }
    QMainWindow::closeEvent(e);
}

bool frmMain::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        activate();
    return QMainWindow::event(e);
}

bool frmMain::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        auto* frame = qobject_cast<QGroupBox*>(watched);
        const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (frame && !frame->childAt(pos)) {
            if (frame == m_frame1) {
                clearSideBarBorders();
            } else {
                for (int i = 0; i < panelCount; ++i)
                    if (frame == m_frame2[size_t(i)])
                        m_panels[size_t(i)]->pointerOverBackground();
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmMain::mnuHilfeClick() {
    openDocumentOrSay(HelpMenu::helpDocument());
}

void frmMain::mnuInfoClick() {
    dialogs().message(MsgIcon::Information, HelpMenu::infoTitle(), HelpMenu::infoText());
}

void frmMain::mnuSoftwareUpdateClick() {
    if (!mayEnd())
        return;
    // The program ends whether or not the page could be opened.
    openDocumentOrSay(HelpMenu::updatePage);
    endProgram();
}

void frmMain::mnuBeendenClick() {
    if (mayEnd())
        endProgram();
}

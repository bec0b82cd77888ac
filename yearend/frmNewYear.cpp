/*
 * Lets the user tick accounts and run the year change on them. fillList loads
 * YearChange::accountLines as checkable, unticked items. Image1Click asks for confirmation,
 * collects the numbers of the ticked lines and hands them to YearChange::run with today's date,
 * reporting only a successful run here. activate reapplies the colour scheme and shows the system
 * time on each activation. The frame's event filter clears both picture borders when the mouse is
 * over the frame's bare area.
 */
#include "yearend/frmNewYear.h"

#include "appearance/FarbschemaAnwenden.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/clsDatabase.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/PanelWidgets.h"
#include "mainwindow/UiUnits.h"
#include "yearend/YearChange.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

using UiUnits::placeTwips;

namespace {

constexpr int widthTwips = 7200;
constexpr int heightTwips = 6600;

// Every label of the dialog wraps its text within its place.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
    QLabel* l = PanelWidgets::label(parent, QString::fromLatin1(name), text);
    l->setWordWrap(true);
    return l;
}

} // namespace

frmNewYear::frmNewYear(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNewYear"));
    setWindowTitle(QStringLiteral("Jahreswechsel"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(UiUnits::twipsToPixels(widthTwips), UiUnits::twipsToPixels(heightTwips));
    setMouseTracking(true);

    QLabel* label1 = label(this, "Label1",
                           QStringLiteral("Dieses Fenster wird normalerweise automatisch bei "
                                          "Jahreswechsel geöffnet. Machen Sie hier bitte ihre "
                                          "Angaben."));
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    label1->setAlignment(Qt::AlignCenter);
    placeTwips(label1, 240, 120, widthTwips - 480, 600);

    m_frame1 = new QGroupBox(QStringLiteral("Einstellungen bei Jahreswechsel"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setMouseTracking(true);
    // Mouse tracking plus this filter let the dialog see moves over the frame itself; see
    // eventFilter.
    m_frame1->installEventFilter(this);
    placeTwips(m_frame1, 240, 840, widthTwips - 480, 4140);

    QLabel* label2 = label(m_frame1, "Label2",
                           QStringLiteral("Wenn ein neues Jahr begonnen hat, können Sie hier "
                                          "auswählen, welche Konten auf 0 gesetzt werden sollen. "
                                          "Davor wird eine Tabelle angelegt mit den unveränderten "
                                          "Daten des Vor-Jahres."));
    placeTwips(label2, 180, 300, widthTwips - 480 - 360, 720);

    m_lstKontos = new QListWidget(m_frame1);
    m_lstKontos->setObjectName(QStringLiteral("lstKontos"));
    // Sorting orders items by their whole text, so "1000<tab>..." comes before "200<tab>..."
    // whatever order the query returned. The ticked accounts are collected in this sorted order.
    m_lstKontos->setSortingEnabled(true);
    placeTwips(m_lstKontos, 180, 1080, 5520, 2880);

    m_image1 = new ImageButton(QStringLiteral("bestaetigen"), QString(), m_frame1);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setAccessibleName(QStringLiteral("Jahreswechsel ausführen"));
    placeTwips(m_image1, 5940, 1080, 480, 480);
    m_image2 = new ImageButton(QStringLiteral("verwerfen"), QString(), m_frame1);
    m_image2->setObjectName(QStringLiteral("Image2"));
    m_image2->setAccessibleName(QStringLiteral("Liste leeren"));
    placeTwips(m_image2, 5940, 1740, 480, 480);
    connect(m_image1, &ImageButton::clicked, this, &frmNewYear::Image1Click);
    connect(m_image2, &ImageButton::clicked, this, &frmNewYear::Image2Click);
    connect(m_image1, &ImageButton::hovered, this, [this] {
        m_image1->setBorder(true);
        m_image2->setBorder(false);
    });
    connect(m_image2, &ImageButton::hovered, this, [this] {
        m_image2->setBorder(true);
        m_image1->setBorder(false);
    });

    QLabel* lInfo = label(this, "lInfo",
                          QStringLiteral("Bitte nur anwenden, wenn tatsächlich ein neues Jahr "
                                         "begonnen hat!"));
    lInfo->setAlignment(Qt::AlignCenter);
    QPalette red = lInfo->palette();
    red.setColor(QPalette::WindowText, UiUnits::oleColor(0x000000FF));
    lInfo->setPalette(red);
    placeTwips(lInfo, 240, 5100, widthTwips - 480, 300);

    m_cmdcancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    m_cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    // As the default button, Enter cancels rather than running the year change.
    m_cmdcancel->setDefault(true);
    connect(m_cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    placeTwips(m_cmdcancel, (widthTwips - 1500) / 2, 5520, 1500, 375);

    m_lblDate = label(this, "lblDate", QString());
    m_lblDate->setAlignment(Qt::AlignCenter);
    placeTwips(m_lblDate, 240, 6060, widthTwips - 480, 300);

    // Screen order; Escape presses the cancel button through reject().
    setTabOrder(m_lstKontos, m_image1);
    setTabOrder(m_image1, m_image2);
    setTabOrder(m_image2, m_cmdcancel);
    m_lstKontos->setFocus();

    fillList();
}

void frmNewYear::fillList() {
    // Clearing first makes a refill replace the items rather than add to them. On a failed query
    // the list stays empty.
    m_lstKontos->clear();
    clsDatabase db;
    const auto lines = YearChange::accountLines(db);
    if (!lines)
        return;
    for (const QString& line : *lines) {
        auto* item = new QListWidgetItem(line);
        // Each line starts unticked, so no balance is reset unless the user ticks it.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        m_lstKontos->addItem(item);
    }
}

void frmNewYear::activate() {
    FarbschemaAnwenden(this);
    // Set on each activation, so the time shown is that of the last activation, not a running
    // clock.
    m_lblDate->setText(QStringLiteral("Systemzeit: ") +
                       Clock::now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
}

void frmNewYear::Image1Click() {
    if (!dialogs().askYesNo(MsgIcon::Question, QStringLiteral("Konto auf Null setzen"),
                            QStringLiteral("Wollen Sie die selektierten Kontostände auf '0' "
                                           "setzen und eine neue Tabelle anlegen?")))
        return;

    QList<int> accounts;
    for (int i = 0; i < m_lstKontos->count(); ++i) {
        QListWidgetItem* item = m_lstKontos->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        // Moves the current row to each ticked item as it is read, leaving the last ticked line
        // current.
        m_lstKontos->setCurrentRow(i);
        // A line whose text before the tab is not a plain number is skipped and is not counted in
        // resetCount.
        if (const auto number = YearChange::accountNumber(item->text()))
            accounts << *number;
    }

    // Runs even with nothing ticked: the archive tables are still made, the bookings emptied, and
    // the count reads 0. run shows its own failures, so only success needs a message here.
    const YearChange::Outcome outcome = YearChange::run(accounts, Clock::today());
    if (outcome.done)
        dialogs().message(MsgIcon::Information, QStringLiteral("Info"),
                          YearChange::countMessage(outcome.resetCount));
}

void frmNewYear::Image2Click() {
    // Only the widget is emptied, not the data store. The list stays empty until fillList runs
    // again.
    m_lstKontos->clear();
}

bool frmNewYear::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(e);
}

bool frmNewYear::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_frame1 && e->type() == QEvent::MouseMove &&
        !m_frame1->childAt(static_cast<QMouseEvent*>(e)->position().toPoint())) {
        m_image1->setBorder(false);
        m_image2->setBorder(false);
    }
    return QDialog::eventFilter(watched, e);
}

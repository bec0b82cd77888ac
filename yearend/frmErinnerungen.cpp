/*
 * Lets the user add yearly reminders, list them and delete one, all through the Reminders
 * functions. The constructor places every widget at fixed twip positions and ends with
 * refreshList, which rereads all reminders into a three-column grid. Adding and deleting each open
 * a clsDatabase in its own block and then refresh the grid. Clicking a grid row or moving the
 * current row shows that row in one line. m_unsavedText links the text box to keyPressEvent so
 * Escape does not discard typed text.
 */
#include "yearend/frmErinnerungen.h"

#include "appearance/FarbschemaAnwenden.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/clsDatabase.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/PanelWidgets.h"
#include "mainwindow/UiUnits.h"
#include "yearend/Reminders.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using UiUnits::placeTwips;

using PanelWidgets::label;

namespace {

constexpr int widthTwips = 7200;
constexpr int heightTwips = 6480;
constexpr int textMaxLength = 250;

void info(const QString& text) {
    dialogs().message(MsgIcon::Information, QStringLiteral("Info"), text);
}

} // namespace

frmErinnerungen::frmErinnerungen(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmErinnerungen"));
    setWindowTitle(QStringLiteral("Erinnerungen"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(UiUnits::twipsToPixels(widthTwips), UiUnits::twipsToPixels(heightTwips));
    setMouseTracking(true);

    QLabel* label1 = label(this, "Label1",
                           QStringLiteral("Sie können sich hier an jährliche Abläufe erinnern "
                                          "lassen. Darunter zählen zum Beispiel "
                                          "Abschreibungs-Buchungen. Zu Jahresbeginn werden Sie an "
                                          "anstehende Buchungen erinnert."));
    label1->setWordWrap(true);
    placeTwips(label1, 240, 120, widthTwips - 480, 660);

    QLabel* textLabel = label(this, "lblBemerkungen", QStringLiteral("Erinnerungstext:"));
    placeTwips(textLabel, 240, 900, 3000, 240);
    m_txtBemerkungen = new QLineEdit(this);
    m_txtBemerkungen->setObjectName(QStringLiteral("txtBemerkungen"));
    m_txtBemerkungen->setMaxLength(textMaxLength);
    placeTwips(m_txtBemerkungen, 240, 1140, widthTwips - 480, 315);
    textLabel->setBuddy(m_txtBemerkungen);
    // textEdited fires only on the user's own edits, not on setText. m_unsavedText therefore marks
    // text typed since the last successful add, and keyPressEvent reads it.
    connect(m_txtBemerkungen, &QLineEdit::textEdited, this, [this] { m_unsavedText = true; });

    QLabel* firstLabel =
        label(this, "lblErstesJahr", QStringLiteral("Erstes Jahr der Erinnerung:"));
    placeTwips(firstLabel, 240, 1620, 2400, 240);
    m_cmbErstesJahr = new QComboBox(this);
    m_cmbErstesJahr->setObjectName(QStringLiteral("cmbErstesJahr"));
    m_cmbErstesJahr->setEditable(true);
    placeTwips(m_cmbErstesJahr, 240, 1860, 1200, 315);
    firstLabel->setBuddy(m_cmbErstesJahr);

    QLabel* lastLabel =
        label(this, "lblLetztesJahr", QStringLiteral("Letztes Jahr der Erinnerung:"));
    placeTwips(lastLabel, 2760, 1620, 2760, 240);
    m_cmbLetztesJahr = new QComboBox(this);
    m_cmbLetztesJahr->setObjectName(QStringLiteral("cmbLetztesJahr"));
    m_cmbLetztesJahr->setEditable(true);
    placeTwips(m_cmbLetztesJahr, 2760, 1860, 1200, 315);
    lastLabel->setBuddy(m_cmbLetztesJahr);

    m_image1 = new ImageButton(QStringLiteral("bestaetigen"), QStringLiteral("Speichern"), this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    placeTwips(m_image1, 5640, 1740, 480, 480);
    m_image2 = new ImageButton(QStringLiteral("verwerfen"), QStringLiteral("Abbrechen"), this);
    m_image2->setObjectName(QStringLiteral("Image2"));
    placeTwips(m_image2, 6360, 1740, 480, 480);
    connect(m_image1, &ImageButton::clicked, this, &frmErinnerungen::Image1Click);
    connect(m_image2, &ImageButton::clicked, this, &frmErinnerungen::Image2Click);
    // Hovering one picture borders it and clears the other's border; mouseMoveEvent clears both.
    connect(m_image1, &ImageButton::hovered, this, [this] {
        m_image1->setBorder(true);
        m_image2->setBorder(false);
    });
    connect(m_image2, &ImageButton::hovered, this, [this] {
        m_image2->setBorder(true);
        m_image1->setBorder(false);
    });

    m_vsFG = new FlexGrid(this);
    m_vsFG->setObjectName(QStringLiteral("vsFG"));
    m_vsFG->setCols(3);
    m_vsFG->setFixedRows(0);
    m_vsFG->setFixedCols(0);
    placeTwips(m_vsFG, 240, 2400, widthTwips - 480, 2640);
    connect(m_vsFG, &FlexGrid::rowClicked, this, &frmErinnerungen::vsFGClick);
    // Moving the row with the arrow keys shows it as a click would.
    connect(m_vsFG->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmErinnerungen::vsFGClick);

    m_txtView = new QLineEdit(this);
    m_txtView->setObjectName(QStringLiteral("txtView"));
    // Disabled, so the one-line view of the selected reminder can be read but not edited.
    m_txtView->setEnabled(false);
    placeTwips(m_txtView, 240, 5160, widthTwips - 480, 315);

    m_cmdLoeschen = new QPushButton(QStringLiteral("&Löschen"), this);
    m_cmdLoeschen->setObjectName(QStringLiteral("cmdLöschen"));
    m_cmdLoeschen->setToolTip(QStringLiteral("Selektierter Datensatz löschen"));
    // Enter in a text box must never delete a reminder.
    m_cmdLoeschen->setAutoDefault(false);
    placeTwips(m_cmdLoeschen, widthTwips - 240 - 1500, 5640, 1500, 375);
    connect(m_cmdLoeschen, &QPushButton::clicked, this, &frmErinnerungen::cmdLoeschenClick);

    setTabOrder(m_txtBemerkungen, m_cmbErstesJahr);
    setTabOrder(m_cmbErstesJahr, m_cmbLetztesJahr);
    setTabOrder(m_cmbLetztesJahr, m_image1);
    setTabOrder(m_image1, m_image2);
    setTabOrder(m_image2, m_vsFG);
    setTabOrder(m_vsFG, m_cmdLoeschen);
    m_txtBemerkungen->setFocus();

    // The first years run from next year, the last years from the year after next.
    const int year = Clock::today().year();
    // With today in 2024, the first years run 2025 to 2039 and the last years 2026 to 2040,
    // fifteen each, and the defaults are 2025 and 2026. Both boxes are editable, so a typed year
    // is passed on as text.
    for (int i = 1; i <= 15; ++i) {
        m_cmbErstesJahr->addItem(QString::number(year + i));
        m_cmbLetztesJahr->addItem(QString::number(year + i + 1));
    }
    m_cmbErstesJahr->setCurrentIndex(0);
    m_cmbLetztesJahr->setCurrentIndex(0);

    refreshList();
}

void frmErinnerungen::refreshList() {
    QList<Reminders::Reminder> list;
    {
        clsDatabase db;
        // When the query fails, list stays empty and the grid is set to zero rows. The database
        // object ends with the block, before the grid is touched.
        if (const auto all = Reminders::readAll(db))
            list = *all;
    }
    // Redraw is off while the grid is filled, one row per reminder in readAll's order: text, first
    // year, last year.
    m_vsFG->setRedraw(false);
    m_vsFG->setRows(int(list.size()));
    for (int r = 0; r < list.size(); ++r) {
        m_vsFG->setTextMatrix(r, 0, list[r].text);
        m_vsFG->setTextMatrix(r, 1, list[r].firstYear);
        m_vsFG->setTextMatrix(r, 2, list[r].lastYear);
    }
    m_vsFG->setRedraw(true);
    m_vsFG->setColWidth(0, 4200);
    m_vsFG->setColWidth(1, 600);
    m_vsFG->setColWidth(2, 600);
}

void frmErinnerungen::activate() {
    FarbschemaAnwenden(this);
}

void frmErinnerungen::Image1Click() {
    bool added = false;
    {
        // The database object lives only in this block, so it is gone before refreshList creates
        // its own.
        clsDatabase db;
        added = Reminders::add(db, m_txtBemerkungen->text(), m_cmbErstesJahr->currentText(),
                               m_cmbLetztesJahr->currentText());
    }
    // The list is reread whether or not the add worked. Only a success clears the unsaved-text
    // mark and shows the message, so after a failure Escape stays guarded.
    refreshList();
    if (added) {
        m_unsavedText = false;
        info(QStringLiteral("Datensatz hinzugefügt"));
    }
}

void frmErinnerungen::Image2Click() {
    reject();
}

int frmErinnerungen::selectedRow() const {
    // Before any click the first row counts as selected.
    const int row = m_vsFG->row();
    // With no current row, for example before any click on a grid of three reminders, row 0 is
    // used. An empty grid gives -1, and callers then do nothing.
    return row >= 0 ? row : (m_vsFG->rows() > 0 ? 0 : -1);
}

void frmErinnerungen::vsFGClick() {
    const int row = selectedRow();
    if (row < 0)
        return;
    // The grid row becomes a Reminder with an empty last-reminded year; lineText's line holds only
    // the text and the two years.
    m_txtView->setText(Reminders::lineText({m_vsFG->textMatrix(row, 0), m_vsFG->textMatrix(row, 1),
                                            m_vsFG->textMatrix(row, 2), QString()}));
}

void frmErinnerungen::cmdLoeschenClick() {
    const int row = selectedRow();
    if (row < 0)
        return;
    bool deleted = false;
    {
        clsDatabase db;
        // The reminder is matched by the grid's text and two years only. Every stored reminder
        // with those same three values is deleted, not just this row.
        deleted = Reminders::remove(db, {m_vsFG->textMatrix(row, 0), m_vsFG->textMatrix(row, 1),
                                         m_vsFG->textMatrix(row, 2), QString()});
    }
    if (deleted)
        info(QStringLiteral("Datensatz gelöscht."));
    // The grid is reread after success and failure alike, so it shows what the data store now
    // holds.
    refreshList();
}

bool frmErinnerungen::event(QEvent* e) {
    // Runs on every activation, not only the first, so the colour scheme is reapplied each time
    // the dialog comes to the front.
    if (e->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(e);
}

void frmErinnerungen::mouseMoveEvent(QMouseEvent* e) {
    // Moves that reach the dialog itself clear both borders until a picture reports hover again.
    m_image1->setBorder(false);
    m_image2->setBorder(false);
    QDialog::mouseMoveEvent(e);
}

void frmErinnerungen::keyPressEvent(QKeyEvent* e) {
    // A stray Escape does not throw away a reminder text that was typed but not yet added;
    // the close picture still closes.
    if (e->key() == Qt::Key_Escape && m_unsavedText && !m_txtBemerkungen->text().isEmpty()) {
        // Accepting the event stops QDialog from turning Escape into reject(). Other keys, and
        // Escape with an empty or already added text, go on to QDialog.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

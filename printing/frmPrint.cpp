/*
 * Builds the modeless print dialog and starts the chosen report. It holds four option buttons,
 * kept exclusive by the dialog's own handlers, a period box, a preview check box and two buttons.
 * cmdPrintClick turns the choices into a report code, a period code and "1" or "0" for the
 * preview, and StarteDruck runs them on a desktop print target. activate sets the frame title to
 * the current year each time the window becomes active.
 */
#include "printing/frmPrint.h"

#include "appearance/FarbschemaAnwenden.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "mainwindow/UiUnits.h"
#include "printing/DesktopPrintTarget.h"
#include "printing/ReportDispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using UiUnits::placeTwips;

namespace {

// An option button that Tab visits like any other control (Qt's own group lets Tab enter it
// once); choosing it again keeps it chosen. The dialog keeps the four exclusive.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // A click on a button that is already chosen keeps it chosen instead of clearing it.
    void nextCheckState() override { setChecked(true); }
};

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* b = new OptionButton(caption, parent);
    // Qt's own exclusivity is switched off; the toggled handlers in frmPrint's constructor clear
    // the other buttons.
    b->setAutoExclusive(false);
    b->setObjectName(QString::fromLatin1(name));
    placeTwips(b, 240, top, 2775, 300);
    return b;
}

} // namespace

frmPrint::frmPrint(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print-Area"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // A fixed size: no maximise button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    setFixedSize(UiUnits::twipsToPixels(3495), UiUnits::twipsToPixels(4065));

    m_frame1 = new QGroupBox(QStringLiteral("Druck-Auswahl für dieses Jahr"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(m_frame1, 120, 120, 3255, 3000);

    m_optPrintUS = option(m_frame1, "optPrintUS", QStringLiteral("Umsatzsteuer"), 360);
    m_optPrintEA = option(m_frame1, "optPrintEA", QStringLiteral("Einnahmen-Ausgaben"), 720);
    m_optPrintAlleBuchungen =
        option(m_frame1, "optPrintAlleBuchungen", QStringLiteral("Alle Buchungen"), 1080);
    m_optAlleKonten =
        option(m_frame1, "optAlleKonten", QStringLiteral("Alle Buchungskonten"), 1440);

    m_cmbPrintQuartal = new QComboBox(m_frame1);
    m_cmbPrintQuartal->setObjectName(QStringLiteral("cmbPrintQuartal"));
    m_cmbPrintQuartal->setEditable(true);
    m_cmbPrintQuartal->setInsertPolicy(QComboBox::NoInsert); // a typed text is no new entry
    m_cmbPrintQuartal->addItems(ReportDispatch::periodEntries());
    m_cmbPrintQuartal->setCurrentIndex(0);
    placeTwips(m_cmbPrintQuartal, 240, 1920, 2775, 330);

    m_chkDruckvorschau = new QCheckBox(QStringLiteral("Druck-Vorschau"), m_frame1);
    m_chkDruckvorschau->setObjectName(QStringLiteral("chkDruckvorschau"));
    m_chkDruckvorschau->setToolTip(
        QStringLiteral("Aktivieren, wenn eine Druck-Vorschau erfolgen soll"));
    placeTwips(m_chkDruckvorschau, 240, 2460, 2775, 300);

    auto* cmdPrint = new QPushButton(QStringLiteral("&Drucken"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    placeTwips(cmdPrint, 120, 3360, 1455, 495);
    auto* cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    placeTwips(cmdAbbrechen, 1920, 3360, 1455, 495);
    cmdAbbrechen->setDefault(true); // Enter and Escape both close the dialog

    // Only the chart of accounts has no period; choosing another report (by click or by the
    // arrow keys) gives the period box back.
    connect(m_optAlleKonten, &QRadioButton::toggled, this,
            [this](bool chosen) { m_cmbPrintQuartal->setEnabled(!chosen); });
    // Choosing one option clears the other three; each cleared button emits toggled(false), which
    // for the accounts button enables the period box again.
    const QList<QRadioButton*> options{m_optPrintUS, m_optPrintEA, m_optPrintAlleBuchungen,
                                       m_optAlleKonten};
    for (QRadioButton* b : options) {
        connect(b, &QRadioButton::toggled, this, [b, options](bool chosen) {
            if (!chosen)
                return;
            for (QRadioButton* other : options)
                if (other != b)
                    other->setChecked(false);
        });
    }
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint::cmdPrintClick);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::close);

    QWidget* order[] = {m_optPrintUS,    m_optPrintEA,      m_optPrintAlleBuchungen,
                        m_optAlleKonten, m_cmbPrintQuartal, m_chkDruckvorschau,
                        cmdPrint,        cmdAbbrechen};
    // Links each widget to the next: the eight widgets give seven pairs, from optPrintUS to
    // cmdAbbrechen.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The dialog is centred on the screen's free area when a screen is known.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

frmPrint* frmPrint::showModeless(QWidget* owner) {
    // Only a direct child of owner named frmPrint is reused; a closed dialog has deleted itself,
    // so a new one is built.
    auto* dialog =
        owner->findChild<frmPrint*>(QStringLiteral("frmPrint"), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new frmPrint(owner);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    // activate runs here as well as on each WindowActivate, so the title and colours are set on
    // every call.
    dialog->activate();
    return dialog;
}

bool frmPrint::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(e);
}

void frmPrint::activate() {
    m_frame1->setTitle(QStringLiteral("Druck-Auswahl für ") +
                       QString::number(Clock::today().year()));
    FarbschemaAnwenden(this);
}

void frmPrint::cmdPrintClick() {
    // With no option chosen, report stays empty and is passed on as it is.
    QString report;
    if (m_optPrintUS->isChecked())
        report = QStringLiteral("US");
    else if (m_optPrintEA->isChecked())
        report = QStringLiteral("EA");
    else if (m_optPrintAlleBuchungen->isChecked())
        report = QStringLiteral("AB");
    else if (m_optAlleKonten->isChecked())
        report = QStringLiteral("AK");
    // The period box's text, whether typed or chosen, is turned into the period code by
    // ReportDispatch.
    const QString period = ReportDispatch::periodCode(m_cmbPrintQuartal->currentText());
    const QString preview =
        m_chkDruckvorschau->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // The message shows only when the report ran to its end.
    if (StarteDruck(report, period, preview))
        dialogs().message(MsgIcon::Information, QStringLiteral("OK"),
                          QStringLiteral("Es wurde gedruckt."));
}

bool frmPrint::StarteDruck(const QString& report, const QString& Quartal, const QString& DV) {
    // The target is named by the report code and lives until this call returns; finish is called
    // only after a report that ran to its end.
    DesktopPrintTarget target(report);
    const bool printed = ReportDispatch::run(report, Quartal, DV, target);
    if (printed)
        target.finish();
    return printed;
}

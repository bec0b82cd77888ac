#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The print dialog: one of the four reports, its period of the current year and whether it
// goes to the preview. Modeless beside the main window.
class frmPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmPrint(QWidget* parent = nullptr);

    // The menu's way in: shows the open dialog (or a new one) in front and activates it.
    static frmPrint* showModeless(QWidget* owner);

    // What happens each time the dialog becomes the active window.
    void activate();
    void cmdPrintClick();

protected:
    bool event(QEvent* event) override;

private:
    bool StarteDruck(const QString& report, const QString& Quartal, const QString& DV);

    QGroupBox* m_frame1 = nullptr;
    QRadioButton* m_optPrintUS = nullptr;
    QRadioButton* m_optPrintEA = nullptr;
    QRadioButton* m_optPrintAlleBuchungen = nullptr;
    QRadioButton* m_optAlleKonten = nullptr;
    QComboBox* m_cmbPrintQuartal = nullptr;
    QCheckBox* m_chkDruckvorschau = nullptr;
};

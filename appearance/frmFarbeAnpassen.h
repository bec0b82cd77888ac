#pragma once

#include <QDialog>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QTimer;

// The colour dialog: one sample control of each kind, a button per colour of the scheme that
// stores the chosen colour at once, the switch of the scheme, and (on the systems that had
// them) the ready-made colour profiles.
class frmFarbeAnpassen : public QDialog {
    Q_OBJECT
public:
    explicit frmFarbeAnpassen(QWidget* parent = nullptr);
    // The system's description decides whether the profiles are offered; they are the ".reg"
    // files in `profileFolder`.
    frmFarbeAnpassen(const QString& osVersion, const QString& profileFolder,
                     QWidget* parent = nullptr);

    // Shows the stored switch and colours on the samples again.
    void refreshPreview();

    // One tick of Timer1: the seventh after a profile was taken over refreshes the preview.
    void Timer1Timer();

    // The profile names offered from a folder: its files ending in "reg", less the extension.
    static QStringList profileNames(const QString& folder);

private:
    void buildSamples(QGroupBox* frame);
    void buildColourButtons(QGroupBox* frame);
    void colourButtonClick(int row);
    void cmdProfileClick();

    QString m_profileFolder;
    QGroupBox* m_frame3 = nullptr;
    QComboBox* m_cmbProfile = nullptr;
    QCheckBox* m_chkFarbenAnpassen = nullptr;
    FlexGrid* m_grid = nullptr;
    QTimer* m_timer1 = nullptr;
    int m_ticks = 0;
};

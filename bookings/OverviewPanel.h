#pragma once

#include "mainwindow/Panel.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// Panel 1: every booking, newest first, or the bookings of one account; read only.
class OverviewPanel final : public Panel {
    Q_OBJECT
public:
    explicit OverviewPanel(QGroupBox* frame);

    bool fill(clsDatabase& db) override;

private:
    void kontoGewaehlt();
    void jahrUmgeschaltet();

    FlexGrid* vsFGxx;
    QLineEdit* txtSelektiert;
    QCheckBox* chkDiesesJahr;
    QRadioButton* optKE;
    QRadioButton* optKA;
    QComboBox* cmbBKonto;
};

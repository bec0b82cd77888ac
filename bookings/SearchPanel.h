#pragma once

#include "bookings/Posting.h"
#include "mainwindow/Panel.h"

class FlexGrid;
class ImageButton;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// Panel 2: every booking, a search over one of three fields, and the refusal to delete.
class SearchPanel final : public Panel {
    Q_OBJECT
public:
    explicit SearchPanel(QGroupBox* frame);

    bool fill(clsDatabase& db) override;
    void pointerOverBackground() override;

signals:
    // The counter-booking of the selected booking, for the entry panel.
    void gegenbuchungVorbereitet(const Buchungseingabe& gegenbuchung);

private:
    void suchen();
    void gegenbuchung();

    FlexGrid* vsFG1;
    QLineEdit* Text3;
    ImageButton* Image4;
    ImageButton* Image5;
    QComboBox* cmbSuche;
    QLineEdit* txtSuche;
    QPushButton* cmdSuchen;
    QPushButton* cmdGegenbuchung;
};

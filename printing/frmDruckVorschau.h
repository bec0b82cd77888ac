#pragma once

#include <QWidget>

class PreviewPage;
class QPushButton;

// The print preview: one white page behind a fixed window, moved up and down in steps of
// 1000 twips by two buttons. Modeless; a report in preview mode opens it, or reuses the
// open one.
class frmDruckVorschau : public QWidget {
    Q_OBJECT
public:
    static constexpr int stepTwips = 1000;
    static constexpr int lowestOffsetTwips = -9000;

    explicit frmDruckVorschau(QWidget* parent = nullptr);

    // The open preview window, or a newly loaded one; shown and brought to the front.
    static frmDruckVorschau* showWindow();
    // The open preview window, if any.
    static frmDruckVorschau* openWindow();

    PreviewPage* page() const { return m_page; }
    int pageOffsetTwips() const { return m_offset; }

    void Command1Click(); // "Nach unten"
    void Command2Click(); // "Nach oben"

private:
    void placePage();

    PreviewPage* m_page = nullptr;
    int m_offset = 0;
};

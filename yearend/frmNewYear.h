#pragma once

#include <QDialog>

class ImageButton;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The year-change dialog: the accounts to reset, ticked in a list, and the picture that runs
// the year change (YearChange) on them. Opened by the main window once a year and from its
// menu.
class frmNewYear : public QDialog {
    Q_OBJECT
public:
    explicit frmNewYear(QWidget* parent = nullptr);

    // Fills the list of accounts afresh, none ticked.
    void fillList();
    // What happens each time the dialog becomes the active window.
    void activate();

    // The picture buttons' clicks.
    void Image1Click(); // the year change
    void Image2Click(); // empties the list

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* m_frame1;
    QListWidget* m_lstKontos;
    ImageButton* m_image1;
    ImageButton* m_image2;
    QPushButton* m_cmdcancel;
    QLabel* m_lblDate;
};

#pragma once

#include <QDialog>

class FlexGrid;
class ImageButton;
class QComboBox;
class QLineEdit;
class QPushButton;

// The reminders dialog: adds a reminder (text, first and last year), lists them all by first
// year and deletes the selected one.
class frmErinnerungen : public QDialog {
    Q_OBJECT
public:
    explicit frmErinnerungen(QWidget* parent = nullptr);

    // Reads the list afresh into the grid.
    void refreshList();
    // What happens each time the dialog becomes the active window.
    void activate();

    void Image1Click();      // adds the reminder
    void Image2Click();      // closes the dialog
    void vsFGClick();        // shows the selected reminder in one line
    void cmdLoeschenClick(); // deletes the selected reminder

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int selectedRow() const;

    QLineEdit* m_txtBemerkungen;
    QComboBox* m_cmbErstesJahr;
    QComboBox* m_cmbLetztesJahr;
    ImageButton* m_image1;
    ImageButton* m_image2;
    FlexGrid* m_vsFG;
    QLineEdit* m_txtView;
    QPushButton* m_cmdLoeschen;
    bool m_unsavedText = false;
};

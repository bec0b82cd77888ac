#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class clsDatabase;
class ImageButton;
class Panel;
class QAction;
class QGroupBox;
class QLabel;
class SettingsPanel;

// The program's main window: the side bar with its seven picture buttons, six panels of which
// at most one is visible, and the menu bar.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int panelCount = 6;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Fills panel `index` with a fresh database object in the shared slot; true when no step
    // failed. Indexes without a panel find nothing to do.
    bool PanelFuellen(int index);

    // The side-bar click (and that of the settings panel's pictures, 7 to 12).
    void Image1Click(int index);
    // The pointer over one of the thirteen pictures.
    void Image1Hover(int index);

    // What happens each time the window becomes the active one.
    void activate();

    Panel* panel(int index) const;
    QGroupBox* panelFrame(int index) const;
    ImageButton* image1(int index) const;

    // Step one of the activation: the colour scheme, set by whoever applies it.
    void setColourSchemeHook(std::function<void(QWidget*)> hook) {
        m_colourScheme = std::move(hook);
    }
    // Opens the year-change dialog; called on the first activation in a new calendar year.
    // By default it opens frmNewYear.
    void setYearChangeHook(std::function<void()> hook) { m_yearChange = std::move(hook); }

    // Closes the window and ends the program; announced by programEnding() first. Asks
    // nothing: the places where the user ends the program ask first (mayEnd).
    virtual void endProgram();

    // True when nothing typed would be lost by ending now, or when the user, asked, still
    // wants to end.
    bool mayEnd();

signals:
    void programEnding();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSideBar();
    void buildPanels();
    void buildMenus();
    void buildShortcuts();
    void clearSideBarBorders();
    void showPanel(int index);

    void mnuHilfeClick();
    void mnuInfoClick();
    void mnuSoftwareUpdateClick();
    void mnuBeendenClick();

    std::unique_ptr<clsDatabase> m_db;
    QGroupBox* m_frame1 = nullptr;
    QLabel* m_lblBeschreibung = nullptr;
    QLabel* m_lblversion = nullptr;
    std::array<ImageButton*, 13> m_image1{};
    std::array<QGroupBox*, panelCount> m_frame2{};
    std::array<std::unique_ptr<Panel>, panelCount> m_panels;
    SettingsPanel* m_settings = nullptr;
    std::function<void(QWidget*)> m_colourScheme;
    std::function<void()> m_yearChange;
    bool m_ending = false;
    int m_remindedYear = 0; // the year whose reminders this window has shown
};

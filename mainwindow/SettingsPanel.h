#pragma once

#include "mainwindow/Panel.h"

#include <array>
#include <functional>
#include <memory>

class FlexGrid;
class ImageButton;
class QCheckBox;
class QLineEdit;
class QPushButton;

// Panel 5, "Einstellungen": the VAT rates, the chart of accounts and the panel passwords.
// Its data actions use the main window's shared database slot and refill the panel through
// the main window afterwards.
class SettingsPanel final : public Panel {
    Q_OBJECT
public:
    SettingsPanel(QGroupBox* frame, std::unique_ptr<clsDatabase>& dbSlot,
                  std::function<bool()> refill);

    // VAT rates first, accounts second.
    bool fill(clsDatabase& db) override;

    // `Image1(7)` to `Image1(12)`: one per panel; the main window handles their clicks and
    // hovers together with the side bar's.
    ImageButton* protectionIcon(int panel) const { return m_icons[size_t(panel)]; }
    // Activation shows the stored state of the protection switch here.
    void showPasswordActive(bool on);

private:
    void buildRates();
    void buildAccounts();
    void buildPassword();
    void buildProtectedAreas();

    bool fillRates(clsDatabase& db);
    bool fillAccounts(clsDatabase& db);

    void vsFG4Click();
    void cmdMWSTAendernClick();
    void cmdNeuMWSTClick();
    void vsFG5Click();
    void cmdKSHClick();
    void cmdKSAendernClick();
    void cmdKSLClick();
    void chkPasswordClick();
    void chkPWAktivClick(int panel);
    void cmdSavePasswordClick();

    // Refuses (with a message) an account number that is not a plain whole number.
    bool accountNumberValid(const QString& number);
    // Runs one command on a fresh object in the shared slot; true when it succeeded.
    bool runCommand(const QString& sql);

    std::unique_ptr<clsDatabase>& m_dbSlot;
    std::function<bool()> m_refill;

    FlexGrid* m_vsFG4 = nullptr;
    QLineEdit* m_txtMWSTAendern = nullptr;
    QLineEdit* m_txtMWSTH = nullptr;
    FlexGrid* m_vsFG5 = nullptr;
    QLineEdit* m_txtKSNr = nullptr;
    QLineEdit* m_txtKSAB = nullptr;
    QLineEdit* m_txtKSBez = nullptr;
    QLineEdit* m_txtPasswort = nullptr;
    QCheckBox* m_chkPassword = nullptr;
    std::array<ImageButton*, 6> m_icons{};
    std::array<QCheckBox*, 6> m_chkPWAktiv{};
};

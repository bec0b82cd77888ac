#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QGroupBox;
class clsDatabase;

// One of the six panels of the main window. The main window owns the frames `Frame2(i)`;
// each subsystem puts its controls into the frame it is given and fills them on demand.
class Panel : public QObject {
    Q_OBJECT
public:
    explicit Panel(QGroupBox* frame) : m_frame(frame) {}
    ~Panel() override = default;

    QGroupBox* frame() const { return m_frame; }

    // The panel's part of PanelFuellen: fill the controls using the shared database object;
    // true when no step failed.
    virtual bool fill(clsDatabase& db) = 0;

    // Called at the start of every side-bar click, before the gate (the entry panel hides
    // and unticks its both-decrease box here).
    virtual void beforePanelSwitch() {}
    // Called after the fill of every side-bar click with the stored rate "actTax".
    virtual void afterPanelFill(const QString& actTax) { Q_UNUSED(actTax); }
    // Called when the pointer moves over the panel's background.
    virtual void pointerOverBackground() {}
    // True while the panel holds input that ending the program would lose.
    virtual bool hasUnsavedInput() const { return false; }

private:
    QGroupBox* m_frame;
};

// The factories of the panels, one per subsystem that owns the panel.
std::unique_ptr<Panel> makeEntryPanel(QGroupBox* frame);         // 0, bookings/
std::unique_ptr<Panel> makeOverviewPanel(QGroupBox* frame);      // 1, bookings/
std::unique_ptr<Panel> makeSearchPanel(QGroupBox* frame);        // 2, bookings/
std::unique_ptr<Panel> makeIncomeExpensePanel(QGroupBox* frame); // 3, evaluations/
std::unique_ptr<Panel> makeVatReturnPanel(QGroupBox* frame);     // 4, evaluations/

// The counter-booking button of the search panel opens the entry panel through
// `openEntryPanel` (the side-bar click, gate included; true when the entry panel is shown)
// and puts the prepared counter-booking into it; bookings/.
void connectCounterBooking(Panel& search, Panel& entry, std::function<bool()> openEntryPanel);

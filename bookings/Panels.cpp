// The factories the main window calls with the frames of panels 0, 1 and 2.
#include "bookings/EntryPanel.h"
#include "bookings/OverviewPanel.h"
#include "bookings/SearchPanel.h"

std::unique_ptr<Panel> makeEntryPanel(QGroupBox* frame) {
    return std::make_unique<EntryPanel>(frame);
}
std::unique_ptr<Panel> makeOverviewPanel(QGroupBox* frame) {
    return std::make_unique<OverviewPanel>(frame);
}
std::unique_ptr<Panel> makeSearchPanel(QGroupBox* frame) {
    return std::make_unique<SearchPanel>(frame);
}

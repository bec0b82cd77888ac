// Placeholders until the bookings panels are built.
#include "core/clsDatabase.h"
#include "mainwindow/Panel.h"

namespace {
// Shows nothing of its own; fill loads no data and always reports success.
class EmptyPanel final : public Panel {
public:
    using Panel::Panel;
    bool fill(clsDatabase&) override { return true; }
};
} // namespace

// Each factory returns an EmptyPanel built on the given frame.
std::unique_ptr<Panel> makeEntryPanel(QGroupBox* frame) { return std::make_unique<EmptyPanel>(frame); }
std::unique_ptr<Panel> makeOverviewPanel(QGroupBox* frame) { return std::make_unique<EmptyPanel>(frame); }
std::unique_ptr<Panel> makeSearchPanel(QGroupBox* frame) { return std::make_unique<EmptyPanel>(frame); }

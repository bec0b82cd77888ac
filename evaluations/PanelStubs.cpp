// Placeholders until the evaluation panels are built.
#include "core/clsDatabase.h"
#include "mainwindow/Panel.h"

namespace {
// A panel that puts nothing into its frame; fill reports success without reading the database.
class EmptyPanel final : public Panel {
public:
    using Panel::Panel;
    bool fill(clsDatabase&) override { return true; }
};
} // namespace

// Both factories return the same empty panel.
std::unique_ptr<Panel> makeIncomeExpensePanel(QGroupBox* frame) { return std::make_unique<EmptyPanel>(frame); }
std::unique_ptr<Panel> makeVatReturnPanel(QGroupBox* frame) { return std::make_unique<EmptyPanel>(frame); }

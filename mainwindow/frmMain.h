#pragma once

#include <QMainWindow>

// The program's main window: side bar, six panels, menus.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;
};

// First version; the window proper follows.
#include "mainwindow/frmMain.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Belvix 3003"));
}

frmMain::~frmMain() = default;

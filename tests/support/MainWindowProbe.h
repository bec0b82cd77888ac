#pragma once
// Finding the main window's controls by their names, for the tests of the real window.

#include "mainwindow/ImageButton.h"
#include "mainwindow/frmMain.h"

#include <QGroupBox>
#include <QtGlobal>

template <class T> T* child(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

inline ImageButton* image(frmMain& w, int i) {
    return child<ImageButton>(&w, QStringLiteral("Image1(%1)").arg(i));
}

inline QGroupBox* frame2(frmMain& w, int i) {
    return child<QGroupBox>(&w, QStringLiteral("Frame2(%1)").arg(i));
}

// Which panel is shown; -1 for none, -2 when more than one.
inline int shownPanel(frmMain& w) {
    int shown = -1;
    for (int i = 0; i < frmMain::panelCount; ++i)
        if (!frame2(w, i)->isHidden())
            shown = shown == -1 ? i : -2;
    return shown;
}

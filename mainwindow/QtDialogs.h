/*
 * Implements the Dialogs interface with Qt's standard boxes; core code reaches them through
 * dialogs() and never needs Qt widget headers, so other implementations of Dialogs can stand in
 * for these.
 */
#pragma once

#include "core/Dialogs.h"

// The program's own dialogs: QMessageBox, QInputDialog, QColorDialog, QDesktopServices.
class QtDialogs final : public Dialogs {
public:
    void message(MsgIcon icon, const QString& title, const QString& text) override;
    bool askYesNo(MsgIcon icon, const QString& title, const QString& text,
                  bool defaultYes) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText,
                  bool hidden) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool openDocument(const QString& pathOrUrl) override;
};

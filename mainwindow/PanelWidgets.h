#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Small builders for the controls the panels share, so every panel names and styles them
// the same way.
namespace PanelWidgets {

template <class W> W* named(W* widget, const QString& objectName) {
    widget->setObjectName(objectName);
    return widget;
}

// A label with its objectName.
QLabel* label(QWidget* parent, const QString& objectName, const QString& text);

// A panel's heading: bold and underlined, `scale` times the window's font size.
QLabel* heading(QWidget* parent, const QString& objectName, const QString& text,
                double scale = 1.0);

// A box that shows a computed amount: read-only, right-aligned.
QLineEdit* resultBox(QWidget* parent, const QString& objectName);

} // namespace PanelWidgets

/*
 * Builders for the shared panel controls; each one sets the objectName through `named` before
 * returning the widget to its caller.
 */
#include "mainwindow/PanelWidgets.h"

#include <QLabel>
#include <QLineEdit>

QLabel* PanelWidgets::label(QWidget* parent, const QString& objectName, const QString& text) {
    return named(new QLabel(text, parent), objectName);
}

// Example: with a 9-point window font and scale 1.5 the heading is 13.5 points; it starts from the
// label's own font.
QLabel* PanelWidgets::heading(QWidget* parent, const QString& objectName, const QString& text,
                              double scale) {
    QLabel* heading = label(parent, objectName, text);
    QFont font = heading->font();
    font.setBold(true);
    font.setUnderline(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    heading->setFont(font);
    return heading;
}

// Builds on `named` like `label`, then makes the box display-only.
QLineEdit* PanelWidgets::resultBox(QWidget* parent, const QString& objectName) {
    auto* box = named(new QLineEdit(parent), objectName);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

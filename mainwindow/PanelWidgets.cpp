#include "mainwindow/PanelWidgets.h"

#include <QLabel>
#include <QLineEdit>

QLabel* PanelWidgets::heading(QWidget* parent, const QString& objectName, const QString& text,
                              double scale) {
    auto* label = named(new QLabel(text, parent), objectName);
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

QLineEdit* PanelWidgets::resultBox(QWidget* parent, const QString& objectName) {
    auto* box = named(new QLineEdit(parent), objectName);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

#include "mainwindow/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

QMessageBox::Icon toQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::NoIcon:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtDialogs::message(MsgIcon icon, const QString& title, const QString& text) {
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtDialogs::askYesNo(MsgIcon icon, const QString& title, const QString& text, bool defaultYes) {
    QMessageBox box(toQt(icon), title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::input(const QString& prompt, const QString& title, const QString& defaultText,
                         bool hidden) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                              hidden ? QLineEdit::Password : QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : QString();
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

bool QtDialogs::openDocument(const QString& pathOrUrl) {
    if (pathOrUrl.contains(QLatin1String("://")))
        return QDesktopServices::openUrl(QUrl(pathOrUrl));
    // A file that is not there cannot be opened, whatever the desktop would answer.
    if (!QFileInfo::exists(pathOrUrl))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pathOrUrl));
}

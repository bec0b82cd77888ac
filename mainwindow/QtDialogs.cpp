/*
 * Shows the program's dialogs with Qt. Every box is parented to the active window. message and
 * askYesNo map MsgIcon to the matching QMessageBox icon. input uses an input box that fixes its
 * size once shown and returns an empty text when cancelled. chooseColor and openDocument wrap
 * QColorDialog and QDesktopServices, and openDocument first checks that a local file exists.
 */
#include "mainwindow/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileInfo>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QUrl>

namespace {

// MsgIcon::Exclamation becomes Qt's Warning icon; NoIcon, and any value not listed, gives no icon.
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

// Like every window of the program, an input box keeps the size it opens with: its layout is
// only made when it is shown, so the size is fixed then.
class FixedSizeInputDialog final : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

protected:
    void showEvent(QShowEvent* event) override {
        // The base class builds the layout in its own show handling, so it runs first; only then
        // is there a layout and a size to fix.
        QInputDialog::showEvent(event);
        if (QLayout* box = layout())
            box->setSizeConstraint(QLayout::SetFixedSize);
        setFixedSize(size());
    }
};

} // namespace

void QtDialogs::message(MsgIcon icon, const QString& title, const QString& text) {
    // Parented to the window in front so the box opens over it; without an active window it has no
    // parent.
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtDialogs::askYesNo(MsgIcon icon, const QString& title, const QString& text, bool defaultYes) {
    QMessageBox box(toQt(icon), title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // Decides which button Enter presses.
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::input(const QString& prompt, const QString& title, const QString& defaultText,
                         bool hidden) {
    FixedSizeInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    box.setTextValue(defaultText);
    // A cancelled box returns an empty text, the same as an accepted empty one, so callers cannot
    // tell the two apart.
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow(),
                                                 QStringLiteral("Farbe auswählen"));
    // The colour dialog returns an invalid colour when cancelled; that becomes no value.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

bool QtDialogs::openDocument(const QString& pathOrUrl) {
    // Any text containing "://" is taken as a URL and handed on unchanged; everything else is a
    // local path.
    if (pathOrUrl.contains(QLatin1String("://")))
        return QDesktopServices::openUrl(QUrl(pathOrUrl));
    // A file that is not there cannot be opened, whatever the desktop would answer.
    if (!QFileInfo::exists(pathOrUrl))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pathOrUrl));
}

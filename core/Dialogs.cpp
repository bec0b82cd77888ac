/*
 * Supplies the process-wide Dialogs instance and a helper that opens documents. A console
 * implementation is active until setDialogs installs another, and passing null restores it.
 * openDocumentOrSay asks the current instance to open the document and, on failure, explains why
 * through the same instance.
 */
#include "core/Dialogs.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// Used until someone installs the real seam: the command-line tool and early start-up.
// Messages go to standard error; questions answer No and inputs their default.
class ConsoleDialogs final : public Dialogs {
public:
    void message(MsgIcon, const QString& title, const QString& text) override {
        QTextStream err(stderr);
        err << (title.isEmpty() ? QString() : title + QStringLiteral(": ")) << text << '\n';
    }
    // The question is shown like a message, then answered No whatever the default.
    bool askYesNo(MsgIcon icon, const QString& title, const QString& text, bool) override {
        message(icon, title, text);
        return false;
    }
    QString input(const QString&, const QString&, const QString& defaultText, bool) override {
        return defaultText;
    }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    bool openDocument(const QString&) override { return false; }
};

ConsoleDialogs consoleDialogs;
Dialogs* current = &consoleDialogs;

} // namespace

Dialogs& dialogs() {
    return *current;
}

void setDialogs(Dialogs* instance) {
    current = instance ? instance : &consoleDialogs;
}

bool openDocumentOrSay(const QString& pathOrUrl) {
    if (dialogs().openDocument(pathOrUrl))
        return true;
    QString text;
    // Checked in this order: "://" marks a web address; otherwise an existing path means no
    // program handles the file; otherwise the file is missing.
    if (pathOrUrl.contains(QLatin1String("://")))
        text = QStringLiteral("Die Adresse\r\n%1\r\nkonnte nicht geöffnet werden: Auf diesem "
                              "Rechner ist kein Web-Browser eingerichtet.");
    else if (QFileInfo::exists(pathOrUrl))
        text = QStringLiteral("Die Datei\r\n%1\r\nkonnte nicht geöffnet werden: Auf diesem "
                              "Rechner ist kein Programm eingerichtet, das sie öffnet.");
    else
        text = QStringLiteral("Die Datei\r\n%1\r\nkonnte nicht geöffnet werden: Sie ist nicht "
                              "vorhanden.");
    dialogs().message(MsgIcon::Information, QStringLiteral("Info"), text.arg(pathOrUrl));
    return false;
}

#pragma once

#include <QColor>
#include <QString>
#include <optional>

// Every message box, question, input box, colour chooser and "open with the associated
// program" goes through this seam, so that tests can answer them from a script.
enum class MsgIcon { NoIcon, Information, Exclamation, Critical, Question };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message with one OK button.
    virtual void message(MsgIcon icon, const QString& title, const QString& text) = 0;

    // A modal question with the buttons Yes and No; true means Yes.
    virtual bool askYesNo(MsgIcon icon, const QString& title, const QString& text,
                          bool defaultYes = true) = 0;

    // An input box; returns the empty text when the user cancels. `hidden` hides what is typed.
    virtual QString input(const QString& prompt, const QString& title, const QString& defaultText,
                          bool hidden = false) = 0;

    // The colour chooser, titled "Farbe auswählen"; no value when the user cancels.
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;

    // Opens a local file or a web address with the program the desktop associates with it.
    virtual bool openDocument(const QString& pathOrUrl) = 0;
};

// The program-wide instance. Start-up installs the real one, tests a scripted double.
Dialogs& dialogs();
void setDialogs(Dialogs* instance);

// Opens a file or a web address; when the desktop cannot (no browser, no program for the
// file's kind, the file missing), says so in a message that names it. True when opened.
bool openDocumentOrSay(const QString& pathOrUrl);

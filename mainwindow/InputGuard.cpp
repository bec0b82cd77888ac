#include "mainwindow/InputGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

const char* const kGuarded = "belvixInputGuard";

// Removes every U+0000 from the field, keeping the cursor where the user left it.
void strip(QLineEdit* edit) {
    const QString text = edit->text();
    if (!text.contains(QChar(u'\0')))
        return;
    const int cursor = edit->cursorPosition();
    const int before = int(text.left(cursor).count(QChar(u'\0')));
    QString clean = text;
    clean.remove(QChar(u'\0'));
    edit->setText(clean);
    edit->setCursorPosition(cursor - before);
}

class Filter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every field is polished before it is first shown, and nothing can be typed or
        // pasted into one that was never shown.
        if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if (edit && !edit->property(kGuarded).toBool()) {
                edit->setProperty(kGuarded, true);
                QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { strip(edit); });
                strip(edit);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void InputGuard::install(QCoreApplication& app) {
    static QPointer<Filter> installed;
    if (installed && installed->parent() == &app)
        return;
    installed = new Filter(&app);
    app.installEventFilter(installed);
}

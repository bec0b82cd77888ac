#include "mainwindow/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <optional>

namespace {

bool sameKey(const QString& caption, QKeyCombination key) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return !mnemonic.isEmpty() && mnemonic[0] == key;
}

// Alt and a key, as typed (Shift and the keypad do not change which access key is meant).
std::optional<QKeyCombination> accessKey(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods =
        e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier | Qt::GroupSwitchModifier);
    if (mods != Qt::AltModifier || e->key() == Qt::Key_Alt || e->key() == Qt::Key_unknown)
        return std::nullopt;
    return QKeyCombination(Qt::AltModifier, Qt::Key(e->key()));
}

bool insideMenus(const QObject* object) {
    for (; object; object = object->parent())
        if (qobject_cast<const QMenuBar*>(object) || qobject_cast<const QMenu*>(object))
            return true;
    return false;
}

class ButtonsFirst final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress) {
            // The key press that follows a claimed access key: the button is pressed, and
            // the letter does not reach the text box that has the focus.
            if (!m_claimed || keyEvent->key() != m_claimedKey)
                return false;
            QPointer<QAbstractButton> button = m_claimed;
            m_claimed.clear();
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
        m_claimed.clear();
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto key = accessKey(keyEvent);
        if (!widget || !key || insideMenus(widget))
            return false;
        QAbstractButton* button = AccessKeys::collidingButton(widget->window(), *key);
        if (!button)
            return false;
        // Accepted here, the key is no shortcut: neither the menu bar nor the button's own
        // shortcut sees it, and it comes back as a key press.
        m_claimed = button;
        m_claimedKey = keyEvent->key();
        event->accept();
        return true;
    }

private:
    QPointer<QAbstractButton> m_claimed;
    int m_claimedKey = 0;
};

} // namespace

void AccessKeys::install() {
    static ButtonsFirst* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new ButtonsFirst;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

QAbstractButton* AccessKeys::collidingButton(QWidget* window, QKeyCombination key) {
    if (!window)
        return nullptr;
    bool inMenuBar = false;
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (bar->isVisible())
            for (const QAction* action : bar->actions())
                if (action->isVisible() && sameKey(action->text(), key))
                    inMenuBar = true;
    if (!inMenuBar)
        return nullptr;
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled() || button->window() != window ||
            !sameKey(button->text(), key))
            continue;
        if (found)
            return nullptr; // two buttons share the key: Qt takes them in turn
        found = button;
    }
    return found;
}

#include "mainwindow/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <utility>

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

QMenuBar* shownMenuBar(QWidget* window) {
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (bar->isVisible() && bar->window() == window && !bar->actions().isEmpty())
            return bar;
    return nullptr;
}

class ButtonsFirst final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window system's window sees each key before the widgets do; the widgets decide.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // A shortcut's key never arrives as a key press; it too ends "Alt alone".
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt)
                m_altAlone = false;
            return claimAccessKey(widget, static_cast<QKeyEvent*>(event));
        case QEvent::KeyPress:
            return keyPressed(widget, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            return keyReleased(widget, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
            m_altAlone = false;
            return false;
        default:
            return false;
        }
    }

private:
    bool claimAccessKey(QWidget* widget, QKeyEvent* e) {
        m_claimed.clear();
        const auto key = accessKey(e);
        if (!key || insideMenus(widget))
            return false;
        QAbstractButton* button = AccessKeys::collidingButton(widget->window(), *key);
        if (!button)
            return false;
        // Accepted here, the key is no shortcut: neither the menu bar nor the button's own
        // shortcut sees it, and it comes back as a key press.
        m_claimed = button;
        m_claimedKey = e->key();
        e->accept();
        return true;
    }

    bool keyPressed(QWidget* widget, QKeyEvent* e) {
        const bool altKey = e->key() == Qt::Key_Alt;
        if (!altKey)
            m_altAlone = false;
        else if (!e->isAutoRepeat())
            m_altAlone = !menuInUse(widget);

        if (m_claimed && e->key() == m_claimedKey) {
            // The key press that follows a claimed access key: the button is pressed, and the
            // letter does not reach the text box that has the focus.
            QPointer<QAbstractButton> button = m_claimed;
            m_claimed.clear();
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
        if (e->key() == Qt::Key_F10 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            return openMenuBar(widget);
        return false;
    }

    bool keyReleased(QWidget* widget, QKeyEvent* e) {
        if (e->key() != Qt::Key_Alt || e->isAutoRepeat())
            return false;
        const bool alone = std::exchange(m_altAlone, false);
        QPointer<QMenuBar> bar = shownMenuBar(widget->window());
        if (!alone || !bar)
            return false;
        // Looked at once the release is through. Some styles let the menu bar follow Alt
        // itself, but without showing it; either way the chosen menu is opened, so the user
        // sees where the keyboard is.
        QTimer::singleShot(0, bar, [bar] {
            if (bar)
                bar->setActiveAction(bar->activeAction() ? bar->activeAction()
                                                         : bar->actions().first());
        });
        return false;
    }

    // A menu is open or the menu bar is active: Alt then closes it, as the menus decide.
    static bool menuInUse(QWidget* widget) {
        const QMenuBar* bar = shownMenuBar(widget->window());
        return insideMenus(widget) || QApplication::activePopupWidget() ||
               (bar && bar->activeAction());
    }

    // Opens the first menu of the window's menu bar; the arrow keys go on from there.
    static bool openMenuBar(QWidget* widget) {
        if (insideMenus(widget))
            return false;
        QMenuBar* bar = shownMenuBar(widget->window());
        if (!bar)
            return false;
        bar->setActiveAction(bar->actions().first());
        return true;
    }

    QPointer<QAbstractButton> m_claimed;
    int m_claimedKey = 0;
    bool m_altAlone = false;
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

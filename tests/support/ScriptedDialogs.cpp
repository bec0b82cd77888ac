/*
 * Answers the program's dialogs from a queue of scripted answers instead of showing them, and
 * records every call in order. The object hands itself to setDialogs when built and hands over
 * nullptr when destroyed. Each dialog method first appends a DialogCall, then asks take() for the
 * answer at the front of the queue. A missing or wrongly kinded answer is noted as unexpected, and
 * verifyDone() later turns that, or any unused answer, into a test failure.
 */
#include "support/ScriptedDialogs.h"

#include <QTest>

ScriptedDialogs::ScriptedDialogs() {
    // The destructor passes nullptr, so only calls made while this object lives reach it.
    setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    setDialogs(nullptr);
}

QList<DialogCall> ScriptedDialogs::messages() const {
    QList<DialogCall> out;
    for (const auto& c : m_calls)
        if (c.kind == QLatin1String("message"))
            out.append(c);
    return out;
}

// Calls, answers and the unexpected note are reset; the strict and opening-fails switches keep
// their values.
void ScriptedDialogs::clear() {
    m_calls.clear();
    m_answers.clear();
    m_unexpected.clear();
}

// An unexpected dialog is reported before leftover answers; with two scripted answers and one
// used, the failure reads "1 scripted answer(s) left over".
bool ScriptedDialogs::verifyDone() {
    if (!m_unexpected.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected dialog: ") + m_unexpected), __FILE__,
                     __LINE__);
        return false;
    }
    if (!m_answers.empty()) {
        QTest::qFail(
            qPrintable(QStringLiteral("%1 scripted answer(s) left over").arg(m_answers.size())),
            __FILE__, __LINE__);
        return false;
    }
    return true;
}

bool ScriptedDialogs::take(Kind kind, Answer& out, const DialogCall& call) {
    // Only the front answer is looked at, and a wrong kind is not popped. After answerYes(), an
    // input() call fails here and the yes stays queued.
    if (m_answers.empty() || m_answers.front().kind != kind) {
        // Only the first surprise is kept, since later ones usually follow from it.
        if (m_unexpected.isEmpty())
            m_unexpected =
                call.kind + QStringLiteral(" \"") + call.title + QStringLiteral("\": ") + call.text;
        return false;
    }
    out = m_answers.front();
    m_answers.pop_front();
    return true;
}

void ScriptedDialogs::message(MsgIcon icon, const QString& title, const QString& text) {
    DialogCall call{QStringLiteral("message"), icon, title, text, {}, false};
    m_calls.append(call);
    // A queued Message answer is used up even when strict mode is off.
    if (!m_answers.empty() && m_answers.front().kind == Kind::Message) {
        m_answers.pop_front();
        return;
    }
    if (m_strictMessages) {
        Answer ignored;
        take(Kind::Message, ignored, call);
    }
}

bool ScriptedDialogs::askYesNo(MsgIcon icon, const QString& title, const QString& text, bool) {
    DialogCall call{QStringLiteral("question"), icon, title, text, {}, false};
    m_calls.append(call);
    Answer a;
    // An unscripted question gives false, the same as No.
    if (!take(Kind::Question, a, call))
        return false;
    return a.text == QLatin1String("yes");
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title,
                               const QString& defaultText, bool hidden) {
    DialogCall call{QStringLiteral("input"), MsgIcon::NoIcon, title, prompt, defaultText, hidden};
    m_calls.append(call);
    Answer a;
    // Unscripted and cancelled input both give an empty QString.
    if (!take(Kind::Input, a, call))
        return QString();
    return a.text;
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor& initial) {
    DialogCall call{QStringLiteral("color"), MsgIcon::NoIcon, {}, initial.name(), {}, false};
    m_calls.append(call);
    Answer a;
    // cancelColor() queues an invalid QColor, which ends here as nullopt.
    if (!take(Kind::Color, a, call) || !a.color.isValid())
        return std::nullopt;
    return a.color;
}

bool ScriptedDialogs::openDocument(const QString& pathOrUrl) {
    m_calls.append({QStringLiteral("open"), MsgIcon::NoIcon, {}, pathOrUrl, {}, false});
    // The script is never asked; the result depends only on setOpeningFails().
    return !m_openingFails;
}

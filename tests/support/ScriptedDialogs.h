#pragma once

#include "core/Dialogs.h"

#include <QList>
#include <QString>
#include <deque>

// Answers every dialog from a script and records each call. A dialog that the script did not
// expect, or an answer left over at the end, fails the test (checked by verifyDone()).
struct DialogCall {
    QString kind; // "message", "question", "input", "color", "open"
    MsgIcon icon = MsgIcon::NoIcon;
    QString title;
    QString text;        // message text, or the input prompt, or the opened document
    QString defaultText; // input boxes only
    bool hidden = false; // input boxes only
};

class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Script the answers, in the order the dialogs will come.
    void expectMessage() { m_answers.push_back({Kind::Message, {}, {}}); }
    void answerYes() { m_answers.push_back({Kind::Question, QStringLiteral("yes"), {}}); }
    void answerNo() { m_answers.push_back({Kind::Question, QStringLiteral("no"), {}}); }
    void answerInput(const QString& text) { m_answers.push_back({Kind::Input, text, {}}); }
    void cancelInput() { m_answers.push_back({Kind::Input, QString(), {}}); }
    void answerColor(const QColor& c) { m_answers.push_back({Kind::Color, {}, c}); }
    void cancelColor() { m_answers.push_back({Kind::Color, {}, QColor()}); }
    // Messages and opened documents need no answer unless strict mode is on; by default
    // they are simply recorded.
    void setStrictMessages(bool on) { m_strictMessages = on; }
    // Opening a document fails from now on, as on a desktop without a browser.
    void setOpeningFails(bool on) { m_openingFails = on; }

    const QList<DialogCall>& calls() const { return m_calls; }
    QList<DialogCall> messages() const; // kind "message" only
    const DialogCall& last() const { return m_calls.back(); }
    void clear();
    // Fails the current test when an answer is left over or an unexpected dialog came.
    bool verifyDone();
    QString unexpected() const { return m_unexpected; }

    void message(MsgIcon icon, const QString& title, const QString& text) override;
    bool askYesNo(MsgIcon icon, const QString& title, const QString& text,
                  bool defaultYes) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText,
                  bool hidden) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool openDocument(const QString& pathOrUrl) override;

private:
    enum class Kind { Message, Question, Input, Color };
    struct Answer {
        Kind kind;
        QString text;
        QColor color;
    };
    bool take(Kind kind, Answer& out, const DialogCall& call);

    std::deque<Answer> m_answers;
    QList<DialogCall> m_calls;
    QString m_unexpected;
    bool m_strictMessages = false;
    bool m_openingFails = false;
};

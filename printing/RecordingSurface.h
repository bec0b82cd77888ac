#pragma once

#include "printing/PrintSurface.h"

#include <QList>
#include <QStringList>

// One text as a report drew it.
struct RecordedText {
    int page = 1;
    double x = 0; // mm
    double y = 0; // mm
    TextStyle style;
    QString text;
};

// Keeps every text with its page, position and appearance instead of drawing it: for tests,
// for `belvix-cli bericht --liste`, and for the printer, which is only handed a finished
// document. As a preview page it refuses NewPage and EndDoc, as the preview window does.
class RecordingSurface : public PrintSurface {
public:
    enum class Kind { Printer, Preview };
    explicit RecordingSurface(Kind kind = Kind::Printer) : m_kind(kind) {}

    bool newPage() override;
    bool endDoc() override;

    const QList<RecordedText>& texts() const { return m_texts; }
    int pageCount() const { return m_page; }
    bool opened() const { return m_opened; }
    bool ended() const { return m_ended; }

    // One line per non-empty text: page, x, y, size, style (F bold, U underlined, - none),
    // colour as eight hexadecimal digits, the text; separated by tabs.
    QStringList listing() const;

protected:
    bool drawText(double xMm, double yMm, const TextStyle& style, const QString& text) override;

private:
    Kind m_kind;
    QList<RecordedText> m_texts;
    int m_page = 1;
    bool m_opened = false;
    bool m_ended = false;
};

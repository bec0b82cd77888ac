#pragma once

#include <QString>
#include <cstdint>

// How a text looks: font, size in points, bold, underline and its colour as 0x00BBGGRR.
struct TextStyle {
    QString fontName = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool underline = false;
    std::uint32_t colour = 0x00000000;

    bool operator==(const TextStyle&) const = default;
};

// The one way a report draws: a page in millimetres from its top left corner, y growing
// downwards. Like the old printer object it keeps a current position and a current text
// appearance; print() draws a text with its top left corner at that position.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    void setFontName(const QString& name) { m_style.fontName = name; }
    void setFontSize(double points) { m_style.size = points; }
    void setFontBold(bool on) { m_style.bold = on; }
    void setFontUnderline(bool on) { m_style.underline = on; }
    void setForeColor(std::uint32_t oleColour) { m_style.colour = oleColour; }
    void setCurrentPosition(double xMm, double yMm) {
        m_x = xMm;
        m_y = yMm;
    }
    const TextStyle& style() const { return m_style; }

    // Draws the text; an empty text draws nothing but opens the document. False when the
    // surface could not take it (errorText() says why).
    bool print(const QString& text) { return drawText(m_x, m_y, m_style, text); }
    // Ends the page and starts the next one.
    virtual bool newPage() = 0;
    // Ends the document and hands it on (to the printer, into its file).
    virtual bool endDoc() = 0;

    QString errorText() const { return m_error; }

protected:
    virtual bool drawText(double xMm, double yMm, const TextStyle& style, const QString& text) = 0;
    bool fail(const QString& description) {
        m_error = description;
        return false;
    }

private:
    TextStyle m_style;
    double m_x = 0;
    double m_y = 0;
    QString m_error;
};

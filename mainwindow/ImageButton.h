#pragma once

#include <QLabel>

// A picture that acts as a button: a click, a tool tip, and a single-line border that the
// hover handlers switch on and off. Pointer moves are reported so that the window can move
// the border and copy the tool tip into its description line.
class ImageButton : public QLabel {
    Q_OBJECT
public:
    // `iconName` is the name of an SVG under :/icons (without extension).
    ImageButton(const QString& iconName, const QString& toolTip, QWidget* parent = nullptr,
                int sizeTwips = 480);

    void setBorder(bool on);
    bool hasBorder() const { return m_border; }
    // Simulates the user's click, as tests do it.
    void click() { emit clicked(); }

signals:
    void clicked();
    void hovered();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    bool m_border = false;
};

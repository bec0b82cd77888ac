#pragma once

#include <QLabel>

// A picture that acts as a button: a click, a tool tip, and a single-line border that the
// hover handlers switch on and off. Pointer moves are reported so that the window can move
// the border and copy the tool tip into its description line.
//
// It is reached with Tab like any button (a mouse click does not take the focus from where
// the user is typing), shows a focus frame while it has the focus, and Space or Enter click
// it through the same signal as the mouse. Taking the focus reports it as the pointer over
// it does, so the border and the description line follow the keyboard too. Its accessible
// name follows its tool tip.
class ImageButton : public QLabel {
    Q_OBJECT
public:
    // `iconName` is the name of an SVG under :/icons (without extension).
    ImageButton(const QString& iconName, const QString& toolTip, QWidget* parent = nullptr,
                int sizeTwips = 480);

    void setBorder(bool on);
    bool hasBorder() const { return m_border; }
    // The click of the mouse, the keyboard and the shortcuts alike.
    void click() { emit clicked(); }

signals:
    void clicked();
    void hovered();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    bool m_border = false;
};

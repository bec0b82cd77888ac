#pragma once

#include "printing/PrintSurface.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

// The white page of the preview window. What is drawn on it is kept in an image, so it is
// still there when the window has been covered.
class PreviewPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int widthTwips = 11415;  // 201.4 mm
    static constexpr int heightTwips = 16500; // 291.0 mm

    explicit PreviewPage(QWidget* parent = nullptr);

    QImage& image() { return m_image; }
    // Screen dots per millimetre (15 twips a dot).
    static double dotsPerMm();
    // A fresh white page.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

// The preview page as a print surface. There is no document on screen: NewPage and EndDoc
// fail. Drawing on a page whose window has been closed fails too.
class PreviewSurface : public PrintSurface {
public:
    explicit PreviewSurface(PreviewPage* page) : m_page(page) {}

    bool newPage() override;
    bool endDoc() override;

protected:
    bool drawText(double xMm, double yMm, const TextStyle& style, const QString& text) override;

private:
    QPointer<PreviewPage> m_page;
};

#include "yearend/PictureKeys.h"

#include "mainwindow/ImageButton.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

class PictureKeyFilter final : public QObject {
public:
    explicit PictureKeyFilter(ImageButton* picture) : QObject(picture), m_picture(picture) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_picture)
            return false;
        if (event->type() == QEvent::FocusIn) {
            emit m_picture->hovered();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Taken here, so that Enter does not also reach the dialog's default button.
                m_picture->click();
                return true;
            }
        }
        return false;
    }

private:
    ImageButton* m_picture;
};

} // namespace

void pressableByKeyboard(ImageButton* picture) {
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->installEventFilter(new PictureKeyFilter(picture));
}

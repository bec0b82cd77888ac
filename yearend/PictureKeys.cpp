#include "yearend/PictureKeys.h"

#include "mainwindow/ImageButton.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

class PictureKeyFilter final : public QObject {
public:
    explicit PictureKeyFilter(ImageButton* picture) : QObject(picture) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Null while the picture is being destroyed: its focus leaves it then, too.
        auto* picture = qobject_cast<ImageButton*>(watched);
        if (!picture)
            return false;
        if (event->type() == QEvent::FocusIn) {
            emit picture->hovered();
        } else if (event->type() == QEvent::FocusOut) {
            if (!picture->underMouse())
                picture->setBorder(false);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Taken here, so that Enter does not also reach the dialog's default button.
                picture->click();
                return true;
            }
        }
        return false;
    }
};

} // namespace

void pressableByKeyboard(ImageButton* picture) {
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->installEventFilter(new PictureKeyFilter(picture));
}

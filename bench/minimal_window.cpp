// The baseline of the start-up measure: the least a Qt Widgets program does to show a main
// window. Ends once the window has been painted the first time.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace {
class QuitWhenPainted : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    QuitWhenPainted quit;
    w.installEventFilter(&quit);
    w.show();
    return app.exec();
}

// The toolkit's floor: a bare Qt window of the game's size with a menu bar, which does nothing
// while left alone. A click starts a 100 ms timer on release, as a button acts, and its 15th
// tick renames a file into place and stops it, so a throw can be timed as the game's is.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kTicksPerThrow = 15;

class Floor : public QMainWindow {
public:
    Floor() {
        setWindowTitle("Floor");
        QMenu* menu = menuBar()->addMenu("Игра");
        menu->addAction("Войти");
        menu->addAction("Новый игрок");
        setCentralWidget(new QWidget);
        centralWidget()->setFixedSize(414, 279);
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        ticks_ = kTicksPerThrow;
        timer_.start();
    }

private:
    void Tick() {
        if (--ticks_ > 0) return;
        timer_.stop();
        if (std::FILE* file = std::fopen(".thrown.tmp", "wb")) {
            std::fclose(file);
            std::rename(".thrown.tmp", "thrown");
        }
    }

    QTimer timer_;
    int ticks_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Floor floor;
    floor.show();
    return QApplication::exec();
}

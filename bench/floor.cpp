// The toolkit's floor: a bare Qt window of the game's size with a menu bar and one 100 ms
// timer. A click restarts the timer on release, as a button acts, and 15 ticks later renames
// a file into place, so a throw can be timed the same way as the game's.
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
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(100);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        ticks_ = kTicksPerThrow;
        timer_.start();
    }

private:
    void Tick() {
        if (ticks_ == 0 || --ticks_ > 0) return;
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

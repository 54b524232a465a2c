// Times the frames of a roll in the game's own main window: each roll tick's three new dice,
// drawn, painted and sent to the display, as the roll timer's tick does it. Run it in a
// folder that holds a best result, at the scale QT_SCALE_FACTOR gives. Prints
// "MEDIAN_US P90_US FRAMES": the CPU time of the window thread per frame, in microseconds.
//   frameprobe [THROWS]
#include "board/Drawing.h"
#include "game/Constants.h"
#include "vcl/Application.h"
#include "windows/GameForms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double ThreadCpuUs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// Everything that waits, the start's paints among them, done before the next frame.
void Settle() {
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// One roll tick: the dice drawn as the tick draws them, then the paint that shows them.
double FrameUs(const Board& board, Dice& dice, GameState& state) {
    const double start = ThreadCpuUs();
    RollDice(board, dice, state);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return ThreadCpuUs() - start;
}

} // namespace

int main(int argc, char** argv) {
    const int throws = argc > 1 ? std::atoi(argv[1]) : 20;
    TApplication application(argc, argv);
    Application->Initialize();
    GameForms forms;
    CreateApplicationForms(forms);
    forms.mainWindow->Show();
    while (!forms.mainWindow->Window()->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Settle();
    GameState state;
    Dice dice(CalendarSeconds);
    std::vector<double> frames;
    for (int i = 0; i < throws * kRollTicksPerThrow; ++i) {
        frames.push_back(FrameUs(forms.mainWindow->board(), dice, state));
        Settle();
    }
    std::sort(frames.begin(), frames.end());
    std::printf("%.1f %.1f %zu\n", frames[frames.size() / 2], frames[frames.size() * 9 / 10],
                frames.size());
    return 0;
}

#pragma once

#include <QSocketNotifier>
#include <QTimer>

#include <deque>
#include <string>

class ModalAnswerer;
class TMainWindow;

// Reads commands from standard input, a line each, and plays them on the main window one
// at a time, as a player would, each once no modal window is open and the one before is
// done:
//   register NAME, enter NAME   through the name dialog, from the menu
//   stake, all, throw, new      the game's buttons; a throw is ticked to its settlement
//   exit, quit, close           «Выход», Ctrl+Q, the close box
// Each command is told as "cmd LINE" when it starts, and what it showed after (see Play.h).
// The end of input ends the game as a signal would.
class CommandReader {
public:
    CommandReader(TMainWindow& window, ModalAnswerer& answerer);

private:
    void ReadInput();
    void RunNext();

    TMainWindow& window_;
    ModalAnswerer& answerer_;
    QSocketNotifier input_;
    QTimer next_;
    std::string partial_;
    std::deque<std::string> queue_;
    bool running_ = false;
};

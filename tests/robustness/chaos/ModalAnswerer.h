#pragma once

#include <QTimer>

#include <string>

class QMessageBox;
class QWidget;

// Answers every modal window the game opens, from a timer that ticks in the window's own
// loop: the name dialog gets the name an entry is to type, a message box is told as a fact
// ("box TEXT") and answered with OK, a question ("ask TEXT") with «Да». No box the game
// shows ever waits for a player who is not there.
class ModalAnswerer {
public:
    ModalAnswerer();

    // The next name dialog gets this name typed and «OK!» pressed.
    void TypeInNextNameDialog(std::string name);

private:
    void Answer(QWidget* modal);
    void AnswerNameDialog();
    static void AnswerBox(QMessageBox& box);

    QTimer poll_;
    std::string name_;
};

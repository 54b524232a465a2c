#pragma once

#include <QTimer>

#include <string>

class QMessageBox;
class QWidget;
struct GameForms;

// Answers every modal window the game opens, from a timer that ticks in the window's own
// loop: the name dialog gets the name an entry is to type, a message box is told as a fact
// ("box TEXT") and answered with OK, a question ("ask TEXT") with «Да». No box the game
// shows ever waits for a player who is not there.
class ModalAnswerer {
public:
    // Answers the name dialog of forms once they are made.
    explicit ModalAnswerer(const GameForms& forms);

    // The next name dialog gets this name typed and «OK!» pressed.
    void TypeInNextNameDialog(std::string name);

private:
    void Answer(QWidget* modal);
    void AnswerNameDialog();
    static void AnswerBox(QMessageBox& box);

    const GameForms& forms_;
    QTimer poll_;
    std::string name_;
};

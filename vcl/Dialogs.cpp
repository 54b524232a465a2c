#include "vcl/Dialogs.h"

#include "vcl/Accessible.h"
#include "vcl/Focus.h"
#include "vcl/MainWindow.h"
#include "vcl/Placement.h"
#include "vcl/WindowFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

std::string boxTitle;

// Qt keeps a column for an icon that a box without one does not show, and indents the text
// by it; the game's boxes centre their text across the whole box, as they do their buttons.
void CentreText(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* text = box.findChild<QLabel*>("qt_msgbox_label");
    if (!grid || !text) return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(text), &row, &column, &rows, &columns);
    grid->addWidget(text, row, 0, rows, column + columns);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

// Its text centred, and centred on the screen like the forms once it has taken its size as it
// is first shown; Qt would put it off the middle by a frame it guesses.
class Box : public QMessageBox {
protected:
    void showEvent(QShowEvent* event) override {
        CentreText(*this);
        QMessageBox::showEvent(event);
        CentreOnScreen(this);
    }
};

// Shows a box of the game, titled with the application's title, until it is answered.
// The box takes the keys when it opens and hands them back when it closes, as the forms
// do, even with no window manager to see to it.
int Run(QMessageBox& box, const std::string& text) {
    // A box is no form, and a box may come before any form: it serves its text itself.
    ServeAccessibleControls();
    box.setWindowTitle(QString::fromStdString(boxTitle));
    // A player's name in a message is shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    // Every answer carries the text as its description, so that a reader asked where it is
    // reads the text again; the description is never parsed for a mnemonic.
    for (QAbstractButton* button : box.buttons())
        button->setAccessibleDescription(box.text());
    const TKeysComeBack keys;
    box.setWindowModality(Qt::ApplicationModal);
    FrameWindow(&box);
    ShowOverMainWindow(&box);
    box.activateWindow();
    return box.exec();
}

} // namespace

void SetBoxTitle(const std::string& title) {
    boxTitle = title;
}

void ShowMessage(const std::string& text) {
    Box box;
    box.setStandardButtons(QMessageBox::Ok);
    // Desktops name the button differently ("&OK" under GTK); the game's box reads the same.
    box.button(QMessageBox::Ok)->setText("OK");
    Run(box, text);
}

bool AskYesNo(const std::string& question) {
    Box box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Set here rather than left to a translation, which the machine may not have.
    box.button(QMessageBox::Yes)->setText("Да");
    box.button(QMessageBox::No)->setText("Нет");
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return Run(box, question) == QMessageBox::Yes;
}

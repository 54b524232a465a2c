#include "Dialogs.h"

#include "Application.h"

#include <QMessageBox>

void ShowMessage(const std::string& text) {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(Application ? Application->Title() : ""));
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

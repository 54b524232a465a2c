#include "Dialogs.h"

#include "Application.h"
#include "Focus.h"

#include <QMessageBox>

void ShowMessage(const std::string& text) {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(Application ? Application->Title() : ""));
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    // The box takes the keys when it opens and hands them back when it closes, as the
    // forms do, even with no window manager to see to it.
    const TKeysComeBack keys;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.activateWindow();
    box.exec();
}

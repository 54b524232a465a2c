#include "tests/robustness/chaos/ModalAnswerer.h"

#include "game/Utf8.h"
#include "tests/robustness/chaos/Facts.h"
#include "windows/GameForms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace {

constexpr int kPollMs = 5;

} // namespace

ModalAnswerer::ModalAnswerer(const GameForms& forms) : forms_(forms) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) Answer(modal);
    });
    poll_.start(kPollMs);
}

void ModalAnswerer::TypeInNextNameDialog(std::string name) {
    name_ = std::move(name);
}

void ModalAnswerer::Answer(QWidget* modal) {
    if (forms_.nameDialog && modal == forms_.nameDialog->Window()) return AnswerNameDialog();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) return AnswerBox(*box);
    // No command opens another window; one that opens all the same is closed.
    Fact("window " + OneLine(modal->windowTitle().toStdString()));
    modal->close();
}

// A name typed once; a dialog still open after it (a refused name) is closed, as a player
// would give up.
void ModalAnswerer::AnswerNameDialog() {
    // Pressed already: the dialog closes once the event is done.
    if (forms_.nameDialog->ModalResult() != mrNone) return;
    if (name_.empty()) {
        forms_.nameDialog->Window()->close();
        return;
    }
    // What a closed dialog kept in the field goes first, as a player would clear it.
    forms_.nameDialog->nameEdit->SetText("");
    QWidget* field = forms_.nameDialog->nameEdit->Widget();
    for (const char32_t c : DecodeUtf8(name_).value_or(U""))
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
    name_.clear();
    QTest::mouseClick(forms_.nameDialog->okButton->Widget(), Qt::LeftButton);
}

void ModalAnswerer::AnswerBox(QMessageBox& box) {
    const std::string text = OneLine(box.text().toStdString());
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        Fact("box " + text);
        return ok->click();
    }
    Fact("ask " + text);
    if (QAbstractButton* yes = box.button(QMessageBox::Yes)) return yes->click();
    box.done(0);
}

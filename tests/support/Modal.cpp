/*
 * Acts on modal windows from a timer, because the code that opens one is blocked in its nested
 * event loop until it closes. The timer keeps firing inside that loop, finds the active modal
 * widget and answers it, after which the blocked call returns.
 */
#include "tests/support/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kPollMs = 5;

// An OK button wins whatever the answer is, so the same call can dismiss messages and answer
// questions.
void Reply(QMessageBox* box, Answer answer) {
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) return ok->click();
    if (answer == Answer::Close) {
        box->close();
        return;
    }
    const auto wanted = answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No;
    if (QAbstractButton* button = box->button(wanted)) return button->click();
    ADD_FAILURE() << "a box with neither OK nor Yes and No: " << box->text().toStdString();
    // Ends the box's loop even after the failure, or the test would hang.
    box->done(0);
}

// The text as the box shows it: where the box reads its text as markup, the markup is gone.
std::string ShownText(const QMessageBox& box) {
    const Qt::TextFormat format = box.textFormat();
    const bool markup =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(box.text()));
    if (!markup) return box.text().toStdString();
    QTextDocument shown;
    shown.setHtml(box.text());
    return shown.toPlainText().toStdString();
}

} // namespace

void AnswerNextModal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        // Stopped before answering, since the answer may run an event loop of its own and a second
        // tick would call it again.
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start(kPollMs);
}

std::vector<std::string> MessagesDuring(const std::function<void()>& action, Answer answer) {
    std::vector<std::string> texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&texts, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Read before the reply, which closes the box.
        texts.push_back(ShownText(*box));
        Reply(box, answer);
    });
    poll.start(kPollMs);
    action();
    return texts;
}

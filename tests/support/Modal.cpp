/*
 * Answers modal windows from timers, because the code that opens one usually blocks in a nested
 * event loop until it closes. AnswerNextModal and MessagesDuring both poll for the active modal
 * widget; the first registers its wait in awaitedModals, the second counts itself in
 * boxesAnswered. The event filter reads these two to tell whether a window being shown has an
 * answer coming, and if not, has it fail the test and close. A wait still registered when a test
 * ends fails that test.
 */
#include "tests/support/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kPollMs = 5;

// What the answers of the running test wait for, by the timer that looks for their window.
std::map<QTimer*, std::string> awaitedModals;
// How many MessagesDuring calls are answering message boxes now.
int boxesAnswered = 0;

void Reply(QMessageBox* box, Answer answer) {
    // OK is tried first whatever the answer, so Yes, No and Close matter only for a box without
    // it.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) return ok->click();
    if (answer == Answer::Close) {
        box->close();
        return;
    }
    const auto wanted = answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No;
    if (QAbstractButton* button = box->button(wanted)) return button->click();
    ADD_FAILURE() << "a box with neither OK nor Yes and No: " << box->text().toStdString();
    // Ends the box all the same, or the action waiting in its loop would not return.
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

std::string Described(const QWidget& window) {
    std::string described = "«" + window.windowTitle().toStdString() + "»";
    if (const auto* box = qobject_cast<const QMessageBox*>(&window))
        described += ": " + ShownText(*box);
    return described;
}

// A pending AnswerNextModal covers any modal window, MessagesDuring only message boxes: another
// dialog opened during its action still fails the test.
bool Answered(const QWidget& window) {
    return !awaitedModals.empty() ||
           (boxesAnswered > 0 && qobject_cast<const QMessageBox*>(&window));
}

// A window shown modally waits in a loop of its own for a player: there it fails the test and
// is closed. A test may show a modal window without a loop, where nothing waits.
void FailAndCloseInItsLoop(QWidget* window) {
    auto* closer = new QTimer(window);
    QObject::connect(closer, &QTimer::timeout, [closer, window = QPointer<QWidget>(window)] {
        if (!window || !window->isVisible()) {
            closer->deleteLater();
            return;
        }
        // Level 0 means that no event loop is running and events are only pumped by hand. The
        // timer goes on looking, in case a loop starts later.
        if (QThread::currentThread()->loopLevel() == 0) return;
        ADD_FAILURE() << "a modal window that the test does not answer: " << Described(*window);
        closer->deleteLater();
        if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->done(0);
        else
            window->close();
    });
    closer->start(kPollMs);
}

class UnansweredModals : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal() && !Answered(*window))
            FailAndCloseInItsLoop(window);
        // The filter only watches: false lets the event go on to the window.
        return false;
    }
};

class AwaitedModals : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { FailOnAwaitedModals(); }
};

} // namespace

void AnswerNextModal(std::function<void(QWidget*)> answer, const std::string& awaited) {
    auto* poll = new QTimer(qApp);
    awaitedModals[poll] = awaited;
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        // Struck off and stopped before answer runs, since answer may spin a loop of its own,
        // where a live timer would call it again.
        awaitedModals.erase(poll);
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
        texts.push_back(ShownText(*box));
        Reply(box, answer);
    });
    poll.start(kPollMs);
    // A count rather than a flag, so that the end of a nested call leaves the outer one answering.
    ++boxesAnswered;
    action();
    --boxesAnswered;
    return texts;
}

void FailOnUnansweredModals() {
    qApp->installEventFilter(new UnansweredModals(qApp));
    testing::UnitTest::GetInstance()->listeners().Append(new AwaitedModals);
}

void FailOnAwaitedModals() {
    for (const auto& [poll, awaited] : awaitedModals) {
        ADD_FAILURE() << "waited for " << awaited << ", which never opened";
        // Left running, the timer would answer a window of a later test. The key dangles until
        // clear() drops it.
        delete poll;
    }
    awaitedModals.clear();
}

// A form has a reader say a sentence by showing a notification, which a reader such as Orca
// speaks as it appears, wherever the focus is; in a window that is not active, it waits.
#include "tests/support/Keys.h"
#include "tests/support/Reader.h"
#include "vcl/Button.h"
#include "vcl/Form.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records the name of a notification each time it appears, as Qt tells a listening reader.
class Appearances : public QObject {
public:
    explicit Appearances(QAccessibleInterface* notice) : notice_(notice) {
        notice_->object()->installEventFilter(this);
    }

    std::vector<std::string> names;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            names.push_back(notice_->text(QAccessible::Name).toStdString());
        return false;
    }

private:
    QAccessibleInterface* notice_;
};

QAccessibleInterface* NoticeOf(const TForm& form) {
    QAccessibleInterface* notice = ReaderNotice(form.Window());
    EXPECT_NE(notice, nullptr);
    return notice;
}

void ShowActive(TForm& form) {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window())) << "the form never became active";
}

using Names = std::vector<std::string>;

TEST(AnnouncementTest, EachSentenceAppearsOnceAndTheFocusStays) {
    TForm form(100, 40);
    auto& button = *new TButton(&form);
    ShowActive(form);
    button.SetFocus();
    Appearances appeared(NoticeOf(form));
    form.Announce("Выпало 2, 2, 3");
    form.Announce("Выпало 2, 2, 3");
    form.Announce("Карман 10 $");
    EXPECT_EQ(appeared.names, (Names{"Выпало 2, 2, 3", "Выпало 2, 2, 3", "Карман 10 $"}));
    EXPECT_TRUE(HoldsFocus(button));
    // Nothing to see, to click or to find by reviewing the window.
    EXPECT_TRUE(NoticeOf(form)->rect().isEmpty());
}

// A window shown again, as a dialog is opened anew, does not bring back its last sentence.
TEST(AnnouncementTest, WindowShownAgainSaysNoOldSentence) {
    TForm form(100, 40);
    ShowActive(form);
    Appearances appeared(NoticeOf(form));
    form.Announce("Сначала введите имя.");
    form.Window()->hide();
    ShowActive(form);
    EXPECT_EQ(appeared.names, (Names{"Сначала введите имя."}));
}

void Activate(TForm& form) {
    form.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window())) << "the form never became active";
    QApplication::processEvents();
}

// The sentence that waited is said once, as the window comes back: a help window opened and
// closed later brings no old sentence back.
TEST(AnnouncementTest, WaitsForItsWindowToBeActiveOnce) {
    TForm form(100, 40);
    TForm other(100, 40);
    ShowActive(form);
    ShowActive(other);
    Appearances appeared(NoticeOf(form));
    form.Announce("Играет Оля");
    QApplication::processEvents();
    EXPECT_EQ(appeared.names, Names{});
    Activate(form);
    EXPECT_EQ(appeared.names, Names{"Играет Оля"});
    for (int round = 0; round < 2; ++round) {
        Activate(other);
        Activate(form);
    }
    EXPECT_EQ(appeared.names, Names{"Играет Оля"});
}

// Runs action once, just after the window is told it is active again.
class OnActivation : public QObject {
public:
    OnActivation(QWidget* window, std::function<void()> action) : action_(std::move(action)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && action_)
            QTimer::singleShot(0, this, std::exchange(action_, nullptr));
        return false;
    }

private:
    std::function<void()> action_;
};

// A sentence said as the window comes back, while an older one waited, follows it: the one
// that waited is neither replaced nor said again.
TEST(AnnouncementTest, SentenceSaidAsTheWindowComesBackFollowsTheOneThatWaited) {
    TForm form(100, 40);
    TForm other(100, 40);
    ShowActive(form);
    ShowActive(other);
    Appearances appeared(NoticeOf(form));
    form.Announce("Выпало 1, 2, 3: проигрыш.");
    const OnActivation enters(form.Window(), [&] { form.Announce("Играет Петя."); });
    Activate(form);
    EXPECT_EQ(appeared.names, (Names{"Выпало 1, 2, 3: проигрыш.", "Играет Петя."}));
}

// Records, in one list, the notice appearing and the button taking the focus back.
class Heard : public QObject {
public:
    Heard(QAccessibleInterface* notice, QWidget* button) : notice_(notice), button_(button) {
        notice_->object()->installEventFilter(this);
        button_->installEventFilter(this);
    }

    std::vector<std::string> told;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == notice_->object() && event->type() == QEvent::Show)
            told.push_back(notice_->text(QAccessible::Name).toStdString());
        if (watched == button_ && event->type() == QEvent::FocusIn) told.push_back("focus");
        return false;
    }

private:
    QAccessibleInterface* notice_;
    QWidget* button_;
};

// Everything said while another window had the keys is heard once, in order, in one go, so
// that none cuts off another, and before the focus is told again.
TEST(AnnouncementTest, SentencesThatWaitedAreHeardInOrderBeforeTheFocus) {
    TForm form(100, 40);
    auto& button = *new TButton(&form);
    TForm other(100, 40);
    ShowActive(form);
    button.SetFocus();
    ShowActive(other);
    Heard heard(NoticeOf(form), button.Widget());
    form.Announce("Выпало 2, 2, 3: пара.");
    form.Announce("Играет Петя.");
    form.Announce("Новая игра.");
    QApplication::processEvents();
    EXPECT_EQ(heard.told, Names{});
    Activate(form);
    EXPECT_EQ(heard.told, (Names{"Выпало 2, 2, 3: пара. Играет Петя. Новая игра.", "focus"}));
    Activate(other);
    Activate(form);
    EXPECT_EQ(heard.told.size(), 3U) << "only the focus comes back a second time";
}

} // namespace

#include "vcl/WindowFrame.h"
#include "tests/support/Cases.h"
#include "tests/support/Reader.h"
#include "vcl/Form.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The classic frame: a 3-pixel edge all round and an 18-pixel caption inside it, its close
// box 14 pixels square 2 pixels in from the caption's right end, the minimize box next to it.
constexpr int kFrame = 3;
constexpr int kCaption = 18;

QPoint CloseBox(const QWidget* window) {
    return {window->width() - kFrame - 10, kFrame + kCaption / 2};
}

QPoint MinimizeBox(const QWidget* window) {
    return CloseBox(window) - QPoint(16, 0);
}

QPoint CaptionMiddle(const QWidget* window) {
    return {window->width() / 2, kFrame + kCaption / 2};
}

// What lies at a point of the window gets the press there, as from the pointer.
void Click(QWidget* window, QPoint at) {
    QWidget* target = window->childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

TEST(WindowFrameTest, AFormsMenuAndClientAreaMoveInsideTheFrame) {
    TForm form(300, 200);
    form.CreateMainMenu();
    form.SetBorderWidth(2);
    QWidget* window = form.Window();
    const int readerSees = ReaderView(window)->childCount();
    DrawOwnFrame(window);
    form.Show();

    EXPECT_EQ(ReaderView(window)->childCount(), readerSees);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->findChild<QMenuBar*>()->geometry(),
              QRect(kFrame, kFrame + kCaption, 304, 20));
    EXPECT_EQ(form.Widget()->pos(), QPoint(kFrame + 2, kFrame + kCaption + 20 + 2));
    EXPECT_EQ(window->minimumSize(), QSize(304 + 2 * kFrame, 224 + 2 * kFrame + kCaption));
    EXPECT_EQ(window->maximumSize(), window->minimumSize());
}

struct CaptionPress {
    const char* label;
    TBorderIcons icons;
    QPoint (*where)(const QWidget*);
    bool doubleClick = false;
    bool closes = false;
    bool minimizes = false;
    // Shown modally, where nothing could bring the window back from the task bar.
    bool modal = false;
};

class CaptionPressTest : public testing::TestWithParam<CaptionPress> {};

TEST_P(CaptionPressTest, DoesWhatItsBoxSaysAndNeverMaximizes) {
    const CaptionPress& press = GetParam();
    TForm form(200, 100);
    form.SetBorderIcons(press.icons);
    int closes = 0;
    form.OnClose = [&] { ++closes; };
    QWidget* window = form.Window();
    if (press.modal) window->setWindowModality(Qt::ApplicationModal);
    DrawOwnFrame(window);
    form.Show();
    const QSize size = window->size();

    if (press.doubleClick) {
        QWidget* caption = window->childAt(press.where(window));
        QTest::mouseDClick(caption, Qt::LeftButton, {},
                           caption->mapFrom(window, press.where(window)));
    } else {
        Click(window, press.where(window));
    }

    EXPECT_EQ(closes, press.closes ? 1 : 0);
    EXPECT_EQ(window->isMinimized(), press.minimizes);
    EXPECT_FALSE(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    EXPECT_EQ(window->size(), size);
}

INSTANTIATE_TEST_SUITE_P(Presses, CaptionPressTest,
                         testing::Values(CaptionPress{.label = "CloseBox",
                                                      .icons = TBorderIcons::CloseOnly,
                                                      .where = CloseBox,
                                                      .closes = true},
                                         CaptionPress{.label = "MinimizeBox",
                                                      .icons = TBorderIcons::MinimizeAndClose,
                                                      .where = MinimizeBox,
                                                      .minimizes = true},
                                         CaptionPress{.label = "NoMinimizeBoxOnADialog",
                                                      .icons = TBorderIcons::CloseOnly,
                                                      .where = MinimizeBox},
                                         CaptionPress{.label = "NoMinimizeBoxOnAModalWindow",
                                                      .icons = TBorderIcons::MinimizeAndClose,
                                                      .where = MinimizeBox,
                                                      .modal = true},
                                         CaptionPress{.label = "DoubleClickOnTheTitle",
                                                      .icons = TBorderIcons::MinimizeAndClose,
                                                      .where = CaptionMiddle,
                                                      .doubleClick = true}),
                         ByLabel);

TEST(WindowFrameTest, APressDraggedOffTheCloseBoxDoesNotClose) {
    TForm form(200, 100);
    int closes = 0;
    form.OnClose = [&] { ++closes; };
    QWidget* window = form.Window();
    DrawOwnFrame(window);
    form.Show();
    QWidget* caption = window->childAt(CloseBox(window));
    QTest::mousePress(caption, Qt::LeftButton, {}, caption->mapFrom(window, CloseBox(window)));
    QTest::mouseMove(caption, caption->mapFrom(window, CaptionMiddle(window)));
    QTest::mouseRelease(caption, Qt::LeftButton, {},
                        caption->mapFrom(window, CaptionMiddle(window)));
    EXPECT_EQ(closes, 0);
}

TEST(WindowFrameTest, ABoxLaysItsTextAndButtonsOutBelowTheCaptionAndClosesByItsBox) {
    QMessageBox box;
    box.setText("Не могу найти игрока с именем - Nobody !");
    box.setStandardButtons(QMessageBox::Ok);
    DrawOwnFrame(&box);
    box.show();
    const QRect button(box.button(QMessageBox::Ok)->mapTo(&box, QPoint()),
                       box.button(QMessageBox::Ok)->size());
    EXPECT_GE(button.top(), kFrame + kCaption);
    EXPECT_LE(button.bottom(), box.height() - kFrame);

    Click(&box, CloseBox(&box));
    EXPECT_TRUE(box.isHidden());
}

} // namespace

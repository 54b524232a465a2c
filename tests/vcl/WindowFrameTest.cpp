/*
 * Puts the drawn window frame on forms and a message box, then checks its layout, its look and
 * what it does with the mouse and keyboard. Each test sets the form's icons or modality first,
 * calls DrawOwnFrame, and only then shows the window and acts on it. Positions are worked out in
 * window coordinates and mapped to the child widget found there; looks are checked by rendering
 * the window to an image at a given scale and comparing pixels. Closing is counted through
 * OnClose, while minimizing is read from the window state.
 */
#include "vcl/WindowFrame.h"
#include "tests/support/Cases.h"
#include "tests/support/Keys.h"
#include "tests/support/Reader.h"
#include "vcl/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

// The classic frame: a 3-pixel edge all round and an 18-pixel caption inside it, its close
// box 14 pixels square 2 pixels in from the caption's right end, the minimize box next to it.
constexpr int kFrame = 3;
constexpr int kCaption = 18;

// Measured from the right edge, so it holds for a window of any width: one 206 pixels wide gives
// (193, 12), and MinimizeBox then gives (177, 12).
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
    // childAt gives the innermost child at the point, or null where there is none. The assertion
    // leaves only this helper, so the calling test still runs its own checks afterwards.
    QWidget* target = window->childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

TEST(WindowFrameTest, AFormsMenuAndClientAreaMoveInsideTheFrame) {
    TForm form(300, 200);
    form.CreateMainMenu();
    form.SetBorderWidth(2);
    QWidget* window = form.Window();
    // Counted before the frame is added, so the comparison below shows that the frame adds no
    // child to what ReaderView gives.
    const int readerSees = ReaderView(window)->childCount();
    DrawOwnFrame(window);
    form.Show();

    EXPECT_EQ(ReaderView(window)->childCount(), readerSees);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // The menu bar starts right under the caption at (3, 21). Its width of 304 is the 300 of the
    // client area and a border of 2 on each side.
    EXPECT_EQ(window->findChild<QMenuBar*>()->geometry(),
              QRect(kFrame, kFrame + kCaption, 304, 20));
    // Below the menu bar's 20 pixels and inside the border, the client area starts at (5, 43).
    EXPECT_EQ(form.Widget()->pos(), QPoint(kFrame + 2, kFrame + kCaption + 20 + 2));
    // The 224 is 200 of client area, 4 of border and 20 of menu. With the frame and caption the
    // window comes to 310 by 248, and equal limits keep it from being resized.
    EXPECT_EQ(window->minimumSize(), QSize(304 + 2 * kFrame, 224 + 2 * kFrame + kCaption));
    EXPECT_EQ(window->maximumSize(), window->minimumSize());
}

// The flags start as false, so a case names only what must happen; with neither closes nor
// minimizes set, the press must change nothing.
struct CaptionPress {
    const char* label;
    TBorderIcons icons;
    // A function and not a point, since the place depends on the window's width, which is known
    // only once the form is made.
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
    // Set before the window is shown, because Qt does not apply a change of modality to a window
    // that is already visible.
    if (press.modal) window->setWindowModality(Qt::ApplicationModal);
    DrawOwnFrame(window);
    form.Show();
    // Kept to compare after the press: a window that grew without reporting a maximized state
    // would still be caught.
    const QSize size = window->size();

    if (press.doubleClick) {
        // A double click is sent here directly, as Click sends a single one; the point is mapped
        // to the child in the same way.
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
    // The press, the move and the release go to the same widget, as Qt sends them to the one that
    // took the press while the button is down. The release lands on the title, so it must not
    // count as a click on the box.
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
    // The button's place is mapped to the box's coordinates, because the button may sit inside a
    // nested widget and its own position would be relative to that.
    const QRect button(box.button(QMessageBox::Ok)->mapTo(&box, QPoint()),
                       box.button(QMessageBox::Ok)->size());
    EXPECT_GE(button.top(), kFrame + kCaption);
    EXPECT_LE(button.bottom(), box.height() - kFrame);

    Click(&box, CloseBox(&box));
    EXPECT_TRUE(box.isHidden());
}

// A window with an icon of two pictures that differ in every pixel, 16 and 32 pixels square.
QPixmap Checks(int size, QColor one, QColor other) {
    // Neighbouring pixels differ, so a picture that is smoothed or drawn a single pixel off does
    // not match.
    QImage picture(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture.setPixelColor(x, y, (x + y) % 2 ? one : other);
    return QPixmap::fromImage(picture);
}

QIcon TwoSizedIcon() {
    QIcon icon;
    icon.addPixmap(Checks(16, Qt::red, Qt::yellow));
    icon.addPixmap(Checks(32, Qt::blue, Qt::green));
    return icon;
}

// The window as a screen of that scale shows it.
QImage Rendered(QWidget* window, double scale) {
    // The image is as large as the window in device pixels: a 206-pixel width at scale 2 needs
    // 412.
    QImage shown(window->size() * scale, QImage::Format_RGB32);
    // The ratio makes render paint in window units at the given scale, instead of filling only a
    // corner of the image.
    shown.setDevicePixelRatio(scale);
    window->render(&shown);
    // Back to 1, so the result counts as a plain image of device pixels, like the pictures it is
    // compared with.
    shown.setDevicePixelRatio(1);
    return shown;
}

struct IconScale {
    const char* label;
    double scale;
    // The icon's picture as the caption must show it, in device pixels.
    QImage (*picture)(const QIcon&);
};

class CaptionIconTest : public testing::TestWithParam<IconScale> {};

TEST_P(CaptionIconTest, IsThePictureOfItsSizeOrTheSmallestMagnified) {
    const IconScale& c = GetParam();
    TForm form(200, 100);
    QWidget* window = form.Window();
    window->setWindowIcon(TwoSizedIcon());
    DrawOwnFrame(window);
    form.Show();
    // Brought to the format that Rendered uses, because images of different formats do not compare
    // equal.
    const QImage expected = c.picture(window->windowIcon()).convertToFormat(QImage::Format_RGB32);
    // A pixel in from the caption's left end and top.
    const QRect icon(QPoint(kFrame + 2, kFrame + 1) * c.scale, expected.size());
    // The place scales with the window: at scale 3 the icon is looked for at (15, 12) and is 48
    // pixels square.
    EXPECT_EQ(Rendered(window, c.scale).copy(icon), expected);
}

// At scale 2 the 32-pixel picture fits exactly. At scale 3 no picture has the 48 pixels needed, so
// the 16-pixel one is expected with each pixel turned into a 3 by 3 block; scaled does not smooth
// by default.
INSTANTIATE_TEST_SUITE_P(
    Scales, CaptionIconTest,
    testing::Values(
        IconScale{.label = "OneX",
                  .scale = 1,
                  .picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }},
        IconScale{.label = "Double",
                  .scale = 2,
                  .picture = [](const QIcon& icon) { return icon.pixmap(32, 32).toImage(); }},
        IconScale{
            .label = "Triple",
            .scale = 3,
            .picture =
                [](const QIcon& icon) { return icon.pixmap(16, 16).toImage().scaled(48, 48); }}),
    ByLabel);

// The boxes are drawn in the classic colours alone, at any scale: no smoothed edge.
TEST(WindowFrameTest, BoxesShowNoColourButTheClassicOnes) {
    TForm form(200, 100);
    form.SetBorderIcons(TBorderIcons::MinimizeAndClose);
    QWidget* window = form.Window();
    DrawOwnFrame(window);
    form.Show();
    // Whole pixel values are compared, so a blend of two of these colours, as a smoothed edge
    // gives, is not in the set.
    const std::set<QRgb> classic = {qRgb(0, 0, 0), qRgb(64, 64, 64), qRgb(128, 128, 128),
                                    qRgb(212, 208, 200), qRgb(255, 255, 255)};
    for (double scale : {1.0, 2.0}) {
        const QImage shown = Rendered(window, scale);
        for (QPoint middle : {MinimizeBox(window), CloseBox(window)}) {
            // The corner is found in window units and then scaled, so at scale 2 the area checked
            // is 28 pixels square.
            const QRect box((middle - QPoint(7, 7)) * scale, QSize(14, 14) * scale);
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    EXPECT_TRUE(classic.contains(shown.pixel(x, y)))
                        << "at " << scale << "x, (" << x << ", " << y << ") is "
                        << QColor(shown.pixel(x, y)).name().toStdString();
        }
    }
}

// The black pixels of a box, where its glyph is drawn, relative to the box.
std::set<std::pair<int, int>> GlyphOf(const QImage& shown, QPoint middle) {
    // Takes window coordinates as image pixels, so it fits only an image rendered at scale 1.
    // Points are kept relative to the corner, which lets two states of a box be compared as sets.
    std::set<std::pair<int, int>> black;
    const QPoint corner = middle - QPoint(7, 7);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            if (shown.pixel(corner + QPoint(x, y)) == qRgb(0, 0, 0)) black.insert({x, y});
    return black;
}

// A box held down sinks, and its glyph with it, a pixel down and right; let go, it comes back.
TEST(WindowFrameTest, APressedBoxShiftsItsGlyph) {
    TForm form(200, 100);
    QWidget* window = form.Window();
    DrawOwnFrame(window);
    form.Show();
    const QPoint box = CloseBox(window);
    const auto raised = GlyphOf(Rendered(window, 1), box);
    // An empty glyph would shift to an empty set, and the comparisons below would pass without
    // showing anything.
    ASSERT_FALSE(raised.empty()) << "the close box shows no glyph";
    QWidget* caption = window->childAt(box);
    QTest::mousePress(caption, Qt::LeftButton, {}, caption->mapFrom(window, box));
    std::set<std::pair<int, int>> shifted;
    // The glyph is expected to move whole: a black pixel at (4, 3) must turn up at (5, 4), with
    // none left behind or added.
    for (const auto& [x, y] : raised)
        shifted.insert({x + 1, y + 1});
    EXPECT_EQ(GlyphOf(Rendered(window, 1), box), shifted);
    // The button is still down here, so it is the pointer leaving the box that must raise it
    // again, not the release.
    QTest::mouseMove(caption, caption->mapFrom(window, CaptionMiddle(window)));
    EXPECT_EQ(GlyphOf(Rendered(window, 1), box), raised) << "dragged off the box";
    QTest::mouseRelease(caption, Qt::LeftButton, {},
                        caption->mapFrom(window, CaptionMiddle(window)));
}

// One way of opening the window menu and the items it must then hold. The items are compared in
// order and with their marks, so a change in the menu's wording or sequence fails the case.
struct MenuCase {
    const char* label;
    TBorderIcons icons;
    // Each item as "text" or "text (greyed)".
    std::vector<std::string> items;
    // The key that opens it; none for a click on the caption's icon.
    Qt::Key key = Qt::Key_unknown;
    bool modal = false;
};

// Gives the texts as the actions hold them, with the mnemonic sign and any shortcut after the tab;
// separators are left out.
std::vector<std::string> Items(const QMenu& menu) {
    std::vector<std::string> items;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            items.push_back(action->text().toStdString() +
                            (action->isEnabled() ? "" : " (greyed)"));
    return items;
}

class WindowMenuTest : public testing::TestWithParam<MenuCase> {};

TEST_P(WindowMenuTest, OffersWhatTheWindowAllowsAndDoesIt) {
    const MenuCase& c = GetParam();
    TForm form(200, 100);
    form.SetBorderIcons(c.icons);
    int closes = 0;
    form.OnClose = [&] { ++closes; };
    QWidget* window = form.Window();
    if (c.modal) window->setWindowModality(Qt::ApplicationModal);
    DrawOwnFrame(window);
    form.Show();
    // Without a key the click goes to (11, 11), a point on the icon at the caption's left end.
    if (c.key != Qt::Key_unknown)
        PressKey(form, c.key, Qt::AltModifier);
    else
        Click(window, QPoint(kFrame + 8, kFrame + 8));

    // The menu is expected to be open still when the key or click returns, which lets the test
    // find it as the active popup. If opening it blocked, the test would not get this far.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Items(*menu), c.items);
    // Close is the last item in both lists, so triggering the last action must reach OnClose
    // exactly once.
    menu->actions().back()->trigger();
    EXPECT_EQ(closes, 1);
}

// Restore is offered but greyed while the window is neither minimized nor maximized.
const std::vector<std::string> kMainWindowItems = {"&Восстановить (greyed)", "&Переместить",
                                                   "&Свернуть", "&Закрыть\tAlt+F4"};
// Neither Restore nor Minimize is offered here. The modal case expects this list too, although its
// form has the minimize icon set.
const std::vector<std::string> kDialogItems = {"&Переместить", "&Закрыть\tAlt+F4"};

INSTANTIATE_TEST_SUITE_P(Openings, WindowMenuTest,
                         testing::Values(MenuCase{.label = "IconOfTheMainWindow",
                                                  .icons = TBorderIcons::MinimizeAndClose,
                                                  .items = kMainWindowItems},
                                         MenuCase{.label = "IconOfADialog",
                                                  .icons = TBorderIcons::CloseOnly,
                                                  .items = kDialogItems},
                                         MenuCase{.label = "AltSpaceInTheMainWindow",
                                                  .icons = TBorderIcons::MinimizeAndClose,
                                                  .items = kMainWindowItems,
                                                  .key = Qt::Key_Space},
                                         MenuCase{.label = "AltSpaceInADialog",
                                                  .icons = TBorderIcons::CloseOnly,
                                                  .items = kDialogItems,
                                                  .key = Qt::Key_Space},
                                         // Where the compositor keeps Alt+Space, as mutter does.
                                         MenuCase{.label = "AltF3InTheMainWindow",
                                                  .icons = TBorderIcons::MinimizeAndClose,
                                                  .items = kMainWindowItems,
                                                  .key = Qt::Key_F3},
                                         MenuCase{.label = "AltF3InADialog",
                                                  .icons = TBorderIcons::CloseOnly,
                                                  .items = kDialogItems,
                                                  .key = Qt::Key_F3},
                                         // Nothing could bring a minimized modal window back.
                                         MenuCase{.label = "IconOfAModalWindow",
                                                  .icons = TBorderIcons::MinimizeAndClose,
                                                  .items = kDialogItems,
                                                  .modal = true}),
                         ByLabel);

// The key that the window menu's Close names closes the window.
TEST(WindowFrameTest, AltF4Closes) {
    TForm form(200, 100);
    int closes = 0;
    form.OnClose = [&] { ++closes; };
    DrawOwnFrame(form.Window());
    form.Show();
    // The menu is not opened first, so the frame must act on the keys themselves and not only show
    // them beside the item.
    PressKey(form, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(closes, 1);
}

// Chooses the item of the window menu that Alt+Space opens.
void Choose(const TForm& form, const QString& item) {
    PressKey(form, Qt::Key_Space, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The text must match in full, mnemonic sign included. If no item matches, nothing is
    // triggered and the failure shows in the caller's next check.
    for (QAction* action : menu->actions())
        if (action->text() == item) action->trigger();
    // Triggering an action from code does not close its popup, so the menu is closed here before
    // the test goes on with the window.
    menu->close();
}

TEST(WindowFrameTest, MinimizeInTheWindowMenuMinimizes) {
    TForm form(200, 100);
    form.SetBorderIcons(TBorderIcons::MinimizeAndClose);
    QWidget* window = form.Window();
    DrawOwnFrame(window);
    form.Show();
    Choose(form, "&Свернуть");
    EXPECT_TRUE(window->isMinimized());
}

// The press that follows Move anywhere in the window goes to the frame, which hands it to
// the compositor to drag the window; the controls never see it.
TEST(WindowFrameTest, AfterMoveInTheWindowMenuThePressAnywhereIsTheFrames) {
    TForm form(200, 100);
    QWidget* window = form.Window();
    DrawOwnFrame(window);
    form.Show();
    Choose(form, "&Переместить");
    // Choosing Move must leave the mouse grabbed, and the grabber is how the test gets hold of the
    // frame's widget.
    QWidget* frame = QWidget::mouseGrabber();
    ASSERT_NE(frame, nullptr);
    // The frame covers the whole window, so points inside it are the window's own coordinates.
    EXPECT_EQ(frame->geometry(), window->rect());
    // The point lies well below the caption, which ends at 21, so without the grab the press would
    // go to the client area.
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(100, 80));
    // One press uses up the grab; if it stayed, later presses would keep going to the frame and
    // the controls would get none.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(100, 80));
}

} // namespace

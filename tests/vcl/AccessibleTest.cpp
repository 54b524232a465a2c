// What a screen reader learns of the form layer's controls: images by the pictures drawn
// on them, panels by their text unless they only frame others, an edit by its prompt.
#include "tests/support/Cases.h"
#include "tests/support/Modal.h"
#include "tests/support/Reader.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Memo.h"
#include "vcl/Panel.h"
#include "vcl/StatusBar.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kSide = 20;

// The pixels are plain gray because the tests look only at the description; the height is that of
// the images it is drawn on.
TBitmap Picture(int width, const std::string& description) {
    QImage image(width, kSide, QImage::Format_RGB32);
    image.fill(Qt::gray);
    TBitmap picture(image);
    picture.SetDescription(description);
    return picture;
}

struct Drawn {
    int x;
    int width;
    const char* description;
};

// draws are made in the order given, so a later one lies on top. name is what the reader should
// then say, empty when no described picture is left in sight.
struct NameCase {
    const char* label;
    int imageWidth;
    std::vector<Drawn> draws;
    const char* name;
};

class ImageNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ImageNameTest, NamedByThePicturesInSight) {
    const NameCase& c = GetParam();
    TForm form(100, 40);
    auto& image = *new TImage(&form);
    image.SetBounds(0, 0, c.imageWidth, kSide);
    for (const Drawn& drawn : c.draws)
        image.Canvas()->Draw(drawn.x, 0, Picture(drawn.width, drawn.description));
    EXPECT_EQ(ReaderRole(image), QAccessible::Graphic);
    EXPECT_EQ(ReaderName(image), c.name);
    // A reader may ask through the image interface instead of by name, and has to get the same
    // text.
    EXPECT_EQ(ReaderView(image)->imageInterface()->imageDescription().toStdString(), c.name);
}

// Names are joined from left to right, not in drawing order: B at 20 and then A at 0 read "A, B".
// In PartlyCoveredStaysInSight, A spans 0 to 20 and B 10 to 30, so A keeps its left 10 pixels. In
// OnlyWhatFitsOnTheSurfaceCounts the surface ends at 20, so A shows only from 10 to 20, which B
// covers exactly.
INSTANTIATE_TEST_SUITE_P(
    Draws, ImageNameTest,
    ::testing::Values(
        NameCase{"NothingDrawn", 20, {}, ""},
        NameCase{"OnePicture", 20, {{0, 20, "Кубик: 4"}}, "Кубик: 4"},
        NameCase{"DrawnOver", 20, {{0, 20, "Кубик: 4"}, {0, 20, "Кубик: 2"}}, "Кубик: 2"},
        NameCase{"SideBySideInReadingOrder", 40, {{20, 20, "B"}, {0, 20, "A"}}, "A, B"},
        NameCase{"PartlyCoveredStaysInSight", 30, {{0, 20, "A"}, {10, 20, "B"}}, "A, B"},
        NameCase{"UndescribedPictureHidesWhatItCovers", 20, {{0, 20, "A"}, {0, 20, ""}}, ""},
        NameCase{"OnlyWhatFitsOnTheSurfaceCounts", 20, {{10, 20, "A"}, {10, 10, "B"}}, "B"}),
    ByLabel);

TEST(AccessibleTest, ImageWithoutDrawingsIsNamedByItsOwnPicture) {
    TForm form(40, 40);
    auto& holder = *new TImage(&form);
    holder.SetBounds(0, 0, kSide, kSide);
    holder.DescribePicture("Мухомор ухмыляется");
    EXPECT_EQ(ReaderName(holder), "Мухомор ухмыляется");
    // A drawing takes the place of the image's own description and is not added to it.
    holder.Canvas()->Draw(0, 0, Picture(kSide, "Кубик: 1"));
    EXPECT_EQ(ReaderName(holder), "Кубик: 1");
}

TEST(AccessibleTest, ControlCoveredByALaterOneIsOutOfSight) {
    TForm form(100, 40);
    auto& under = *new TImage(&form);
    under.SetBounds(10, 10, kSide, kSide);
    auto& beside = *new TImage(&form);
    beside.SetBounds(60, 10, kSide, kSide);
    auto& cover = *new TPanel(&form);
    // Spans 0 to 50 at full height, so it hides under, at 10 to 30, and clears beside, which
    // starts at 60.
    cover.SetBounds(0, 0, 50, 40);
    form.Show();
    EXPECT_FALSE(ReaderSees(under));
    EXPECT_TRUE(ReaderSees(beside));
    EXPECT_TRUE(ReaderSees(cover));
    cover.SetVisible(false);
    EXPECT_TRUE(ReaderSees(under));
}

TEST(AccessibleTest, PanelIsItsTextUnlessItFramesControls) {
    TForm form(100, 60);
    auto* frame = new TPanel(&form);
    // Being a child of frame is all this button is for: it makes the panel a frame.
    new TButton(frame);
    auto* bank = new TPanel(&form);
    EXPECT_EQ(ReaderRole(*frame), QAccessible::Client);
    EXPECT_EQ(ReaderName(*frame), "");
    // The role follows from having no controls inside, not from the caption, which is still empty
    // here.
    EXPECT_EQ(ReaderRole(*bank), QAccessible::StaticText);
    EXPECT_EQ(ReaderName(*bank), "");
    bank->SetCaption("Банк:    10 $");
    EXPECT_EQ(ReaderName(*bank), "Банк:    10 $");
}

TEST(AccessibleTest, EditIsLabelledByThePromptMadeBeforeIt) {
    TForm form(200, 80);
    auto* box = new TPanel(&form);
    auto* prompt = new TPanel(box);
    prompt->SetCaption("Введите ваше имя:");
    auto* edit = new TEdit(box);
    // A later panel without text, which must not take the prompt's place as the label.
    new TPanel(box);
    EXPECT_EQ(ReaderName(*edit), "Введите ваше имя:");
    using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;
    // The link has to be found from both ends: the edit names the prompt as its Label, and the
    // prompt names the edit as Labelled.
    EXPECT_EQ(ReaderView(*edit)->relations(QAccessible::Label),
              (Relations{{ReaderView(*prompt), QAccessible::Label}}));
    EXPECT_EQ(ReaderView(*prompt)->relations(QAccessible::Labelled),
              (Relations{{ReaderView(*edit), QAccessible::Labelled}}));
}

TEST(AccessibleTest, FrameIsNoPrompt) {
    TForm form(200, 80);
    auto* frame = new TPanel(&form);
    frame->SetCaption("Рамка");
    // Without this button the panel would be a prompt like the one in the test above, as it has a
    // caption and comes before the edit.
    new TButton(frame);
    auto* edit = new TEdit(&form);
    EXPECT_EQ(ReaderName(*edit), "");
    EXPECT_TRUE(ReaderView(*edit)->relations(QAccessible::Label).isEmpty());
}

TEST(AccessibleTest, FormIsAWindowOrWhenModalADialog) {
    TForm window(100, 60);
    window.SetCaption("Окно");
    EXPECT_EQ(ReaderView(window.Window())->role(), QAccessible::Window);
    EXPECT_EQ(ReaderView(window.Window())->text(QAccessible::Name).toStdString(), "Окно");
    TForm dialog(100, 60);
    QAccessible::Role role = QAccessible::NoRole;
    // Set up before ShowModal, which blocks: the role is read inside the dialog's loop, and the
    // modal result then lets ShowModal return.
    AnswerNextModal([&](QWidget* modal) {
        role = ReaderView(modal)->role();
        dialog.SetModalResult(mrOk);
    });
    dialog.ShowModal();
    EXPECT_EQ(role, QAccessible::Dialog);
}

TEST(AccessibleTest, StatusBarIsItsText) {
    TForm form(100, 60);
    auto& bar = *new TStatusBar(&form);
    bar.SetPanelText("Строка состояния");
    EXPECT_EQ(ReaderRole(bar), QAccessible::StatusBar);
    EXPECT_EQ(ReaderName(bar), "Строка состояния");
}

// The reader reads the line at the caret, which the arrow keys move from line to line.
TEST(AccessibleTest, MemoReadsLineByLine) {
    // The empty line and the leading spaces check that the reader gets lines neither skipped nor
    // trimmed.
    const std::vector<std::string> lines{"Правила:", "", "   имеете в кармане,"};
    TForm form(300, 100);
    auto& memo = *new TMemo(&form);
    memo.SetBounds(0, 0, 300, 100);
    memo.SetLines(lines);
    QAccessibleTextInterface* text = ReaderView(memo)->textInterface();
    ASSERT_NE(text, nullptr);
    int offset = 0;
    // "Правила:" has 8 characters, so the lines start at offsets 0, 9 and 10. The lengths are
    // taken from QString because the bytes of the UTF-8 string would count each Cyrillic letter
    // twice.
    for (const std::string& line : lines) {
        int start = 0;
        int end = 0;
        const QString read = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(read.toStdString(), line) << "at " << offset;
        // The next line starts past this one's line break.
        offset += static_cast<int>(QString::fromStdString(line).size()) + 1;
    }
    EXPECT_EQ(text->cursorPosition(), 0);
    // Sent straight to the widget, so the form need not be shown or active.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(memo.Widget(), &down);
    // One step down from offset 0 lands on 9, the start of the empty second line.
    EXPECT_EQ(text->cursorPosition(),
              static_cast<int>(QString::fromStdString(lines[0]).size()) + 1);
}

} // namespace

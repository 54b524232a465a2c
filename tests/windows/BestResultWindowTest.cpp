#include "windows/BestResultWindow.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "tests/support/GameWindows.h"
#include "tests/support/Modal.h"
#include "tests/support/Throws.h"
#include "windows/MainWindow.h"

#include <QImage>
#include <QPainter>

namespace {

class BestResultWindowTest : public GameWindowsTest {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        // Its throw after a new game ends on a pair.
        CreateWindows([] { return 3u; });
    }

    // Opens the window from the menu; during runs inside its loop before it is closed.
    // Returns the text it showed when it opened.
    std::string ShownText(const std::function<void()>& during = [] {}) {
        std::string text;
        QWidget* shown = nullptr;
        AnswerNextModal(
            [&](QWidget* modal) {
                shown = modal;
                text = forms.bestResultWindow->resultPanel->Caption();
                during();
                EXPECT_EQ(forms.bestResultWindow->resultPanel->Caption(), text)
                    << "refreshed while open";
                modal->close();
            },
            "the best-result window");
        forms.mainWindow->bestResultItem->Click();
        EXPECT_EQ(shown, forms.bestResultWindow->Window());
        EXPECT_FALSE(forms.bestResultWindow->Window()->isVisible());
        return text;
    }
};

TEST_F(BestResultWindowTest, GreenWindowOfFixedSize) {
    EXPECT_EQ(forms.bestResultWindow->Caption(), "Лучший результат! :))");
    EXPECT_EQ(forms.bestResultWindow->Color(), clGreen);
    EXPECT_EQ(forms.bestResultWindow->Widget()->size(), QSize(334, 77));
    EXPECT_EQ(forms.bestResultWindow->Window()->minimumSize(),
              forms.bestResultWindow->Window()->maximumSize());
    EXPECT_FALSE(forms.bestResultWindow->Window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(QRect(forms.bestResultWindow->resultPanel->Widget()->mapTo(
                        forms.bestResultWindow->Widget(), QPoint(0, 0)),
                    forms.bestResultWindow->resultPanel->Widget()->size()),
              QRect(0, 0, 334, 77));
    EXPECT_EQ(forms.bestResultWindow->resultPanel->Color(), clGreen);
    EXPECT_EQ(forms.bestResultWindow->resultPanel->Widget()->palette().color(QPalette::WindowText),
              ToQColor(clRed));
}

TEST_F(BestResultWindowTest, ShowsHolderAndAmountHeldInMemory) {
    struct Case {
        const char* holder;
        Money money;
        const char* text;
    };
    for (const Case& c : {Case{"Test", 150, "Test     150 $"}, Case{"", 0, "     0 $"},
                          Case{"Вася", 4294967295u, "Вася     4294967295 $"}}) {
        forms.mainWindow->game().recordName = c.holder;
        forms.mainWindow->game().recordMoney = c.money;
        EXPECT_EQ(ShownText(), c.text);
    }
}

TEST_F(BestResultWindowTest, ResultBeatenWhileOpenShowsNextTime) {
    StartPlaying(forms, "Тест");
    StakeAndThrow(forms);
    TickRoll(forms, kThrowTicks - 1);
    // The throw settles while the window is open: its text stays as it was.
    EXPECT_EQ(ShownText([this] { TickRoll(forms, 1); }), "     0 $");
    ASSERT_FALSE(forms.mainWindow->game().rolling);
    EXPECT_EQ(forms.mainWindow->game().recordMoney, 30u);
    EXPECT_EQ(ShownText(), "Тест     30 $");
}

// A name may hold '<' and '>', which the name field takes: the panel shows them as
// typed, never as markup. What it draws is compared with the same text drawn as plain text
// on the same panel emptied of it.
TEST_F(BestResultWindowTest, HolderNamedWithMarkupShowsLiterally) {
    for (const char* holder : {"<b>x</b>", "<i>&amp;", "a<br>b"}) {
        SCOPED_TRACE(holder);
        forms.mainWindow->game().recordName = holder;
        forms.mainWindow->game().recordMoney = 5;
        QImage shown, expected;
        AnswerNextModal([&](QWidget* modal) {
            QWidget* panel = forms.bestResultWindow->resultPanel->Widget();
            shown = panel->grab().toImage();
            const std::string text = forms.bestResultWindow->resultPanel->Caption();
            forms.bestResultWindow->resultPanel->SetCaption("");
            expected = panel->grab().toImage();
            QPainter painter(&expected);
            painter.setFont(panel->font());
            painter.setPen(panel->palette().color(QPalette::WindowText));
            painter.drawText(forms.bestResultWindow->resultPanel->ClientRect(), Qt::AlignCenter,
                             QString::fromStdString(text));
            painter.end();
            modal->close();
        });
        forms.mainWindow->bestResultItem->Click();
        ASSERT_FALSE(shown.isNull());
        EXPECT_TRUE(shown == expected) << "the panel drew the name otherwise than as its letters";
    }
}

} // namespace

#include "board/Pictures.h"
#include "tests/support/Cases.h"
#include "tests/support/GameWindows.h"
#include "tests/windows/Shown.h"
#include "windows/MainWindow.h"

#include <QTest>
#include <QWidget>

#include <functional>

namespace {

using Ms = TTimerSchedule::Ms;
using Slots = std::vector<int>;

struct OffScreen {
    const char* label;
    std::function<void(QWidget&)> leave;
    std::function<void(TMainWindow&)> comeBack;
};

// The mushroom blinks only on the screen: off it the blink timer sleeps, and back on it the
// mushroom shows the face that the blinks it slept through came to. The clock is pinned, and
// each return falls well before the next blink, so no tick of the wall clock comes between.
class BlinkOffScreenTest : public GameWindowsTest, public ::testing::WithParamInterface<OffScreen> {
protected:
    void SetUp() override {
        GameWindowsTest::SetUp();
        CreateWindows();
        forms.mainWindow->blinkTimer->SetClock([this] { return now_; });
        forms.mainWindow->blinkTimer->SetEnabled(true);
        forms.mainWindow->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forms.mainWindow->Window()));
    }

    // Off the screen from at to back, both counted from the timer's start.
    void AwayBetween(Ms at, Ms back) {
        now_ = kStart + at;
        GetParam().leave(*forms.mainWindow->Window());
        EXPECT_TRUE(forms.mainWindow->blinkTimer->Asleep())
            << "off the screen at " << at.count() << " ms";
        now_ = kStart + back;
        GetParam().comeBack(*forms.mainWindow);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forms.mainWindow->Window()));
        EXPECT_FALSE(forms.mainWindow->blinkTimer->Asleep()) << "back at " << back.count() << " ms";
    }

    static constexpr TTimerSchedule::Clock::time_point kStart{std::chrono::hours(1)};
    TTimerSchedule::Clock::time_point now_ = kStart;
};

TEST_P(BlinkOffScreenTest, KeepsTheOrderOfFacesAcrossItsAbsences) {
    // The blinks at 2 and 4 s show the looking faces 7 and 8.
    AwayBetween(Ms(500), Ms(4300));
    EXPECT_EQ(SlotsShownAt(forms, *forms.mainWindow->mushroomImage), Slots{8});
    // The one at 6 s shows 7.
    AwayBetween(Ms(4500), Ms(6200));
    EXPECT_EQ(SlotsShownAt(forms, *forms.mainWindow->mushroomImage), Slots{7});
    // Away between two blinks, the mushroom keeps the face a throw gave it until the next.
    forms.mainWindow->board().pictures.Draw(*forms.mainWindow->mushroomImage, kGapeSlot);
    AwayBetween(Ms(6400), Ms(7000));
    EXPECT_EQ(SlotsShownAt(forms, *forms.mainWindow->mushroomImage), Slots{kGapeSlot});
    // Away over the blinks at 8, 10, 12 and 14 s: 8, 7, 8, 7.
    AwayBetween(Ms(7050), Ms(14'100));
    EXPECT_EQ(SlotsShownAt(forms, *forms.mainWindow->mushroomImage), Slots{7});
    // Over an odd number of them, at 16, 18 and 20 s: 8, 7, 8.
    AwayBetween(Ms(14'200), Ms(20'300));
    EXPECT_EQ(SlotsShownAt(forms, *forms.mainWindow->mushroomImage), Slots{8});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BlinkOffScreenTest,
    ::testing::Values(OffScreen{.label = "Hidden",
                                .leave = [](QWidget& window) { window.hide(); },
                                .comeBack = [](TMainWindow& window) { window.Show(); }},
                      OffScreen{
                          .label = "Minimised",
                          .leave = [](QWidget& window) { window.showMinimized(); },
                          .comeBack = [](TMainWindow& window) { window.Window()->showNormal(); }}),
    ByLabel);

} // namespace

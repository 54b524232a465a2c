// The texts that carry the version build it from the one the project declares, each in its
// own words.
#include "game/Captions.h"
#include "game/Version.h"
#include "tests/support/Cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct CaptionCase {
    const char* label;
    // Held as a function, so the text is built when the test runs, and functions and lambdas alike
    // fit in one table.
    std::function<std::string()> text;
    std::string expected;
};

class CaptionsTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionsTest, NamesTheVersionInItsWords) {
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

// A std::string, so that + joins it to the literals on either side.
const std::string kV = kVersion;

// The expected words are spelled out here and only the version comes from kVersion: a new version
// number keeps the cases passing, while a changed word, dash or space, such as one of the three
// before the player's name, fails them.
INSTANTIATE_TEST_SUITE_P(
    Texts, CaptionsTest,
    testing::Values(CaptionCase{.label = "MainWindowBeforeAPlayer",
                                .text = [] { return MainCaption(); },
                                .expected = "Grokhty v" + kV},
                    CaptionCase{.label = "MainWindowWithItsPlayer",
                                .text = [] { return MainCaption("Вася"); },
                                .expected = "Grokhty v" + kV + "  -  играет   Вася"},
                    CaptionCase{.label = "StatusBar",
                                .text = StatusText,
                                .expected = "«Грохты» " + kV + " — игра в кости на удачу"},
                    CaptionCase{
                        .label = "HelpLine", .text = VersionLine, .expected = "Версия " + kV}),
    ByLabel);

} // namespace

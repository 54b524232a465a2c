/*
 * Runs UseUtf8Characters under different locale variables and checks that the character set
 * becomes UTF-8 each time, while the number locale follows the environment, or stays "C" where the
 * named locale does not exist. The locale belongs to the whole process, so the fixture saves it,
 * starts each case from "C" and puts it back.
 */
#include "vcl/Utf8Characters.h"

#include "tests/support/Cases.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <langinfo.h>
#include <string>

namespace {

struct LocaleCase {
    const char* label;
    Environment environment;
    // The locale of numbers afterwards: only the characters' is switched.
    const char* numbers;
};

// LC_ALL outranks LC_CTYPE, which outranks LANG. In CharactersC the characters must turn to UTF-8
// against LC_CTYPE, while numbers take "C.UTF-8" from LANG.
const LocaleCase kLocaleCases[] = {
    {"NoLocaleSet", {{"LC_ALL", {}}, {"LC_CTYPE", {}}, {"LANG", {}}}, "C"},
    {"AllC", {{"LC_ALL", "C"}, {"LC_CTYPE", {}}, {"LANG", {}}}, "C"},
    {"LangPosix", {{"LC_ALL", {}}, {"LC_CTYPE", {}}, {"LANG", "POSIX"}}, "C"},
    {"CharactersC", {{"LC_ALL", {}}, {"LC_CTYPE", "C"}, {"LANG", "C.UTF-8"}}, "C.UTF-8"},
    {"LangUtf8", {{"LC_ALL", {}}, {"LC_CTYPE", {}}, {"LANG", "C.UTF-8"}}, "C.UTF-8"},
    {"LocaleTheSystemLacks", {{"LC_ALL", {}}, {"LC_CTYPE", {}}, {"LANG", "xx_XX.UTF-8"}}, "C"},
};

class Utf8CharactersTest : public testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override {
        // Copied into a string, because later setlocale calls may overwrite the text returned
        // here.
        saved_ = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_P(Utf8CharactersTest, CharactersAreUtf8AndTheRestAsTheEnvironmentSays) {
    const LocaleCase& c = GetParam();
    ScopedEnvironment environment(c.environment);
    EXPECT_TRUE(UseUtf8Characters());
    // Case is ignored, as systems spell the name of the character set differently.
    EXPECT_STRCASEEQ(nl_langinfo(CODESET), "UTF-8");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), c.numbers);
}

INSTANTIATE_TEST_SUITE_P(Locales, Utf8CharactersTest, testing::ValuesIn(kLocaleCases), ByLabel);

} // namespace

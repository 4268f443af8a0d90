/*
 * Tests rtl::decimalSeparatorFromSettings against the POSIX locale variables. The fixture clears
 * LC_ALL, LC_NUMERIC and LANG before each test and restores them afterwards, and each test sets a
 * combination and reads the separator. Locales that may not be installed are probed with newlocale
 * first. A missing one fails the test instead of letting it pass unchecked.
 */
#include "rtl/decimal_separator_setting.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <string>

// The user's decimal point as POSIX systems give it: from the locale variables.
namespace {

// The three variables in the order the C library weighs them; saved and put back.
class Environment : public ::testing::Test {
protected:
    // The indexes match saved_ and the arguments of set.
    static constexpr const char *variables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            const char *value = std::getenv(variables[i]);
            // An unset variable leaves saved_[i] empty, so TearDown unsets it again instead of
            // setting it to an empty string.
            if (value != nullptr)
                saved_[i] = value;
            // Every test starts with none of the three set, which PointWhenNothingIsSet relies on.
            unsetenv(variables[i]);
        }
    }
    void TearDown() override
    {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i])
                setenv(variables[i], saved_[i]->c_str(), 1);
            else
                unsetenv(variables[i]);
        }
    }

    // A null argument unsets the variable, while "" sets it to empty. The tests use both, since an
    // empty variable is passed over like an unset one.
    static void set(const char *lcAll, const char *lcNumeric, const char *lang)
    {
        const char *values[] = {lcAll, lcNumeric, lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i] != nullptr)
                setenv(variables[i], values[i], 1);
            else
                unsetenv(variables[i]);
        }
    }

    // A locale (the build compiles it for the tests) whose decimal point is `point`.
    static std::optional<std::string> localeWithPoint(const char *name, const std::string &point)
    {
        // Only the numeric category is loaded, and a null result means no locale of that name is
        // installed.
        locale_t locale = newlocale(LC_NUMERIC_MASK, name, locale_t(0));
        if (locale == locale_t(0))
            return std::nullopt;
        // RADIXCHAR comes back as a string, so a multi-byte point such as the Pashto one is
        // compared whole.
        const bool found = nl_langinfo_l(RADIXCHAR, locale) == point;
        freelocale(locale);
        return found ? std::optional<std::string>(name) : std::nullopt;
    }
    static std::optional<std::string> commaLocale() { return localeWithPoint("de_DE.UTF-8", ","); }

private:
    std::optional<std::string> saved_[3];
};

TEST_F(Environment, PointWhenNothingIsSet)
{
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), '.');
}

TEST_F(Environment, PointWhenTheLocaleIsUnknown)
{
    set("xx_NOWHERE.UTF-8", nullptr, nullptr);
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), '.');
    set(nullptr, "xx_NOWHERE.UTF-8", nullptr);
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), '.');
    set(nullptr, nullptr, "xx_NOWHERE.UTF-8");
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), '.');
}

TEST_F(Environment, PointOfAKnownLocale)
{
    set("C.UTF-8", nullptr, nullptr);
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), '.');
    set("", "", "POSIX");
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), '.');
}

TEST_F(Environment, PointWhenTheSettingIsLongerThanOneByte)
{
    // Pashto writes U+066B, two bytes in UTF-8.
    const std::optional<std::string> pashto = localeWithPoint("ps_AF.UTF-8", "\xd9\xab");
    // Without the locale the case below would check nothing, so the test fails.
    if (!pashto)
        GTEST_FAIL() << "the test locale ps_AF.UTF-8 was not compiled";
    set(pashto->c_str(), nullptr, nullptr);
    // A setting longer than one byte falls back to the point.
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), '.');
}

TEST_F(Environment, LeavesTheProcessLocaleAlone)
{
    // Copied, because a later setlocale call may overwrite the string the returned pointer refers
    // to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    set("C.UTF-8", "C.UTF-8", "C.UTF-8");
    rtl::decimalSeparatorFromSettings();
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

TEST_F(Environment, FirstNonEmptyVariableWins)
{
    const std::optional<std::string> comma = commaLocale();
    if (!comma)
        GTEST_FAIL() << "the test locale de_DE.UTF-8 was not compiled";
    const char *name = comma->c_str();
    set(name, "C.UTF-8", "C.UTF-8");
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), ',');
    set("C.UTF-8", name, name);
    // A non-empty LC_ALL hides the comma in both of the lower variables.
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), '.');
    set("", name, "C.UTF-8");
    // An empty LC_ALL is passed over, so LC_NUMERIC decides. In the next case an empty LC_NUMERIC
    // hands the choice to LANG.
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), ',');
    set(nullptr, "", name);
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), ',');
    set(nullptr, "C.UTF-8", name);
    // LC_NUMERIC outranks LANG.
    EXPECT_EQ(rtl::decimalSeparatorFromSettings(), '.');
}

} // namespace

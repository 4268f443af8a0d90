#include "rtl/ansi_string.h"
#include "rtl/application_title.h"
#include "rtl/exceptions.h"

#include <gtest/gtest.h>

using rtl::applicationTitle;

TEST(ApplicationTitle, FileNameDecides)
{
    struct Case {
        const char *path;
        char separator;
        const char *title;
    } cases[] = {
        {"C:\\Tools\\MyCalc.exe", '\\', "Mycalc"},
        {"D:\\My.Apps\\CALC.V2.EXE", '\\', "Calc"},
        {"C:\\Run.Me\\run.me.exe", '\\', "run"},
        {"/home/user/My.Apps/CALC.V2", '/', "Calc"},
        {"/usr/bin/dentaku", '/', "dentaku"},
        {"/opt/Dentaku", '/', "Dentaku"},
        {"relative", '/', "relative"},
        {"/dir/.hidden", '/', ""},
        {"/dir/", '/', ""},
        // Only the platform's own separator counts.
        {"/a\\b/X\\Y.exe", '/', "X\\y"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(applicationTitle(c.path, c.separator), c.title) << c.path;
}

TEST(ApplicationTitle, TrailBytesAreNotSeparators)
{
    // 表 is 0x95 0x5C: its trail byte is the "\" byte, and must not end the directory part.
    const std::string dir = rtl::toAnsi("C:\\Apps\\");
    const std::string name = rtl::toAnsi("表示.exe");
    EXPECT_EQ(rtl::toUtf8(applicationTitle(dir + name, '\\')), "表示");
    // ソ is 0x83 0x5C as well; a directory of it keeps its trail byte too.
    EXPECT_EQ(rtl::toUtf8(applicationTitle(rtl::toAnsi("/tmp/ソフト/CALC.bin"), '/')), "Calc");
    // The first character keeps its case, also when it is double-byte; the rest is lowered.
    EXPECT_EQ(rtl::toUtf8(applicationTitle(rtl::toAnsi("/x/ＡＢC.exe"), '/')), "Ａｂc");
}

TEST(ApplicationTitle, OnlyTheFirst255BytesOfThePathCount)
{
    std::string path = "/" + std::string(250, 'd') + "/Calculator.exe";
    EXPECT_EQ(applicationTitle(path, '/'), "Cal"); // cut at 255 bytes: "/ddd.../Cal"
}

TEST(Exceptions, FamilyAndMessages)
{
    EXPECT_EQ(rtl::toUtf8(rtl::EOverflow().Message()), "浮動小数点数のオーバーフロー");
    EXPECT_EQ(rtl::toUtf8(rtl::EZeroDivide().Message()), "0 による浮動小数点数除算");
    EXPECT_EQ(rtl::toUtf8(rtl::EInvalidOp().Message()), "不正な浮動小数点数演算命令");
    EXPECT_EQ(rtl::toUtf8(rtl::EUnderflow().Message()), "浮動小数点数のアンダーフロー");
    EXPECT_EQ(rtl::toUtf8(rtl::messages::invalidFloat), "'%s' は浮動小数点数ではありません");
    try {
        throw rtl::EOverflow();
    } catch (const rtl::EMathError &e) {
        EXPECT_NE(dynamic_cast<const rtl::EExternal *>(&e), nullptr);
    }
    // The argument is data, never a format.
    EXPECT_EQ(rtl::insertArgument("'%s' x", "%s%n"), "'%s%n' x");
    EXPECT_EQ(rtl::insertArgument("'%s' x", ""), "'' x");
}

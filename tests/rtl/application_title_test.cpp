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
    // The folder's length puts the file name's start where the case needs it: `start` bytes of
    // "/" and "d" before the name's own separator.
    struct Case {
        const char *what;
        size_t start;
        const char *name; // UTF-8
        char separator;
        const char *title;
    } cases[] = {
        {"cut in the name", 251, "Calculator.exe", '/', "Cal"},
        {"the name ends at the 255th byte", 250, "電卓", '/', "電卓"},
        {"the cut falls in a character", 251, "電卓.exe", '/', "電"},
        {"the cut leaves only half a character", 253, "電卓", '/', ""},
        // 表 is 0x95 0x5C: cut after its lead byte, nor a character nor a separator is left.
        {"a trail byte like the separator cut off", 251, "計表.exe", '\\', "計"},
        {"a whole character just before the cut", 251, "a電卓", '/', "a電"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = std::string(1, c.separator) + std::string(c.start - 1, 'd') +
                                 c.separator + rtl::toAnsi(c.name);
        EXPECT_EQ(rtl::toUtf8(applicationTitle(path, c.separator)), c.title);
    }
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

// The layout reader: what it reads from a stored layout, and every way a layout can be
// unreadable, each with the message the error box shows; the same from the layout's text and
// from its values as the build stores them in the program.
#include "forms/form_layout.h"
#include "forms/layout_errors.h"
#include "rtl/ansi_string.h"
#include "stored_layouts.h"
#include "stored_value_of.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace {

std::string messageOf(const rtl::Exception &error)
{
    return rtl::toUtf8(error.Message());
}

// The test form's stored layout with the first `from` replaced by `to`.
std::string testLayoutWith(const std::string &from, const std::string &to)
{
    std::string stored = storedTestLayout;
    const size_t at = stored.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        stored.replace(at, from.size(), to);
    return stored;
}

// What reading gives: the layout, or the error's message.
struct Outcome {
    std::optional<forms::FormLayout> layout;
    std::string error;
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

Outcome outcomeOf(const std::function<forms::FormLayout()> &read)
{
    try {
        return {read(), {}};
    } catch (const rtl::Exception &error) {
        return {std::nullopt, messageOf(error)};
    }
}

// The layout read from `stored`, checking that its values as the build stores them read the
// same, or fail the same.
forms::FormLayout parseBoth(const std::string &stored, const std::string &name)
{
    if (nlohmann::json::accept(stored)) {
        const StoredValueOf values(stored);
        EXPECT_EQ(outcomeOf([&] { return forms::readFormLayout(values.root(), name); }),
                  outcomeOf([&] { return forms::parseFormLayout(stored, name); }));
    }
    return forms::parseFormLayout(stored, name);
}

} // namespace

TEST(LayoutReader, TheBuildsValuesReadAsTheirFiles)
{
    struct Case {
        const char *name;
        const forms::StoredValue &values;
        std::string text;
    } cases[] = {
        {"TFORM1", storedForm1Values, storedForm1Layout},
        {"TTESTFORM", storedTestValues, storedTestLayout},
        {"TUNKNOWNCLASS", storedUnknownClassValues, storedUnknownClassLayout},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcomeOf([&] { return forms::readFormLayout(c.values, c.name); }),
                  outcomeOf([&] { return forms::parseFormLayout(c.text, c.name); }));
    }
}

TEST(LayoutReader, ReadsTheMainWindow)
{
    const forms::FormLayout form = parseBoth(storedForm1Layout, "TFORM1");
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.className, "TForm1");
    EXPECT_EQ(form.caption, "Form1");
    EXPECT_EQ(form.bounds, (forms::Rect{206, 174, 696, 480}));
    EXPECT_EQ(form.color, forms::SystemColour::ButtonFace);
    EXPECT_EQ(form.font.name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(form.font.charset, "SHIFTJIS_CHARSET");
    EXPECT_EQ(form.font.color, forms::SystemColour::WindowText);
    EXPECT_EQ(form.font.height, -12);
    EXPECT_FALSE(form.font.style.bold || form.font.style.italic || form.font.style.underline ||
                 form.font.style.strikeOut);
    EXPECT_EQ(form.pixelsPerInch, 96);
    EXPECT_EQ(form.textHeight, 12);
    ASSERT_EQ(form.controls.size(), 18u);

    const forms::ControlLayout &display = form.controls.front();
    EXPECT_EQ(display.name, "Edit1");
    EXPECT_EQ(display.controlClass, forms::ControlClass::Edit);
    EXPECT_EQ(display.caption, "");
    EXPECT_EQ(display.accessibleName, "display");
    EXPECT_EQ(display.bounds, (forms::Rect{200, 144, 121, 20}));
    EXPECT_EQ(display.tabOrder, 0);
    EXPECT_EQ(display.onClick, "");

    const forms::ControlLayout &equals = form.controls.back();
    EXPECT_EQ(equals.name, "Button12");
    EXPECT_EQ(equals.controlClass, forms::ControlClass::Button);
    EXPECT_EQ(equals.className, "TButton");
    EXPECT_EQ(equals.caption, "=");
    EXPECT_EQ(equals.accessibleName, "equals");
    EXPECT_EQ(equals.bounds, (forms::Rect{248, 312, 75, 25}));
    EXPECT_EQ(equals.tabOrder, 17);
    EXPECT_EQ(equals.onClick, "Button12Click");
}

TEST(LayoutReader, ReadsFontStylesAndWholeNumbersWrittenWithAPoint)
{
    const forms::FormLayout plain = parseBoth(storedTestLayout, "TTESTFORM");
    EXPECT_TRUE(plain.font.style.bold);
    EXPECT_FALSE(plain.font.style.italic);

    const forms::FormLayout styled =
        parseBoth(testLayoutWith("\"fsBold\"", "\"fsItalic\", \"fsUnderline\", \"fsStrikeOut\""),
                  "TTESTFORM");
    EXPECT_FALSE(styled.font.style.bold);
    EXPECT_TRUE(styled.font.style.italic && styled.font.style.underline &&
                styled.font.style.strikeOut);

    const forms::FormLayout pointed =
        parseBoth(testLayoutWith("\"Width\": 300", "\"Width\": 300.0"), "TTESTFORM");
    EXPECT_EQ(pointed.bounds.width, 300);
}

TEST(LayoutReader, UnreadableLayouts)
{
    struct Case {
        const char *name;
        std::string from, to, detail;
    } cases[] = {
        {"not JSON", "{", "[{", ""},
        {"not an object", storedTestLayout, "[]", "the layout is not an object"},
        {"missing value", "\"Left\": 10,", "", "Left missing"},
        {"text for a number", "\"Top\": 20", "\"Top\": \"20\"", "Top is not a whole number"},
        {"fraction", "\"Width\": 300", "\"Width\": 300.5", "Width is not a whole number"},
        {"beyond an int", "\"Width\": 300", "\"Width\": 3000000000", "Width is not a whole number"},
        {"beyond an int, negative", "\"Left\": 10", "\"Left\": -3000000000",
         "Left is not a whole number"},
        {"control value", "\"TabOrder\": 2", "\"TabOrder\": null",
         "Controls[0].TabOrder is not a whole number"},
        {"font", "\"Height\": -12", "\"Height\": []", "Font.Height is not a whole number"},
        {"number for a text", "\"Caption\": \"Test\"", "\"Caption\": 7", "Caption is not a text"},
        {"number for an object", "\"Font\": {", "\"Font\": 1, \"Unread\": {",
         "Font is not an object"},
        {"object for a list", "\"Controls\": [", "\"Controls\": {}, \"Unread\": [",
         "Controls is not a list"},
        {"control that is no object", "\"Controls\": [", "\"Controls\": [1, ",
         "Controls[0] is not an object"},
        {"window colour", "\"clBtnFace\"", "\"clPurple\"", "unknown colour clPurple"},
        {"font colour", "\"clWindowText\"", "\"clBtnFace \"", "unknown colour clBtnFace "},
        {"font style", "\"fsBold\"", "\"fsBold\", \"fsHeavy\"", "unknown font style fsHeavy"},
        {"style that is no text", "\"fsBold\"", "1", "Font.Style holds a value that is not a text"},
        {"click event of an edit box", "\"TabOrder\": 2",
         "\"TabOrder\": 2, \"OnClick\": \"CountClick\"", "Edit1 has no click event"},
        // Both divide in the scaling rule.
        {"no resolution", "\"PixelsPerInch\": 96", "\"PixelsPerInch\": 0",
         "PixelsPerInch must be positive"},
        {"negative resolution", "\"PixelsPerInch\": 96", "\"PixelsPerInch\": -96",
         "PixelsPerInch must be positive"},
        {"no text height", "\"TextHeight\": 12", "\"TextHeight\": 0",
         "TextHeight must be positive"},
        {"negative text height", "\"TextHeight\": 12", "\"TextHeight\": -12",
         "TextHeight must be positive"},
    };
    const std::string prefix = "レイアウト TTESTFORM を読めません: ";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stored = testLayoutWith(c.from, c.to);
        try {
            parseBoth(stored, "TTESTFORM");
            ADD_FAILURE() << "the layout was accepted";
        } catch (const forms::EReadError &error) {
            const std::string message = messageOf(error);
            EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
            EXPECT_TRUE(message.ends_with(c.detail)) << message;
        }
    }
}

TEST(LayoutReader, SyntaxErrorSaysWhereReadingStopped)
{
    try {
        forms::parseFormLayout("{\"Name\": }", "TBROKEN");
        ADD_FAILURE() << "the layout was accepted";
    } catch (const forms::EReadError &error) {
        EXPECT_EQ(messageOf(error), "レイアウト TBROKEN を読めません: syntax error at 10");
    }
}

TEST(LayoutReader, UnknownControlClassIsAClassNotFound)
{
    const std::string stored = testLayoutWith("\"TButton\"", "\"TCheckBox\"");
    try {
        parseBoth(stored, "TTESTFORM");
        ADD_FAILURE() << "the layout was accepted";
    } catch (const forms::EClassNotFound &error) {
        EXPECT_EQ(messageOf(error), "クラス TCheckBox が見つかりません");
    }
}

TEST(LayoutReader, MissingResourceIsAResNotFound)
{
    try {
        forms::readFormLayout(std::nullopt, "TMISSING");
        ADD_FAILURE() << "a layout was found";
    } catch (const forms::EResNotFound &error) {
        EXPECT_EQ(messageOf(error), "レイアウト TMISSING が見つかりません");
    }
}

// The window layer's contract: what every toolkit's implementation of the neutral headers does,
// the same source run on each, driven and read through the toolkit's shim. The test form is
// built from the test layouts, which the program carries as it carries its own.
#include "test_form.h"
#include "toolkit_shim.h"

#include "calc/calculator_state.h"
#include "calc/display.h"
#include "calc/keys.h"
#include "forms/TApplication.h"
#include "forms/TButton.h"
#include "forms/TEdit.h"
#include "forms/TForm.h"
#include "forms/form_bindings.h"
#include "forms/layout_errors.h"
#include "rtl/extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <typeinfo>

namespace forms {
void PrintTo(const Rect &r, std::ostream *out)
{
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}
} // namespace forms

namespace contract {
void PrintTo(const Selection &s, std::ostream *out)
{
    *out << "{" << s.start << ", " << s.end << "}";
}
void PrintTo(const ErrorBox &box, std::ostream *out)
{
    *out << "\"" << box.caption << "\": \"" << box.text << "\"";
}
} // namespace contract

namespace {

using contract::Key;
using contract::Modifiers;

// The title the program's file name gives, which every error box has as its caption.
constexpr char programTitle[] = "forms_contract_test";

// Each test has an application object of its own, as a program does.
class FormContract : public testing::Test {
protected:
    void SetUp() override { application_ = contract::makeApplication(); }
    void TearDown() override
    {
        // A box the test did not take is one it did not expect.
        EXPECT_EQ(contract::takeErrorBoxes(), std::vector<contract::ErrorBox>());
        application_.reset();
    }

private:
    std::unique_ptr<TApplication> application_;
};

// On the test form, shown and active, the focus on its first control in tab order.
class OnTestForm : public FormContract {
protected:
    void SetUp() override
    {
        FormContract::SetUp();
        form_ = std::make_unique<TTestForm>(nullptr);
        form_->Show();
        ASSERT_TRUE(contract::waitUntilActive(*form_));
    }
    void TearDown() override
    {
        form_.reset();
        FormContract::TearDown();
    }

    const TControl *control(const std::string &name) const
    {
        if (name == "display")
            return form_->Edit1;
        return name == "raise" ? form_->Button1 : form_->Button2;
    }

    std::unique_ptr<TTestForm> form_;
};

TEST_F(OnTestForm, IsBuiltFromTheLayout)
{
    EXPECT_EQ(contract::caption(*form_), "Test");
    EXPECT_EQ(contract::caption(*form_->Button1), "raise");
    EXPECT_EQ(contract::caption(*form_->Button2), "count");
    EXPECT_EQ(contract::shownText(*form_->Edit1), "");
    EXPECT_EQ(contract::bounds(*form_->Edit1), (forms::Rect{5, 5, 100, 20}));
    EXPECT_EQ(contract::bounds(*form_->Button2), (forms::Rect{85, 40, 75, 25}));
    EXPECT_TRUE(contract::hasBoldFont(*form_->Button2));
    EXPECT_TRUE(contract::hasBoldFont(*form_->Edit1));
    EXPECT_EQ(contract::controlsInCreationOrder(*form_),
              (std::vector<const TControl *>{form_->Edit1, form_->Button1, form_->Button2}));
    EXPECT_EQ(form_->Edit1->Parent(), form_.get());
    // The first focus goes to the first control by the stored tab numbers.
    EXPECT_EQ(contract::focusName(), "raise");
}

TEST_F(OnTestForm, ClickByMouseOrKeyboardReachesTheHandlerWithItsSender)
{
    const struct {
        const char *way;
        std::function<void(TTestForm &)> click;
    } ways[] = {
        {"mouse", [](TTestForm &form) { contract::click(*form.Button2); }},
        {"Enter",
         [](TTestForm &form) {
             contract::setFocus(*form.Button2);
             contract::press(Key::Enter);
         }},
        {"Space",
         [](TTestForm &form) {
             contract::setFocus(*form.Button2);
             contract::press(Key::Space);
         }},
        {"Click()", [](TTestForm &form) { form.Button2->Click(); }},
    };
    int expected = 0;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        form_->lastSender = nullptr;
        way.click(*form_);
        EXPECT_EQ(form_->counted, ++expected);
        EXPECT_EQ(form_->lastSender, static_cast<TObject *>(form_->Button2));
        EXPECT_EQ(form_->raised, 0);
    }
}

TEST_F(OnTestForm, AClickThatChangesTheEditBoxTellsScreenReadersItsNewText)
{
    contract::takeScreenReaderAnnouncements();
    form_->raise = [] {};
    contract::setFocus(*form_->Button1);
    contract::press(Key::Enter);
    EXPECT_EQ(contract::takeScreenReaderAnnouncements(), std::vector<std::string>{"changed"});
    EXPECT_EQ(contract::focusName(), "raise");
    // Nothing changed, nothing told: the same text again, a click that leaves the box alone.
    contract::press(Key::Enter);
    contract::click(*form_->Button2);
    EXPECT_EQ(contract::takeScreenReaderAnnouncements(), std::vector<std::string>{});
    // Code-page text is told as the box shows it; an emptied box is told too.
    form_->raise = [this] { form_->Edit1->SetText(inputMistake); };
    form_->Button1->Click();
    form_->raise = [this] { form_->Edit1->SetText(""); };
    form_->Button1->Click();
    // A final point is said by name, which a reader would take for the end of a sentence.
    form_->raise = [this] { form_->Edit1->SetText("0."); };
    form_->Button1->Click();
    EXPECT_EQ(contract::takeScreenReaderAnnouncements(),
              (std::vector<std::string>{"入力ミス", "", "0 point"}));
    EXPECT_EQ(contract::shownText(*form_->Edit1), "0.") << "the box's own text";
    // A change the program makes outside a click, or the user's typing, is not announced: the
    // focused box speaks for itself.
    form_->Edit1->SetText("set");
    contract::setFocus(*form_->Edit1);
    contract::typeText("7");
    EXPECT_EQ(contract::takeScreenReaderAnnouncements(), std::vector<std::string>{});
}

// A key that enters text is heard after every click, whether or not its handler changed the box:
// after 2 + the second "2" leaves the display at "2", and its user must hear that it took.
TEST_F(OnTestForm, AButtonThatAlwaysAnnouncesIsHeardAfterEveryClick)
{
    form_->Edit1->SetText("2");
    contract::takeScreenReaderAnnouncements();
    form_->Button2->SetAlwaysAnnounces(true);
    contract::click(*form_->Button2);
    contract::setFocus(*form_->Button2);
    contract::press(Key::Enter);
    EXPECT_EQ(form_->counted, 2);
    EXPECT_EQ(contract::takeScreenReaderAnnouncements(), (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(contract::focusName(), "count");
    form_->Button2->SetAlwaysAnnounces(false);
    contract::press(Key::Enter);
    EXPECT_EQ(contract::takeScreenReaderAnnouncements(), std::vector<std::string>{});
}

// A screen reader echoes each character typed but reads nothing of a paste: once the box has
// taken a paste, what it now shows is told, in the words of an announcement.
TEST_F(OnTestForm, APasteIsToldOnceTheBoxHasTakenIt)
{
    contract::setFocus(*form_->Edit1);
    contract::takeScreenReaderAnnouncements();
    const struct {
        const char *pasted, *shown, *told;
    } cases[] = {
        {"123", "123", "123"},
        {"4.\n5", "1234.", "1234 point"}, // the first line, after the caret
        {"€", "1234.?", "1234.?"},        // in its code-page form
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        contract::paste(c.pasted);
        EXPECT_EQ(contract::shownText(*form_->Edit1), c.shown);
        EXPECT_EQ(contract::takeScreenReaderAnnouncements(), std::vector<std::string>{c.told});
        EXPECT_EQ(contract::focusName(), "display");
    }
    contract::typeText("6");
    EXPECT_EQ(contract::takeScreenReaderAnnouncements(), std::vector<std::string>{});
}

TEST_F(OnTestForm, WhatAHandlerChangedBeforeItsErrorIsToldBeforeTheErrorBox)
{
    contract::takeScreenReaderAnnouncements();
    form_->Button1->Click();
    EXPECT_EQ(contract::takeScreenReaderAnnouncements(), std::vector<std::string>{"changed"});
    EXPECT_EQ(contract::takeErrorBoxes(),
              (std::vector<contract::ErrorBox>{{programTitle, "boom."}}));
}

// Where the extended type is the x87 unit's long double: the x87 control word, loaded directly
// as code of others in the thread would.
#if !DENTAKU_SOFTWARE_EXTENDED && (defined(__x86_64__) || defined(__i386__))
void loadX87ControlWord(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word));
}
#define DENTAKU_TEST_X87_WORD 1
#endif

// Code of others in the program's thread (input methods, accessibility and overlay hooks, shell
// extensions) may leave the x87 unit at a double's 53-bit precision, the word 0x027F 64-bit
// Windows starts a thread with. Each click still computes at the program's 64 bits: 1E16 - 0.5
// needs 55 of them, and at 53 comes out as 1E16.
TEST_F(OnTestForm, AKeyComputesUnderTheProgramsFloatingPointWordWhateverWasLeft)
{
#ifdef DENTAKU_TEST_X87_WORD
    calc::TextDisplay display;
    calc::CalculatorState state;
    display.setText("1E16");
    calc::Key next = calc::Key::Minus;
    form_->raise = [&] {
        calc::pressKey(next, display, state, '.');
        form_->Edit1->SetText(display.text());
    };
    for (const calc::Key key : {calc::Key::Minus, calc::Key::Digit0, calc::Key::Point,
                                calc::Key::Digit5, calc::Key::Equals}) {
        next = key;
        loadX87ControlWord(0x027F);
        contract::click(*form_->Button1);
    }
    rtl::resetFloatingPointUnit();
    EXPECT_EQ(contract::shownText(*form_->Edit1), "9999999999999999.5");
#else
    GTEST_SKIP() << "the extended arithmetic is not the x87 unit's here";
#endif
}

struct RaisedError {
    const char *name;
    std::function<void()> raise;
    const char *shown;
};

void PrintTo(const RaisedError &error, std::ostream *out)
{
    *out << error.name;
}

class ErrorInAHandler : public OnTestForm, public testing::WithParamInterface<RaisedError> {};

TEST_P(ErrorInAHandler, IsShownOnceAndNothingIsRolledBack)
{
    form_->raise = GetParam().raise;
    contract::click(*form_->Button1);
    EXPECT_EQ(contract::takeErrorBoxes(),
              (std::vector<contract::ErrorBox>{{programTitle, GetParam().shown}}));
    EXPECT_EQ(form_->raised, 1);
    // What the handler did before the error stays.
    EXPECT_EQ(contract::shownText(*form_->Edit1), "changed");
    // The form is active again and goes on taking clicks.
    EXPECT_TRUE(contract::waitUntilActive(*form_));
    contract::click(*form_->Button2);
    EXPECT_EQ(form_->counted, 1);
    EXPECT_TRUE(contract::isVisible(*form_));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorInAHandler,
    testing::Values(
        RaisedError{"Exception", [] { throw rtl::EConvertError("boom"); }, "boom."},
        // What the code page's conversion raises when the system cannot open it.
        RaisedError{"runtime_error",
                    [] { throw std::runtime_error("iconv cannot convert from UTF-8 to CP932"); },
                    "iconv cannot convert from UTF-8 to CP932."},
        RaisedError{"bad_alloc", [] { throw std::bad_alloc(); }, "std::bad_alloc."},
        RaisedError{"not_a_std_exception", [] { throw 42; }, "不明なエラー."}),
    [](const testing::TestParamInfo<RaisedError> &info) { return std::string(info.param.name); });

// The title comes from the program's file name in the code page, and is shown converted from it,
// as the caption of every error box and where the system shows the program's name: a Japanese
// name whole, a character the code page cannot hold as "?". Run on copies of this program given
// such names, with DENTAKU_CONTRACT_TITLE the title each must show (see CMakeLists.txt).
TEST_F(FormContract, TheTitleFromAFileNameOutsideAsciiIsShownConverted)
{
    const std::string expected =
        contract::environmentText("DENTAKU_CONTRACT_TITLE").value_or(programTitle);
    EXPECT_EQ(rtl::toUtf8(Application->Title()), expected);
    EXPECT_EQ(contract::shownTitle(), expected);
    Application->ShowException(rtl::EConvertError("boom"));
    EXPECT_EQ(contract::takeErrorBoxes(), (std::vector<contract::ErrorBox>{{expected, "boom."}}));
}

TEST_F(FormContract, BrokenLayoutsRaiseTheirErrors)
{
    const struct {
        const char *resource;
        const std::type_info &errorClass;
        const char *message;
    } cases[] = {
        {"TMISSING", typeid(forms::EResNotFound), "レイアウト TMISSING が見つかりません"},
        {"TUNKNOWNCLASS", typeid(forms::EClassNotFound), "クラス TCheckBox が見つかりません"},
        {"TUNKNOWNHANDLER", typeid(forms::EReadError),
         "レイアウト TUNKNOWNHANDLER を読めません: no handler Button9Click"},
        {"TNOFIELD", typeid(forms::EReadError),
         "レイアウト TNOFIELD を読めません: no field Button7 of class TButton"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.resource);
        try {
            TTestForm form(nullptr, c.resource);
            ADD_FAILURE() << "the layout was accepted";
        } catch (const rtl::Exception &error) {
            EXPECT_EQ(typeid(error), c.errorClass);
            EXPECT_EQ(rtl::toUtf8(error.Message()), c.message);
        }
    }
}

TEST_F(OnTestForm, EditBoxTextIsCodePageText)
{
    form_->Edit1->SetText(inputMistake);
    EXPECT_EQ(contract::shownText(*form_->Edit1), "入力ミス");
    EXPECT_EQ(form_->Edit1->Text(), inputMistake);

    // What the user types takes its code-page form as it enters: "?" for a character the code
    // page cannot hold, one for a character beyond 16 bits.
    const struct {
        const char *typed;
        const char *held;
    } cases[] = {
        {"入力ミス", "入力ミス"},
        {"1€", "1?"},
        {"😀5", "?5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        form_->Edit1->SetText("");
        contract::setFocus(*form_->Edit1);
        contract::typeText(c.typed);
        EXPECT_EQ(contract::shownText(*form_->Edit1), c.held);
        EXPECT_EQ(form_->Edit1->Text(), rtl::toAnsi(c.held));
    }
}

TEST_F(OnTestForm, SettingTheSameTextChangesNothing)
{
    form_->Edit1->SetText("12345");
    contract::select(*form_->Edit1, {1, 3});
    form_->Edit1->SetText("12345");
    EXPECT_EQ(contract::selectionOf(*form_->Edit1), (contract::Selection{1, 3}));
    // Another text does replace it, and the selection with it.
    form_->Edit1->SetText("123");
    EXPECT_EQ(contract::shownText(*form_->Edit1), "123");
    EXPECT_NE(contract::selectionOf(*form_->Edit1), (contract::Selection{1, 3}));
}

TEST_F(OnTestForm, TabAndShiftTabWrapThroughTheTabOrder)
{
    const struct {
        Modifiers modifiers;
        std::vector<std::string> visited;
    } cases[] = {
        {{}, {"count", "display", "raise"}},
        {{.shift = true}, {"display", "count", "raise"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.modifiers.shift ? "Shift+Tab" : "Tab");
        ASSERT_EQ(contract::focusName(), "raise");
        std::vector<std::string> visited;
        for (size_t i = 0; i < c.visited.size(); ++i) {
            contract::press(Key::Tab, c.modifiers);
            visited.push_back(contract::focusName());
        }
        EXPECT_EQ(visited, c.visited);
    }
}

TEST_F(OnTestForm, AMoveByKeyboardRevealsTheFocusCues)
{
    contract::setFocus(*form_->Button2);
    contract::focusCuesRevealed();
    contract::press(Key::Enter);
    EXPECT_FALSE(contract::focusCuesRevealed()) << "Enter is no move";
    contract::press(Key::Tab);
    EXPECT_TRUE(contract::focusCuesRevealed()) << "Tab";
    contract::press(Key::Tab, {.shift = true});
    EXPECT_TRUE(contract::focusCuesRevealed()) << "Shift+Tab";
    contract::press(Key::Right);
    EXPECT_TRUE(contract::focusCuesRevealed()) << "an arrow key";
}

struct FocusMove {
    const char *name;
    const char *from;
    Key key;
    Modifiers modifiers;
    const char *to;
};

void PrintTo(const FocusMove &move, std::ostream *out)
{
    *out << move.name;
}

class DialogKeys : public OnTestForm, public testing::WithParamInterface<FocusMove> {};

TEST_P(DialogKeys, MoveTheFocus)
{
    contract::setFocus(*control(GetParam().from));
    ASSERT_EQ(contract::focusName(), GetParam().from);
    contract::press(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(contract::focusName(), GetParam().to);
    EXPECT_EQ(form_->counted + form_->raised, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, DialogKeys,
    testing::Values(FocusMove{"RightToTheNext", "raise", Key::Right, {}, "count"},
                    FocusMove{"DownToTheNext", "count", Key::Down, {}, "display"},
                    FocusMove{"LeftToThePrevious", "count", Key::Left, {}, "raise"},
                    FocusMove{"UpToThePrevious", "count", Key::Up, {}, "raise"},
                    FocusMove{"LeftWrapsToTheLast", "raise", Key::Left, {}, "display"},
                    FocusMove{
                        "ControlRightStillMoves", "raise", Key::Right, {.control = true}, "count"},
                    FocusMove{"NotWithAltRight", "raise", Key::Right, {.alt = true}, "raise"},
                    FocusMove{"NotWithAltUp", "count", Key::Up, {.alt = true}, "count"},
                    FocusMove{"NotWithControlTab", "raise", Key::Tab, {.control = true}, "raise"},
                    FocusMove{"DisplayKeepsRight", "display", Key::Right, {}, "display"},
                    FocusMove{"DisplayKeepsDown", "display", Key::Down, {}, "display"},
                    FocusMove{"DisplayKeepsLeft", "display", Key::Left, {}, "display"},
                    FocusMove{"DisplayKeepsUp", "display", Key::Up, {}, "display"}),
    [](const testing::TestParamInfo<FocusMove> &info) { return std::string(info.param.name); });

TEST_F(OnTestForm, EnterClicksTheFocusedKey)
{
    contract::press(Key::Right);
    ASSERT_EQ(contract::focusName(), "count");
    contract::press(Key::Enter);
    EXPECT_EQ(form_->counted, 1);
    EXPECT_EQ(form_->lastSender, static_cast<TObject *>(form_->Button2));
    EXPECT_EQ(contract::focusName(), "count");
}

TEST_F(OnTestForm, KeysThatDoNothing)
{
    const struct {
        const char *name;
        const char *where;
        std::function<void()> press;
    } cases[] = {
        {"Enter in the display", "display", [] { contract::press(Key::Enter); }},
        {"Escape in the display", "display", [] { contract::press(Key::Escape); }},
        {"Escape on a key", "count", [] { contract::press(Key::Escape); }},
        {"a digit typed on a key", "count", [] { contract::typeText("3"); }},
    };
    form_->Edit1->SetText("12");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        contract::setFocus(*control(c.where));
        c.press();
        EXPECT_EQ(contract::focusName(), c.where);
        EXPECT_EQ(contract::shownText(*form_->Edit1), "12");
        EXPECT_EQ(form_->counted + form_->raised, 0);
        EXPECT_TRUE(contract::isVisible(*form_));
        EXPECT_EQ(contract::takeErrorBoxes(), std::vector<contract::ErrorBox>());
    }
}

TEST_F(FormContract, SettingsNoticeReachesASubscriptionUntilItGoes)
{
    int announced = 0;
    std::optional<forms::SettingsSubscription> subscription =
        Application->OnSettingsChange([&] { ++announced; });
    contract::announce(contract::Notice::RegionalSettings);
    EXPECT_EQ(announced, 1);
    contract::announce(contract::Notice::Other);
    EXPECT_EQ(announced, 1);
    subscription.reset();
    contract::announce(contract::Notice::RegionalSettings);
    EXPECT_EQ(announced, 1);
}

TEST_F(FormContract, ClosingAFormThatIsNotTheMainFormHidesItAndEndsNothing)
{
    TTestForm *main = nullptr;
    TTestForm *second = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(second);
    ASSERT_EQ(Application->MainForm(), main);
    const struct {
        const char *way;
        std::function<void(TForm &)> close;
    } ways[] = {
        {"Close()", [](TForm &form) { form.Close(); }},
        {"its close box", [](TForm &form) { contract::closeWindow(form); }},
    };
    bool loopWentOn = false;
    contract::after(0, [&] {
        for (const auto &way : ways) {
            SCOPED_TRACE(way.way);
            second->Show();
            EXPECT_TRUE(contract::isVisible(*second));
            way.close(*second);
            contract::processEvents();
            EXPECT_FALSE(contract::isVisible(*second));
        }
        // Had a close ended the event loop, this would never run; the main form's ends it.
        contract::after(50, [&] {
            loopWentOn = true;
            contract::closeWindow(*main);
        });
    });
    Application->Run();
    EXPECT_TRUE(loopWentOn);
}

} // namespace

int main(int argc, char **argv)
{
    const std::string cannotShow = contract::prepareTestWorld();
    if (!cannotShow.empty()) {
        std::printf("%s: skipped\n", cannotShow.c_str());
        return 77;
    }
    rtl::resetFloatingPointUnit();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

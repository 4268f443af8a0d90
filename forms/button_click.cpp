// What a click does beyond its handler: the program's floating-point environment loaded before
// it, and the announcement of the texts the handler changed (or of every text, for a button that
// always announces).
#include "toolkit/button_click.h"
#include "toolkit/announcement.h"

#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "rtl/extended.h"

#include <utility>
#include <vector>

namespace forms {
namespace {

using EditTexts = std::vector<std::pair<TEdit *, rtl::AnsiString>>;

void announceChanges(const EditTexts &before, bool always)
{
    for (const auto &[edit, text] : before) {
        if (always || edit->Text() != text)
            announceShownText(*edit);
    }
}

} // namespace

void runClickHandler(TButton &button)
{
    // A copy: the handler may set another in its place.
    const TButton::ClickHandler handler = button.OnClick();
    if (!handler)
        return;
    EditTexts before;
    if (TForm *form = button.Parent())
        for (const auto &control : form->Controls())
            if (auto *edit = dynamic_cast<TEdit *>(control.get()))
                before.emplace_back(edit, edit->Text());
    // Code of others in this thread (input methods, accessibility and overlay hooks, shell
    // extensions) may have left the x87 unit at a double's precision: each key computes under
    // the program's own word.
    rtl::resetFloatingPointUnit();
    try {
        handler(&button);
    } catch (...) {
        // What the handler changed before its error stays, and is heard before the error box.
        announceChanges(before, button.AlwaysAnnounces());
        throw;
    }
    announceChanges(before, button.AlwaysAnnounces());
}

} // namespace forms

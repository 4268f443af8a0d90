// What screen readers are told an edit box shows: a final decimal separator by its name, since a
// reader says a final "." or "," as nothing, and "0." would be heard as "0".
#include "forms/spoken_text.h"

#include <gtest/gtest.h>

TEST(SpokenText, AFinalSeparatorIsSaidByName)
{
    struct Case {
        const char *shown, *spoken;
    } cases[] = {
        // The point key's work: "0" and "0." must sound apart.
        {"0.", "0 point"},
        {"12.", "12 point"},
        {".", "point"},
        {"1.5.", "1.5 point"}, // a point typed in, then the point key
        {"入力ミス.", "入力ミス point"},
        // A comma ends the text in a locale whose separator it is.
        {"0,", "0 comma"},
        {"1,5,", "1,5 comma"},
        {",", "comma"},
        // Anything else is said as it is shown.
        {"0", "0"},
        {"1.5", "1.5"},
        {"0,25", "0,25"},
        {"-6", "-6"},
        {"1E16", "1E16"},
        {"入力ミス", "入力ミス"},
        {"12a", "12a"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(forms::spokenText(c.shown), c.spoken) << c.shown;
}

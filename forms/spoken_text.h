#pragma once

#include <string>
#include <string_view>

namespace forms {

// What screen readers are told an edit box shows, in UTF-8: its text `shown`, but a decimal
// separator at its end is said by name. A screen reader takes a final "." after a digit for the
// end of a sentence, and says no final ",": "0." would sound as "0", and the point key would be
// heard to do nothing. The names are English, as the keys' accessible names are ("point").
//   "0."  -> "0 point"      "."   -> "point"      "12," -> "12 comma"
//   "1.5" -> "1.5"          "入力ミス" -> "入力ミス"   ""    -> ""
std::string spokenText(std::string_view shown);

} // namespace forms

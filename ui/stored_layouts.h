#pragma once

#include "forms/stored_value.h"

namespace ui {

// The stored layout TFORM1, ui/TFORM1.json, as the build stores it in the program
// (forms/store_layout.py): the window reads it without reading or parsing the file's text. The
// file is its one source; the Windows program carries it as the resource TFORM1 as well, where
// tools look for a form's layout.
extern const forms::StoredValue storedTForm1;

} // namespace ui

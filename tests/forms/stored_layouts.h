#pragma once

#include "forms/stored_value.h"

// The stored layouts as the program and the window tests hold them: the main window's
// (ui/TFORM1.json) and the test form's (tests/forms/contract/layouts/TTESTFORM.json).
extern const char storedForm1Layout[];
extern const char storedTestLayout[];
extern const char storedUnknownClassLayout[];

// And the one with a class the layer does not build
// (tests/forms/contract/layouts/TUNKNOWNCLASS.json). The same files as the build stores their
// values (forms/store_layout.py).
extern const forms::StoredValue storedForm1Values;
extern const forms::StoredValue storedTestValues;
extern const forms::StoredValue storedUnknownClassValues;

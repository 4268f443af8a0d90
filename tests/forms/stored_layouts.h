#pragma once

// The stored layouts as the program and the window tests hold them: the main window's
// (ui/TFORM1.json) and the test form's (tests/forms/contract/layouts/TTESTFORM.json).
extern const char storedForm1Layout[];
extern const char storedTestLayout[];

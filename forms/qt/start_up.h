#pragma once

#include "forms/program_entry.h"
#include "forms/show_command.h"
#include "platform_choice.h"

#include <functional>
#include <span>

namespace forms::qt {

// The name of the program's desktop entry (io.github.dentaku.Dentaku.desktop) without its
// suffix, by which a desktop matches the window to its launcher and icon.
inline constexpr char desktopFileName[] = "io.github.dentaku.Dentaku";

// What the program takes from its environment, read once at its start, before any other thread
// runs: the show command's stand-in and the session's variables.
struct StartEnvironment {
    ShowCommand showCommand = ShowCommand::Normal;
    SessionVariables session;
};
StartEnvironment startEnvironmentOfProcess();

// The Qt layer's start-up: resets the floating-point unit, chooses the toolkit's platform for
// the session, makes the application object with `programIcon`, and returns what `entry`
// returns. The command line is not read, not even the toolkit's own options: only the program's
// name is passed on. A program that can open no display ends with a message and exit status 1
// before `entry` runs.
int startProgram(int argc, char *argv[], std::span<const IconPicture> programIcon,
                 const StartEnvironment &environment, const std::function<int()> &entry);

} // namespace forms::qt

// dentaku-replay: runs key sequences on the calculator without a window, one scenario per line
// of standard input, one JSON answer per line of standard output.

#include "line_reader.h"
#include "scenario.h"

#include "calc/display.h"
#include "rtl/decimal_separator_setting.h"
#include "rtl/extended.h"

#include <cstring>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <iostream>
#include <string>
#include <string_view>

namespace {

// The limits in this text come from replay::maxLineBytes and calc::displayMaxLength, so it follows
// them; the MiB figure is an integer division, 16 * 1024 * 1024 bytes giving 16.
void printHelp()
{
    std::cout
        << "Usage: dentaku-replay [--decimal-separator C]\n"
           "       dentaku-replay --help | --version\n"
           "Runs Dentaku's keys without a window: each line of standard input is one\n"
           "scenario, a JSON array of steps, and gets one line of JSON on standard output.\n"
           "\n"
           "A step is a key name (\"0\" to \"9\", \".\", \"+\", \"-\", \"*\", \"/\", \"=\", "
           "\"AC\")\n"
           "or {\"type\": TEXT}, which replaces the display text as typing TEXT over it does.\n"
           "The answer is {\"display\": ..., \"errors\": [{\"step\": N, \"text\": ...}],\n"
           "\"state\": {...}}, or {\"error\": ...} for a line that is not such an array;\n"
           "the next line follows either way.\n"
           "\n"
           "Limits:\n"
           "  a line holds at most "
        << replay::maxLineBytes << " bytes (" << replay::maxLineBytes / (1024 * 1024)
        << " MiB), its line break not counted;\n"
           "    a longer one is answered with an error and skipped\n"
           "  a step nests no deeper than {\"type\": TEXT}; a deeper one is an error\n"
           "  the display holds at most "
        << calc::displayMaxLength
        << " characters, as the window's does: keys\n"
           "    pressed on a full display add nothing, and typed text is cut there\n"
           "    (counted in UTF-16 code units, as the window's edit box counts it)\n"
           "\n"
           "Options:\n"
           "  --decimal-separator C  the decimal separator the number formats write and\n"
           "                         read; longer than one byte means \".\" (default: the\n"
           "                         locale's)\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "\n"
           "Exit status: 0 when every line was answered, 1 when reading or writing failed,\n"
           "2 for a wrong command line.\n";
}

int usageError(const std::string &problem)
{
    std::cerr << "dentaku-replay: " << problem << "\n"
              << "Try 'dentaku-replay --help' for more information.\n";
    // Exit status 2, which main returns as it stands for a wrong command line.
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    rtl::resetFloatingPointUnit();
    // The default, which each --decimal-separator overwrites in turn, so the last one given wins.
    char separator = rtl::decimalSeparatorFromSettings();
    // Arguments are taken in order and --help or --version exits at once, so "--help --bogus"
    // prints the help and exits 0 without ever seeing the bad option.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            printHelp();
            // Exit status 1 when the help cannot be written out.
            return std::cout.flush() ? 0 : 1;
        }
        if (argument == "--version") {
            std::cout << "dentaku-replay " DENTAKU_VERSION "\n";
            return std::cout.flush() ? 0 : 1;
        }
        if (argument == "--decimal-separator") {
            if (i + 1 == argc)
                return usageError("option '--decimal-separator' needs a value");
            // Taken as the user's setting would be: longer than one byte means ".".
            separator = rtl::decimalSeparatorFromSetting(argv[++i]);
        } else if (argument.starts_with("-")) {
            // A lone "-" also lands here, as it starts with "-".
            return usageError("unknown option '" + std::string(argument) + "'");
        } else {
            // Input comes only from standard input, so any operand is refused.
            return usageError("unexpected argument '" + std::string(argument) + "'");
        }
    }

#ifdef _WIN32
    // Lines in and answers out byte for byte, as on other systems: no CRLF translation.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // Comes before any input is read or any answer written; after I/O has happened its effect is
    // implementation-defined.
    std::ios::sync_with_stdio(false);
    replay::LineReader reader(std::cin, replay::maxLineBytes);
    std::string line;
    for (;;) {
        // End comes only when no byte remains before a line starts; a last line without a line
        // break still comes back as Line.
        const auto read = reader.next(line);
        if (read == replay::LineReader::Result::End)
            break;
        // A too-long line still gets one answer line, so output lines pair one for one with input
        // lines.
        std::cout << (read == replay::LineReader::Result::TooLong
                          ? replay::lineTooLongAnswer()
                          : replay::runScenario(line, separator))
                  << '\n';
        // Once a write fails, later answers would be lost, so reading stops.
        if (!std::cout)
            break;
    }
    // Flushed here so that a failure writing the buffered tail also shows in the check below.
    std::cout.flush();
    // End of input sets eof and fail, which are normal; only bad marks a read that failed.
    if (std::cin.bad() || !std::cout) {
        std::cerr << "dentaku-replay: input or output failed\n";
        return 1;
    }
    return 0;
}

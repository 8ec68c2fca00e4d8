/*
 * Runs each LineCase through ParseCommandLine with a switch table of long names and optional short
 * aliases, and checks the resulting action, folder, switches and problem text.
 */
#include "quiz/CommandLine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace pelnora {
namespace {

using Action = CommandLine::Action;

struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::string folder;
    std::set<std::string> switches;
    std::string problem;
};

// Lets GoogleTest name a failing case by its name field instead of printing the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineCases : public ::testing::TestWithParam<LineCase> {};

// The checker's options: --verbose with its short -v.
TEST_P(CommandLineCases, ReadsWhatWasAskedFor)
{
    const LineCase& c = GetParam();
    // The empty short form gives --full-screen no alias; a short alias is stored under its long
    // name, so -v yields "--verbose".
    const CommandLine line = ParseCommandLine(c.arguments, {{"--verbose", "-v"}, {"--full-screen", ""}});
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.folder, c.folder);
    EXPECT_EQ(line.switches, c.switches);
    EXPECT_EQ(line.problem, c.problem);
}

// Help discards the folder given with it; a control character in an unknown option is shown
// escaped as \x1b; after -- a word starting with a dash is the folder; a value attached to a
// switch is an error.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineCases,
    ::testing::Values(
        LineCase{"nothing", {}, Action::Run, "", {}, ""},
        LineCase{"folder", {"farm"}, Action::Run, "farm", {}, ""},
        LineCase{"switches", {"-v", "farm", "--full-screen"}, Action::Run, "farm", {"--verbose", "--full-screen"}, ""},
        LineCase{"long switch", {"--verbose"}, Action::Run, "", {"--verbose"}, ""},
        LineCase{"help", {"farm", "--help"}, Action::Help, "", {}, ""},
        LineCase{"short help", {"-h"}, Action::Help, "", {}, ""},
        LineCase{"version", {"--version"}, Action::Version, "", {}, ""},
        LineCase{"unknown", {"--colour"}, Action::Wrong, "", {}, "unknown option \"--colour\""},
        LineCase{"unknown short", {"-x"}, Action::Wrong, "", {}, "unknown option \"-x\""},
        LineCase{"escape in an option", {"--a\x1b[2J"}, Action::Wrong, "", {}, "unknown option \"--a\\x1b[2J\""},
        LineCase{"switch with a value", {"--verbose=yes"}, Action::Wrong, "", {}, "Unexpected value after '--verbose'."},
        LineCase{"two folders", {"farm", "zoo"}, Action::Wrong, "", {}, "only one quiz folder can be given"},
        LineCase{"empty folder", {""}, Action::Wrong, "", {}, "the quiz folder name is empty"},
        LineCase{"folder after --", {"--", "-v"}, Action::Run, "-v", {}, ""},
        // Not UTF-8: the folder's bytes come back as they were given.
        LineCase{"latin-1 folder", {"caf\xE9"}, Action::Run, "caf\xE9", {}, ""}));

}  // namespace
}  // namespace pelnora

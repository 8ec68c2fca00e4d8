#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pelnora {

// What the command line of a Pelnora program asks for: a quiz folder (the
// one that holds `ris`, or `ris` itself), switches the program knows, help,
// or the version.
struct CommandLine {
    enum class Action { Run, Help, Version, Wrong };
    Action action = Action::Run;
    std::string folder;              // empty: the working directory
    std::set<std::string> switches;  // given, from those the program takes, such as "--full-screen"
    std::string problem;             // for Wrong, safe to print

    bool Has(const std::string& name) const { return switches.contains(name); }
};

// `known` names the switches the program takes besides --help and --version;
// a short form maps to its long one ("-v" to "--verbose").
CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<std::pair<std::string, std::string>>& known = {});

// Answers --help and --version on standard output and a wrong command line
// on standard error, needing no display. Returns the exit status, or
// nothing when the program is to run.
std::optional<int> AnswerWithoutRunning(const CommandLine& line, const char* program, const char* usage);

}  // namespace pelnora

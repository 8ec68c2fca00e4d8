#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelnora {

// What the command line of pelnora or pelnora-check asks for: a quiz folder
// (the one that holds `ris`, or `ris` itself), help, or the version.
struct CommandLine {
    enum class Action { Run, Help, Version, Wrong };
    Action action = Action::Run;
    std::string folder;  // empty: the working directory
    std::string problem; // for Wrong
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Answers --help and --version on standard output and a wrong command line
// on standard error, needing no display. Returns the exit status, or
// nothing when the program is to run.
std::optional<int> AnswerWithoutRunning(const CommandLine& line, const char* program, const char* usage);

}  // namespace pelnora

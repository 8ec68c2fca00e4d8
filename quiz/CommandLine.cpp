#include "quiz/CommandLine.h"

#include <cstdio>

namespace pelnora {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    bool optionsOver = false;
    for (const std::string& argument : arguments) {
        if (!optionsOver && argument == "--") {
            optionsOver = true;
        } else if (!optionsOver && (argument == "--help" || argument == "-h")) {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (!optionsOver && argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (!optionsOver && argument.size() > 1 && argument[0] == '-') {
            return {CommandLine::Action::Wrong, {}, "unknown option " + argument};
        } else if (!line.folder.empty()) {
            return {CommandLine::Action::Wrong, {}, "only one quiz folder can be given"};
        } else if (argument.empty()) {
            return {CommandLine::Action::Wrong, {}, "the quiz folder name is empty"};
        } else {
            line.folder = argument;
        }
    }
    return line;
}

std::optional<int> AnswerWithoutRunning(const CommandLine& line, const char* program, const char* usage)
{
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(usage, stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("%s %s\n", program, PELNORA_VERSION);
        return 0;
    case CommandLine::Action::Wrong:
        std::fprintf(stderr, "%s: %s\n%s", program, line.problem.c_str(), usage);
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    return std::nullopt;
}

}  // namespace pelnora

#include "quiz/CommandLine.h"

#include "engine/Quoting.h"

#include <cstdio>

namespace pelnora {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<std::pair<std::string, std::string>>& known)
{
    CommandLine line;
    bool optionsOver = false;
    const auto wrong = [](const std::string& problem) { return CommandLine{CommandLine::Action::Wrong, {}, {}, problem}; };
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
            bool found = false;
            for (const auto& [name, shortName] : known) {
                if (argument == name || (!shortName.empty() && argument == shortName)) {
                    line.switches.insert(name);
                    found = true;
                }
            }
            if (!found)
                return wrong("unknown option \"" + QuotedUtf8(argument) + "\"");
        } else if (!line.folder.empty()) {
            return wrong("only one quiz folder can be given");
        } else if (argument.empty()) {
            return wrong("the quiz folder name is empty");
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
        return std::fflush(stdout) == 0 ? 0 : 2;
    case CommandLine::Action::Version:
        std::printf("%s %s\n", program, PELNORA_VERSION);
        return std::fflush(stdout) == 0 ? 0 : 2;
    case CommandLine::Action::Wrong:
        std::fprintf(stderr, "%s: %s\n%s", program, line.problem.c_str(), usage);
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    return std::nullopt;
}

}  // namespace pelnora

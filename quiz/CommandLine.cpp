/*
 * Turns the program's arguments into a CommandLine and answers the cases that need no run.
 * QCommandLineParser is given help, version and each known switch. Set switches are recorded under
 * their long names, and the quiz folder is kept as the raw bytes of its argument.
 * AnswerWithoutRunning prints the help, the version or the problem and picks the exit status.
 */
#include "quiz/CommandLine.h"

#include "engine/Quoting.h"

#include <QCommandLineParser>

#include <cstdio>

namespace pelnora {

namespace {

CommandLine Wrong(const std::string& problem)
{
    return CommandLine{CommandLine::Action::Wrong, {}, {}, problem};
}

// An option's name as typed: "-v" for one letter, "--verbose" for more.
std::string Typed(const QString& name)
{
    return (name.size() == 1 ? "-" : "--") + name.toStdString();
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<std::pair<std::string, std::string>>& known)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    std::vector<std::pair<std::string, QCommandLineOption>> switches;
    for (const auto& [name, shortName] : known) {
        // Known names carry their dashes, and the parser wants bare names: substr(2) turns
        // "--verbose" into "verbose" and substr(1) turns "-v" into "v".
        QStringList names{QString::fromStdString(name.substr(2))};
        if (!shortName.empty())
            names.append(QString::fromStdString(shortName.substr(1)));
        switches.emplace_back(name, QCommandLineOption(names));
        parser.addOption(switches.back().second);
    }
    // The parser skips the first word as the program's name, so an empty word is put there.
    QStringList words{QString()};  // where the program's name goes
    for (const std::string& argument : arguments)
        words.append(QString::fromLocal8Bit(argument));

    // Told in our own words, so that whatever was typed is quoted safely.
    if (!parser.parse(words)) {
        const QStringList unknown = parser.unknownOptionNames();
        // The first unknown option is quoted with its dashes restored, so the name "x" is reported
        // as "-x". Other errors quote the parser's own text.
        return Wrong(unknown.isEmpty() ? QuotedUtf8(parser.errorText().toStdString())
                                       : "unknown option \"" + QuotedUtf8(Typed(unknown.front())) + "\"");
    }
    CommandLine line;
    // Help wins over version, and both win over any switches or folder.
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
        return line;
    }
    for (const auto& [name, option] : switches) {
        if (parser.isSet(option))
            line.switches.insert(name);
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return Wrong("only one quiz folder can be given");
    if (folders.size() == 1) {
        if (folders.front().isEmpty())
            return Wrong("the quiz folder name is empty");
        // The folder's own bytes, which need not survive a trip through Unicode.
        for (const std::string& argument : arguments) {
            // Each argument is decoded again and compared with the positional word. The last equal
            // one is kept, so the folder holds bytes that may not survive conversion to Unicode.
            if (QString::fromLocal8Bit(argument) == folders.front())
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
        // A failed flush, such as one on a full or closed output, turns success into status 2.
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

// Start-up: the time from starting a program to its first painted frame,
// seen from outside on the X server (run under xvfb-run), for pelnora on the
// sample quiz and for the least Qt Widgets program showing a window of the
// same size, in alternating runs; prints the medians, their ratio and each
// one's peak memory and page faults at the first frame. Given the same
// window with one line of text, it runs that too: what drawing any text at
// all costs.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    const char* label;
    std::string path;
    std::vector<std::string> arguments;
    std::string title;      // of the window to watch
    unsigned long colour;   // 0xRRGGBB at (x, y) once the frame is painted
    int x;
    int y;
};

struct Start {
    double milliseconds = -1;
    long peakKilobytes = -1;
    long privateKilobytes = -1;  // anonymous memory: what is not shared with other programs
    long pageFaults = -1;        // minor faults: each page the program touched first
};

long StatusKilobytes(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

// The minor faults so far of the process: the tenth field of its stat line,
// counted after the command name, which may hold spaces.
long MinorFaults(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    std::istringstream fields(line.substr(nameEnd + 1));  // from the third field on
    std::string skipped;
    for (int field = 3; field < 10; ++field)
        fields >> skipped;
    long faults = -1;
    fields >> faults;
    return faults;
}

bool Titled(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr)
        return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

Start Measure(Display* display, const Program& program)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(program.path.c_str())};
        for (const std::string& argument : program.arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        freopen("/dev/null", "w", stderr);
        execv(program.path.c_str(), argv.data());
        _exit(127);
    }

    Start start;
    std::vector<Window> mapped;
    Window watched = 0;
    while (Clock::now() - begin < std::chrono::seconds(20)) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                mapped.push_back(event.xmap.window);
        }
        if (watched == 0) {
            for (const Window window : mapped) {
                if (Titled(display, window, program.title))
                    watched = window;
            }
        }
        if (watched != 0) {
            XImage* image = XGetImage(display, watched, program.x, program.y, 1, 1, AllPlanes, ZPixmap);
            if (image != nullptr) {
                const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
                XDestroyImage(image);
                if (pixel == program.colour) {
                    start.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
                    start.peakKilobytes = StatusKilobytes(child, "VmHWM");
                    start.privateKilobytes = StatusKilobytes(child, "RssAnon");
                    start.pageFaults = MinorFaults(child);
                    break;
                }
            }
        }
        usleep(200);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    return start;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Runs {
    std::vector<double> milliseconds;
    std::vector<double> peakKilobytes;
    std::vector<double> privateKilobytes;
    std::vector<double> pageFaults;

    void Add(const Start& start)
    {
        milliseconds.push_back(start.milliseconds);
        peakKilobytes.push_back(static_cast<double>(start.peakKilobytes));
        privateKilobytes.push_back(static_cast<double>(start.privateKilobytes));
        pageFaults.push_back(static_cast<double>(start.pageFaults));
    }
    void Print(const char* label) const
    {
        std::printf("  %-22s %7.1f ms   peak memory %6.1f MB, private %5.1f MB, page faults %5.0f\n", label,
                    Median(milliseconds), Median(peakKilobytes) / 1024.0, Median(privateKilobytes) / 1024.0,
                    Median(pageFaults));
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PELNORA MINIMAL-WINDOW SAMPLE-FOLDER [RUNS [TEXT-WINDOW]]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 4 ? std::atoi(argv[4]) : 21;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display: run under xvfb-run\n");
        return 2;
    }
    // The status line's colour (64, 119, 74) stands for pelnora's painted
    // frame; the reference windows are filled with the same colour.
    const Program pelnora{"pelnora", argv[1], {argv[3]}, "Pelnora 1.0", 0x40774A, 200, 14};
    const Program minimal{"minimal Qt window", argv[2], {}, "Minimal window", 0x40774A, 200, 14};
    const Program text{"one line of text", argc > 5 ? argv[5] : "", {}, "Text window", 0x40774A, 200, 14};
    std::vector<const Program*> programs{&pelnora, &minimal};
    if (!text.path.empty())
        programs.push_back(&text);

    std::vector<Runs> results(programs.size());
    for (const Program* program : programs)
        Measure(display, *program);  // the first starts warm the disk cache
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const Start start = Measure(display, *programs[i]);
            if (start.milliseconds < 0) {
                std::fprintf(stderr, "%s showed no painted frame\n", programs[i]->label);
                return 1;
            }
            results[i].Add(start);
        }
    }
    std::printf("%d alternating runs each, time to the first painted frame (median)\n", runs);
    for (std::size_t i = 0; i < programs.size(); ++i)
        results[i].Print(programs[i]->label);
    const Runs& ours = results[0];
    const Runs& least = results[1];
    std::printf("  ratio %.3f, memory above the minimal window %.1f MB, private memory above it %.1f MB\n",
                Median(ours.milliseconds) / Median(least.milliseconds),
                (Median(ours.peakKilobytes) - Median(least.peakKilobytes)) / 1024.0,
                (Median(ours.privateKilobytes) - Median(least.privateKilobytes)) / 1024.0);
    if (programs.size() > 2) {
        const Runs& texted = results[2];
        std::printf("  one line of text alone: ratio %.3f, memory above the minimal window %.1f MB\n",
                    Median(texted.milliseconds) / Median(least.milliseconds),
                    (Median(texted.peakKilobytes) - Median(least.peakKilobytes)) / 1024.0);
        // Showing any text costs what it costs: the honest floor.
        std::printf("  against one line of text: ratio %.3f (target at most 1.10), peak memory above it %.1f MB "
                    "(target at most 4), %.0f more page faults\n",
                    Median(ours.milliseconds) / Median(texted.milliseconds),
                    (Median(ours.peakKilobytes) - Median(texted.peakKilobytes)) / 1024.0,
                    Median(ours.pageFaults) - Median(texted.pageFaults));
    }
    XCloseDisplay(display);
    return 0;
}

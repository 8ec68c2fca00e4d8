// Start-up: the time from starting a program to its first painted frame,
// seen from outside on the X server (run under xvfb-run), for pelnora on the
// sample quiz and for the least Qt Widgets program showing a window of the
// same size, in alternating runs; prints the medians, their ratio and each
// one's peak memory at the first frame.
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
};

long PeakKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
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
                    start.peakKilobytes = PeakKilobytes(child);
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PELNORA MINIMAL-WINDOW SAMPLE-FOLDER [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 4 ? std::atoi(argv[4]) : 21;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display: run under xvfb-run\n");
        return 2;
    }
    // The status line's colour (64, 119, 74) stands for pelnora's painted
    // frame; the minimal window is filled with the same colour.
    const Program pelnora{"pelnora", argv[1], {argv[3]}, "Pelnora 1.0", 0x40774A, 200, 14};
    const Program minimal{"minimal window", argv[2], {}, "Minimal window", 0x40774A, 200, 14};

    std::vector<double> ours, theirs, ourPeaks, theirPeaks;
    Measure(display, minimal);  // the first start warms the disk cache for both
    Measure(display, pelnora);
    for (int run = 0; run < runs; ++run) {
        for (const Program* program : {&pelnora, &minimal}) {
            const Start start = Measure(display, *program);
            if (start.milliseconds < 0) {
                std::fprintf(stderr, "%s showed no painted frame\n", program->label);
                return 1;
            }
            (program == &pelnora ? ours : theirs).push_back(start.milliseconds);
            (program == &pelnora ? ourPeaks : theirPeaks).push_back(static_cast<double>(start.peakKilobytes));
        }
    }
    const double ratio = Median(ours) / Median(theirs);
    std::printf("%d alternating runs each, time to the first painted frame (median)\n", runs);
    std::printf("  minimal Qt window  %7.1f ms   peak memory %6.1f MB\n", Median(theirs), Median(theirPeaks) / 1024.0);
    std::printf("  pelnora            %7.1f ms   peak memory %6.1f MB\n", Median(ours), Median(ourPeaks) / 1024.0);
    std::printf("  ratio %.3f (target at most 1.15), memory above the minimal window %.1f MB (target at most 4)\n",
                ratio, (Median(ourPeaks) - Median(theirPeaks)) / 1024.0);
    XCloseDisplay(display);
    return 0;
}

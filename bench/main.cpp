#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

/// Starts the program again on a display of its own. Returns only when that cannot be done.
void restartUnderXvfb(int count, char** arguments) {
    std::vector<const char*> command{"xvfb-run", "--auto-servernum", "--server-args=-screen 0 1280x1024x24"};
    command.insert(command.end(), arguments, arguments + count + 1);
    ::execvp(command.front(), const_cast<char**>(command.data()));
}

}  // namespace

int main(int count, char** arguments) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) restartUnderXvfb(count, arguments);

    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

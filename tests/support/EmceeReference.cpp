/*
 * Runs the Python reference script through the shell and collects its standard output. Errors go
 * to a file in the caller's scratch folder, which must exist during the run. A missing interpreter
 * or emcee package is reported in Reason, while other script failures throw; only exit code 0 sets
 * Available.
 */
#include "support/EmceeReference.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

// The process id keeps test processes running side by side apart. Within one process, the name
// must do so.
ScratchFolder::ScratchFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() /
            ("galaxy-emcee-" + std::to_string(::getpid()) + "-" + name)) {
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, which matters in
    // a destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path testsFolder() {
    const char* testData = std::getenv("GALAXY_TEST_DATA");
    // Without the variable, two steps up from tests/support/EmceeReference.cpp give tests.
    return testData ? std::filesystem::path(testData)
                    : std::filesystem::path(__FILE__).parent_path().parent_path();
}

EmceeRun runEmceeReference(const std::string& arguments, const ScratchFolder& scratch) {
    const char* chosen = std::getenv("GALAXY_EMCEE_PYTHON");
    const std::string python = chosen ? chosen : "/usr/bin/python3";
    const std::filesystem::path script = testsFolder() / "analysis" / "emcee_reference.py";
    const std::filesystem::path errors = scratch.path() / "stderr.txt";
    const std::string command =
        "'" + python + "' '" + script.string() + "' " + arguments + " 2>'" + errors.string() + "'";
    EmceeRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        run.Reason = "cannot start " + command;
        return run;
    }
    char buffer[4096];
    std::size_t got = 0;
    // Reading to the end before pclose keeps the script from blocking on a full pipe.
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.Output.append(buffer, got);
    const int status = ::pclose(pipe);
    // A script ended by a signal has no exit code; -1 sends it to the throw below.
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errorFile(errors);
    const std::string errorText((std::istreambuf_iterator<char>(errorFile)),
                                std::istreambuf_iterator<char>());
    // Shells return 127 for a command not found and 126 for one that cannot be executed.
    if (exitCode == 127 || exitCode == 126) {
        run.Reason = python + " cannot run (install python3, or set GALAXY_EMCEE_PYTHON)";
        return run;
    }
    if (exitCode == 77) {
        run.Reason = python + " cannot import emcee (apt-get install python3-emcee): " + run.Output;
        return run;
    }
    if (exitCode != 0)
        throw std::runtime_error("the reference script failed (exit " + std::to_string(exitCode) +
                                 "): " + command + "\n" + errorText);
    run.Available = true;
    return run;
}

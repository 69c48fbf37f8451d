#pragma once

#include <filesystem>
#include <string>

// Runs tests/analysis/emcee_reference.py, the tests' bridge to Debian's python3-emcee, with Debian's own
// interpreter (the one python3-emcee is installed for; another python3 may come first on the PATH), or
// $GALAXY_EMCEE_PYTHON.

struct EmceeRun {
    bool Available = false;
    std::string Reason; // why not, when not available: a test then skips with it
    std::string Output;
};

// A scratch folder of the test's own, removed when the test ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The tests' folder (GALAXY_TEST_DATA, else this source's).
std::filesystem::path testsFolder();

// The script's standard output for these arguments; not Available when python3 or emcee is missing.
// Throws std::runtime_error when the script fails otherwise.
EmceeRun runEmceeReference(const std::string& arguments, const ScratchFolder& scratch);

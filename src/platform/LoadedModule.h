#pragma once

// A shared library opened while the program runs rather than at its start. A bare file name is looked up
// as the dynamic linker looks up the libraries a program names (its run path, then the system's folders),
// so the program's own modules are found beside it in the build tree and in its folder under /usr/lib.

#include <stdexcept>
#include <string>

// A module that cannot be opened or used: a broken installation. The file's name is kept for the message box.
class ModuleError : public std::runtime_error {
public:
    ModuleError(const std::string& fileName, const std::string& detail)
        : std::runtime_error(fileName + ": " + detail), fileName_(fileName) {}
    const std::string& fileName() const { return fileName_; }

private:
    std::string fileName_;
};

class LoadedModule {
public:
    explicit LoadedModule(const std::string& fileName); // throws ModuleError
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    ~LoadedModule();

    // The address of an exported symbol; throws ModuleError if the module has none of that name.
    void* symbol(const char* name) const;

private:
    std::string fileName_;
    void* handle_ = nullptr;
};

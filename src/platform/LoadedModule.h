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

    // The address of an exported symbol; throws ModuleError if the module has none of that name.
    void* symbol(const char* name) const;

    // The table of functions an entry point `const Table* entry()` hands out, whose first member `Version`
    // must be the version the program was built with; throws ModuleError otherwise.
    template <class Table> const Table& table(const char* entry, int version) const {
        const Table* found = reinterpret_cast<const Table* (*)()>(symbol(entry))();
        if (found->Version != version)
            throw ModuleError(fileName_, "of version " + std::to_string(found->Version) +
                                             ", the program needs version " + std::to_string(version));
        return *found;
    }

private:
    std::string fileName_;
    void* handle_ = nullptr; // never closed: what the module handed out is used until the process ends
};

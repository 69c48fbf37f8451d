#include "platform/LoadedModule.h"

#include <dlfcn.h>

namespace {

std::string lastError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

} // namespace

LoadedModule::LoadedModule(const std::string& fileName) : fileName_(fileName) {
    // RTLD_LOCAL: the module's symbols serve it alone and never replace the program's.
    handle_ = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw ModuleError("cannot open " + fileName + ": " + lastError());
}

LoadedModule::~LoadedModule() {
    // Left open: what the module handed out (functions, plans) may be used until the process ends.
}

void* LoadedModule::symbol(const char* name) const {
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address)
        throw ModuleError(fileName_ + " has no " + name + ": " + lastError());
    return address;
}

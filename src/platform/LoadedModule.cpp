#include "platform/LoadedModule.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <vector>

namespace {

std::string lastError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

// Where the dynamic linker would look for a library this code's own object (the program, or the module
// holding this code) names: its run path, $ORIGIN expanded, among the other folders. Asked of the
// linker, so that the search does not depend on who calls dlopen: a sanitizer's runtime intercepts dlopen,
// and the linker then takes the runtime for the caller and leaves the program's run path out.
std::vector<std::string> searchFolders() {
    Dl_info info{};
    link_map* self = nullptr;
    if (!dladdr1(reinterpret_cast<void*>(&searchFolders), &info, reinterpret_cast<void**>(&self),
                 RTLD_DL_LINKMAP) ||
        !self)
        return {};
    Dl_serinfo size{};
    if (dlinfo(self, RTLD_DI_SERINFOSIZE, &size) != 0)
        return {};
    std::vector<char> buffer(size.dls_size);
    auto* paths = reinterpret_cast<Dl_serinfo*>(buffer.data());
    if (dlinfo(self, RTLD_DI_SERINFOSIZE, paths) != 0 || dlinfo(self, RTLD_DI_SERINFO, paths) != 0)
        return {};
    std::vector<std::string> folders;
    for (unsigned int i = 0; i < paths->dls_cnt; ++i)
        if (paths->dls_serpath[i].dls_name && paths->dls_serpath[i].dls_name[0] != '\0')
            folders.emplace_back(paths->dls_serpath[i].dls_name);
    return folders;
}

} // namespace

LoadedModule::LoadedModule(const std::string& fileName) : fileName_(fileName) {
    std::string path = fileName;
    for (const std::string& folder : searchFolders()) {
        const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + fileName;
        if (access(candidate.c_str(), F_OK) == 0) {
            path = candidate;
            break;
        }
    }
    // RTLD_LOCAL: the module's symbols serve it alone and never replace the program's.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw ModuleError(fileName, "cannot open it: " + lastError());
}

void* LoadedModule::symbol(const char* name) const {
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address)
        throw ModuleError(fileName_, std::string("no symbol ") + name + ": " + lastError());
    return address;
}

// RuntimeLibrary.h: a library opened while the program runs, and the functions looked up in it by
// name: the large or seldom needed libraries (network, sound mixer, icon reader) load only when a
// run uses them.
#pragma once

#include <dlfcn.h>

#include <cstring>
#include <string>

namespace sg {

/// Opens the library of that run-time name (kept open for the process); nullptr, with the
/// reason in `error`, when it cannot be loaded.
inline void* OpenRuntimeLibrary(const char* soname, std::string& error) {
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) error = std::string("cannot load ") + soname + ": " + dlerror();
    return library;
}

/// Looks up the function `name` in `library` into `function`; false, with the reason in
/// `error`, when the library lacks it.
template <typename Function>
bool FindFunction(void* library, const char* soname, const char* name, Function& function,
                  std::string& error) {
    void* symbol = dlsym(library, name);
    // POSIX: a function's address read through dlsym's object pointer.
    if (symbol) std::memcpy(&function, &symbol, sizeof function);
    if (!symbol) error = std::string(soname) + " lacks a function: " + name;
    return symbol != nullptr;
}

}  // namespace sg

#include "outside/outside_library.h"

#include <dlfcn.h>

namespace tavik {

void* OutsideLibrary::entry(const char* name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!tried_) {
        tried_ = true;
        handle_ = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    return handle_ ? dlsym(handle_, name) : nullptr;
}

void OutsideLibrary::rebind(std::string fileName)
{
    close();
    std::lock_guard<std::mutex> lock(mutex_);
    fileName_ = std::move(fileName);
}

void OutsideLibrary::close()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
    tried_ = false;
}

}  // namespace tavik

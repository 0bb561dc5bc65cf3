#include "platform/instance_lock.h"

#include "platform/file_system.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

std::string g_lockFolder;

}  // namespace

InstanceLock::~InstanceLock() { release(); }

bool InstanceLock::acquire(const std::string& path)
{
    if (m_fd >= 0)
        return false;
    // O_NOFOLLOW: in a shared temporary folder another user could plant a symbolic link here.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void InstanceLock::release()
{
    if (m_fd < 0)
        return;
    // Closing the last descriptor of the open file drops the lock.
    ::close(m_fd);
    m_fd = -1;
}

std::string InstanceLockPath(std::string_view name)
{
    std::string file;
    for (char c : name) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        file += keep ? c : '_';
    }
    if (!g_lockFolder.empty())
        return AsFolder(g_lockFolder) + file + ".lock";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
        return AsFolder(runtime) + file + ".lock";
    return UserRuntimeFolder() + file + "-" + std::to_string(::getuid()) + ".lock";
}

void SetInstanceLockFolder(std::string folder) { g_lockFolder = std::move(folder); }

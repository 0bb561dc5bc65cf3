#include "platform/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kMaxFollowedLinks = 40;  // the system's own limit on links in one path

std::string TempFolder()
{
    std::error_code error;
    std::string folder = fs::temp_directory_path(error).string();
    return AsFolder(folder.empty() ? "/tmp" : folder);
}

// errno 0 when all was written.
int WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

std::error_code SystemError(int code) { return std::error_code(code, std::generic_category()); }

// The folder part of a path, up to its last '/' ("" for a bare name).
std::string FolderPart(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The six characters mkstemp puts in place of "XXXXXX".
constexpr std::size_t kUniqueSuffixLength = 6;

bool IsUniqueSuffix(std::string_view suffix)
{
    if (suffix.size() != kUniqueSuffixLength)
        return false;
    for (char c : suffix)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// A name a write of the file with this temporary stem uses or used: the stem followed by '.' and
// a unique suffix, or the bare stem (the name every write of the file once shared).
bool IsTemporaryName(std::string_view name, std::string_view stem)
{
    if (name.substr(0, stem.size()) != stem)
        return false;
    name.remove_prefix(stem.size());
    return name.empty() || (name.front() == '.' && IsUniqueSuffix(name.substr(1)));
}

// Locks `fd`, open on `name`, and checks that the name still leads to it: a write that takes a
// killed write's file over removes it only while holding its lock, so a file whose name was
// taken away before the lock is no longer a temporary of anyone's. 0 when locked under its name,
// EWOULDBLOCK when a write holds it, ENOENT when the name leads elsewhere or nowhere.
int LockUnderItsName(int fd, const std::string& name)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? EWOULDBLOCK : ENOENT;
    struct stat opened {
    }, named{};
    const bool same = ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
    return same ? 0 : ENOENT;
}

// Looks at what stands in the target's folder under the names of its temporary files. A regular
// file of the user's, with no other name, that no write holds was left by a killed write: it is
// removed. One that a write holds makes the result true. Anything else of such a name (a named
// pipe, a link, a file with another name as well, someone else's file) is never opened nor
// touched.
bool SweepTemporaries(const std::string& target)
{
    const std::string folder = FolderPart(target);
    const std::string stem = AtomicWriteTemporary(target).substr(folder.size());
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : fs::path(folder), error);
    if (error)
        return false;
    bool writeUnderWay = false;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (!IsTemporaryName(name, stem))
            continue;
        const std::string path = folder + name;
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_nlink != 1
            || named.st_uid != ::geteuid())
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            const int lock = LockUnderItsName(fd, path);
            if (lock == 0)
                ::unlink(path.c_str());
            writeUnderWay = writeUnderWay || lock == EWOULDBLOCK;
        }
        ::close(fd);
    }
    return writeUnderWay;
}

// Creates the temporary file of a write new, under a name no other file holds (so that nothing
// that stood in the folder before, a named pipe or another file's link, is ever opened), and
// locks it, which tells a write under way from a killed one. errno of the failure, or 0 with `fd`
// open and locked and `temp` its name.
int CreateTemporary(const std::string& target, std::string& temp, int& fd)
{
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temp = AtomicWriteTemporary(target) + "." + std::string(kUniqueSuffixLength, 'X');
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) {
            temp = AtomicWriteTemporary(target) + ".XXXXXX";
            return errno;
        }
        // Another write's sweep may have taken the new file for a killed write's between its
        // creation and the lock: then make another.
        if (LockUnderItsName(fd, temp) == 0)
            return 0;
        ::close(fd);
    }
    fd = -1;
    return EWOULDBLOCK;
}

// The new file takes the owner and permissions of the file it replaces; a new file gets the usual
// 0644 less the umask.
void KeepOwnerAndMode(int fd, const std::string& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only the superuser can give a file away; otherwise it is ours, as any file we write.
        }
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
}

// fsync of a folder, so a rename in it survives a crash. File systems that cannot sync a folder
// (EINVAL) count as done.
int SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int code = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return code == EINVAL ? 0 : code;
}

// A file the user protected: one with no write permission for anyone (which binds even the
// superuser's editors), or one this process may not write. Renaming over it would succeed, as
// the folder is what the rename needs, so it is checked here.
bool IsReadOnlyFile(const std::string& target)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    return (info.st_mode & kAnyWrite) == 0 || (::access(target.c_str(), W_OK) != 0 && errno == EACCES);
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return AsFolder(home);
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return AsFolder(pw->pw_dir);
    return TempFolder();
}

std::string XdgFolder(const char* variable, std::string_view fallbackUnderHome)
{
    // The XDG rules ignore a relative path in these variables.
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return AsFolder(value);
    return HomeFolder() + std::string(fallbackUnderHome);
}

}  // namespace

FileReadStatus ReadWholeFile(const std::string& path, std::string& text, std::size_t limit)
{
    std::error_code error;
    return ReadWholeFile(path, text, limit, error);
}

FileReadStatus ReadWholeFile(const std::string& path, std::string& text, std::size_t limit, std::error_code& error)
{
    text.clear();
    error.clear();
    auto failed = [&](int code, int fd) {
        if (fd >= 0)
            ::close(fd);
        text.clear();
        error = SystemError(code);
        return code == ENOENT ? FileReadStatus::Missing : FileReadStatus::Failed;
    };
    // Non-blocking, so that a named pipe or a device opens at once and is refused below rather
    // than waiting for a writer for good; reads of a regular file ignore the flag.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return failed(errno, -1);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return failed(errno, fd);
    if (!S_ISREG(info.st_mode))
        return failed(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, fd);
    if (static_cast<std::size_t>(info.st_size) > limit)
        return failed(EFBIG, fd);
    // Read straight into a buffer of the file's size, one byte more so that the end is seen
    // without growing it; a file that grows meanwhile still reads to its end, in chunks.
    constexpr std::size_t kChunk = 64 * 1024;
    std::size_t used = 0;
    text.resize(static_cast<std::size_t>(info.st_size) + 1);
    for (;;) {
        if (used == text.size())
            text.resize(used + kChunk);
        ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(errno, fd);
        if (used + static_cast<std::size_t>(n) > limit)
            return failed(EFBIG, fd);
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(used);
    return FileReadStatus::Ok;
}

std::string FileWriteError::text() const { return step + ": " + reason.message(); }

std::string FollowFileLinks(const std::string& path, std::error_code& error)
{
    error.clear();
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        if (links == kMaxFollowedLinks) {
            error = SystemError(ELOOP);
            return path;
        }
        std::error_code readError;
        const std::string target = fs::read_symlink(current, readError).string();
        if (readError) {
            error = readError;
            return path;
        }
        current = !target.empty() && target.front() == '/' ? target : FolderPart(current) + target;
    }
}

std::string AtomicWriteTemporary(const std::string& target)
{
    const std::string folder = FolderPart(target);
    return folder + "." + target.substr(folder.size()) + ".saving";
}

void RemoveKilledWriteTemporary(const std::string& path)
{
    std::error_code linkError;
    const std::string target = FollowFileLinks(path, linkError);
    if (!linkError)
        SweepTemporaries(target);
}

bool WriteFileAtomically(const std::string& path, std::string_view text)
{
    FileWriteError error;
    return WriteFileAtomically(path, text, error);
}

bool WriteFileAtomically(const std::string& path, std::string_view text, FileWriteError& error)
{
    error = FileWriteError{};
    auto fail = [&](std::string step, int code) {
        error.step = std::move(step);
        error.reason = SystemError(code);
        return false;
    };
    std::error_code linkError;
    const std::string target = FollowFileLinks(path, linkError);
    if (linkError) {
        error.step = "following the link " + path;
        error.reason = linkError;
        return false;
    }
    if (IsReadOnlyFile(target)) {
        error.readOnly = true;
        return fail("replacing " + target + " (the file is read-only)", EACCES);
    }
    if (SweepTemporaries(target))
        return fail("creating " + AtomicWriteTemporary(target) + " (another save of this file is under way)",
                    EWOULDBLOCK);
    std::string temp;
    int fd = -1;
    if (const int code = CreateTemporary(target, temp, fd); code != 0)
        return fail("creating " + temp, code);
    // From here on a failure removes the temporary file, so nothing is left behind.
    auto failAndRemove = [&](std::string step, int code) {
        ::unlink(temp.c_str());
        ::close(fd);
        return fail(std::move(step), code);
    };
    KeepOwnerAndMode(fd, target);
    if (const int code = WriteAll(fd, text); code != 0)
        return failAndRemove("writing " + temp, code);
    if (::fsync(fd) != 0)
        return failAndRemove("writing " + temp, errno);
    if (::rename(temp.c_str(), target.c_str()) != 0)
        return failAndRemove("replacing " + target, errno);
    ::close(fd);  // the text is on disk: only the rename's own record is left to sync
    const std::string folder = FolderPart(target).empty() ? std::string(".") : FolderPart(target);
    if (const int code = SyncFolder(folder); code != 0) {
        error.replaced = true;
        return fail("syncing the folder " + folder + " after the file was replaced", code);
    }
    return true;
}

bool EnsureFolder(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

bool ProbeWritableFolder(const std::string& folder)
{
    if (folder.empty())
        return false;
    std::string probe = AsFolder(folder) + "korvane-probe.XXXXXX";
    int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, "probe\n") == 0;
    ok = (::close(fd) == 0) && ok;
    ok = (::unlink(probe.c_str()) == 0) && ok;
    return ok;
}

std::string NativePath(std::string_view path)
{
    std::string native(path);
    for (char& c : native)
        if (c == '\\')
            c = '/';
    return native;
}

std::string AsFolder(std::string_view path)
{
    std::string folder = NativePath(path);
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string UserConfigHome() { return XdgFolder("XDG_CONFIG_HOME", ".config/"); }

std::string UserDataHome() { return XdgFolder("XDG_DATA_HOME", ".local/share/"); }

std::string UserRuntimeFolder()
{
    if (const char* value = std::getenv("XDG_RUNTIME_DIR"); value && value[0] == '/')
        return AsFolder(value);
    return TempFolder();
}

#pragma once
// Small file and folder services of the core: whole-file reads, atomic writes (a temporary file
// beside the target renamed over it, so a failure never leaves half a file), folder probes and
// the user's XDG folders. Folder strings returned here end in '/'.
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

enum class FileReadStatus { Ok, Missing, Failed };

// Reads the whole file into `text`. Missing when it does not exist; Failed when it exists but
// cannot be read (a folder, a named pipe or a device, no permission, an I/O error) or is larger
// than `limit` bytes; a pipe or device is refused at once, never waited on. The
// second form also gives the system's reason for Missing and Failed.
FileReadStatus ReadWholeFile(const std::string& path, std::string& text, std::size_t limit);
FileReadStatus ReadWholeFile(const std::string& path, std::string& text, std::size_t limit, std::error_code& error);

// Why an atomic write failed: the step that failed and the system's reason for it.
struct FileWriteError {
    std::string step;        // "creating /data/.field.pro.saving", say
    std::error_code reason;  // no space, permission, a read-only file system...
    bool replaced = false;   // the file was replaced, but the folder could not be synced after it
    bool readOnly = false;   // the file is read-only (no write permission): it was left alone
    // "<step>: <reason>", e.g. "writing /data/.field.pro.saving: No space left on device".
    std::string text() const;
};

// Writes `text` to `path` through a temporary file in the same folder, synced, renamed over the
// file, and the folder synced after the rename. A path that is a symbolic link writes the file
// the link leads to and keeps the link. The temporary file is created new under a name no other
// file holds (".<name>.saving.XXXXXX"), so nothing that stands beside the file (a named pipe, a
// link to another file) is ever opened or written. Temporary files that killed writes of the file
// left are removed; while another write of the same file is under way this one is refused, and
// the other is not disturbed. The file keeps its permissions; a read-only file is never replaced
// (readOnly is set in `error`). False, with the old file unchanged and `error` saying why, when
// anything fails.
bool WriteFileAtomically(const std::string& path, std::string_view text, FileWriteError& error);
bool WriteFileAtomically(const std::string& path, std::string_view text);

// The file `path` names once symbolic links in its last part are followed (relative links from
// the folder of the link); `path` itself when it is no link or does not exist. A chain of more
// than 40 links is an error (ELOOP), as the system counts them.
std::string FollowFileLinks(const std::string& path, std::error_code& error);

// The stem of the names of the temporary files of atomic writes of `target` (a path with its
// links followed): in the same folder, ".<name>.saving"; each write adds a unique ".XXXXXX".
std::string AtomicWriteTemporary(const std::string& target);

// Removes the temporary files that atomic writes of `path` left behind when they were killed:
// regular files of the user's, with no other link, that no write under way holds, named from the
// stem with a unique ending or the bare stem. Anything else of such a name is left unopened.
void RemoveKilledWriteTemporary(const std::string& path);

// Creates the folder and its parents when missing; true when it exists afterwards.
bool EnsureFolder(const std::string& folder);

// True when a new file can be created, written and deleted in `folder`. The probe uses a fresh
// unique name, so no file of the user's is ever touched.
bool ProbeWritableFolder(const std::string& folder);

// `path` with '\' turned into '/', and with a trailing '/' added when missing (empty stays empty).
std::string NativePath(std::string_view path);
std::string AsFolder(std::string_view path);

// $XDG_CONFIG_HOME, else ~/.config; $XDG_DATA_HOME, else ~/.local/share; $XDG_RUNTIME_DIR, else
// the system's temporary folder. Each ends in '/'.
std::string UserConfigHome();
std::string UserDataHome();
std::string UserRuntimeFolder();

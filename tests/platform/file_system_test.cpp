#include "platform/file_system.h"

#include "tests/platform/temp_folder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(FileSystem, AtomicWriteReplacesTheFileAndLeavesNoTemporary)
{
    TempFolder folder;
    const std::string path = folder.path() + "a.txt";
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    ASSERT_TRUE(WriteFileAtomically(path, "new text"));
    EXPECT_EQ(folder.read("a.txt"), "new text");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(FileSystem, FailedAtomicWriteKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    TempFolder folder;
    const std::string path = folder.path() + "a.txt";
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    EXPECT_FALSE(ProbeWritableFolder(folder.path()));
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(folder.read("a.txt"), "old");
}

TEST(FileSystem, WriteIntoAMissingFolderFails)
{
    TempFolder folder;
    EXPECT_FALSE(WriteFileAtomically(folder.path() + "no/such/a.txt", "x"));
    EXPECT_FALSE(ProbeWritableFolder(folder.path() + "no/such/"));
    EXPECT_TRUE(EnsureFolder(folder.path() + "no/such/"));
    EXPECT_TRUE(ProbeWritableFolder(folder.path() + "no/such"));
}

TEST(FileSystem, ReadWholeFile)
{
    TempFolder folder;
    std::string text = "left";
    EXPECT_EQ(ReadWholeFile(folder.path() + "none", text, 100), FileReadStatus::Missing);
    EXPECT_TRUE(text.empty());
    folder.write("f", std::string(50, 'x'));
    EXPECT_EQ(ReadWholeFile(folder.path() + "f", text, 100), FileReadStatus::Ok);
    EXPECT_EQ(text.size(), 50u);
    EXPECT_EQ(ReadWholeFile(folder.path() + "f", text, 49), FileReadStatus::Failed);
    EXPECT_EQ(ReadWholeFile(folder.path(), text, 100), FileReadStatus::Failed);
}

// The text is read into a buffer of the size the file had when opened; a file larger than its
// reported size (a /proc file reports none) still reads to its end, and a large file comes back
// byte for byte.
TEST(FileSystem, ReadWholeFileReadsPastTheReportedSize)
{
    std::string text;
    ASSERT_EQ(ReadWholeFile("/proc/self/status", text, 1 << 20), FileReadStatus::Ok);
    EXPECT_NE(text.find("VmRSS"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');

    TempFolder folder;
    std::string large(300001, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>('a' + i * 7 % 26);
    folder.write("large", large);
    ASSERT_EQ(ReadWholeFile(folder.path() + "large", text, large.size()), FileReadStatus::Ok);
    EXPECT_TRUE(text == large);
    EXPECT_EQ(ReadWholeFile(folder.path() + "large", text, large.size() - 1), FileReadStatus::Failed);
}

TEST(FileSystem, PathsUseForwardSlashesAndFoldersEndInOne)
{
    EXPECT_EQ(NativePath("c:\\data\\a.pro"), "c:/data/a.pro");
    EXPECT_EQ(AsFolder("/home/u/work"), "/home/u/work/");
    EXPECT_EQ(AsFolder("/home/u/work/"), "/home/u/work/");
    EXPECT_EQ(AsFolder("d:\\work\\"), "d:/work/");
    EXPECT_EQ(AsFolder(""), "");
}

TEST(FileSystem, XdgFoldersFollowTheEnvironment)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    std::string keep = saved ? saved : "";
    const char* savedHome = std::getenv("HOME");
    std::string keepHome = savedHome ? savedHome : "";
    ::setenv("XDG_CONFIG_HOME", "/cfg/home", 1);
    EXPECT_EQ(UserConfigHome(), "/cfg/home/");
    ::setenv("XDG_CONFIG_HOME", "relative/path", 1);  // ignored, as the XDG rules say
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(UserConfigHome(), "/home/someone/.config/");
    if (savedHome)
        ::setenv("HOME", keepHome.c_str(), 1);
    else
        ::unsetenv("HOME");
    if (saved)
        ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

TEST(FileSystem, FailedRenameLeavesTheTargetAndNoTemporary)
{
    // A folder with contents cannot be replaced by a file, whoever runs the test.
    TempFolder folder;
    std::filesystem::create_directory(folder.path() + "target");
    folder.write("target/inside", "kept");
    EXPECT_FALSE(WriteFileAtomically(folder.path() + "target", "new"));
    EXPECT_EQ(folder.read("target/inside"), "kept");
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

namespace {

int FilesIn(const std::string& folder)
{
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++entries;
    }
    return entries;
}

}  // namespace

TEST(FileSystem, AtomicWriteThroughALinkWritesWhatItLeadsToAndKeepsTheLink)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() + "data");
    folder.write("data/field.pro", "old");
    struct Case {
        const char* what;
        std::string link;    // the link's name in the folder, written through
        std::string target;  // what it leads to
    } cases[] = {
        {"an absolute link", "absolute.pro", folder.path() + "data/field.pro"},
        {"a relative link", "relative.pro", "data/field.pro"},
        {"a link to a link", "second.pro", "relative.pro"},
        {"a link to no file yet", "dangling.pro", "data/new.pro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string link = folder.path() + c.link;
        std::filesystem::create_symlink(c.target, link);
        const std::string text = std::string("written through ") + c.what;
        FileWriteError error;
        ASSERT_TRUE(WriteFileAtomically(link, text, error)) << error.text();
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(std::filesystem::read_symlink(link).string(), c.target);
        EXPECT_EQ(folder.read(c.link), text);
    }
    EXPECT_EQ(folder.read("data/field.pro"), "written through a link to a link");
    EXPECT_EQ(folder.read("data/new.pro"), "written through a link to no file yet");
    EXPECT_EQ(FilesIn(folder.path() + "data"), 2);  // no temporary left
}

TEST(FileSystem, AtomicWriteThroughALinkLoopFails)
{
    TempFolder folder;
    std::filesystem::create_symlink("b", folder.path() + "a");
    std::filesystem::create_symlink("a", folder.path() + "b");
    FileWriteError error;
    EXPECT_FALSE(WriteFileAtomically(folder.path() + "a", "x", error));
    EXPECT_EQ(error.reason, std::errc::too_many_symbolic_link_levels) << error.text();
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "a"));
}

TEST(FileSystem, AtomicWriteKeepsThePermissions)
{
    TempFolder folder;
    const std::string path = folder.path() + "private.pro";
    folder.write("private.pro", "old");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A write killed halfway leaves its temporary file; the next write of that file removes it,
// whatever it holds, under the names writes give them now and gave them before.
TEST(FileSystem, TemporaryLeftByAKilledWriteIsRemovedByTheNextWrite)
{
    TempFolder folder;
    const std::string path = folder.path() + "field.pro";
    EXPECT_EQ(AtomicWriteTemporary(path), folder.path() + ".field.pro.saving");
    EXPECT_EQ(AtomicWriteTemporary("field.pro"), ".field.pro.saving");
    folder.write("field.pro", "old");
    folder.write(".field.pro.saving", std::string(10000, 'x'));
    folder.write(".field.pro.saving.a1B2c3", "half");
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(folder.read("field.pro"), "new");
    EXPECT_FALSE(folder.exists(".field.pro.saving"));
    EXPECT_EQ(FilesIn(folder.path()), 1);
}

// Another write of the same file is under way (it holds its temporary file): this one is refused
// and says so, and neither the other's temporary file nor the target is touched.
TEST(FileSystem, AWriteUnderWayIsNotDisturbed)
{
    TempFolder folder;
    const std::string path = folder.path() + "field.pro";
    folder.write("field.pro", "old");
    folder.write(".field.pro.saving", "the other write");
    const int other = ::open((folder.path() + ".field.pro.saving").c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    FileWriteError error;
    EXPECT_FALSE(WriteFileAtomically(path, "new", error));
    EXPECT_EQ(error.reason, std::errc::resource_unavailable_try_again) << error.text();
    EXPECT_NE(error.text().find("another save of this file is under way"), std::string::npos) << error.text();
    ::close(other);
    EXPECT_EQ(folder.read(".field.pro.saving"), "the other write");
    EXPECT_EQ(folder.read("field.pro"), "old");
}

// A failed write says why, from the system's own reason, and leaves the old file and no temporary.
// Permission bits do not stop the superuser, so the causes that hold for everyone are a folder
// that is a file, a file that is a folder, and the file-size limit (a full disk stops a write the
// same way, halfway through the text).
TEST(FileSystem, FailedWriteGivesTheSystemsReason)
{
    TempFolder folder;
    folder.write("plain", "a file");
    folder.write("old.pro", "old");
    std::filesystem::create_directory(folder.path() + "folder.pro");
    folder.write("folder.pro/inside", "kept");
    {
        FileWriteError error;
        EXPECT_FALSE(WriteFileAtomically(folder.path() + "plain/x.pro", "new", error));
        EXPECT_EQ(error.reason, std::errc::not_a_directory) << error.text();
        EXPECT_EQ(error.text(), "creating " + folder.path() + "plain/.x.pro.saving.XXXXXX: Not a directory");
    }
    {
        FileWriteError error;
        EXPECT_FALSE(WriteFileAtomically(folder.path() + "folder.pro", "new", error));
        EXPECT_EQ(error.text().rfind("replacing " + folder.path() + "folder.pro: ", 0), 0u) << error.text();
    }
    {
        // Writing past the limit fails with EFBIG (SIGXFSZ is ignored, as a program that checks
        // its writes does).
        const std::string text(4096, 'n');
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        FileWriteError error;
        const bool written = WriteFileAtomically(folder.path() + "old.pro", text, error);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(written);
        EXPECT_EQ(error.reason, std::errc::file_too_large) << error.text();
        const std::string stem = "writing " + folder.path() + ".old.pro.saving.";
        EXPECT_EQ(error.text().rfind(stem, 0), 0u) << error.text();
        EXPECT_EQ(error.text().substr(stem.size() + 6), ": File too large") << error.text();
    }
    EXPECT_EQ(folder.read("old.pro"), "old");
    EXPECT_EQ(folder.read("folder.pro/inside"), "kept");
    EXPECT_EQ(FilesIn(folder.path()), 3);  // plain, old.pro and folder.pro: no temporary
}

TEST(FileSystem, FailedWriteIntoAReadOnlyFolderSaysPermission)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    TempFolder folder;
    folder.write("old.pro", "old");
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    FileWriteError error;
    EXPECT_FALSE(WriteFileAtomically(folder.path() + "old.pro", "new", error));
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(error.reason, std::errc::permission_denied) << error.text();
    EXPECT_EQ(folder.read("old.pro"), "old");
}

TEST(FileSystem, ReadWholeFileGivesTheReason)
{
    TempFolder folder;
    std::string text;
    std::error_code error;
    EXPECT_EQ(ReadWholeFile(folder.path() + "none", text, 100, error), FileReadStatus::Missing);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadWholeFile(folder.path(), text, 100, error), FileReadStatus::Failed);
    EXPECT_EQ(error, std::errc::is_a_directory);
    folder.write("f", "12345");
    EXPECT_EQ(ReadWholeFile(folder.path() + "f", text, 4, error), FileReadStatus::Failed);
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(ReadWholeFile(folder.path() + "f", text, 5, error), FileReadStatus::Ok);
    EXPECT_FALSE(error);
}

// A file the user made read-only is left as it was, even though its folder would let a rename
// replace it (and even for the superuser, whom the permissions do not stop); the error says so.
TEST(FileSystem, AtomicWriteLeavesAReadOnlyFileAlone)
{
    TempFolder folder;
    folder.write("kept.pro", "old");
    const std::string path = folder.path() + "kept.pro";
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read
                                     | std::filesystem::perms::others_read);
    std::filesystem::create_symlink("kept.pro", folder.path() + "link.pro");
    for (const std::string& name : {std::string("kept.pro"), std::string("link.pro")}) {
        FileWriteError error;
        EXPECT_FALSE(WriteFileAtomically(folder.path() + name, "new", error)) << name;
        EXPECT_TRUE(error.readOnly) << name;
        EXPECT_EQ(error.reason, std::errc::permission_denied) << error.text();
        EXPECT_EQ(error.text(), "replacing " + path + " (the file is read-only): Permission denied");
    }
    EXPECT_EQ(folder.read("kept.pro"), "old");
    EXPECT_EQ(FilesIn(folder.path()), 2);  // the file and the link: no temporary
}

// A named pipe given as a file is refused at once: a blocking open would wait for a writer for
// good. Should the read block all the same, the test opens the writing end itself to free it.
TEST(FileSystem, ReadWholeFileRefusesANamedPipeAtOnce)
{
    TempFolder folder;
    const std::string pipe = folder.path() + "pipe.pro";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] {
        std::string text;
        std::error_code error;
        const FileReadStatus status = ReadWholeFile(pipe, text, 100, error);
        return std::make_pair(status, error);
    });
    constexpr auto kAtOnce = std::chrono::seconds(10);
    if (read.wait_for(kAtOnce) != std::future_status::ready) {
        ADD_FAILURE() << "the read of a named pipe waited for a writer";
        const int writer = ::open(pipe.c_str(), O_WRONLY);
        ::close(writer);
    }
    const auto [status, error] = read.get();
    EXPECT_EQ(status, FileReadStatus::Failed);
    EXPECT_EQ(error, std::errc::invalid_argument);
}

// Whatever stands beside the file under the temporary's name is never opened: a named pipe
// there (whose open for writing would wait for a reader for good) and a hard link to another
// file (which the write would fill with the project) stay as they were, and the write goes
// through a file of its own. Should a write hang on the pipe, the test opens its reading end to
// free it.
TEST(FileSystem, AtomicWriteNeverOpensWhatStandsUnderTheTemporarysName)
{
    TempFolder folder;
    const std::string path = folder.path() + "field.pro";
    folder.write("field.pro", "old");
    folder.write("other.txt", "someone's");
    const std::string pipe = folder.path() + ".field.pro.saving";
    const std::string pipeLikeAWrites = folder.path() + ".field.pro.saving.AAAAAA";
    for (const std::string& name : {pipe, pipeLikeAWrites})
        ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    const std::string link = folder.path() + ".field.pro.saving.BBBBBB";
    ASSERT_EQ(::link((folder.path() + "other.txt").c_str(), link.c_str()), 0);

    auto write = std::async(std::launch::async, [&] {
        FileWriteError error;
        const bool written = WriteFileAtomically(path, "new", error);
        return std::make_pair(written, error.text());
    });
    constexpr auto kAtOnce = std::chrono::seconds(10);
    if (write.wait_for(kAtOnce) != std::future_status::ready) {
        ADD_FAILURE() << "the write opened a named pipe and waited for a reader";
        for (const std::string& name : {pipe, pipeLikeAWrites})
            ::close(::open(name.c_str(), O_RDONLY | O_NONBLOCK));
    }
    const auto [written, text] = write.get();
    EXPECT_TRUE(written) << text;
    EXPECT_EQ(folder.read("field.pro"), "new");
    EXPECT_EQ(folder.read("other.txt"), "someone's");
    struct stat info {};
    for (const std::string& name : {pipe, pipeLikeAWrites}) {
        ASSERT_EQ(::lstat(name.c_str(), &info), 0) << name;
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << name;
    }
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_EQ(info.st_nlink, 2u);
    EXPECT_EQ(FilesIn(folder.path()), 5);  // the file, the other, the pipes and the link: no temporary
}

// Files that a crash, a power loss or a wrong choice of file leave: a project whose tail is zero
// bytes, an INCLUDE file of zeros, a file far larger than any project, a save's temporary file
// that a killed save left. Each is read (or refused) at once with one message, the rest of the
// project loads, and the reader can be stopped with the progress dialog's Abort.
#include "model/commands/open_project.h"
#include "model/util/file_size_limit.h"
#include "model/vfp/vfp_reader.h"
#include "platform/file_system.h"
#include "tests/model/files/project_file_fixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace {

using DamagedFileTest = ProjectFileTest;

constexpr std::size_t kMebibyte = std::size_t(1) << 20;

const std::string kProject = CrLf("SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\n" + CnWell("W1") + CnWell("W2"));

// A file of `bytes` bytes that holds no data: it takes no room on the disk however large it is.
void WriteSparseFile(const std::string& path, std::size_t bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(bytes)), 0);
    ::close(fd);
}

// Zeros where a file's end should be: after the last line, in place of a line, inside an INCLUDE
// file. Each reads the wells around it and shows one box naming the one line the zeros end.
TEST_F(DamagedFileTest, RunsOfZerosAreReadOnceAndNamedOnce)
{
    const std::string zeros(kMebibyte, '\0');
    struct Case {
        const char* what;
        std::string project;
        std::string include;  // the text of zeros.inc
        std::string listed;   // the line the box names
    } cases[] = {
        {"1 MiB of zeros at the end", kProject + zeros, "", "line 11: "},
        {"zeros after a line without its line end", kProject + "RTEMINWELL 0.5" + zeros, "", "line 11: RTEMINWELL 0.5"},
        {"zeros between two lines", kProject + zeros + "WELLNAME W3\r\n", "", "line 11: "},
        {"an INCLUDE of 4 MiB of zeros", kProject + "INCLUDE zeros.inc\r\nWELLNAME W3\r\n",
         std::string(4 * kMebibyte, '\0'), "line 1 of zeros.inc: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("zeros.inc", c.include);
        ASSERT_EQ(readText(c.project), 0);
        EXPECT_STREQ(g_WellBlock->name[0], "W1");
        EXPECT_STREQ(g_WellBlock->name[1], "W2");
        // A bare WELLNAME W3 after the zeros is read, and refused as a well without its data.
        const bool w3 = c.project.find("W3") != std::string::npos;
        EXPECT_EQ(g_WellCount, 2);
        ASSERT_EQ(ui.boxes().size(), w3 ? 2u : 1u) << boxesShown();
        EXPECT_EQ(boxTextContains("WELLNAME W3 ("), w3) << boxesShown();
        EXPECT_EQ(ui.boxes()[0].caption, "Data Input Error");
        EXPECT_TRUE(boxTextContains("NUL byte")) << boxesShown();
        EXPECT_TRUE(boxTextContains("\n  " + c.listed + "\n")) << boxesShown();
        // The heading and the one line named.
        EXPECT_EQ(std::count(ui.boxes()[0].text.begin(), ui.boxes()[0].text.end(), '\n'), 2) << boxesShown();
    }
}

// Files larger than any project: an INCLUDE file and a lift table are refused by their size
// before a byte of them is read, with the reason; the project around them loads.
TEST_F(DamagedFileTest, FilesBeyondTheSizeLimitAreRefusedWithTheirReason)
{
    WriteSparseFile(folder.path() + "huge.inc", kProjectFileSizeLimit + 1);
    ASSERT_EQ(readText(kProject + "INCLUDE huge.inc\r\nWELLNAME W3\r\n"), 0);
    EXPECT_EQ(g_WellCount, 2);  // the bare WELLNAME after it is read, and refused without its data
    ASSERT_EQ(ui.boxes().size(), 2u) << boxesShown();
    EXPECT_TRUE(boxTextContains("WELLNAME W3 (")) << boxesShown();
    EXPECT_TRUE(boxTextContains("INCLUDE huge.inc (" + std::string(kFileTooLargeReason) + ")")) << boxesShown();

    WriteSparseFile(folder.path() + "huge.vfp", kProjectFileSizeLimit + 1);
    ui.clearRecord();
    EXPECT_EQ(ReadVfpFile("huge.vfp", 0, folder.path(), [](const std::string&) {}), 0);
    ASSERT_EQ(ui.boxes().size(), 1u) << boxesShown();
    EXPECT_EQ(ui.boxes()[0].text,
              "VFP Target filename huge.vfp is not read: " + std::string(kFileTooLargeReason) + ".");
}

// Abort on the progress dialog stops the read where it is: no more lines are read, no box is
// shown for what was read, and the read says it was aborted.
TEST_F(DamagedFileTest, AbortStopsTheRead)
{
    std::string project = kProject + "RTEMINWELL nan\r\n";  // a refused number: a box, were the read to end
    while (project.size() < 3 * kMebibyte + kMebibyte / 2)
        project += "NOTE " + std::string(90, 'x') + "\r\n";
    struct Case {
        int abortAtCheck;  // 1: the first look at the button; 0: never
        const char* what;
    } cases[] = {{1, "before the first line"}, {2, "after the first MiB"}, {0, "never"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = ui.progressChecks();
        ui.abortAtCheck = c.abortAtCheck == 0 ? 0 : before + c.abortAtCheck;
        const int read = readText(project);
        const int checks = ui.progressChecks() - before;
        if (c.abortAtCheck == 0) {
            EXPECT_EQ(read, 0);
            EXPECT_EQ(checks, 4);  // at the start, and after each MiB
            EXPECT_FALSE(ui.boxes().empty());
            continue;
        }
        EXPECT_EQ(read, kProjectReadAborted);
        EXPECT_EQ(checks, c.abortAtCheck);
        EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
        EXPECT_EQ(ui.callCount("progressEnd"), 1);
    }

    // The open stops as a refused one does: no project, and no question whether to try again.
    ui.clearRecord();
    ui.abortAtCheck = ui.progressChecks() + 2;
    g_ProjectPath = folder.path() + "project.pro";
    EXPECT_EQ(OpenProjectCommand(0), 0);
    EXPECT_TRUE(ui.boxes().empty()) << boxesShown();
    EXPECT_EQ(ui.callCount("enableProjectCommands 1"), 0);
}

// The hidden temporary file a killed save left beside the project is removed when the project is
// read, unless a save under way holds it; nothing else of that name is touched.
TEST_F(DamagedFileTest, ALeftoverSaveIsRemovedWhenTheProjectIsRead)
{
    const std::string temporary = ".project.pro.saving";
    folder.write(temporary, "half a project");
    ASSERT_EQ(readText(kProject), 0);
    EXPECT_FALSE(folder.exists(temporary));

    // A save under way holds a lock on it.
    folder.write(temporary, "half a project");
    const int held = ::open((folder.path() + temporary).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(readText(kProject), 0);
    EXPECT_TRUE(folder.exists(temporary));
    ::close(held);

    // A link of that name is no save of ours: it and what it leads to stay.
    ASSERT_TRUE(std::filesystem::remove(folder.path() + temporary));
    folder.write("other.txt", "someone's");
    ASSERT_EQ(::symlink("other.txt", (folder.path() + temporary).c_str()), 0);
    ASSERT_EQ(readText(kProject), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + temporary));
    EXPECT_EQ(folder.read("other.txt"), "someone's");

    // A project that cannot be read leaves it: that file may be all there is of the project.
    ASSERT_TRUE(std::filesystem::remove(folder.path() + temporary));
    folder.write(temporary, "half a project");
    EXPECT_EQ(readText("not a project\r\n"), -1);
    EXPECT_TRUE(folder.exists(temporary));

    // A save of the project takes a leftover over and leaves nothing beside it.
    ASSERT_EQ(readText(kProject), 0);
    folder.write(temporary, "half a project");
    EXPECT_EQ(SaveData(1), 1);
    EXPECT_FALSE(folder.exists(temporary));
}

}  // namespace

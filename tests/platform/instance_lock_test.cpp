#include "platform/instance_lock.h"

#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(InstanceLock, ASecondHolderOfTheSameFileIsRefused)
{
    TempFolder folder;
    const std::string path = folder.path() + "guard.lock";
    InstanceLock first;
    InstanceLock second;
    EXPECT_TRUE(first.acquire(path));
    EXPECT_FALSE(first.acquire(path));   // already held by this object
    EXPECT_FALSE(second.acquire(path));  // a separate open of the file: flock refuses it
    EXPECT_FALSE(second.held());
    first.release();
    EXPECT_TRUE(second.acquire(path));
}

TEST(InstanceLock, TheLockGoesWithTheProcessThatHeldIt)
{
    TempFolder folder;
    const std::string path = folder.path() + "guard.lock";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Take the lock and end without releasing it, as a crashed copy would.
        InstanceLock lock;
        ::_exit(lock.acquire(path) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    InstanceLock next;
    EXPECT_TRUE(next.acquire(path));
}

TEST(InstanceLock, LockPathIsASafeFileNameInTheChosenFolder)
{
    SetInstanceLockFolder("/run/user/1000");
    EXPECT_EQ(InstanceLockPath("Korvane start semaphore"), "/run/user/1000/Korvane_start_semaphore.lock");
    EXPECT_EQ(InstanceLockPath("../x/y"), "/run/user/1000/___x_y.lock");
    SetInstanceLockFolder("");
}

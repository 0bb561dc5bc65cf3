#include "model/util/simple_exception.h"
#include "model/util/start_semaphore.h"

#include "tests/platform/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

TEST(SimpleException, CarriesItsStringTableText)
{
    try {
        throw CSimpleException(StringNetworkOverconstrained);
    } catch (const CSimpleException& e) {
        EXPECT_STREQ(e.GetError(), "The network is overconstrained.  Increase the maximum rates.");
    }
    EXPECT_STREQ(CSimpleException(StringLineLoopPaths).GetError(),
                 "All paths from a line loop node must reconverge at one node.  No additional paths may enter "
                 "before reconvergence.");
    EXPECT_STREQ(CSimpleException(4242).GetError(), "");
}

// The detail follows the text after a blank line; a message longer than its buffer is cut, never
// overrun, and the detail is kept whole for the Status window.
TEST(SimpleException, CarriesTheDetailAfterItsText)
{
    const CSimpleException e(StringNetworkOverconstrained, "Node N1 cut its wells to 0.");
    EXPECT_STREQ(e.GetError(),
                 "The network is overconstrained.  Increase the maximum rates.\n\nNode N1 cut its wells to 0.");
    EXPECT_EQ(e.Detail(), "Node N1 cut its wells to 0.");
    EXPECT_EQ(CSimpleException(StringNetworkOverconstrained).Detail(), "");
    const std::string longDetail(600, 'x');
    const CSimpleException cut(StringLineLoopPaths, longDetail);
    EXPECT_EQ(std::string(cut.GetError()).size(), 511u);
    EXPECT_EQ(cut.Detail(), longDetail);
}

TEST(StartSemaphore, OneCopyAtATime)
{
    TempFolder folder;
    SetInstanceLockFolder(folder.path());
    {
        CStartSemaphore first;
        EXPECT_TRUE(first.Create(StartSemaphoreName));
        EXPECT_FALSE(first.Create(StartSemaphoreName));  // a handle is already held
        EXPECT_TRUE(first.Held());
        CStartSemaphore second;  // as a second copy of the program would
        EXPECT_FALSE(second.Create(StartSemaphoreName));
        EXPECT_FALSE(second.Held());
        CStartSemaphore other;
        EXPECT_TRUE(other.Create("another guard"));
    }
    // The first copy ended: the next one starts.
    CStartSemaphore next;
    EXPECT_TRUE(next.Create(StartSemaphoreName));
    SetInstanceLockFolder("");
}

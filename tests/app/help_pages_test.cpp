// The help pages hold together: every topic the program opens has its page (and its anchor, when the
// topic names one) both in help/ and beside the program, every link between the pages reaches a page
// and an anchor that exist, and the start page leads to every page.
//
// The topics are read from the program's own sources: the names declared in app/dialogs/help_topics.h and
// every topic written out in a call that opens help, so a topic added to the code without its page
// fails here.
#include "app/dialogs/help_topics.h"
#include "model/settings/ini_settings.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = KORVANE_SOURCE_DIR;
const fs::path kHelpFolder = kSource / "help";
constexpr const char* kStartPage = "index.htm";

// The folders whose sources may open a help topic.
const char* const kProgramFolders[] = {"app", "engine", "model", "platform", "reports"};

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern, int group)
{
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[group].str());
    return found;
}

// name -> topic of every constant declared in the HelpTopic namespace.
std::map<std::string, std::string> DeclaredTopics()
{
    static const std::regex declaration(R"(inline\s+constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*"([^"]*)\")");
    std::map<std::string, std::string> topics;
    const std::string header = ReadText(kSource / "app" / "dialogs" / "help_topics.h");
    for (auto it = std::sregex_iterator(header.begin(), header.end(), declaration); it != std::sregex_iterator(); ++it)
        topics[(*it)[1].str()] = (*it)[2].str();
    return topics;
}

// Every topic written as a text in a call that opens help (showHelpTopic, ShowHelpTopic), with the
// file it stands in.
std::map<std::string, std::string> LiteralTopics()
{
    static const std::regex call(R"([sS]howHelpTopic\s*\(\s*"([^"]*)\")");
    std::map<std::string, std::string> topics;
    for (const char* folder : kProgramFolders) {
        if (!fs::exists(kSource / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h")
                continue;
            for (const std::string& topic : Matches(ReadText(entry.path()), call, 1))
                topics[topic] = entry.path().string();
        }
    }
    return topics;
}

// What a link or a topic names: a page and, after '#', an anchor in it.
struct Target {
    std::string page;
    std::string anchor;
};

Target SplitTarget(const std::string& link, const std::string& samePage)
{
    const std::size_t hash = link.find('#');
    Target target{link.substr(0, hash), hash == std::string::npos ? std::string() : link.substr(hash + 1)};
    if (target.page.empty())
        target.page = samePage;
    return target;
}

// The folder the program runs from, where the build puts its copy of help/.
std::string ProgramDirectory() { return QCoreApplication::applicationDirPath().toStdString() + "/"; }

// The page (relative to the help folder) and anchor the program opens for a topic, as it forms the path.
Target TopicTarget(const std::string& topic)
{
    const std::string saved = g_ProgramFolder;
    g_ProgramFolder = ProgramDirectory();
    const std::string path = HelpPagePath(topic);
    const std::string folder = g_ProgramFolder + "help/";
    g_ProgramFolder = saved;
    if (path.compare(0, folder.size(), folder) != 0)
        return {path, {}};  // outside the help folder: no page there can match
    return SplitTarget(path.substr(folder.size()), {});
}

struct Page {
    std::multiset<std::string> anchors;  // every id and name, counted, so a doubled one shows
    std::vector<std::string> links;      // every href and src
};

Page ReadPage(const fs::path& path)
{
    static const std::regex anchor(R"(\s(?:id|name)\s*=\s*(["'])([^"']*)\1)", std::regex::icase);
    static const std::regex link(R"(\s(?:href|src)\s*=\s*(["'])([^"']*)\1)", std::regex::icase);
    const std::string text = ReadText(path);
    Page page;
    for (const std::string& a : Matches(text, anchor, 2))
        page.anchors.insert(a);
    page.links = Matches(text, link, 2);
    return page;
}

std::map<std::string, Page> HelpPages()
{
    std::map<std::string, Page> pages;
    for (const auto& entry : fs::directory_iterator(kHelpFolder))
        if (entry.path().extension() == ".htm")
            pages[entry.path().filename().string()] = ReadPage(entry.path());
    return pages;
}

// A link that leaves the help (a web address, mail) is not checked here.
bool LeavesTheHelp(const std::string& link)
{
    static const std::regex scheme(R"(^[A-Za-z][A-Za-z0-9+.-]*:)");
    return std::regex_search(link, scheme);
}

// An empty string when the target is there, else what is missing.
std::string MissingTarget(const std::map<std::string, Page>& pages, const Target& target)
{
    const auto page = pages.find(target.page);
    if (page == pages.end())
        return "no page " + target.page;
    if (!target.anchor.empty() && page->second.anchors.count(target.anchor) == 0)
        return "no anchor #" + target.anchor + " in " + target.page;
    return {};
}

std::set<std::string> ProgramTopics()
{
    std::set<std::string> topics;
    for (const auto& [name, topic] : DeclaredTopics())
        topics.insert(topic);
    for (const auto& [topic, file] : LiteralTopics())
        topics.insert(topic);
    return topics;
}

// The reading of the sources finds what the program compiles: without it the checks below would pass on
// an empty list.
TEST(HelpPagesTest, TheTopicsAreReadFromTheSources)
{
    const std::map<std::string, std::string> declared = DeclaredTopics();
    const std::pair<const char*, const char*> compiled[] = {{"StartPage", HelpTopic::StartPage},
                                                            {"WellPanel", HelpTopic::WellPanel},
                                                            {"CoalBedReservoir", HelpTopic::CoalBedReservoir},
                                                            {"WaterInflux", HelpTopic::WaterInflux},
                                                            {"Jumper", HelpTopic::Jumper}};
    for (const auto& [name, topic] : compiled) {
        ASSERT_TRUE(declared.count(name)) << name;
        EXPECT_EQ(declared.at(name), topic) << name;
    }
    // The start page is also opened with a written-out empty topic.
    EXPECT_TRUE(LiteralTopics().count(""));
}

TEST(HelpPagesTest, EveryTopicTheProgramOpensHasItsPageAndAnchor)
{
    const std::map<std::string, Page> pages = HelpPages();
    for (const std::string& topic : ProgramTopics()) {
        const Target target = TopicTarget(topic);
        EXPECT_EQ(MissingTarget(pages, target), "") << "topic \"" << topic << "\"";
    }
}

// The program opens the copy beside itself, which the build makes from help/.
TEST(HelpPagesTest, EveryTopicHasItsPageBesideTheProgram)
{
    for (const std::string& topic : ProgramTopics()) {
        const fs::path page = fs::path(ProgramDirectory()) / "help" / TopicTarget(topic).page;
        EXPECT_TRUE(fs::exists(page)) << "topic \"" << topic << "\": " << page;
    }
}

TEST(HelpPagesTest, EveryLinkBetweenThePagesResolves)
{
    const std::map<std::string, Page> pages = HelpPages();
    ASSERT_TRUE(pages.count(kStartPage));
    for (const auto& [name, page] : pages) {
        for (const std::string& link : page.links) {
            if (LeavesTheHelp(link))
                continue;
            EXPECT_EQ(MissingTarget(pages, SplitTarget(link, name)), "") << name << " links to \"" << link << "\"";
        }
    }
}

TEST(HelpPagesTest, NoAnchorIsDefinedTwiceOnAPage)
{
    for (const auto& [name, page] : HelpPages())
        for (const std::string& anchor : std::set<std::string>(page.anchors.begin(), page.anchors.end()))
            EXPECT_EQ(page.anchors.count(anchor), 1u) << name << " #" << anchor;
}

TEST(HelpPagesTest, TheStartPageLinksEveryPage)
{
    const std::map<std::string, Page> pages = HelpPages();
    ASSERT_TRUE(pages.count(kStartPage));
    std::set<std::string> linked;
    for (const std::string& link : pages.at(kStartPage).links)
        if (!LeavesTheHelp(link))
            linked.insert(SplitTarget(link, kStartPage).page);
    for (const auto& [name, page] : pages) {
        if (name != kStartPage) {
            EXPECT_TRUE(linked.count(name)) << kStartPage << " does not link " << name;
        }
    }
}

}  // namespace

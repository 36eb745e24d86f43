/*
 * Checks how the hub fetches activity images and named offer images into the writable folder,
 * using an image server run by the test itself. A test prepares files and the activity_res
 * setting, starts the downloads through the hub, and steps the engine until the expected file or
 * announcement appears. The server's hit counts then tell which paths were asked for, which the
 * folder alone could not show.
 */
#include "RewardsFixture.h"

#include "engine/base/String.h"
#include "game/app/HookConnections.h"
#include "game/common/FileHelpers.h"
#include "tests/support/ImageServer.h"
#include "tests/support/WorkerWait.h"

#include <fstream>

using rewardstest::RewardsTest;

namespace {

std::string readFile(const std::string& path)
{
    return qvtest::readFileOrNone(path);
}

// Downloads from a loopback image server (tests/support/ImageServer.h).
class ActivityDownloads : public RewardsTest {
protected:
    void SetUp() override
    {
        RewardsTest::SetUp();
        HookConnections::connectHost();
        m_image = m_server.image();
        ASSERT_TRUE(m_server.start());
    }

    int hits(const std::string& path) { return m_server.hits(path); }
    int allHits() { return m_server.allHits(); }
    std::string file(const std::string& name) const { return m_dir.path() + name; }
    void writeFile(const std::string& name, const std::string& text) { std::ofstream(file(name)) << text; }
    // The remote setting as the host's cache holds it.
    void setActivityRes(const std::string& value) { ASSERT_TRUE(saveStringToFile("activity_res", value)); }
    // A condition that does not come true is reported as a failure without ending the test, so the
    // checks after the wait still run.
    template <typename Condition>
    void waitFor(Condition condition)
    {
        EXPECT_TRUE(qvtest::stepUntilAnswered(m_engine, condition));
    }

    qvtest::ImageServer m_server;
    std::string m_image;
};

} // namespace

TEST_F(ActivityDownloads, CleanRemovesTheDefaultImagesOnly)
{
    const char* defaults[] = {"activity_bg_1.png", "activity_bg_2.png", "activity_button_A_CM.png",
                              "activity_button_A_CMr.png", "activity_tag_icon.png"};
    for (const char* name : defaults) {
        writeFile(name, "old");
    }
    writeFile("notice.png", "keep");
    setActivityRes("clean");
    hub->downloadActivityResources();
    // No wait is needed here: the removal is done by the time the call returns.
    for (const char* name : defaults) {
        EXPECT_EQ("<none>", readFile(file(name))) << name;
    }
    EXPECT_EQ("keep", readFile(file("notice.png")));
}

TEST_F(ActivityDownloads, OnlyMissingFilesAreFetchedAndStoredUnderTheirLastComponent)
{
    writeFile("a.png", "present");
    setActivityRes(m_server.url("/act/a.png") + ";" + m_server.url("/act/b.png") + ";" +
                   m_server.url("/missing/c.png") + ";");
    hub->downloadActivityResources();
    // The wait includes the failing request; otherwise c.png could be found absent before it had
    // even been asked for.
    waitFor([&] { return readFile(file("b.png")) == m_image && hits("/missing/c.png") == 1; });
    EXPECT_EQ(0, hits("/act/a.png"));
    EXPECT_EQ(1, hits("/act/b.png"));
    EXPECT_EQ("present", readFile(file("a.png")));
    EXPECT_EQ(m_image, readFile(file("b.png")));
    EXPECT_EQ("<none>", readFile(file("c.png"))) << "a failed download leaves no file";
}

TEST_F(ActivityDownloads, NamedImagesAreAnnouncedOnlyWhenTheyLoad)
{
    std::vector<std::string> announced;
    engine::NotificationCenter::getInstance()->addObserver(
        m_listener, [&announced](engine::Ref* name) { announced.push_back(static_cast<engine::String*>(name)->getCString()); },
        "EVENT_IMG_DOWNLOAD_SUCC", nullptr);
    hub->requestHttpImgUrl(m_server.url("/icons/first"), "offer1");
    waitFor([&] { return !announced.empty(); });
    EXPECT_EQ(std::vector<std::string>{"offer1"}, announced);
    EXPECT_EQ(m_image, readFile(file("offer1.png")));

    hub->requestHttpImgUrl(m_server.url("/icons/bad"), "offer1");
    // No announcement comes for this body, so the wait watches the file instead.
    waitFor([&] { return readFile(file("offer1.png")) == "no image"; });
    EXPECT_EQ(std::vector<std::string>{"offer1"}, announced) << "a body that is no image is not announced";
    EXPECT_EQ("no image", readFile(file("offer1.png"))) << "but it replaces the earlier file";
}

TEST_F(ActivityDownloads, HostileFileNamesAreRefused)
{
    writeFile("../outside.png", "mine");
    // This local hides the fixture's save; it holds the file's contents for comparison after the
    // downloads.
    const std::string save = readFile(file("rvq.plist"));
    setActivityRes(m_server.url("/act/rvq.plist") + ";" + m_server.url("/act/UserDefault.xml") + ";" +
                   m_server.url("/act/..") + ";" + m_server.url("/act/") + ";" + m_server.url("/act/ok.png"));
    hub->downloadActivityResources();
    // Names get ".png" appended, as offer1 did, so "rvq" would land on rvq.png, the hub's
    // catalogue database, and "../outside" on the file written above.
    for (const char* name : {"../outside", "a/b", "", "rvq", "..", "dir\\x"}) {
        hub->requestHttpImgUrl(m_server.url("/icons/first"), name);
    }
    waitFor([&] { return readFile(file("ok.png")) == m_image; });
    EXPECT_EQ(1, allHits()) << "only ok.png was requested";
    EXPECT_EQ(1, hits("/act/ok.png"));
    EXPECT_EQ(save, readFile(file("rvq.plist")));
    EXPECT_EQ("mine", readFile(file("../outside.png")));
    // The file lies outside the test's own folder, so it is removed by hand.
    std::remove(file("../outside.png").c_str());
}

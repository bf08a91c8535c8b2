// varnok-ts-table: the translation file turned into varnok-run's English table.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class TsTable : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("ts-table-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the tool on `ts` for the contexts; its exit status, stderr in err_.
    int Convert(const std::string& ts, const std::string& contexts) {
        std::ofstream(dir_ / "in.ts") << ts;
        const std::string command = std::string("'") + TS_TABLE_PATH + "' '" +
                                    (dir_ / "in.ts").string() + "' '" + Out().string() + "' " +
                                    contexts + " 2>'" + (dir_ / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream err(dir_ / "err.txt");
        err_.assign(std::istreambuf_iterator<char>(err), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path Out() const { return dir_ / "out.cpp"; }
    std::string Table() const {
        std::ifstream in(Out());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
    std::string err_;
};

const char* const kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS>\n";

TEST_F(TsTable, TakesTheChosenContextsWithEntitiesAndLineBreaksDecoded) {
    const std::string ts = std::string(kHead) +
                           "<context><name>RunDriver</name>\n"
                           "<message><source>探索終了</source>"
                           "<translation>Search &quot;Finished&quot; &amp; &lt;done&gt;</translation></message>\n"
                           "<message><source>a\nb</source><translation>c\nd&#x2019;</translation></message>\n"
                           "<message><source>old</source><translation type=\"vanished\">x</translation></message>\n"
                           "</context>\n"
                           "<context><name>varnok::TMainForm</name>\n"
                           "<message><source>走行</source><translation type=\"unfinished\"></translation></message>\n"
                           "</context>\n</TS>\n";
    ASSERT_EQ(Convert(ts, "RunDriver"), 0) << err_;
    const std::string table = Table();
    EXPECT_NE(table.find(R"({"RunDriver", "a\nb", "c\nd’"},)"), std::string::npos) << table;
    EXPECT_NE(table.find(R"({"RunDriver", "探索終了", "Search \"Finished\" & <done>"},)"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.find("old"), std::string::npos);
    EXPECT_EQ(table.find("走行"), std::string::npos);  // a context not asked for
}

TEST_F(TsTable, AnUntranslatedTextOrAMissingContextFailsAndWritesNothing) {
    const std::string ts = std::string(kHead) +
                           "<context><name>MazeFile</name>\n"
                           "<message><source>読み取れません</source>"
                           "<translation type=\"unfinished\"></translation></message>\n"
                           "</context>\n</TS>\n";
    EXPECT_EQ(Convert(ts, "MazeFile"), 1);
    EXPECT_NE(err_.find("no English for MazeFile: 読み取れません"), std::string::npos) << err_;
    EXPECT_FALSE(fs::exists(Out()));

    EXPECT_EQ(Convert(std::string(kHead) + "</TS>\n", "ErrnoText"), 1);
    EXPECT_NE(err_.find("no context ErrnoText"), std::string::npos) << err_;
    EXPECT_FALSE(fs::exists(Out()));
}

}  // namespace

#include "core/UiText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace varnok {
namespace {

TEST(FillText, PutsEachArgumentWhereItsNumberStands) {
    EXPECT_EQ(FillText("ファイル「%1」の %2 行目", {"a.maz", "3"}), "ファイル「a.maz」の 3 行目");
    // A translation may move the pieces.
    EXPECT_EQ(FillText("line %2 of %1", {"a.maz", "3"}), "line 3 of a.maz");
    // A placeholder without an argument, and every other %, stays.
    EXPECT_EQ(FillText("%1 %3 100% %a %", {"x"}), "x %3 100% %a %");
    // What is put in is not looked at again.
    EXPECT_EQ(FillText("%1 and %2", {"%2", "b"}), "%2 and b");
}

std::string Shout(const char* context, const char* source) {
    return std::string(context) + ":" + (std::strcmp(source, "探索終了") == 0 ? "Done" : source);
}

TEST(UiText, GoesThroughTheHookWhileOneIsSet) {
    EXPECT_EQ(UiText("RunDriver", "探索終了"), "探索終了");
    SetUiTextHook(&Shout);
    EXPECT_EQ(UiText("RunDriver", "探索終了"), "RunDriver:Done");
    SetUiTextHook(nullptr);
    EXPECT_EQ(UiText("RunDriver", "探索終了"), "探索終了");
}

}  // namespace
}  // namespace varnok

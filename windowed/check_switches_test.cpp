#include "windowed/check_switches.hpp"

#include "engine/testing/kind_samples.hpp"
#include "engine/testing/test_fixtures.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Ada95::Style_Options;
using Control::Rule_Book_Mode;
using Scrutor::Style_Kind;
using Scrutor::Style_Switches;

Style_Switches With(std::initializer_list<Style_Kind> On, bool Item = false,
                    Rule_Book_Mode Mode = Rule_Book_Mode::USER)
{
    Style_Switches S;
    for (Style_Kind K : On) S.Styles[static_cast<int>(K)] = true;
    S.Unchecked_Style_Item = Item;
    S.Mode = Mode;
    return S;
}

// The kinds whose Style items are always in the menu.
std::vector<Style_Kind> Basic_Kinds()
{
    std::vector<Style_Kind> Kinds;
    for (int K = 0; K < Control::Style_Item_Count; ++K)
        if (Scrutor::Item_Of(Control::Style_Kind_Of(K)) == Scrutor::Style_Item::BASIC)
            Kinds.push_back(Control::Style_Kind_Of(K));
    return Kinds;
}

Style_Switches With_All(const std::vector<Style_Kind>& On, bool Item, Rule_Book_Mode Mode)
{
    Style_Switches S = With({}, Item, Mode);
    for (Style_Kind K : On) S.Styles[static_cast<int>(K)] = true;
    return S;
}

TEST(Check_Switches, Without_The_Item_The_Rule_Book_Is_Ignored)
{
    Style_Options Expected = Ada95::NONE;
    EXPECT_EQ(Expected, Scrutor::Build_Style_Options(With({})));
    // The basic items switch their rules; the rule book's items change
    // nothing.
    for (Style_Kind K : Basic_Kinds()) Scrutor::Set_Style_Rule(Expected, K, true, Ada95::NONE);
    Style_Switches All = With({}, false, Rule_Book_Mode::TORVANE);
    for (bool& On : All.Styles) On = true;
    EXPECT_EQ(Expected, Scrutor::Build_Style_Options(All));
    EXPECT_EQ(Expected, Scrutor::Build_Style_Options(With_All(Basic_Kinds(), false, Rule_Book_Mode::USER)));
    Style_Options Goto_Only = Ada95::NONE;
    Goto_Only.No_Goto_Statements = true;
    EXPECT_EQ(Goto_Only, Scrutor::Build_Style_Options(With({Style_Kind::NO_GOTO_STATEMENTS})));
}

TEST(Check_Switches, The_Rule_Book_Decides_Once_The_Item_Exists)
{
    EXPECT_EQ(Ada95::NONE, Scrutor::Build_Style_Options(With_All(Basic_Kinds(), true, Rule_Book_Mode::NONE)));
    EXPECT_EQ(Ada95::TORVANE, Scrutor::Build_Style_Options(With({}, true, Rule_Book_Mode::TORVANE)));
    EXPECT_EQ(Ada95::TORVANE_95,
              Scrutor::Build_Style_Options(With_All(Basic_Kinds(), true, Rule_Book_Mode::TORVANE_95)));
    // USER with the line rule alone: the preset's line limit, casing "any".
    Style_Options Expected = Ada95::NONE;
    Expected.Max_Line_Length = 132;
    Expected.Excuse_Empty_Comment = true;
    EXPECT_EQ(Expected, Scrutor::Build_Style_Options(With({Style_Kind::LINE_TOO_LONG}, true)));
    // BAD_ACCESS_TYPE has a switch but no field of its own.
    EXPECT_EQ(Ada95::NONE, Scrutor::Build_Style_Options(With({Style_Kind::BAD_ACCESS_TYPE}, true)));
}

// Each rule of the user's rule book, on with a basic item, sets its switch
// and takes its fields from the preset of the mode, as the kinds' table
// says (Set_Style_Rule), and nothing else: the basic item's rule stays as
// the menu has it. Every rule-book kind but BAD_ACCESS_TYPE, which has no
// rule of its own, changes the record.
TEST(Check_Switches, Each_User_Rule_Takes_Its_Fields_From_The_Preset)
{
    for (int K = 0; K < Control::Style_Item_Count; ++K) {
        const Style_Kind Kind = Control::Style_Kind_Of(K);
        if (Scrutor::Item_Of(Kind) != Scrutor::Style_Item::RULE_BOOK) continue;
        for (auto [Mode, Preset] : {std::pair{Rule_Book_Mode::USER, Ada95::TORVANE},
                                    std::pair{Rule_Book_Mode::USER_95, Ada95::TORVANE_95}}) {
            Style_Options Basic = Ada95::NONE;
            Basic.No_Goto_Statements = true;
            Style_Options Expected = Basic;
            Scrutor::Set_Style_Rule(Expected, Kind, true, Preset);
            EXPECT_EQ(Expected, Scrutor::Build_Style_Options(With({Kind, Style_Kind::NO_GOTO_STATEMENTS}, true, Mode)))
                << Scrutor::Image(Kind) << " " << Control::Image(Mode);
            EXPECT_EQ(Kind != Style_Kind::BAD_ACCESS_TYPE, !(Expected == Basic))
                << Scrutor::Image(Kind) << " " << Control::Image(Mode);
        }
    }
}

// With every item on, the user's rule book is the preset of its mode with
// the basic items' rules on: each field of the preset is taken by the rule
// of an item, but for the relaxed casing of package names, which no item
// takes (the preset NONE's stays).
TEST(Check_Switches, Every_User_Rule_On_Is_The_Preset)
{
    for (auto [Mode, Preset] : {std::pair{Rule_Book_Mode::USER, Ada95::TORVANE},
                                std::pair{Rule_Book_Mode::USER_95, Ada95::TORVANE_95}}) {
        Style_Switches All = With({}, true, Mode);
        for (bool& On : All.Styles) On = true;
        Style_Options Expected = Preset;
        for (Style_Kind K : Basic_Kinds()) Scrutor::Set_Style_Rule(Expected, K, true, Ada95::NONE);
        Expected.Relaxed_Package_Casing = Ada95::NONE.Relaxed_Package_Casing;
        EXPECT_EQ(Expected, Scrutor::Build_Style_Options(All)) << Control::Image(Mode);
    }
}

// Each Style item switches its kind: the item alone, under the user's rule
// book over the 95 preset (whose rules find every sample), finds its kind's
// sample; without the rule book only the basic items do; with every item
// off none is found. BAD_ACCESS_TYPE has no rule of its own: BAD_PREFIX's
// naming block finds it.
class Style_Items : public Engine_Testing::Engine_Test {
protected:
    bool Finds(Style_Kind Kind, const Style_Switches& S)
    {
        const Engine_Testing::Kind_Samples::Style_Sample& Sample =
            Engine_Testing::Kind_Samples::Style_Samples[static_cast<int>(Kind)];
        Scrutor::Check_Switches Switches;
        // The marks' item switches the report of unused marks, as the
        // windowed program's driver has it.
        Switches.Report_Marks = S.Styles[static_cast<int>(Style_Kind::SUPERFLUOUS_CODE_MARK)];
        Switches.Options = Scrutor::Build_Style_Options(S);
        Sink.Trace.clear();
        Scrutor::Start(0, Sink);
        Scrutor::Check_File(Write(Sample.File, Sample.Text), Text::List(), Switches);
        return Sink.Trace.find(std::string("style ") + Scrutor::Image(Kind) + " ") != std::string::npos;
    }
};

TEST_F(Style_Items, Each_Item_Finds_Its_Kind)
{
    std::string expected, found;
    for (int K = 0; K < Control::Style_Item_Count; ++K) {
        const Style_Kind Kind = Control::Style_Kind_Of(K);
        const bool Own_Rule = Kind != Style_Kind::BAD_ACCESS_TYPE;
        const bool Basic = Scrutor::Item_Of(Kind) == Scrutor::Style_Item::BASIC;
        expected += std::string(Scrutor::Image(Kind)) + ": alone " + (Own_Rule ? "found" : "not found") +
                    ", without the rule book " + (Basic ? "found" : "not found") + ", off not found\n";
        found += std::string(Scrutor::Image(Kind)) + ": alone " +
                 (Finds(Kind, With({Kind}, true, Rule_Book_Mode::USER_95)) ? "found" : "not found") +
                 ", without the rule book " +
                 (Finds(Kind, With({Kind}, false, Rule_Book_Mode::USER_95)) ? "found" : "not found") + ", off " +
                 (Finds(Kind, With({}, true, Rule_Book_Mode::USER_95)) ? "found" : "not found") + "\n";
    }
    EXPECT_EQ(expected, found);
    EXPECT_TRUE(Finds(Style_Kind::BAD_ACCESS_TYPE,
                      With({Style_Kind::BAD_PREFIX}, true, Rule_Book_Mode::USER_95)));
}

} // namespace

#include "parser/recording_actions.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

TEST(Ada95_Parser, ParsesAProcedureBody)
{
    Recorder r;
    EXPECT_EQ("Declared_In_Specification(Main) Add_Declared_Unit(Main) Subprogram_Body_Scope{ At_Statements Statements_Scope{ At_Statement(14) } }",
              r.Parse("procedure Main is\nbegin\n   null;\nend Main;\n"));
    EXPECT_TRUE(r.parser.Unit_Flag_1());
    EXPECT_TRUE(r.parser.Unit_Flag_2());
}

#include "parser/event_codes.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Ada95;

// The names are what the recorded traces of the parser's tests show, and
// the scripts of the engine's tests look kinds up by them.
TEST(Event_Codes, Each_Code_Is_Named_As_Declared_And_A_Byte_Without_A_Code_Is_Not)
{
    std::string statements;
    for (int code = 0; code <= 21; ++code)
        statements += std::string(Name_Of(static_cast<Statement_Kind>(code))) + " ";
    EXPECT_EQ(statements, "Abort Accept Assignment Block Case Exit_When Delay Entry_Call Exit For_Loop Goto If "
                          "Label Loop Null Call Raise ? Return Select While_Loop ? ");

    std::string points;
    for (int code = 0; code <= 5; ++code) points += std::string(Name_Of(static_cast<If_Point>(code))) + " ";
    EXPECT_EQ(points, "If End_If Then Elsif Else ? ");

    EXPECT_EQ(Name_Of(Declaration_Kind::Exception_Renaming), "Exception_Renaming");
    EXPECT_EQ(Name_Of(static_cast<Declaration_Kind>(4)), "?");
    EXPECT_EQ(Name_Of(Parse_Mode::Specification_Of_Pair), "Specification_Of_Pair");
    EXPECT_EQ(Name_Of(static_cast<Parse_Mode>(3)), "?");
    EXPECT_EQ(Name_Of(Body_Kind::Task_Body), "Task_Body");
    EXPECT_EQ(Name_Of(static_cast<Body_Kind>(5)), "?");
}

} // namespace

// The word tables as the checks parser sees them.

#include "engine/testing/test_fixtures.hpp"

#include <string>

namespace {

using Engine_Testing::Engine_Test;

class Word_Tables : public Engine_Test {
protected:
    std::string Check(const std::string& Body, bool Gnat_Extensions, const Ada95::Style_Options& Options)
    {
        const std::string file = Write("p.adb", "procedure P is\n" + Body + "end P;\n");
        Scrutor::Start(0, Sink);
        Scrutor::Check_Switches Switches;
        Switches.Gnat_Extensions = Gnat_Extensions;
        Switches.Options = Options;
        Scrutor::Check_File(file, Text::List(), Switches);
        std::string t = Sink.Trace;
        // The sink lasts for the whole test; without this, a second call would return the first
        // call's trace in front of its own.
        Sink.Trace.clear();
        return t;
    }
};

TEST_F(Word_Tables, Attribute_Designators)
{
    const std::string body = "begin\n"
                             "   X := Y'Img;\n"        // 3: implementation-defined
                             "   X := Y'Vads_Size;\n"  // 4: in neither table ("vads_sizs" is)
                             "   X := Y'Vads_Sizs;\n"  // 5: implementation-defined
                             "   X := Y'Wide_Width;\n" // 6: in neither table
                             "   X := Y'Size;\n"       // 7: language-defined
                             "   X := Y'Digits;\n";    // 8: the reserved word DIGITS
    const std::string tail = "file p.adb\nstyle NO_STYLE_CHECKS 0:-\n";
    // Column 11 is the designator just after the apostrophe: in "   X := Y'Img;" Y stands at 9 and
    // the apostrophe at 10.
    EXPECT_EQ(Check(body, false, Ada95::NONE),
              "file p.adb\n"
              "defect SYNTAX_ERROR 3:11 |   X := Y'Img;|\n"
              "defect SYNTAX_ERROR 4:11 |   X := Y'Vads_Size;|\n"
              "defect SYNTAX_ERROR 5:11 |   X := Y'Vads_Sizs;|\n"
              "defect SYNTAX_ERROR 6:11 |   X := Y'Wide_Width;|\n" + tail);
    EXPECT_EQ(Check(body, true, Ada95::NONE),
              "file p.adb\n"
              "defect SYNTAX_ERROR 4:11 |   X := Y'Vads_Size;|\n"
              "defect SYNTAX_ERROR 6:11 |   X := Y'Wide_Width;|\n" + tail);
}

TEST_F(Word_Tables, Boolean_And_Predefined_Type_Names_Must_Be_Upper_Case_When_The_Rule_Is_On)
{
    const std::string body = "   V : Integer := 1;\n"
                             "   W : INTEGER := 1;\n"
                             "begin\n"
                             "   X := V + W;\n"
                             "   X := False;\n"
                             "   X := TRUE;\n";
    // Starts from the options of the other run, so that the two differ in this one flag.
    Ada95::Style_Options upper = Ada95::NONE;
    upper.Check_Upper_Case_Names = true;
    EXPECT_EQ(Check(body, false, upper),
              "file p.adb\n"
              "style NOT_UPPERCASE 2:8 |   V : Integer := 1;|\n"
              "style NOT_UPPERCASE 6:9 |   X := False;|\n"
              "file p.adb\nstyle NO_STYLE_CHECKS 0:-\n");
    EXPECT_EQ(Check(body, false, Ada95::NONE), "file p.adb\nfile p.adb\nstyle NO_STYLE_CHECKS 0:-\n");
}

} // namespace

#pragma once
// Shared by the tests of the defect checks: a script of parser events,
// played straight into the checks, with the findings each event produced
// written after it as "!KIND" (or "!KIND(text)" for the checks that report
// at a declaration, whose text the script sets to the declared name).
//
// A test writes the script as it expects it back, markers included:
//     Expect_Script("if =null:X then acc:X.!NP endif");
// The markers are stripped, the events played, the actual markers put back,
// and the two texts compared. Each script starts from reset checks.
//
// Events (blank separated):
//   if then elsif else endif        the if statement's events
//   {  }                            start and end of a checked expression
//   and or andthen orelse           logical operators
//   rel:OP                          a relational operator
//   =null:N  /=null:N               N compared with NULL (after rel)
//   op:N  acc:N  ref:N              operand; name not followed / followed
//                                   by ":=", "," or ")"
//   [  ]                            a name's parameter or index list
//   (  ,  )  +  *  ..  size         granularity: brackets, comma, adding and
//                                   multiplying operator, range, Size
//   st:K                            a statement event by its kind's name
//                                   (st:Raise, st:Label, ...)
//   seq  end                        a sequence of statements begins / ends
//   decl:N  class:C                 object identifier; class const, exc,
//                                   ren or var
//   type:N  loop:N  private         type, loop parameter, private part
//   useo:N  uset:N  usee:N          uses of an object, type, exception
//   open  close                     a declaration region
//   task  endtask                   a task body region opens / closes
//   begin                           BEGIN of a body
//   entry:N(P,Q)  call:N(P,_)       entry declaration, call statement
//                                   (_ a positional actual, no list: none)
//   unit:N  with:N  refer:N         declared unit, with'ed unit, reference
//   box:N                           a formal subprogram with a box default
//   file endspec reportbody         the driver's calls of the unit check:
//   reportspec                      Start_File, End_Specification, reports
//   libexc                          the library-level exception report
//   overloading  variables          switch the style rule on

#include "engine/code_not_reachable.hpp"
#include "engine/declarations.hpp"
#include "engine/engine_state.hpp"
#include "engine/granularity.hpp"
#include "engine/non_short_circuit.hpp"
#include "engine/null_pointer.hpp"
#include "engine/recursive_entry_call.hpp"
#include "engine/testing/test_fixtures.hpp"
#include "engine/units.hpp"
#include "parser/event_codes.hpp"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Engine_Testing {

class Check_Script_Test : public Engine_Test {
protected:
    void SetUp() override
    {
        Engine_Test::SetUp();
        Scrutor::Start(0, Sink);
        Reset_Checks();
    }

    void TearDown() override
    {
        // Let every open sequence and task body restore its state.
        while (!Task_Bodies.empty()) Task_Bodies.pop_back();
        while (!Sequences.empty()) Sequences.pop_back();
        Engine_Test::TearDown();
    }

    static void Reset_Checks()
    {
        using namespace Scrutor::Vorn;
        State().Mark_List_Of_File.Clear();
        State().Current_Style = Ada95::NONE;
        Declarations::Reset();
        Recursive_Entry_Call::Reset();
        Null_Pointer::Start_File();
        Granularity::Start_File();
        Units::Start_File();
    }

    // Plays Script (markers stripped) and returns it with the markers of the
    // findings actually made.
    std::string Play(const std::string& Script)
    {
        std::istringstream words(Script);
        std::string word, result;
        while (words >> word) {
            word = word.substr(0, word.find('!'));
            Sink.Trace.clear();
            Event(word);
            if (!result.empty()) result += ' ';
            result += word + Markers();
        }
        return result;
    }

    // Each script starts from reset checks; Expect_More goes on from where
    // the last one stopped.
    void Expect_Script(const std::string& Script)
    {
        Reset_Checks();
        Expect_More(Script);
    }
    void Expect_More(const std::string& Script) { EXPECT_EQ(Play(Script), Script); }

    // Names kept alive while the checks hold views of them.
    Scrutor::Vorn::Token_Place Place(const std::string& Name)
    {
        Names.push_back(std::make_unique<std::string>(Name));
        const std::string& n = *Names.back();
        return {n, ++Line, 1, n};
    }

    std::vector<std::unique_ptr<Scrutor::Vorn::Code_Not_Reachable::Sequence_Guard>> Sequences;
    std::vector<std::unique_ptr<Scrutor::Vorn::Recursive_Entry_Call::Task_Body_Guard>> Task_Bodies;

private:
    static std::string After(const std::string& Word) { return Word.substr(Word.find(':') + 1); }

    // "N(P,Q)": the name N and the parameter names P and Q ("" when empty).
    static std::string Profile(const std::string& Text, std::vector<std::string>& Parameters)
    {
        Parameters.clear();
        const auto open = Text.find('(');
        if (open == std::string::npos) return Text;
        std::string inner = Text.substr(open + 1, Text.size() - open - 2);
        std::string::size_type from = 0;
        for (;;) {
            const auto comma = inner.find(',', from);
            const std::string p = inner.substr(from, comma - from);
            Parameters.push_back(p == "_" ? "" : p);
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        return Text.substr(0, open);
    }

    void Event(const std::string& W);
    std::string Markers() const;

    // The statement kind whose name is Name; a script naming none is a
    // fault of the test.
    static Ada95::Statement_Kind Statement_Kind_Named(const std::string& Name)
    {
        for (int Code = 0; Code <= static_cast<int>(Ada95::Statement_Kind::While_Loop); ++Code) {
            const auto Kind = static_cast<Ada95::Statement_Kind>(Code);
            if (Ada95::Name_Of(Kind) == Name) return Kind;
        }
        ADD_FAILURE() << "no statement kind " << Name;
        return Ada95::Statement_Kind::Null;
    }

    std::vector<std::unique_ptr<std::string>> Names;
    int Line = 0;
};

inline void Check_Script_Test::Event(const std::string& W)
{
    using namespace Scrutor::Vorn;
    namespace NP = Null_Pointer;
    namespace NSC = Non_Short_Circuit;
    namespace D = Declarations;
    namespace REC = Recursive_Entry_Call;
    const std::string arg = After(W);
    auto starts = [&](const char* Prefix) { return W.rfind(Prefix, 0) == 0; };
    // If statements.
    if (W == "if") NP::At_If(Ada95::If_Point::If);
    else if (W == "then") NP::At_If(Ada95::If_Point::Then);
    else if (W == "elsif") NP::At_If(Ada95::If_Point::Elsif);
    else if (W == "else") NP::At_If(Ada95::If_Point::Else);
    else if (W == "endif") NP::At_If(Ada95::If_Point::End_If);
    // Expressions.
    else if (W == "{") NSC::Start_Condition();
    else if (W == "}") NSC::End_Condition();
    else if (W == "and") NSC::At_And();
    else if (W == "or") NSC::At_Or();
    else if (W == "andthen") At_And_Then();
    else if (W == "orelse") At_Or_Else();
    else if (starts("rel:")) At_Relation(arg);
    else if (starts("=null:")) At_Equal_Null(arg);
    else if (starts("/=null:")) At_Not_Equal_Null(arg);
    else if (starts("op:")) NSC::At_Operand(arg);
    else if (starts("acc:")) At_Access(arg);
    else if (starts("ref:")) NP::At_Name_Reference(arg);
    else if (W == "[") NSC::Open_Parenthesis();
    else if (W == "]") NSC::Close_Parenthesis();
    // Granularity.
    else if (W == "(") Granularity::Enter();
    else if (W == ")") Granularity::Leave();
    else if (W == ",") Granularity::Check();
    else if (W == "+") Granularity::At_Adding_Operator();
    else if (W == "*") Granularity::At_Multiplying_Operator();
    else if (W == "..") Granularity::Other_Content();
    else if (W == "size") Granularity::At_Size_Attribute();
    // Statements.
    else if (starts("st:")) Code_Not_Reachable::At_Statement(Statement_Kind_Named(arg));
    else if (W == "seq") Sequences.push_back(std::make_unique<Code_Not_Reachable::Sequence_Guard>());
    else if (W == "end") Sequences.pop_back();
    // Declarations.
    else if (starts("decl:")) D::Declare_Name(Place(arg));
    else if (W == "class:const") D::At_Declaration(Ada95::Declaration_Kind::Constant);
    else if (W == "class:exc") D::At_Declaration(Ada95::Declaration_Kind::Exception);
    else if (W == "class:ren") D::At_Declaration(Ada95::Declaration_Kind::Exception_Renaming);
    else if (W == "class:var") D::At_Declaration(Ada95::Declaration_Kind::Variable);
    else if (starts("type:")) D::Declare_Type(Place(arg));
    else if (starts("loop:")) D::Declare_Loop_Parameter(Place(arg));
    else if (W == "private") D::At_Private_Part();
    else if (starts("useo:")) D::Use_Object(arg);
    else if (starts("uset:")) D::Use_Name(arg);
    else if (starts("usee:")) D::Use_Exception(arg);
    else if (W == "open") D::Open_Scope();
    else if (W == "close") D::Close_Scope();
    else if (W == "overloading") State().Current_Style.No_Declaration_Overloading = true;
    else if (W == "variables") State().Current_Style.No_Variable_In_Specification = true;
    // Entries.
    else if (W == "task") {
        D::Open_Scope();
        Task_Bodies.push_back(std::make_unique<REC::Task_Body_Guard>());
    } else if (W == "endtask") {
        Task_Bodies.pop_back();
        D::Close_Scope();
    } else if (W == "begin") REC::At_Statements();
    else if (starts("entry:") || starts("call:")) {
        std::vector<std::string> parameters;
        const std::string name = Profile(arg, parameters);
        if (starts("entry:")) REC::At_Entry(name, REC::Parameter_Names::Of(parameters));
        else REC::At_Call(name, REC::Parameter_Names::Of(parameters));
    }
    // Units.
    else if (starts("unit:")) Units::Add_Declared_Unit(Place(arg));
    else if (starts("with:")) Units::Add_With_Unit(Place(arg));
    else if (starts("refer:")) Units::Add_Reference(arg);
    else if (starts("box:")) Units::Add_Box_Default_Name(arg);
    else if (W == "file") Units::Start_File();
    else if (W == "endspec") Units::End_Specification();
    else if (W == "reportbody") Units::Report_Body();
    else if (W == "reportspec") Units::Report_Specification();
    else if (W == "libexc") D::Report_Library_Exceptions();
    else ADD_FAILURE() << "unknown script event " << W;
}

inline std::string Check_Script_Test::Markers() const
{
    static const std::pair<const char*, const char*> Short[] = {
        {"NULL_POINTER", "NP"}, {"NON_SHORT_CIRCUIT", "NSC"}, {"WRONG_GRANULARITY", "WG"},
        {"CODE_NOT_REACHABLE", "CNR"}, {"RECURSIVE_ENTRY_CALL", "REC"}, {"UNUSED_DECLARATION", "UD"},
        {"EXCEPTION_NOT_RAISED", "ENR"}, {"UNUSED_UNIT", "UU"},
        {"NO_DECLARATION_OVERLOADING", "NDO"}, {"NO_VARIABLE_IN_SPECIFICATION", "NVS"},
    };
    std::string out;
    std::istringstream lines(Sink.Trace);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream parts(line);
        std::string what, kind;
        parts >> what >> kind;
        std::string mark = kind;
        for (const auto& s : Short)
            if (kind == s.first) mark = s.second;
        out += "!" + mark;
        const bool at_entry = mark == "UD" || mark == "ENR" || mark == "UU";
        const auto bar = line.find('|');
        if (at_entry && bar != std::string::npos) out += "(" + line.substr(bar + 1, line.size() - bar - 2) + ")";
    }
    return out;
}

} // namespace Engine_Testing

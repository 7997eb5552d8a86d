#include "engine/testing/check_script.hpp"

#include "parser/event_codes.hpp"

namespace Engine_Testing {

namespace {

// The statement kind whose name is Name, if there is one.
bool Statement_Kind_Named(const std::string& Name, Ada95::Statement_Kind& Kind)
{
    for (int Code = 0; Code <= static_cast<int>(Ada95::Statement_Kind::While_Loop); ++Code) {
        Kind = static_cast<Ada95::Statement_Kind>(Code);
        if (Ada95::Name_Of(Kind) == Name) return true;
    }
    return false;
}

} // namespace

void Check_Script_Test::Event(const std::string& W)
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
    else if (starts("st:")) {
        Ada95::Statement_Kind kind;
        if (Statement_Kind_Named(arg, kind)) Code_Not_Reachable::At_Statement(kind);
        else ADD_FAILURE_AT(Site_File, Site_Line) << "no statement kind " << arg;
    }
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
    else ADD_FAILURE_AT(Site_File, Site_Line) << "unknown script event " << W;
}

} // namespace Engine_Testing

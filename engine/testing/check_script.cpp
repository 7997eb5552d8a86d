/*
 * Turns the words of a test script into calls on the defect checks. Event looks a word up in
 * Script::Words, and the first row of Table that matches plays it: a check's own event directly,
 * or a function here that first reads the argument as a statement kind, a declaration class, an
 * entry profile or a list of uses. Words that open a sequence, task body or private part leave a
 * guard in Script_State, which a closing word takes off again. A faulty word is recorded as a test
 * failure and the script plays on.
 */
#include "engine/testing/check_script.hpp"

#include "engine/granularity.hpp"
#include "engine/non_short_circuit.hpp"
#include "engine/null_pointer.hpp"
#include "engine/subunit_uses.hpp"
#include "engine/units.hpp"
#include "foundation/text.hpp"
#include "parser/event_codes.hpp"

#include <algorithm>
#include <iterator>

namespace Engine_Testing {

namespace {

namespace V = Scrutor::Vorn;
namespace CNR = Scrutor::Vorn::Code_Not_Reachable;
namespace D = Scrutor::Vorn::Declarations;
namespace G = Scrutor::Vorn::Granularity;
namespace NP = Scrutor::Vorn::Null_Pointer;
namespace NSC = Scrutor::Vorn::Non_Short_Circuit;
namespace REC = Scrutor::Vorn::Recursive_Entry_Call;
namespace U = Scrutor::Vorn::Units;
using Arg = Script_Word::Argument;

// The statement kind and the declaration class of a script's argument, and
// the entry profile "N(P,Q)" of an entry or call word; each fails the
// script for an argument that names none.
void Statement(Script_State& S, Arg Kind)
{
    // Compares the argument with the name of each kind from code 0 to While_Loop, letter case
    // included. A kind with a code above While_Loop would not be found and would fail the script.
    for (int Code = 0; Code <= static_cast<int>(Ada95::Statement_Kind::While_Loop); ++Code) {
        const auto K = static_cast<Ada95::Statement_Kind>(Code);
        if (Ada95::Name_Of(K) == Kind) {
            CNR::At_Statement(K);
            return;
        }
    }
    S.Fail("no statement kind " + Kind);
}

void Declaration_Class(Script_State& S, Arg Class)
{
    // At_Declaration gets the kind alone; the identifier is played by a separate "decl" word, as
    // in "decl:X class:var".
    const std::pair<const char*, Ada95::Declaration_Kind> Classes[] = {
        {"const", Ada95::Declaration_Kind::Constant},
        {"exc", Ada95::Declaration_Kind::Exception},
        {"ren", Ada95::Declaration_Kind::Exception_Renaming},
        {"var", Ada95::Declaration_Kind::Variable},
    };
    for (const auto& c : Classes) {
        if (Class == c.first) {
            D::At_Declaration(c.second);
            return;
        }
    }
    S.Fail("no declaration class " + Class);
}

// "N(P,Q)": the name N and the parameter names P and Q ("_" the empty name);
// "N" alone has no parameter list.
void Entry_Or_Call(Script_State&, Arg Profile, bool Is_Entry)
{
    // Stays empty for a bare N, so "call:E" gives no parameter names, while a list gives at least
    // one: "E()" holds one empty name, just as "E(_)" does.
    std::vector<std::string> Parameters;
    std::string Name = Profile;
    const auto open = Profile.find('(');
    if (open != std::string::npos) {
        Name = Profile.substr(0, open);
        // Drops the opening bracket and the last character, which is taken to be the closing one.
        // For "E(P,_)" open is 1 and the size 6, so 3 characters from position 2 are left, "P,_".
        const std::string inner = Profile.substr(open + 1, Profile.size() - open - 2);
        std::string::size_type from = 0;
        for (;;) {
            const auto comma = inner.find(',', from);
            // After the last comma find gives npos, and substr cuts the oversized count down to
            // the rest of the text. "P,_" yields "P" from 0, then "_" from 2, stored as the empty
            // name.
            const std::string p = inner.substr(from, comma - from);
            Parameters.push_back(p == "_" ? "" : p);
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
    }
    if (Is_Entry) REC::At_Entry(Name, REC::Parameter_Names::Of(Parameters));
    else REC::At_Call(Name, REC::Parameter_Names::Of(Parameters));
}

// Closes the last of Open, a sequence, task body or private part that the
// script opened; with none open the script fails and nothing closes.
template <class Guard>
bool Close_Last(Script_State& S, std::vector<std::unique_ptr<Guard>>& Open, const char* Word, const char* What)
{
    // pop_back on an empty vector is undefined, so an end word without its start has to be stopped
    // here.
    if (Open.empty()) {
        S.Fail(std::string(Word) + " with no " + What + " open");
        return false;
    }
    // Destroying the guard is what ends the construct for the checks. The newest goes first, so
    // nested ones close from the inside out: after "seq seq end" the outer sequence is still open.
    Open.pop_back();
    return true;
}

// A body stub whose subunit was read, with the uses "o=N,t=N,e=N,r=N" (an
// object, a type mark, a raised exception, a reference; each as often as
// it is named).
void Subunit_Stub(Script_State& S, Arg Uses)
{
    Scrutor::Subunit_Names Names;
    std::string::size_type from = 0;
    while (from < Uses.size()) {
        // Without a further comma the end of the text serves as one: for "o=X,t=T" comma is 3 and
        // then 7, and from ends at 8, where the loop stops. Left at npos, comma + 1 would wrap to
        // 0 and the loop would start again.
        const auto comma = std::min(Uses.find(',', from), Uses.size());
        const std::string use = Uses.substr(from, comma - from);
        from = comma + 1;
        // substr throws when it starts past the end, so a use shorter than two characters starts
        // at its own end and leaves an empty name. Lower case is the form in which Subunit_Names
        // holds its names.
        const std::string name = Text::To_Lower(use.substr(std::min<std::size_t>(2, use.size())));
        // The size is tested first, so that use[1] is read only when it exists. "o=" has size 2
        // and fails, as does an empty use between two commas; a comma at the very end adds no use.
        if (use.size() < 3 || use[1] != '=') S.Fail("no use " + use);
        else if (use[0] == 'o') ++Names.Objects[name];
        else if (use[0] == 't') ++Names.Types[name];
        else if (use[0] == 'e') ++Names.Exceptions[name];
        else if (use[0] == 'r') Names.References.insert(name);
        else S.Fail("no use " + use);
    }
    // Both checks have to hear of the stub, or one would miss these uses. A faulty use does not
    // stop this: the uses that were read are still played.
    D::At_Subunit(Names);
    U::At_Subunit(Names);
}

// The words of a script: its words alone, a word and its argument, what
// each plays and its line of help.
const Script_Word Table[] = {
    // If statements.
    {"if",          [](Script_State&, Arg) { NP::At_If(Ada95::If_Point::If); },     "IF of an if statement"},
    {"then",        [](Script_State&, Arg) { NP::At_If(Ada95::If_Point::Then); },   "a THEN of it"},
    {"elsif",       [](Script_State&, Arg) { NP::At_If(Ada95::If_Point::Elsif); },  "an ELSIF of it"},
    {"else",        [](Script_State&, Arg) { NP::At_If(Ada95::If_Point::Else); },   "its ELSE"},
    {"endif",       [](Script_State&, Arg) { NP::At_If(Ada95::If_Point::End_If); }, "its END IF"},
    // Expressions.
    {"{",           NSC::Start_Condition,                   "a checked expression starts"},
    {"}",           NSC::End_Condition,                     "it ends"},
    {"and",         NSC::At_And,                            "the operator AND"},
    {"or",          NSC::At_Or,                             "the operator OR"},
    {"andthen",     V::At_And_Then,                         "AND THEN"},
    {"orelse",      V::At_Or_Else,                          "OR ELSE"},
    {"rel",         "OP",     V::At_Relation,               "a relational operator"},
    {"=null",       "N",      V::At_Equal_Null,             "N compared with NULL by \"=\" (after rel)"},
    {"/=null",      "N",      V::At_Not_Equal_Null,         "N compared with NULL by \"/=\" (after rel)"},
    {"op",          "N",      NSC::At_Operand,              "an operand"},
    {"acc",         "N",      V::At_Access,                 "a name not followed by \":=\", \",\" or \")\""},
    {"ref",         "N",      NP::At_Name_Reference,        "a name followed by \":=\", \",\" or \")\""},
    {"[",           NSC::Open_Parenthesis,                  "a name's parameter or index list opens"},
    {"]",           NSC::Close_Parenthesis,                 "it closes"},
    // Granularity.
    {"(",           G::Enter,                               "a bracketed list opens"},
    {")",           G::Leave,                               "it closes"},
    {",",           G::Check,                               "a comma of it"},
    {"+",           G::At_Adding_Operator,                  "an adding operator"},
    {"*",           G::At_Multiplying_Operator,             "a multiplying operator"},
    {"..",          G::Other_Content,                       "a range"},
    {"size",        G::At_Size_Attribute,                   "the attribute Size"},
    // Statements.
    {"st",          "K",      Statement,                    "a statement event by its kind's name (st:Raise)"},
    {"seq",         [](Script_State& S, Arg) { S.Sequences.push_back(std::make_unique<CNR::Sequence_Guard>()); },
                                                            "a sequence of statements begins"},
    {"end",         [](Script_State& S, Arg) { Close_Last(S, S.Sequences, "end", "sequence"); },
                                                            "it ends"},
    // Declarations.
    {"decl",        "N",      [](Script_State& S, Arg N) { D::Declare_Name(S.Place(N)); },
                                                            "an object's identifier"},
    {"class",       "C",      Declaration_Class,            "its class: const, exc, ren or var"},
    {"type",        "N",      [](Script_State& S, Arg N) { D::Declare_Type(S.Place(N)); },
                                                            "a type's name"},
    {"loop",        "N",      [](Script_State& S, Arg N) { D::Declare_Loop_Parameter(S.Place(N)); },
                                                            "a loop parameter"},
    {"private",     [](Script_State& S, Arg) { S.Private_Parts.push_back(std::make_unique<D::Private_Part_Guard>()); },
                                                            "a private part begins"},
    {"endprivate",  [](Script_State& S, Arg) { Close_Last(S, S.Private_Parts, "endprivate", "private part"); },
                                                            "it ends"},
    {"useo",        "N",      D::Use_Object,                "a use of an object"},
    {"uset",        "N",      D::Use_Name,                  "a use of a type"},
    {"usee",        "N",      D::Use_Exception,             "a use of an exception"},
    {"open",        D::Open_Scope,                          "a declaration region opens"},
    {"close",       D::Close_Scope,                         "it closes"},
    {"overloading", [](Script_State&, Arg) { V::State().Current_Style.No_Declaration_Overloading = true; },
                                                            "the style rule of overloaded declarations on"},
    {"variables",   [](Script_State&, Arg) { V::State().Current_Style.No_Variable_In_Specification = true; },
                                                            "the style rule of variables in a specification on"},
    // Entries.
    {"task",        [](Script_State& S, Arg) {
                        // The scope opens before the guard is made, and "endtask" takes them back
                        // in reverse, guard first and scope last.
                        D::Open_Scope();
                        S.Task_Bodies.push_back(std::make_unique<REC::Task_Body_Guard>());
                    },                                      "a task body's region opens"},
    {"endtask",     [](Script_State& S, Arg) {
                        // The scope is closed only when a task body was open, so that a stray
                        // "endtask" does not close a scope that another word opened.
                        if (Close_Last(S, S.Task_Bodies, "endtask", "task body")) D::Close_Scope();
                    },                                      "it closes"},
    {"begin",       REC::At_Statements,                     "BEGIN of a body"},
    {"entry",       "N(P,Q)", [](Script_State& S, Arg P) { Entry_Or_Call(S, P, true); },
                                                            "an entry declaration"},
    {"call",        "N(P,_)", [](Script_State& S, Arg P) { Entry_Or_Call(S, P, false); },
                                                            "a call statement (_ a positional actual, no list: none)"},
    // Units.
    {"unit",        "N",      [](Script_State& S, Arg N) { U::Add_Declared_Unit(S.Place(N)); },
                                                            "a declared unit"},
    {"with",        "N",      [](Script_State& S, Arg N) { U::Add_With_Unit(S.Place(N)); },
                                                            "a with'ed unit"},
    {"refer",       "N",      U::Add_Reference,             "a reference"},
    {"box",         "N",      U::Add_Box_Default_Name,      "a formal subprogram with a box default"},
    {"stub",        "N",      [](Script_State&, Arg N) {
                        D::At_Body_Stub();
                        U::At_Body_Stub(N);
                    },                                      "a body stub of N whose subunit was not read (both checks)"},
    {"sub",         "o=N,t=N,e=N,r=N", Subunit_Stub,         "a body stub whose subunit uses these (both checks)"},
    {"file",        U::Start_File,                          "the driver starts the unit check's file"},
    {"endspec",     [](Script_State&, Arg) { U::End_Specification(true); },
                                                            "the specification of a pair ends"},
    {"unreadspec",  [](Script_State&, Arg) { U::End_Specification(false); },
                                                            "it ends, never read: it could not be opened"},
    {"reportbody",  U::Report_Body,                         "the unit check reports the body"},
    {"reportspec",  U::Report_Specification,                "and the specification"},
    {"libexc",      D::Report_Library_Exceptions,           "the library-level exception report"},
};


} // namespace

// Points into Table and takes its length from the array, so a new row is found by Event and listed
// by Script_Help with no count to keep in step.
const Script::Word_Table Script::Words{Table, std::size(Table)};

std::string Script_Help()
{
    std::size_t width = 0;
    for (const Script_Word& w : Script::Words) width = std::max(width, w.Form().size());
    std::string help;
    for (const Script_Word& w : Script::Words) {
        const std::string form = w.Form();
        // No form is longer than width, so at least two blanks follow it. The longest is
        // "sub:o=N,t=N,e=N,r=N" with 19 characters, so "if" is followed by 19 blanks.
        help += "  " + form + std::string(width + 2 - form.size(), ' ') + w.Help + "\n";
    }
    return help;
}

void Check_Script_Test::Event(const std::string& Word)
{
    // Matches fills this only for a row that takes an argument, so a word that stands alone plays
    // with an empty one.
    std::string argument;
    for (const Script_Word& w : Script::Words) {
        // A row with an argument asks for its word and ":" in front, so "stub:P" is not taken for
        // "st", and a word written without its argument matches no such row.
        if (w.Matches(Word, argument)) {
            w.Play(Played, argument);
            return;
        }
    }
    // Nothing is played for this word; the failure is recorded at the test's line with the whole
    // table as help, and Play goes on with the next word.
    Played.Fail("unknown script event " + Word + "\nthe words of a script:\n" + Script_Help());
}

} // namespace Engine_Testing

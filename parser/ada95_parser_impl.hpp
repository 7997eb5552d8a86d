#pragma once
// The member definitions of Ada95_Parser: the frame (the constructor,
// Parse, problems, the nesting bound and the scope bookkeeping) here, the
// productions in the implementation headers included at the end. Included
// only by the source file that instantiates an instance explicitly (see
// ada95_parser.hpp); everyone else includes ada95_parser.hpp alone.

#include "parser/ada95_parser.hpp"
#include "parser/event_codes.hpp"

#include "foundation/strings.hpp"
#include "foundation/text.hpp"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Ada95 {

template <class A>
Ada95_Parser<A>::Ada95_Parser(A& actions, const Word_Lists& words, std::string instance_name)
    : Kernel(instance_name + ".AP"), actions_(actions), name_(std::move(instance_name)), words_(words)
{
}

template <class A>
void Ada95_Parser<A>::Reset_Transient_State()
{
    // What an interrupted parse may have left: none of it carries over.
    st_.In_Sql = false;
    st_.Host_Variables_Used = false;
    st_.Name_Saved = false;
    st_.Saved_Name.clear();
    st_.Current_Name.clear();
    st_.Pending_Access_Name.clear();
    st_.Name_Depth = 0;
    st_.Guard_Depth = -1;
    st_.Expected_End_Name.clear();
    st_.Opened_Name.clear();
    st_.Subunit_Pending = false;
    st_.Declarative_Depth = 0;
    st_.Subunit_Parent_Name.clear();
    open_scope_ = nullptr;
    depth_ = 0;
}

template <class A>
void Ada95_Parser<A>::Parse(Parse_Mode mode, const Style_Options& options, const Parse_Switches& switches,
                            const Text::List& irregular_names)
{
    if (mode != Parse_Mode::Body_Of_Pair) {
        // Nothing of the file parsed before reaches this one.
        st_ = State{};
        With_List.Clear();
    }
    st_.Mode = mode;
    style_ = options;
    st_.Gnat_Extensions = switches.Gnat_Extensions;
    irregular_names_.Clear();
    irregular_names_.Add_List(irregular_names);
    st_.Is_Adq = switches.Is_Adq;
    Reset_Transient_State();

    // However the parse ends, the views of the owner's lines become texts of
    // the parser's own: the owner may reuse its lines once it is over.
    struct Keep {
        Ada95_Parser& p;
        ~Keep()
        {
            try {
                p.Keep_Lines();
            } catch (...) {
                p.Drop_Lines();
            }
        }
    } keep{*this};
    this->Restart();
    st_.Unit_Flag_1 = true;
    try {
        while (!this->At_End()) (void)Compilation_Unit();
    } catch (const Syntax_Error_Exception&) {
        Signal_Problem(Parser_Problem::Syntax_Error_Found, "");
    } catch (const End_Expected_Exception&) {
        Signal_Problem(Parser_Problem::End_Expected, "");
    }
}

template <class A>
void Ada95_Parser<A>::Signal_Problem(Parser_Problem code, std::string_view text)
{
    st_.Problem_Code = code;
    st_.Problem_Text.assign(text.data(), text.size());
    actions_.Report_Problem(*this);
}

template <class A>
void Ada95_Parser<A>::Too_Deep()
{
    --depth_;
    throw Nesting_Too_Deep(name_ + ".NESTING_TOO_DEEP");
}

template <class A>
template <class Call>
typename Ada95_Parser<A>::Open_Scope Ada95_Parser<A>::Run_Scope(Scope_Kind kind, Call call)
{
    Open_Scope scope{kind};
    scope.outer = open_scope_;
    open_scope_ = &scope;
    struct Restore {
        Ada95_Parser& p;
        Open_Scope* outer;
        ~Restore() { p.open_scope_ = outer; }
    } restore{*this, scope.outer};
    call();
    if (!scope.called) throw std::logic_error(name_ + ": a scope action did not call its continuation");
    return scope;
}

template <class A>
typename Ada95_Parser<A>::Open_Scope& Ada95_Parser<A>::Enter_Continuation(Scope_Kind kind)
{
    Open_Scope* scope = open_scope_;
    if (scope == nullptr || scope->kind != kind || scope->called)
        throw std::logic_error(name_ + ": a continuation was called outside its scope action");
    scope->called = true;
    return *scope;
}

} // namespace Ada95

#include "parser/name_tracking.ipp"
#include "parser/style_checks.ipp"
#include "parser/grammar_units.ipp"
#include "parser/grammar_declarations.ipp"
#include "parser/grammar_types.ipp"
#include "parser/grammar_subprograms.ipp"
#include "parser/grammar_generics.ipp"
#include "parser/grammar_statements.ipp"
#include "parser/grammar_tasking.ipp"
#include "parser/grammar_expressions.ipp"
#include "parser/grammar_names.ipp"
#include "parser/grammar_pragmas_sql.ipp"

#pragma once
// Ada95_Parser: the recursive-descent parser for Ada 95 compilation units.
//
// An instance reads one source file per Parse through its owner's line
// source, recognises its compilation units, applies part of the style rules
// itself and hands every semantic event to its owner's actions. It is a
// class template over the owner's actions type:
//
//     struct My_Actions : Ada95::Null_Actions {
//         void Read_Source_Line (My_Parser& p, int max_length,
//                                std::string_view quotes, std::string& line,
//                                int& line_number);
//         void Report_Problem (My_Parser& p);
//         void At_Statement (My_Parser& p);   // any action it needs
//     };
//     using My_Parser = Ada95::Ada95_Parser<My_Actions>;
//
// Every action takes the parser and reads the event's data back through its
// accessors (Token_Text, Last_Name, Hook_Name, Statement_Event, ...). The
// actions an owner does not define are the empty ones of Null_Actions and
// cost nothing; the eight scope actions of Null_Actions only call their
// continuation. A scope action must call its continuation exactly once (the
// parser checks it) and lets every exception pass.
//
// Results of a parse: a syntax error ends the parse of the file and reaches
// the problem action as Syntax_Error_Found, after which Parse returns
// normally. Every other exception (the owner's stop exceptions,
// TEXT_PARSER.LINE_TOO_LONG, and Nesting_Too_Deep when the nesting of the
// file passes Max_Nesting_Depth) leaves Parse unchanged.
//
// How the source is laid out. This header holds the class with every
// production declared, the kernel glue and the accessors: all that the
// users of an instance see. The member definitions live in
// ada95_parser_impl.hpp (the frame: the constructor, Parse, problems and the
// scope bookkeeping) and in the implementation headers that it includes,
// one per area:
//
//     name_tracking.ipp         events, names, END-name checks, comma lists
//     style_checks.ipp          casing, prefixes, attributes, parameter modes
//     grammar_units.ipp         compilation units, context clauses, bodies
//     grammar_declarations.ipp  declarative parts and declarations
//     grammar_types.ipp         type definitions and constraints
//     grammar_subprograms.ipp   subprograms and packages
//     grammar_generics.ipp      generic units
//     grammar_statements.ipp    statements
//     grammar_tasking.ipp       task and protected units, tasking statements
//     grammar_expressions.ipp   expressions
//     grammar_names.ipp         names, aggregates, literals
//     grammar_pragmas_sql.ipp   pragmas and embedded SQL
//
// An instance is compiled once, in the one source file that includes
// ada95_parser_impl.hpp and instantiates it explicitly; the header that
// names the instance declares it extern for the rest:
//
//     // my_actions.hpp
//     extern template class Ada95::Ada95_Parser<My_Actions>;
//     // my_actions.cpp
//     #include "parser/ada95_parser_impl.hpp"
//     template class Ada95::Ada95_Parser<My_Actions>;
//
// So an edit of a grammar file recompiles only those source files. A
// folder's library names such a file among its PARSERS (cmake/Scrutor.cmake):
// kept out of the archive, it is linked only by the programs that run it.
//
// Productions return bool (true: applied; false: NOT_PARSED) or, where a
// declaration may turn out to be a body or an instantiation, Status with the
// four body signals (see keyword_parser.hpp). Nesting: every production that
// nests (parentheses, statements, declarative parts, component lists) holds
// a Nesting_Guard, which bounds the one depth counter.

#include "parser/ada_words.hpp"
#include "parser/casing.hpp"
#include "parser/event_code_types.hpp"
#include "parser/keyword_parser.hpp"
#include "parser/style_options.hpp"
#include "parser/word_lists.hpp"

#include "foundation/text_list.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ada95 {

// The parser's actions but the line source and the problem action, an entry
// per action; the parser fires each by calling it, actions_.Action(*this),
// after it has recorded the event's data:
//   EVENT (Action)                the event carries no data of its own
//   DATA (Action, Accessor)       the accessor that gives the event's data
//                                 (for the two entry events, with Entry_Name)
//   SCOPE (Action, Continuation)  a scope action and the continuation it
//                                 must call
// Null_Actions is made from it, and so are the test recorder's actions and
// the names of its trace (parser/testing/recording_actions.hpp).
#define SCRUTOR_PARSER_ACTIONS(EVENT, DATA, SCOPE)               \
    DATA(At_Statement, Statement_Event)                          \
    DATA(At_If, If_Event)                                        \
    EVENT(Start_Condition)                                       \
    EVENT(End_Condition)                                         \
    DATA(At_Operand, Operand_Name)                               \
    EVENT(At_And_Then)                                           \
    EVENT(At_Or_Else)                                            \
    EVENT(At_And)                                                \
    EVENT(At_Or)                                                 \
    DATA(At_Relation, Token_Text)                                \
    DATA(At_Equal_Null, Hook_Name)                               \
    DATA(At_Not_Equal_Null, Hook_Name)                           \
    DATA(At_Access, Hook_Name)                                   \
    DATA(At_Name_Reference, Hook_Name)                           \
    EVENT(Open_Parenthesis)                                      \
    EVENT(Close_Parenthesis)                                     \
    DATA(At_Call, Entry_Parameter_Names)                         \
    DATA(At_Entry_Declaration, Entry_Parameter_Names)            \
    EVENT(At_Statements)                                         \
    DATA(Declare_Name, Token_Text)                               \
    DATA(Declare_Loop_Parameter, Token_Text)                     \
    DATA(Declare_Type, Token_Text)                               \
    DATA(At_Declaration, Declaration_Class)                      \
    EVENT(At_Private_Part)                                       \
    DATA(Use_Name, Last_Name)                                    \
    DATA(Use_Object, Token_Text)                                 \
    DATA(Use_Exception, Last_Name)                               \
    DATA(At_Pragma, Last_Name)                                   \
    DATA(Add_Declared_Unit, Token_Text)                          \
    DATA(Add_With_Unit, Token_Text)                              \
    DATA(At_With_Clause_Name, Operand_Name)                      \
    DATA(Add_Reference, Token_Text)                              \
    DATA(Declared_In_Specification, Token_Text)                  \
    DATA(At_Library_Package_Specification, Opened_Name)          \
    DATA(At_Box_Default, Operand_Name)                           \
    EVENT(Granularity_Enter)                                     \
    EVENT(Granularity_Leave)                                     \
    EVENT(Granularity_Check)                                     \
    EVENT(Other_Content)                                         \
    EVENT(At_Adding_Operator)                                    \
    EVENT(At_Multiplying_Operator)                               \
    EVENT(At_Size_Attribute)                                     \
    EVENT(Renaming_Start)                                        \
    EVENT(Renaming_End)                                          \
    EVENT(Instantiation_Start)                                   \
    EVENT(Instantiation_End)                                     \
    EVENT(At_Exception_Part)                                     \
    EVENT(At_Exception_Handler)                                  \
    EVENT(At_Pragma_Argument)                                    \
    EVENT(At_Return)                                             \
    DATA(At_Body_Stub, Opened_Name)                              \
    SCOPE(Statements_Scope, Statements_Continuation)             \
    SCOPE(Block_Scope, Block_Continuation)                       \
    SCOPE(Entry_Body_Scope, Entry_Body_Continuation)             \
    SCOPE(Loop_Scope, Loop_Parameter_Continuation)               \
    SCOPE(Package_Body_Scope, Package_Body_Continuation)         \
    SCOPE(Subprogram_Body_Scope, Subprogram_Body_Continuation)   \
    SCOPE(Task_Body_Scope, Task_Body_Continuation)               \
    SCOPE(Private_Part_Scope, Private_Part_Continuation)

// The actions an owner leaves out: every event action does nothing and every
// scope action only calls its continuation.
struct Null_Actions {
    template <class P> void Report_Problem(P&) {}
#define SCRUTOR_NULL_EVENT(Action) \
    template <class P> void Action(P&) {}
#define SCRUTOR_NULL_DATA(Action, Accessor) SCRUTOR_NULL_EVENT(Action)
#define SCRUTOR_NULL_SCOPE(Action, Continuation) \
    template <class P> void Action(P& p) { p.Continuation(); }
    SCRUTOR_PARSER_ACTIONS(SCRUTOR_NULL_EVENT, SCRUTOR_NULL_DATA, SCRUTOR_NULL_SCOPE)
#undef SCRUTOR_NULL_EVENT
#undef SCRUTOR_NULL_DATA
#undef SCRUTOR_NULL_SCOPE
};

// Thrown when the nesting of a file passes Max_Nesting_Depth; named
// "<instance>.NESTING_TOO_DEEP". It leaves Parse like an owner's exception.
class Nesting_Too_Deep : public Instance_Error {
public:
    using Instance_Error::Instance_Error;
};

// Thrown for the kernel exception END_EXPECTED; Parse reports it as the
// problem End_Expected. No production raises it.
class End_Expected_Exception : public Instance_Error {
public:
    using Instance_Error::Instance_Error;
};

// What a parse admits beside its style.
struct Parse_Switches {
    // The implementation-defined attributes (Extended_Attribute_Names).
    bool Gnat_Extensions = false;
    // Embedded SQL: the file is an .adq source.
    bool Is_Adq = false;
};

// The deepest nesting of parentheses, statements, declarative parts and
// component lists that a parse follows. It keeps the deepest parse within
// a small part of the 8 MB stack the programs' threads get.
constexpr int Max_Nesting_Depth = 400;

// What the first parameter of a kind decides under the Consistent_Mode
// rule: the mode IN written (the rest must write it too, Explicit_In) or
// left out (the rest must leave it out, Implicit_In). A parameter of mode
// OUT or IN OUT decides nothing.
enum class Mode_Decision : std::uint8_t { Undecided, Explicit_In, Implicit_In };

// The formal parameter names of the entry being declared or called.
class Entry_Names {
public:
    static constexpr int Capacity = 255;
    int Count() const { return count_; }
    // Name I, from 1 to Count.
    const std::string& operator[](int i) const { return slots_[static_cast<std::size_t>(i - 1)]; }
    const std::string* begin() const { return slots_.data(); }
    const std::string* end() const { return slots_.data() + count_; }

private:
    template <class> friend class Ada95_Parser;
    // Slot I (1 .. Capacity) for writing. The slots grow as names come and
    // are kept for the next entry, so that recording a name allocates only
    // while a parse is at its widest.
    std::string& Slot(int i)
    {
        if (static_cast<std::size_t>(i) > slots_.size()) slots_.resize(static_cast<std::size_t>(i));
        return slots_[static_cast<std::size_t>(i - 1)];
    }
    // Makes the first N slots (0 .. Capacity) the names; a slot never
    // written holds the empty name.
    void Set_Count(int n)
    {
        if (static_cast<std::size_t>(n) > slots_.size()) slots_.resize(static_cast<std::size_t>(n));
        count_ = n;
    }
    std::vector<std::string> slots_;
    int count_ = 0;
};

template <class Actions> class Ada95_Parser;

// Whether the actions' line source hands over views of its lines:
//     void Read_Source_Line (My_Parser& p, int max_length,
//                            std::string_view quotes, std::string_view& line,
//                            int& line_number);
// (a view that stays as it is until the line source has been called twice
// more), rather than filling a text.
template <class A, class = void> struct Reads_Line_Views : std::false_type {};
template <class A>
struct Reads_Line_Views<A, std::void_t<decltype(std::declval<A&>().Read_Source_Line(
                               std::declval<Ada95_Parser<A>&>(), 0, std::string_view(),
                               std::declval<std::string_view&>(), std::declval<int&>()))>> : std::true_type {};

template <class Actions>
class Ada95_Parser : public Keyword_Parser<Ada_Words, Ada95_Parser<Actions>> {
    using Kernel = Keyword_Parser<Ada_Words, Ada95_Parser<Actions>>;
    friend Kernel;

public:
    using Self = Ada95_Parser;
    using K = Ada_Keyword;
    using S = Ada_Symbol;

    // Instance_Name is the instance's full name, such as "SCRUTOR.VORN.A95";
    // its kernel is named Instance_Name & ".AP". The word lists must be
    // complete and outlive the parser, which consults them where they are
    // (the standard ones are constant: Standard_Word_Lists).
    Ada95_Parser(Actions& actions, const Word_Lists& words, std::string instance_name);

    // --- Operations for the owner ---------------------------------------------
    // Parses the file that the line source delivers, with Options as the
    // style it starts from and Irregular_Names as the names that the casing
    // rule excuses.
    void Parse(Parse_Mode mode, const Style_Options& options, const Parse_Switches& switches = {},
               const Text::List& irregular_names = {});
    void Set_Parser_Style(const Style_Options& options) { style_ = options; }
    const Style_Options& Parser_Style() const { return style_; }
    // After Parse: the file holds only parameterless library procedures (no
    // library package, private unit or subunit, and nowhere a generic, a
    // subprogram renaming, a function or a procedure with a formal part).
    bool Unit_Flag_1() const { return st_.Unit_Flag_1; }
    // The current (after Parse: the last) compilation unit holds no package,
    // task or protected body.
    bool Unit_Flag_2() const { return st_.Unit_Flag_2; }
    Actions& Owner_Actions() { return actions_; }

    std::string Package_Body_Signal_Name() const { return name_ + ".HAS_PACKAGE_BODY"; }
    std::string Subprogram_Body_Signal_Name() const { return name_ + ".HAS_SUBPROGRAM_BODY"; }
    std::string Task_Body_Signal_Name() const { return name_ + ".HAS_TASK_BODY"; }
    std::string Instantiation_Signal_Name() const { return name_ + ".HAS_GENERIC_INSTANTIATION"; }

    // --- Accessors for the actions -----------------------------------------------
    // (Token_Line, Token_Column, Token_Text, Token_Unbounded_Text and
    // Token_Line_Text are the kernel's.)
    Parser_Problem Problem_Code() const { return st_.Problem_Code; }
    const std::string& Problem_Text() const { return st_.Problem_Text; }
    const std::string& Last_Name() const { return st_.Last_Name; }
    int Last_Name_Line() const { return st_.Last_Name_Line; }
    int Last_Name_Column() const { return st_.Last_Name_Column; }
    // The lines of the names at which a problem may still be placed, each
    // 0 when there is none: the name recorded last, the type name kept
    // while its definition is read, and the first identifier of the object
    // declaration read last, which becomes the last name at its type mark.
    std::array<int, 3> Name_Lines() const
    {
        return {st_.Last_Name_Line, st_.Name_Saved ? st_.Saved_Name_Line : 0, st_.First_Declared_Line};
    }
    const std::string& Operand_Name() const { return st_.Operand_Name; }
    const std::string& Hook_Name() const { return st_.Hook_Name; }
    const std::string& Entry_Name() const { return st_.Entry_Name; }
    const Entry_Names& Entry_Parameter_Names() const { return st_.Entry_Parameter_Names; }
    Statement_Kind Statement_Event() const { return st_.Statement_Event; }
    If_Point If_Event() const { return st_.If_Event; }
    Declaration_Kind Declaration_Class() const { return st_.Declaration_Class; }
    const std::string& Opened_Name() const { return st_.Opened_Name; }
    // In a subunit, the name of its parent unit as SEPARATE gives it
    // (P.Q for separate (P.Q)); empty in a library unit. After Parse: that
    // of the last compilation unit.
    const std::string& Subunit_Parent_Name() const { return st_.Subunit_Parent_Name; }
    static bool Is_Regular_Name(std::string_view name) { return Ada95::Is_Regular_Name(name); }

    // --- Continuations, called back by the scope actions ---------------------
    bool Statements_Continuation();
    void Block_Continuation();
    void Entry_Body_Continuation();
    void Loop_Parameter_Continuation();
    void Package_Body_Continuation();
    void Task_Body_Continuation();
    void Subprogram_Body_Continuation();
    void Private_Part_Continuation();

    // --- Problems ----------------------------------------------------------------
    void Signal_Problem(Parser_Problem code, std::string_view text);

    // The nesting guard: one level of the depth counter.
    class Nesting_Guard {
    public:
        explicit Nesting_Guard(Ada95_Parser& p) : p_(p)
        {
            if (++p_.depth_ > Max_Nesting_Depth) p_.Too_Deep();
        }
        ~Nesting_Guard() { --p_.depth_; }
        Nesting_Guard(const Nesting_Guard&) = delete;
        Nesting_Guard& operator=(const Nesting_Guard&) = delete;

    private:
        Ada95_Parser& p_;
    };

    // One declarative part or list of declarative items, for its extent.
    class Declarative_Guard {
    public:
        explicit Declarative_Guard(Ada95_Parser& p) : p_(p) { ++p_.st_.Declarative_Depth; }
        ~Declarative_Guard() { --p_.st_.Declarative_Depth; }
        Declarative_Guard(const Declarative_Guard&) = delete;
        Declarative_Guard& operator=(const Declarative_Guard&) = delete;

    private:
        Ada95_Parser& p_;
    };

    // ==========================================================================
    // Grammar productions. Public so that tests can run one production alone.
    // ==========================================================================

    // --- Compilation units and context clauses (grammar_units.ipp) ----------
    bool Compilation_Unit();
    bool Context_Clause();
    bool Context_Item();
    bool With_Clause();
    bool With_Unit_Name();
    bool Use_Clause();
    bool Use_Package_Name();
    Status Library_Item();
    Status Library_Declaration();
    Status Library_Declaration_Or_Body();
    bool Subunit();
    bool Proper_Body();
    bool Handled_Statements();
    void Body_Part(Body_Kind kind, bool end_without_begin);

    // --- Declarative parts and declarations (grammar_declarations.ipp) ------
    bool Declarative_Part();
    Status Basic_Declarative_Items();
    Status Basic_Declarative_Item();
    Status Basic_Declaration();
    bool Basic_Identifier_Declaration();
    bool Type_Declaration();
    bool Subtype_Declaration();
    bool Representation_Clause();
    bool Defining_Identifier();
    bool Declared_Identifier();
    bool Defining_Unit_Name();

    // --- Type definitions and constraints (grammar_types.ipp) ---------------
    bool Type_Definition();
    bool Enumeration_Type_Definition();
    bool Enumeration_Literal();
    bool Integer_Type_Definition();
    bool Real_Type_Definition();
    bool Fixed_Accuracy_Definition();
    bool Floating_Accuracy_Definition();
    bool Fixed_Point_Constraint();
    bool Floating_Point_Constraint();
    bool Array_Type_Definition();
    bool Component_Definition();
    bool Record_Type_Definition();
    bool Record_Definition();
    bool Component_List();
    bool Component_Declaration();
    bool Variant_Part();
    bool Variant();
    bool Discriminant_Part();
    bool Discriminant_Specification();
    bool Access_Type_Definition();
    bool Access_To_Subprogram_Definition();
    bool Derived_Type_Definition();
    bool Subtype_Indication();
    bool Subtype_Mark();
    bool Constraint();
    bool Range_Constraint();
    bool Index_Or_Discriminant_Constraint();
    bool Discriminant_Association();

    // --- Subprograms and packages (grammar_subprograms.ipp) -----------------
    Status Subprogram_Specification(bool& has_profile);
    Status Subprogram_Specification_Only();
    Status Subprogram_Declaration();
    bool Subprogram_Declaration_Or_Renaming();
    void Renamed_Subprogram_Name();
    Status Subprogram_Body_Or_Declaration();
    bool Subprogram_Body();
    bool Subprogram_Body_Implementation();
    bool Designator();
    bool Formal_Part();
    bool Formal_Part_Continuation();
    bool Parameter_Specification();
    bool Parameter_Specification_Continuation();
    bool Parameter_Profile();
    bool Parameter_And_Result_Profile();
    Status Basic_Package_Declaration();
    Status Package_Declaration_Or_Renaming();
    Status Package_Declaration_Or_Renaming_Or_Body();
    Status Package_Specification_Implementation();
    Status Private_Part();
    bool Package_Body();
    bool Package_Body_Implementation();

    // --- Generic units (grammar_generics.ipp) -------------------------------
    Status Generic_Declaration();
    bool Generic_Parameter_Declaration();
    bool Formal_Type_Definition();
    bool Formal_Subprogram_Declaration();
    bool Formal_Package_Declaration();
    bool Generic_Instantiation();
    bool Generic_Actual_Part();
    bool Generic_Association();

    // --- Statements (grammar_statements.ipp) --------------------------------
    bool Sequence_Of_Statements();
    bool Statement();
    bool Simple_Statement();
    bool Compound_Statement();
    bool Label();
    bool Null_Statement();
    bool Assignment_Or_Procedure_Call_Statement();
    bool Exit_Statement();
    bool Goto_Statement();
    bool Return_Statement();
    bool Raise_Statement();
    bool Code_Statement();
    bool If_Statement();
    bool Case_Statement();
    bool Case_Statement_Alternative();
    bool Loop_Statement();
    bool Block_Statement();
    bool Exception_Handler();
    bool Exception_Choice();
    bool Condition();

    // --- Task and protected units, tasking statements (grammar_tasking.ipp) -
    Status Task_Declaration();
    Status Task_Specification();
    bool Task_Body();
    bool Task_Body_Implementation();
    Status Protected_Declaration();
    Status Protected_Definition();
    Status Protected_Operation_Declaration();
    Status Protected_Element_Declaration();
    bool Protected_Body();
    Status Protected_Body_Continuation();
    Status Protected_Operation_Item();
    bool Entry_Declaration();
    bool Entry_Body();
    bool Entry_Index_Specification();
    bool Accept_Statement();
    bool Select_Statement();
    bool Select_Alternative();
    bool Delay_Statement();
    bool Abort_Statement();
    bool Requeue_Statement();
    bool Entry_Call_Statement();

    // --- Expressions (grammar_expressions.ipp) ------------------------------
    bool Expression();
    bool Expression_Continuation();
    bool Relation();
    bool Relation_Continuation();
    bool Simple_Expression();
    bool Simple_Expression_Continuation();
    bool Term();
    bool Term_Continuation();
    bool Factor();
    bool Factor_Continuation();
    bool Highest_Precedence_Operator();
    bool Primary();
    bool Range_Or_Type_Mark();
    // The tails of the levels, which have no production name of their own.
    void Logical_Tail();
    void Relational_Tail();
    void Adding_Tail();
    void Multiplying_Tail();
    void Factor_Tail();

    // --- Names, aggregates and literals (grammar_names.ipp) -----------------
    bool Name();
    bool Name_Continuation();
    bool Selector();
    bool Selector_Name();
    bool Simple_Name();
    bool Attribute_Designator();
    bool Actual_Parameter();
    bool Argument_Association();
    bool Aggregate();
    bool Aggregate_Continuation();
    bool Extended_Component_Association();
    bool Component_Association();
    bool Choice();
    bool Discrete_Range();
    bool Allocator();
    bool Operator_Symbol();
    bool String_Literal();
    bool Character_Literal();
    bool Numeric_Literal();
    // The parenthesised list after a name; gives its number of elements.
    int Parameter_List(bool record);
    // How the first association of a parameter list is written.
    enum class Association_Form : std::uint8_t { Undecided, Named, Positional };
    bool Parameter(Association_Form& form, int slot);
    // Component_Association, or with Extended an Extended_Component_Association.
    bool Component_Association_Of(bool extended);

    // --- Pragmas and embedded SQL (grammar_pragmas_sql.ipp) -----------------
    bool Pragma_Statement();
    bool Pragma_Item();
    bool Pragma_List();
    bool Inline_Argument();
    bool Sql_Statement();

    // ==========================================================================
    // Name tracking (name_tracking.ipp)
    // ==========================================================================
    void Signal_Statement(Statement_Kind event);
    void Signal_If(If_Point event);
    void Signal_Declaration(Declaration_Kind declaration_class);
    void Signal_Operand();
    void Signal_Name_Use();
    void Save_Last_Name();
    void Restore_Last_Name();
    void Forget_Saved_Name() { st_.Name_Saved = false; }
    void Read_Dotted_Name();
    void Read_Referenced_Dotted_Name();
    // The identifier just accepted is no reference: ":" follows, or a "=>"
    // that does not end a select alternative's guard.
    bool Names_No_Reference() const;
    bool Accept_Referenced_Identifier();
    void Expect_Referenced_Identifier();
    bool Accept_Unit_Reference();
    void Expect_Unit_Reference();
    bool Unit_Reference_Or_NP() { return Accept_Unit_Reference(); }
    bool Referenced_Name();
    bool Type_Mark_Name();
    bool Type_Mark_Or_NP(bool& qualified);
    void Type_Mark(bool& qualified);
    // A type mark where a qualified expression is a syntax error.
    void Unqualified_Type_Mark();
    void Declared_In_Specification_Check();
    void Library_Package_Specification_Check();
    // Item, then while "," is taken: Granularity_Check and Must (Item).
    bool List_Of(bool (Self::*item)());
    void Must_List_Of(bool (Self::*item)());
    // Records a parameter name in Entry_Parameter_Names (at most 255).
    void Record_Entry_Parameter(std::string_view name);
    bool Accept_Exec();
    bool Exec_Or_NP() { return Accept_Exec(); }
    bool Accept_Sql_Start();
    bool Accept_Into_Or_From();
    void Check_End_Name(Parser_Problem wrong_code, Parser_Problem missing_code,
                        const std::string& opened);
    void Check_Statement_End_Name(const std::string& opened);
    void Check_Unit_End_Name(const std::string& opened);
    void Closing_Name();
    void End_And_Closing_Name();

    // ==========================================================================
    // In-parser style checks (style_checks.ipp)
    // ==========================================================================
    bool Is_Cased(Casing_Mode mode, std::string_view name) const;
    void Check_Identifier();
    void Check_Keyword_Casing();
    void Check_Identifier_Casing(std::string_view name);
    void Check_Portability(std::string_view name);
    bool Is_Attribute() const;
    bool Accept_Attribute();
    bool Attribute_Or_NP() { return Accept_Attribute(); }
    void Check_Prefix(const Prefix_Rule& rule, bool pointer_form);
    void Check_Any_Type_Prefix();
    void Check_No_Prefix();
    void Check_Type_Mark_Name();
    void Check_Type_Name();
    void Check_Access_Type_Name();
    void Check_Access_To_Subprogram_Name();
    void Check_Extension_Name();
    void Check_Private_Type_Name();
    bool Parameter_Mode();
    bool Generic_Parameter_Mode();
    void Check_Association(Association_Form& form, bool named);

protected:
    // The state of one parse that the productions share, named as the
    // grammar names it. A file parsed alone or as the specification of a
    // pair starts from these values; the body of a pair goes on from what
    // its specification left.
    struct State {
        Parse_Mode Mode = Parse_Mode::Single_File;
        // The problem signalled last, and its text.
        Parser_Problem Problem_Code = Parser_Problem::Bad_Attribute_Case;
        std::string Problem_Text;
        bool Gnat_Extensions = false;
        bool Is_Adq = false;
        bool Unit_Flag_1 = false;
        bool Unit_Flag_2 = false;

        // Names (name tracking).
        std::string Last_Name;
        int Last_Name_Line = 0;
        int Last_Name_Column = 1;
        std::string Saved_Name;
        int Saved_Name_Line = 0;
        int Saved_Name_Column = 1;
        bool Name_Saved = false;
        // The first identifier of an object declaration, while its type
        // mark is read.
        std::string First_Declared_Name;
        int First_Declared_Line = 0;
        int First_Declared_Column = 1;
        std::string Current_Name;
        std::string Operand_Name;
        std::string Pending_Access_Name;
        std::string Hook_Name;
        std::string Entry_Name;
        Entry_Names Entry_Parameter_Names;
        // Abort, If and Constant: each the code of value 0.
        Statement_Kind Statement_Event{};
        If_Point If_Event{};
        Declaration_Kind Declaration_Class{};
        std::string Expected_End_Name;
        std::string Operator_Symbol_Text;
        int Name_Depth = 0;
        // The nesting depth of the select alternative's guard being read
        // (-1: none): the "=>" that follows an identifier at that depth ends
        // the guard, and the identifier is the guard's last name.
        int Guard_Depth = -1;

        // Units and bodies.
        bool Subunit_Pending = false;
        // The declarative parts and lists of declarative items being read:
        // none while the heading of a library item is.
        int Declarative_Depth = 0;
        std::string Subunit_Parent_Name;
        std::string Opened_Name;
        bool Others_Handler_Seen = false;
        std::string Declared_Operator;

        // Style rules.
        bool In_Sql = false;
        bool Host_Variables_Used = false;
        bool Class_Name_Seen = false;
        bool Type_Is_Class_Name = false;
        bool Class_Attribute_Seen = false;
        bool Function_Profile = false;
        bool Operator_Profile = false;
        // Under Consistent_Mode: what the first parameter of each kind
        // decided for the rest of the file, or of the pair.
        Mode_Decision Function_Mode_State = Mode_Decision::Undecided;
        Mode_Decision Procedure_Mode_State = Mode_Decision::Undecided;
        Mode_Decision Generic_Mode_State = Mode_Decision::Undecided;
    };

    // The With_List of the file or pair: names as written.
    Word_Set With_List;
    State st_;
    Style_Options style_ = NONE;

private:
    // Kernel hooks. The line source fills a text, or hands over a view of a
    // line it holds (see keyword_parser.hpp), as the actions' does.
    using Kernel_Line = std::conditional_t<Reads_Line_Views<Actions>::value, std::string_view, std::string>;
    void Kernel_Read_Line(int max_length, std::string_view quotes, Kernel_Line& line, int& line_number)
    {
        actions_.Read_Source_Line(*this, max_length, quotes, line, line_number);
    }
    void Keyword_Action() { Check_Keyword_Casing(); }
    // Into becomes the token's text; its room is reused.
    void Take_Token_Text(std::string& Into) const
    {
        const std::string_view text = this->Token_Text();
        Into.clear();
        Into.append(text.data(), text.size());
    }
    void Identifier_Action() { Check_Identifier(); }

    // A scope action in progress: the production that calls a scope action
    // opens one, the matching continuation marks it called.
    enum class Scope_Kind : std::uint8_t {
        Statements, Block, Entry_Body, Loop, Package_Body, Task_Body, Subprogram_Body, Private_Part
    };
    struct Open_Scope {
        Scope_Kind kind;
        bool called = false;
        bool result = true;
        // What the declarations of a private part passed out.
        Status status = Status::OK;
        Open_Scope* outer = nullptr;
    };
    // Calls a scope action, checks that it called its continuation, and
    // gives the scope as the continuation left it.
    template <class Call> Open_Scope Run_Scope(Scope_Kind kind, Call call);
    Open_Scope& Enter_Continuation(Scope_Kind kind);

    [[noreturn]] void Too_Deep();
    void Reset_Transient_State();

    Actions& actions_;
    std::string name_;
    // The constant word lists, shared by every instance (the extended
    // attribute names are accepted with the GNAT extensions).
    const Word_Lists& words_;
    Word_Set irregular_names_;
    Open_Scope* open_scope_ = nullptr;
    int depth_ = 0;
};

} // namespace Ada95

// Name tracking: the event signals, the names the actions read back, the
// referencing forms of identifiers, type marks, comma lists, the word tests
// of embedded SQL and the check of the name after END.
// Included by ada95_parser_impl.hpp.

namespace Ada95 {

template <class A>
void Ada95_Parser<A>::Signal_Statement(Statement_Kind event)
{
    st_.Statement_Event = event;
    actions_.At_Statement(*this);
}

template <class A>
void Ada95_Parser<A>::Signal_If(If_Point event)
{
    st_.If_Event = event;
    actions_.At_If(*this);
}

template <class A>
void Ada95_Parser<A>::Signal_Declaration(Declaration_Kind declaration_class)
{
    st_.Declaration_Class = declaration_class;
    actions_.At_Declaration(*this);
}

template <class A>
void Ada95_Parser<A>::Signal_Operand()
{
    if (st_.Current_Name.empty()) return;
    st_.Operand_Name = st_.Current_Name;
    // The name moves on to the pending access: one copy less.
    st_.Pending_Access_Name.swap(st_.Current_Name);
    st_.Current_Name.clear();
    actions_.At_Operand(*this);
}

template <class A>
void Ada95_Parser<A>::Signal_Name_Use()
{
    if (st_.Pending_Access_Name.empty()) return;
    st_.Hook_Name.swap(st_.Pending_Access_Name);
    st_.Pending_Access_Name.clear();
    if (this->Is_Symbol_In({S::Assign, S::Comma, S::Right_Parenthesis}))
        actions_.At_Name_Reference(*this);
    else
        actions_.At_Access(*this);
}

template <class A>
void Ada95_Parser<A>::Save_Last_Name()
{
    st_.Name_Saved = true;
    st_.Saved_Name = st_.Last_Name;
    st_.Saved_Name_Line = st_.Last_Name_Line;
    st_.Saved_Name_Column = st_.Last_Name_Column;
}

template <class A>
void Ada95_Parser<A>::Restore_Last_Name()
{
    st_.Last_Name = st_.Saved_Name;
    st_.Last_Name_Line = st_.Saved_Name_Line;
    st_.Last_Name_Column = st_.Saved_Name_Column;
}

template <class A>
void Ada95_Parser<A>::Read_Dotted_Name()
{
    Take_Token_Text(st_.Operand_Name);
    while (this->Accept_Symbol(S::Dot)) {
        st_.Operand_Name += '.';
        this->Expect_Identifier();
        st_.Operand_Name += this->Token_Text();
    }
}

template <class A>
void Ada95_Parser<A>::Read_Referenced_Dotted_Name()
{
    Take_Token_Text(st_.Operand_Name);
    while (this->Accept_Symbol(S::Dot)) {
        st_.Operand_Name += '.';
        Expect_Referenced_Identifier();
        st_.Operand_Name += this->Token_Text();
    }
}

// An identifier before ":" or "=>" names a label, a block or a loop, or the
// formal or component of a named association, and references nothing. The
// "=>" that ends a select alternative's guard is none of these: the name
// before it is the guard's last, and used as any name of a condition is.
template <class A>
bool Ada95_Parser<A>::Names_No_Reference() const
{
    if (this->Is_Symbol(S::Colon)) return true;
    return this->Is_Symbol(S::Arrow) && depth_ != st_.Guard_Depth;
}

template <class A>
bool Ada95_Parser<A>::Accept_Referenced_Identifier()
{
    if (!this->Accept_Identifier()) return false;
    if (!Names_No_Reference()) {
        actions_.Add_Reference(*this);
        actions_.Use_Object(*this);
    }
    return true;
}

template <class A>
void Ada95_Parser<A>::Expect_Referenced_Identifier()
{
    this->Expect_Identifier();
    if (!Names_No_Reference()) {
        actions_.Add_Reference(*this);
        actions_.Use_Object(*this);
    }
}

template <class A>
bool Ada95_Parser<A>::Accept_Unit_Reference()
{
    if (!this->Accept_Identifier()) return false;
    if (!Names_No_Reference()) actions_.Add_Reference(*this);
    return true;
}

template <class A>
void Ada95_Parser<A>::Expect_Unit_Reference()
{
    this->Expect_Identifier();
    if (!Names_No_Reference()) actions_.Add_Reference(*this);
}

// referenced_name ::= identifier {suffix} | string_literal {suffix}
//                   | character_literal | operator_symbol
template <class A>
bool Ada95_Parser<A>::Referenced_Name()
{
    if (Accept_Referenced_Identifier()) {
        Take_Token_Text(st_.Current_Name);
        return Name_Continuation();
    }
    if (this->Accept_String_Literal()) {
        // An operator symbol: the renaming rule of operators compares it.
        st_.Operator_Symbol_Text = this->String_Value();
        return Name_Continuation();
    }
    return this->Any_Of(&Self::Character_Literal, &Self::Operator_Symbol);
}

// type_mark ::= identifier {. identifier}
template <class A>
bool Ada95_Parser<A>::Type_Mark_Name()
{
    if (!Accept_Unit_Reference()) return false;
    if (this->Is_Symbol(S::Dot)) {
        while (this->Accept_Symbol(S::Dot)) Expect_Unit_Reference();
    } else {
        Check_Type_Mark_Name();
    }
    actions_.Use_Name(*this);
    return true;
}

template <class A>
bool Ada95_Parser<A>::Type_Mark_Or_NP(bool& qualified)
{
    qualified = false;
    if (!Type_Mark_Name()) return false;
    if (this->Accept_Symbol(S::Apostrophe)) {
        if (Accept_Attribute())
            qualified = this->Accept_Symbol(S::Apostrophe);
        else
            qualified = true;
    }
    return true;
}

template <class A>
void Ada95_Parser<A>::Type_Mark(bool& qualified)
{
    if (!Type_Mark_Or_NP(qualified)) this->Expected("");
}

template <class A>
void Ada95_Parser<A>::Unqualified_Type_Mark()
{
    bool qualified = false;
    Type_Mark(qualified);
    if (qualified) this->Syntax_Error("Syntax error");
}

template <class A>
void Ada95_Parser<A>::Declared_In_Specification_Check()
{
    if (st_.Unit_Flag_2) actions_.Declared_In_Specification(*this);
}

// After the IS of a package specification (not yet of an instantiation):
// outside every declarative part it is a library unit, named Opened_Name.
template <class A>
void Ada95_Parser<A>::Library_Package_Specification_Check()
{
    if (st_.Declarative_Depth == 0 && !this->Is_Keyword(K::KEYWORD_NEW))
        actions_.At_Library_Package_Specification(*this);
}

template <class A>
bool Ada95_Parser<A>::List_Of(bool (Self::*item)())
{
    if (!(this->*item)()) return false;
    while (this->Accept_Symbol(S::Comma)) {
        actions_.Granularity_Check(*this);
        this->Must(item);
    }
    return true;
}

template <class A>
void Ada95_Parser<A>::Must_List_Of(bool (Self::*item)())
{
    this->Must(item);
    while (this->Accept_Symbol(S::Comma)) {
        actions_.Granularity_Check(*this);
        this->Must(item);
    }
}

template <class A>
void Ada95_Parser<A>::Record_Entry_Parameter(std::string_view name)
{
    Entry_Names& names = st_.Entry_Parameter_Names;
    if (names.count_ >= Entry_Names::Capacity) return;
    ++names.count_;
    names.Slot(names.count_).assign(name.data(), name.size());
}

// --- Word tests of embedded SQL ----------------------------------------------

template <class A>
bool Ada95_Parser<A>::Accept_Exec()
{
    if (!st_.Is_Adq) return false;
    if (!this->Is_Word() || !words_.SQL_Exec_Words.Contains_Ignoring_Case(this->Lookahead_Text()))
        return false;
    this->Advance();
    return true;
}

template <class A>
bool Ada95_Parser<A>::Accept_Sql_Start()
{
    if (this->Accept_Keyword(K::KEYWORD_SELECT)) return true;
    if (!this->Is_Word() || !words_.SQL_Clause_Words.Contains_Ignoring_Case(this->Lookahead_Text()))
        return false;
    this->Advance();
    return true;
}

template <class A>
bool Ada95_Parser<A>::Accept_Into_Or_From()
{
    auto accept_word = [this](const Fixed_Words& list) {
        if (!this->Is_Word() || !list.Contains_Ignoring_Case(this->Lookahead_Text())) return false;
        this->Advance();
        return true;
    };
    bool after_insert = accept_word(words_.SQL_Insert_Words);
    if (accept_word(words_.SQL_Into_Words)) return !after_insert;
    return accept_word(words_.SQL_From_Words);
}

// --- The name after END ----------------------------------------------------------

template <class A>
void Ada95_Parser<A>::Check_End_Name(Parser_Problem wrong_code, Parser_Problem missing_code,
                                     const std::string& opened)
{
    if (opened.empty()) return;
    if (this->Accept_Identifier()) {
        Read_Dotted_Name();
        if (!Text::Equal(st_.Operand_Name, opened, false)) Signal_Problem(wrong_code, opened);
    } else if (this->Try(&Self::Operator_Symbol)) {
        if (!Text::Equal(this->String_Value(), opened, false)) Signal_Problem(wrong_code, opened);
    } else if (this->Is_Symbol(S::Semicolon)) {
        Signal_Problem(missing_code, opened);
    }
}

template <class A>
void Ada95_Parser<A>::Check_Statement_End_Name(const std::string& opened)
{
    Check_End_Name(Parser_Problem::Wrong_Statement_End_Name,
                   Parser_Problem::Missing_Statement_End_Name, opened);
}

template <class A>
void Ada95_Parser<A>::Check_Unit_End_Name(const std::string& opened)
{
    Check_End_Name(Parser_Problem::Wrong_Unit_End_Name, Parser_Problem::Missing_Unit_End_Name,
                   opened);
}

template <class A>
void Ada95_Parser<A>::Closing_Name()
{
    if (style_.Check_End_Names)
        Check_Unit_End_Name(st_.Expected_End_Name);
    else if (!st_.Expected_End_Name.empty())
        this->Optional(&Self::Designator);
}

template <class A>
void Ada95_Parser<A>::End_And_Closing_Name()
{
    this->Expect_Keyword(K::KEYWORD_END);
    Closing_Name();
}

} // namespace Ada95

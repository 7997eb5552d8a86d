// Grammar: pragmas and embedded SQL.
// Included by ada95_parser_impl.hpp.

namespace Ada95 {

// pragma_statement ::= PRAGMA identifier ["(" arguments ")"]
//     arguments ::= inline_argument {, inline_argument}              (Inline)
//                 | argument_association "," argument_association
//                   [, argument_association [, argument_association]]  (Import)
//                 | argument_association {, argument_association}     (any other)
template <class A>
bool Ada95_Parser<A>::Pragma_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_PRAGMA)) return false;
    this->Expect_Identifier();
    if (!Is_Cased(style_.Pragma_Casing, st_.Last_Name))
        Signal_Problem(Parser_Problem::Bad_Pragma_Case, "");
    if (!this->Accept_Symbol(S::Left_Parenthesis)) return true;
    actions_.Granularity_Enter(*this);
    if (Text::Equal(st_.Last_Name, "inline", false)) {
        Must_List_Of(&Self::Inline_Argument);
    } else if (Text::Equal(st_.Last_Name, "import", false)) {
        (void)Argument_Association(); // the convention
        this->Expect_Symbol(S::Comma);
        actions_.Granularity_Check(*this);
        (void)Argument_Association(); // the entity
        actions_.At_Pragma(*this);
        if (this->Accept_Symbol(S::Comma)) {
            actions_.Granularity_Check(*this);
            (void)Argument_Association();
            actions_.At_Pragma_Argument(*this);
            if (this->Accept_Symbol(S::Comma)) {
                actions_.Granularity_Check(*this);
                (void)Argument_Association();
            }
        }
    } else {
        Must_List_Of(&Self::Argument_Association);
    }
    this->Expect_Symbol(S::Right_Parenthesis);
    actions_.Granularity_Leave(*this);
    return true;
}

// pragma_item ::= pragma_statement ";"
template <class A>
bool Ada95_Parser<A>::Pragma_Item()
{
    if (!Pragma_Statement()) return false;
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// pragma_list ::= {pragma_item}
template <class A>
bool Ada95_Parser<A>::Pragma_List()
{
    this->Zero_Or_More(&Self::Pragma_Item);
    return true;
}

// inline_argument ::= operator_symbol | identifier
template <class A>
bool Ada95_Parser<A>::Inline_Argument()
{
    if (!this->Try(&Self::Operator_Symbol)) this->Expect_Identifier();
    return true;
}

// sql_statement ::= "exec" {token} ";"
//
// The statement is not parsed as SQL: its tokens are skipped up to its ";"
// (or the end of the source). Exception names after RAISE are raised, and
// host variables (":" identifier) are used where a value is read from them:
// after SELECT, SET, WHERE and the like, until INTO or FROM. Skipping never
// takes the statement's own ";".
template <class A>
bool Ada95_Parser<A>::Sql_Statement()
{
    if (!Exec_Or_NP()) return false;
    struct In_Sql_Guard {
        State& st;
        explicit In_Sql_Guard(State& s) : st(s) { st.In_Sql = true; }
        ~In_Sql_Guard() { st.In_Sql = false; }
    } in_sql(st_);
    st_.Host_Variables_Used = false;
    auto skip_token = [this] {
        if (!this->Is_Symbol(S::Semicolon) && !this->At_End()) this->Advance();
    };
    if (this->Accept_Symbol(S::Semicolon)) return true;
    while (!this->At_End()) {
        if (this->Accept_Keyword(K::KEYWORD_RAISE)) {
            if (this->Accept_Identifier())
                actions_.Use_Exception(*this);
            else
                skip_token();
        } else if (Accept_Sql_Start()) {
            st_.Host_Variables_Used = true;
        } else if (Accept_Into_Or_From()) {
            st_.Host_Variables_Used = false;
        } else if (this->Accept_Symbol(S::Colon)) {
            if (this->Accept_Identifier()) {
                if (st_.Host_Variables_Used) actions_.Use_Object(*this);
            } else {
                skip_token();
            }
        } else {
            skip_token();
        }
        if (this->Accept_Symbol(S::Semicolon)) break;
    }
    return true;
}

} // namespace Ada95

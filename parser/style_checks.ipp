// In-parser style checks: casing of identifiers, reserved words and
// attribute designators, portable characters, known package names, naming
// prefixes and suffixes, the two parameter-mode productions and the rule of
// parameter associations.
// Included by ada95_parser_impl.hpp.

namespace Ada95 {

template <class A>
bool Ada95_Parser<A>::Is_Cased(Casing_Mode mode, std::string_view name) const
{
    switch (mode) {
    case Casing_Mode::Any_Case: return true;
    case Casing_Mode::Lower_Case: return Strings::Has_No_Upper(name);
    case Casing_Mode::Upper_Case: return Strings::Has_No_Lower(name);
    case Casing_Mode::Regular_Case:
        return Ada95::Is_Regular_Name(name) || irregular_names_.Contains_Exactly(name);
    }
    throw std::logic_error("casing mode out of range");
}

// After every reserved word the kernel accepts.
template <class A>
void Ada95_Parser<A>::Check_Keyword_Casing()
{
    if (style_.Keyword_Casing == Casing_Mode::Any_Case || st_.In_Sql) return;
    if (!Is_Cased(style_.Keyword_Casing, this->Token_Text()))
        Signal_Problem(Parser_Problem::Bad_Keyword_Case, "");
}

// After every identifier the kernel accepts.
template <class A>
void Ada95_Parser<A>::Check_Identifier()
{
    Take_Token_Text(st_.Last_Name);
    st_.Last_Name_Line = this->Token_Line();
    st_.Last_Name_Column = this->Token_Column();
    const std::string& name = st_.Last_Name;
    if (style_.Check_Portable_Characters) Check_Portability(name);
    if (style_.Check_Package_Names && this->Is_Symbol(S::Dot)) {
        if (With_List.Contains_Ignoring_Case(name)) {
            if (!With_List.Contains_Exactly(name))
                Signal_Problem(Parser_Problem::Package_Name_Case_Differs, "");
            return;
        }
        if (st_.Mode == Parse_Mode::Single_File && style_.Relaxed_Package_Casing) return;
    }
    Check_Identifier_Casing(name);
}

template <class A>
void Ada95_Parser<A>::Check_Portability(std::string_view name)
{
    // Most names are all ASCII: eight characters are looked at a time.
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, name.data() + i, 8);
        bits |= eight;
    }
    for (; i < name.size(); ++i) bits |= static_cast<unsigned char>(name[i]);
    if ((bits & 0x8080808080808080ULL) == 0) return;
    for (char c : name)
        if (static_cast<unsigned char>(c) > 127)
            Signal_Problem(Parser_Problem::Non_Portable_Character, "");
}

template <class A>
void Ada95_Parser<A>::Check_Identifier_Casing(std::string_view name)
{
    if (name.size() >= 2 && name[1] == '_') {
        // A one-letter prefix: the prefix rule of that letter decides.
        if (name[0] == 'X') return;
        const Prefix_Rule* rules[] = {
            &style_.Type_Prefix,           &style_.Enumeration_Literal_Prefix,
            &style_.Task_Type_Prefix,      &style_.Protected_Type_Prefix,
            &style_.Exception_Prefix,      &style_.Constant_Prefix,
            &style_.Access_To_Subprogram_Prefix, &style_.Access_Type_Prefix,
        };
        for (const Prefix_Rule* rule : rules) {
            if (rule->Letter != name[0]) continue;
            std::string_view tested = name;
            if (rule == &style_.Access_Type_Prefix && style_.Extended_Type_Naming
                && name.size() > 6 && name.substr(name.size() - 6) == "_class") {
                st_.Class_Name_Seen = true;
                tested = name.substr(0, name.size() - 6);
            }
            if (rule->Upper && !Strings::Has_No_Lower(tested))
                Signal_Problem(Parser_Problem::Not_Upper_Case, "");
            else if (!Is_Cased(style_.Identifier_Casing, tested))
                Signal_Problem(Parser_Problem::Bad_Identifier_Case, "");
            return;
        }
    }
    if (style_.Check_Upper_Case_Names && words_.Boolean_Literal_Names.Contains_Ignoring_Case(name)) {
        if (!Strings::Has_No_Lower(name)) Signal_Problem(Parser_Problem::Not_Upper_Case, "");
        return;
    }
    if (!Is_Cased(style_.Identifier_Casing, name))
        Signal_Problem(Parser_Problem::Bad_Identifier_Case, "");
}

// --- Attribute designators ---------------------------------------------------

template <class A>
bool Ada95_Parser<A>::Is_Attribute() const
{
    if (this->Is_Word()) {
        const std::string_view word = this->Lookahead_Text();
        return words_.Attribute_Names.Contains_Ignoring_Case(word)
            || (st_.Gnat_Extensions && words_.Extended_Attribute_Names.Contains_Ignoring_Case(word));
    }
    return this->Is_Keyword_In(
        {K::KEYWORD_ACCESS, K::KEYWORD_DELTA, K::KEYWORD_DIGITS, K::KEYWORD_RANGE});
}

template <class A>
bool Ada95_Parser<A>::Accept_Attribute()
{
    if (this->Is_Word()) {
        if (!Is_Attribute()) return false;
        this->Advance();
    } else if (!this->Accept_Keyword_In(
                   {K::KEYWORD_ACCESS, K::KEYWORD_DELTA, K::KEYWORD_DIGITS, K::KEYWORD_RANGE})) {
        return false;
    }
    std::string_view designator = this->Token_Text();
    if (!Is_Cased(style_.Attribute_Casing, designator))
        Signal_Problem(Parser_Problem::Bad_Attribute_Case, "");
    designator = this->Token_Text();
    if (Text::Equal(designator, "size", false))
        actions_.At_Size_Attribute(*this);
    else if (Text::Equal(designator, "identity", false))
        actions_.Use_Exception(*this);
    else if (style_.Extended_Type_Naming && Text::Equal(designator, "class", false))
        st_.Class_Attribute_Seen = true;
    return true;
}

// --- Naming prefixes -----------------------------------------------------------

namespace Naming {

// The name is longer than two characters and starts with Letter and "_".
inline bool Has_Prefix(std::string_view name, char letter)
{
    return name.size() > 2 && name[0] == letter && name[1] == '_';
}

inline bool Has_Extension_Prefix(std::string_view name)
{
    return name.size() > 3 && name.substr(0, 3) == "SP_";
}

} // namespace Naming

template <class A>
void Ada95_Parser<A>::Check_Prefix(const Prefix_Rule& rule, bool pointer_form)
{
    const std::string& name = st_.Last_Name;
    if (rule.Letter == ' ') {
        if (rule.Upper && !Strings::Has_No_Lower(name))
            Signal_Problem(Parser_Problem::Not_Upper_Case, "");
        return;
    }
    if (Naming::Has_Prefix(name, rule.Letter)) return;
    if (pointer_form && name.size() >= 4 && name.compare(0, 2, "T_") == 0
        && name.compare(name.size() - 4, 4, "_PTR") == 0)
        return;
    Signal_Problem(Parser_Problem::Bad_Name_Prefix, "");
}

template <class A>
void Ada95_Parser<A>::Check_Any_Type_Prefix()
{
    const std::string& name = st_.Last_Name;
    const Prefix_Rule* rules[] = {&style_.Type_Prefix, &style_.Access_Type_Prefix,
                                  &style_.Access_To_Subprogram_Prefix, &style_.Task_Type_Prefix,
                                  &style_.Protected_Type_Prefix};
    for (const Prefix_Rule* rule : rules) {
        if (rule->Letter == ' ') {
            if (rule->Upper && !Strings::Has_No_Lower(name))
                Signal_Problem(Parser_Problem::Not_Upper_Case, "");
            return;
        }
        if (Naming::Has_Prefix(name, rule->Letter)) return;
    }
    if (style_.Extended_Type_Naming && Naming::Has_Extension_Prefix(name)) return;
    Signal_Problem(Parser_Problem::Bad_Name_Prefix, "");
}

template <class A>
void Ada95_Parser<A>::Check_No_Prefix()
{
    const std::string& name = st_.Last_Name;
    if (name.size() < 2 || name[1] != '_' || name[0] == 'X') return;
    const Prefix_Rule* rules[] = {
        &style_.Constant_Prefix,       &style_.Enumeration_Literal_Prefix,
        &style_.Exception_Prefix,      &style_.Access_Type_Prefix,
        &style_.Access_To_Subprogram_Prefix, &style_.Task_Type_Prefix,
        &style_.Protected_Type_Prefix, &style_.Type_Prefix,
    };
    for (const Prefix_Rule* rule : rules) {
        if (rule->Letter == name[0]) {
            Signal_Problem(Parser_Problem::Bad_Name_Prefix, "");
            return;
        }
    }
}

template <class A>
void Ada95_Parser<A>::Check_Type_Mark_Name()
{
    if (style_.Check_Upper_Case_Names && words_.Predefined_Type_Names.Contains_Ignoring_Case(st_.Last_Name)) {
        if (!Strings::Has_No_Lower(st_.Last_Name)) Signal_Problem(Parser_Problem::Not_Upper_Case, "");
        return;
    }
    Check_Any_Type_Prefix();
}

template <class A>
void Ada95_Parser<A>::Check_Type_Name()
{
    if (!st_.Name_Saved) return;
    Restore_Last_Name();
    Check_Prefix(style_.Type_Prefix, false);
}

template <class A>
void Ada95_Parser<A>::Check_Access_Type_Name()
{
    if (!st_.Name_Saved) return;
    Restore_Last_Name();
    Check_Prefix(style_.Access_Type_Prefix, style_.Extended_Type_Naming);
}

template <class A>
void Ada95_Parser<A>::Check_Access_To_Subprogram_Name()
{
    if (!st_.Name_Saved) return;
    Restore_Last_Name();
    Check_Prefix(style_.Access_To_Subprogram_Prefix, false);
}

template <class A>
void Ada95_Parser<A>::Check_Extension_Name()
{
    if (!st_.Name_Saved) return;
    Restore_Last_Name();
    if (style_.Extended_Type_Naming && Naming::Has_Extension_Prefix(st_.Last_Name)) return;
    Check_Prefix(style_.Type_Prefix, false);
}

template <class A>
void Ada95_Parser<A>::Check_Private_Type_Name()
{
    if (!st_.Name_Saved) return;
    Restore_Last_Name();
    Check_Any_Type_Prefix();
}

// --- Parameter modes -------------------------------------------------------------

// parameter_mode ::= [IN] [OUT]   (after the ":" of a parameter specification)
template <class A>
bool Ada95_Parser<A>::Parameter_Mode()
{
    auto wrong = [this] { Signal_Problem(Parser_Problem::Wrong_Parameter_Mode, ""); };
    if (st_.Function_Profile) {
        if (this->Is_Keyword(K::KEYWORD_OUT)) this->Syntax_Error("Syntax error");
        if (st_.Operator_Profile && !style_.Operator_Parameter_Modes) {
            this->Skip_Keyword(K::KEYWORD_IN);
            return true;
        }
        Mode_Rule rule = style_.Function_Parameter_Modes;
        if (rule == Mode_Rule::Consistent_Mode) {
            if (st_.Function_Mode_State == Mode_Decision::Explicit_In) {
                rule = Mode_Rule::Explicit_In;
            } else if (st_.Function_Mode_State == Mode_Decision::Implicit_In) {
                rule = Mode_Rule::Implicit_In;
            } else {
                st_.Function_Mode_State =
                    this->Accept_Keyword(K::KEYWORD_IN) ? Mode_Decision::Explicit_In : Mode_Decision::Implicit_In;
                return true;
            }
        }
        switch (rule) {
        case Mode_Rule::Explicit_In:
            if (!this->Accept_Keyword(K::KEYWORD_IN)) wrong();
            break;
        case Mode_Rule::Implicit_In:
            if (this->Accept_Keyword(K::KEYWORD_IN)) wrong();
            break;
        default:
            this->Skip_Keyword(K::KEYWORD_IN);
            break;
        }
        return true;
    }
    Mode_Rule rule = style_.Procedure_Parameter_Modes;
    if (rule == Mode_Rule::Consistent_Mode) {
        if (st_.Procedure_Mode_State == Mode_Decision::Explicit_In) {
            rule = Mode_Rule::Explicit_In;
        } else if (st_.Procedure_Mode_State == Mode_Decision::Implicit_In) {
            rule = Mode_Rule::Implicit_In;
        } else {
            if (this->Accept_Keyword(K::KEYWORD_IN)) {
                if (!this->Accept_Keyword(K::KEYWORD_OUT)) st_.Procedure_Mode_State = Mode_Decision::Explicit_In;
            } else if (!this->Accept_Keyword(K::KEYWORD_OUT)) {
                st_.Procedure_Mode_State = Mode_Decision::Implicit_In;
            }
            return true;
        }
    }
    switch (rule) {
    case Mode_Rule::Explicit_In:
        if (this->Accept_Keyword(K::KEYWORD_IN))
            this->Skip_Keyword(K::KEYWORD_OUT);
        else if (!this->Accept_Keyword(K::KEYWORD_OUT))
            wrong();
        break;
    case Mode_Rule::Implicit_In:
        if (this->Accept_Keyword(K::KEYWORD_IN)) {
            if (!this->Accept_Keyword(K::KEYWORD_OUT)) wrong();
        } else {
            this->Skip_Keyword(K::KEYWORD_OUT);
        }
        break;
    default:
        this->Skip_Keyword(K::KEYWORD_IN);
        this->Skip_Keyword(K::KEYWORD_OUT);
        break;
    }
    return true;
}

// generic_parameter_mode ::= [IN [OUT]]   (the mode of a generic formal object)
template <class A>
bool Ada95_Parser<A>::Generic_Parameter_Mode()
{
    if (this->Is_Keyword(K::KEYWORD_OUT)) this->Syntax_Error("Syntax error");
    Mode_Rule rule = style_.Generic_Object_Modes;
    if (rule == Mode_Rule::Consistent_Mode) {
        if (st_.Generic_Mode_State == Mode_Decision::Explicit_In) {
            rule = Mode_Rule::Explicit_In;
        } else if (st_.Generic_Mode_State == Mode_Decision::Implicit_In) {
            rule = Mode_Rule::Implicit_In;
        } else {
            if (this->Accept_Keyword(K::KEYWORD_IN)) {
                if (!this->Accept_Keyword(K::KEYWORD_OUT)) st_.Generic_Mode_State = Mode_Decision::Explicit_In;
            } else {
                st_.Generic_Mode_State = Mode_Decision::Implicit_In;
            }
            return true;
        }
    }
    const bool in = this->Accept_Keyword(K::KEYWORD_IN);
    const bool out = in && this->Accept_Keyword(K::KEYWORD_OUT);
    if (rule == Mode_Rule::Explicit_In && !in)
        Signal_Problem(Parser_Problem::Wrong_Parameter_Mode, "");
    else if (rule == Mode_Rule::Implicit_In && in && !out)
        Signal_Problem(Parser_Problem::Wrong_Parameter_Mode, "");
    return true;
}

// --- Parameter associations ------------------------------------------------------

// The associations of one parameter list are all named or all positional,
// as the first one judged is; Form keeps that first one's.
template <class A>
void Ada95_Parser<A>::Check_Association(Association_Form& form, bool named)
{
    const Association_Form this_form = named ? Association_Form::Named : Association_Form::Positional;
    if (form == Association_Form::Undecided)
        form = this_form;
    else if (form != this_form && style_.Check_Parameter_Associations)
        Signal_Problem(Parser_Problem::Mixed_Parameter_Association, "");
}

} // namespace Ada95

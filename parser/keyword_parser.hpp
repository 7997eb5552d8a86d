#pragma once
// Keyword_Parser: the token-parser kernel under every parser of the system.
//
// It turns one Text_Parser tokenizer into a parsing machine with one token of
// lookahead: tests on the lookahead (Is_), operations that consume it when it
// is there (Accept_, Skip_, Lead_), expectations that end the parse with a
// syntax error (Expect_), combinators that run productions, the glue to the
// owner's line source, and the syntax-error exception.
//
// Template parameters:
//   Words  describes the keyword and symbol enumerations, the line limit and
//          the alphabet (see Ada95::Ada_Words).
//   Owner  the class that derives from the kernel (CRTP) and supplies the
//          line source and the keyword and identifier actions:
//            void Kernel_Read_Line(int max_length, std::string_view quotes,
//                                  LINE& line, int& line_number);
//            void Keyword_Action();
//            void Identifier_Action();
//          The line source either fills the kernel's text (LINE is
//          std::string) or hands over a view of a line it holds
//          (std::string_view), which must stay as it is until the line
//          source has been called twice more: while it is the current
//          line and while it is the one before. With Owner void (the
//          comment-command parsers) the line source delivers the empty
//          text at once and both actions do nothing.
//
// Productions. A production is a parameterless member function of the Owner
// that returns bool (true: it applied; false: NOT_PARSED, its first token
// does not fit) or Status (the same two outcomes plus the body signals of
// the Ada parser). A failed alternative is a return value, never a thrown
// exception; only a syntax error throws. The combinators take productions
// by member pointer (Try (&Self::Expression)) and keep the signals: a Status
// production's signal always passes out of a combinator to its caller.
//
// Speed: the lookahead's kind and keyword or symbol index are cached as one
// integer, so Is_Keyword and Is_Symbol are one comparison. Neither the lines
// nor the tokens are copied: the last accepted token is a view of its line,
// and the line that holds it is kept as a view while it is the line before
// the current one. Only when lines without an accepted token follow it
// (comment lines), or a parse ends, is that line copied into a text of the
// kernel's own, whose capacity is kept, so that no operation allocates per
// token or per line.

#include "foundation/named_error.hpp"
#include "foundation/text.hpp"
#include "foundation/text_parser.hpp"
#include "parser/kernel_tables.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Ada95 {

// The outcome of a production that may meet a body or an instantiation
// while it parses a declaration. OK and NOT_PARSED mean what true and false
// mean for a bool production.
enum class [[nodiscard]] Status : std::uint8_t {
    OK,
    NOT_PARSED,
    HAS_PACKAGE_BODY,
    HAS_SUBPROGRAM_BODY,
    HAS_TASK_BODY,
    HAS_GENERIC_INSTANTIATION,
};

constexpr Status To_Status(bool parsed) { return parsed ? Status::OK : Status::NOT_PARSED; }

// True for the four body signals.
constexpr bool Is_Signal(Status s) { return s > Status::NOT_PARSED; }

// An exception of one parser instance; its name is the instance's full name
// followed by the exception's own, as in "SCRUTOR.VORN.A95.AP.SYNTAX_ERROR".
class Instance_Error : public Exceptions::Named_Error {
public:
    explicit Instance_Error(std::string name) : name_(std::move(name)) {}
    const char* name() const noexcept override { return name_.c_str(); }

private:
    std::string name_;
};

// Thrown by Syntax_Error; ends the parse of a file.
class Syntax_Error_Exception : public Instance_Error {
public:
    using Instance_Error::Instance_Error;
};

// Whether Words has constant tokenizer tables (Words::Kernel_Tables).
template <class Words, class = void> struct Has_Kernel_Tables : std::false_type {};
template <class Words>
struct Has_Kernel_Tables<Words, std::void_t<decltype(Words::Kernel_Tables())>> : std::true_type {};

template <class Words, class Owner = void>
class Keyword_Parser {
public:
    using Keyword = typename Words::Keyword;
    using Symbol = typename Words::Symbol;
    using Self = std::conditional_t<std::is_void_v<Owner>, Keyword_Parser, Owner>;

    // Instance_Name is the kernel's full name, such as "SCRUTOR.VORN.A95.AP".
    explicit Keyword_Parser(std::string instance_name);
    Keyword_Parser(const Keyword_Parser&) = delete;
    Keyword_Parser& operator=(const Keyword_Parser&) = delete;

    // --- Names of the kernel's exceptions -----------------------------------
    const std::string& Instance_Name() const { return instance_name_; }
    std::string Syntax_Error_Name() const { return instance_name_ + ".SYNTAX_ERROR"; }
    std::string Not_Parsed_Name() const { return instance_name_ + ".NOT_PARSED"; }
    std::string End_Expected_Name() const { return instance_name_ + ".END_EXPECTED"; }

    // --- Lists for the tokenizer --------------------------------------------
    static std::string Keyword_Image(Keyword k, std::string_view prefix, bool upper);
    static std::string Keyword_Text(Keyword k);
    static std::string_view Symbol_Image(Symbol s) { return Words::Symbol_Image(s); }
    static std::string Build_Keyword_List();
    static std::string Build_Symbol_List();
    // The tokenizer's tables: the constant ones of the words
    // (Words::Kernel_Tables) when they have them, else tables made of the
    // lists above at the first kernel of these words, which the later ones
    // share.
    static const Text_Parser::Tables& Tables();

    // --- Input ---------------------------------------------------------------
    // Restarts the scan of the current line at Start_Column.
    void Set_Source(int start_column);
    // Makes the current line empty, so that the next token comes from the
    // next line of the line source.
    void Restart();
    // Makes Line the current line and scans it from its first column.
    void Set_Line(std::string_view line);
    bool At_End() const { return end_of_source_; }
    // Accepts the lookahead token whatever it is.
    void Advance();

    // --- Tests on the lookahead ---------------------------------------------
    bool Is_Identifier() const { return key_ == Word_Key; }
    bool Is_Number() const { return key_ == Number_Key; }
    bool Is_Word() const { return key_ == Word_Key || key_ == Number_Key; }
    bool Is_Keyword(Keyword k) const { return key_ == static_cast<int>(k); }
    bool Is_Keyword_In(std::initializer_list<Keyword> list) const;
    bool Is_Symbol(Symbol s) const { return key_ == Symbol_Base + static_cast<int>(s); }
    bool Is_Symbol_In(std::initializer_list<Symbol> list) const;
    bool Is_Character_Literal();
    bool Is_String_Literal();
    // The lookahead's text (valid until the next token is scanned).
    std::string_view Lookahead_Text() const { return la_text_; }

    // --- Consuming operations -----------------------------------------------
    bool Accept_Identifier();
    void Skip_Identifier() { (void)Accept_Identifier(); }
    [[nodiscard]] bool Lead_Identifier() { return Accept_Identifier(); }
    void Expect_Identifier();
    bool Accept_Number();
    [[nodiscard]] bool Lead_Number() { return Accept_Number(); }
    bool Accept_Word();
    bool Accept_Character_Literal();
    [[nodiscard]] bool Lead_Character_Literal() { return Accept_Character_Literal(); }
    bool Accept_String_Literal();
    [[nodiscard]] bool Lead_String_Literal() { return Accept_String_Literal(); }
    bool Accept_Keyword(Keyword k);
    void Skip_Keyword(Keyword k) { (void)Accept_Keyword(k); }
    [[nodiscard]] bool Lead_Keyword(Keyword k) { return Accept_Keyword(k); }
    void Expect_Keyword(Keyword k);
    bool Accept_Keyword_In(std::initializer_list<Keyword> list);
    bool Accept_Symbol(Symbol s);
    [[nodiscard]] bool Lead_Symbol(Symbol s) { return Accept_Symbol(s); }
    void Expect_Symbol(Symbol s);
    bool Accept_Symbol_In(std::initializer_list<Symbol> list);

    static bool Contains_Keyword(std::initializer_list<Keyword> list, Keyword k);
    static bool Contains_Symbol(std::initializer_list<Symbol> list, Symbol s);

    // --- Errors ----------------------------------------------------------------
    // Keeps Message and throws the syntax error.
    [[noreturn]] void Syntax_Error(std::string_view message);
    // Advances past the offending token, then Syntax_Error ("Syntax error"
    // when What is empty, otherwise What & " expected").
    [[noreturn]] void Expected(std::string_view what);
    const std::string& Syntax_Error_Message() const { return syntax_message_; }

    // --- The last accepted token ---------------------------------------------
    int Token_Line() const { return token_line_; }
    int Token_Column() const { return token_column_; }
    std::string_view Token_Text() const { return token_; }
    std::string Token_Unbounded_Text() const { return std::string(Token_Text()); }
    // The source line that holds the last accepted token.
    std::string_view Token_Line_Text() const;
    // The value of the string literal last recognised.
    const std::string& String_Value() const { return string_value_; }

    // --- Combinators -------------------------------------------------------------
    template <class R> bool Try(R (Self::*p)());
    template <class R> auto Optional(R (Self::*p)());
    template <class R> auto Must(R (Self::*p)());
    template <class R> auto Zero_Or_More(R (Self::*p)());
    template <class R> auto One_Or_More(R (Self::*p)());
    template <class R> auto Lead_One_Or_More(R (Self::*p)());
    template <class... R> auto Try_Any_Of(R (Self::*... p)());
    template <class... R> auto Any_Of(R (Self::*... p)());
    template <class... R> auto Must_Any_Of(R (Self::*... p)());

    // Status forms of Try: the production's outcome itself.
    Status Try_Status(Status (Self::*p)()) { return Run(p); }

protected:
    // The tokenizer's line reader: keeps the line being left when it holds
    // the last accepted token, then asks the owner for the next line.
    void Next_Source_Line(std::string_view& line, int& line_number);

    // Copies into the kernel's own texts what the views of the owner's lines
    // hold: the current line, the line before and the token (at the end of
    // a parse, after which the owner may reuse its lines).
    void Keep_Lines();
    // Forgets them instead (when they cannot be copied).
    void Drop_Lines() noexcept
    {
        line_ = previous_ = token_ = la_text_ = {};
        previous_owned_ = true;
        parser_.Drop_Token();
    }

private:
    // Whether the owner's line source hands over views.
    template <class S, class = void> struct Delivers_Views : std::false_type {};
    template <class S>
    struct Delivers_Views<S, std::void_t<decltype(std::declval<S&>().Kernel_Read_Line(
                                 0, std::string_view(), std::declval<std::string_view&>(), std::declval<int&>()))>>
        : std::true_type {};
    static constexpr bool Owner_Delivers_Views()
    {
        if constexpr (std::is_void_v<Owner>) return false;
        else return Delivers_Views<Owner>::value;
    }
    static bool Within(std::string_view part, std::string_view whole)
    {
        const auto p = reinterpret_cast<std::uintptr_t>(part.data());
        const auto w = reinterpret_cast<std::uintptr_t>(whole.data());
        return !part.empty() && p >= w && p + part.size() <= w + whole.size();
    }
    // The token, when it lies in From, moves to the same place in To.
    void Rebase_Token(std::string_view from, std::string_view to)
    {
        if (Within(token_, from)) token_ = to.substr(static_cast<std::size_t>(token_.data() - from.data()), token_.size());
    }
    // The line before becomes a copy of its own.
    void Own_Previous();

    static constexpr int Symbol_Base = 256;
    static constexpr int Word_Key = -1;
    static constexpr int Number_Key = -2;
    static constexpr int Other_Key = -3;

    Self& self() { return static_cast<Self&>(*this); }
    template <class R> R Run(R (Self::*p)()) { return (self().*p)(); }
    static Status To_Result(bool parsed) { return To_Status(parsed); }
    static Status To_Result(Status s) { return s; }
    void Scan();
    void Record_Lookahead();
    void Identifier_Accepted();
    void Keyword_Accepted();
    bool Find_String_Literal();

    std::string instance_name_;
    Text_Parser::Parser parser_;

    // The lookahead: its kind and index as one key (keyword index, symbol
    // index + Symbol_Base, or one of the negative kind keys), its text,
    // line and column.
    int key_ = Other_Key;
    std::string_view la_text_;
    int la_line_ = 0;
    int la_column_ = 1;

    // The last accepted token: a view of the current line, of the line
    // before or of token_store_.
    std::string_view token_;
    int token_line_ = 0;
    int token_column_ = 1;

    // The current line; the line that holds the last accepted token when it
    // is not the current one (a view of the owner's line, or a copy in
    // previous_store_).
    std::string_view line_;
    std::string_view previous_;
    bool previous_owned_ = true;
    // The kernel's own texts: the line set by Set_Line (and the one a line
    // source that fills a text fills), the line before and a token that
    // lies in no line.
    std::string line_store_;
    std::string previous_store_;
    std::string token_store_;
    int line_number_ = 0;
    bool end_of_source_ = true;

    std::string string_value_;
    int restart_column_ = 1;
    std::string syntax_message_;
};

// ============================================================================
// Implementation
// ============================================================================

template <class W, class O>
Keyword_Parser<W, O>::Keyword_Parser(std::string instance_name)
    : instance_name_(std::move(instance_name)),
      parser_(W::Line_Limit, Text_Parser::Number_Style::BASED_LITERALS,
              W::Latin_1 ? Text_Parser::Alphabet::LATIN_1_ALPHABET
                         : Text_Parser::Alphabet::BASIC_ALPHABET)
{
    parser_.Use_Tables(Tables());
    parser_.Set_Reader([this](Text_Parser::Parser&, std::string_view& line, int& number) {
        Next_Source_Line(line, number);
    });
}

template <class W, class O>
const Text_Parser::Tables& Keyword_Parser<W, O>::Tables()
{
    if constexpr (Has_Kernel_Tables<W>::value) {
        return W::Kernel_Tables();
    } else {
        // Made at the first kernel of these words; every later one shares them.
        static const Text_Parser::Built_Tables made = [] {
            Text_Parser::Built_Tables t;
            t.Set_Keywords(Kernel_Options, Build_Keyword_List());
            t.Set_Symbols(Build_Symbol_List(),
                          W::Latin_1 ? Text_Parser::Alphabet::LATIN_1_ALPHABET : Text_Parser::Alphabet::BASIC_ALPHABET);
            return t;
        }();
        return made.View();
    }
}

template <class W, class O>
std::string Keyword_Parser<W, O>::Keyword_Image(Keyword k, std::string_view prefix, bool upper)
{
    std::string_view image = W::Keyword_Image(k);
    if (image.size() <= prefix.size()) return std::string();
    std::string result(image.substr(prefix.size()));
    for (char& c : result) c = upper ? Text::Upper_Of(c) : Text::Lower_Of(c);
    return result;
}

template <class W, class O>
std::string Keyword_Parser<W, O>::Keyword_Text(Keyword k)
{
    return Keyword_Image(k, std::string_view("Keyword_", Keyword_Prefix_Length), false);
}

template <class W, class O>
std::string Keyword_Parser<W, O>::Build_Keyword_List()
{
    std::string list = "$";
    for (int i = 0; i < W::Keyword_Count; ++i) {
        list += Keyword_Text(static_cast<Keyword>(i));
        list += '$';
    }
    return list;
}

template <class W, class O>
std::string Keyword_Parser<W, O>::Build_Symbol_List()
{
    std::string list = "$";
    for (int i = 0; i < W::Symbol_Count; ++i) {
        list += W::Symbol_Image(static_cast<Symbol>(i));
        list += '$';
    }
    return list;
}

template <class W, class O>
void Keyword_Parser<W, O>::Own_Previous()
{
    if (previous_owned_) return;
    previous_store_.assign(previous_.data(), previous_.size());
    Rebase_Token(previous_, previous_store_);
    previous_ = previous_store_;
    previous_owned_ = true;
}

template <class W, class O>
void Keyword_Parser<W, O>::Keep_Lines()
{
    parser_.Keep_Token();
    la_text_ = parser_.Token_View();
    Own_Previous();
    if (!Within(line_, line_store_) && !line_.empty()) {
        line_store_.assign(line_.data(), line_.size());
        Rebase_Token(line_, line_store_);
        line_ = line_store_;
    }
    if (!token_.empty() && !Within(token_, line_) && !Within(token_, previous_) && !Within(token_, token_store_)) {
        token_store_.assign(token_.data(), token_.size());
        token_ = token_store_;
    }
}

template <class W, class O>
void Keyword_Parser<W, O>::Next_Source_Line(std::string_view& line, int& line_number)
{
    // Keep the line being left only when the last accepted token is on it,
    // so that Token_Line_Text names the token's own line even when lines
    // without tokens follow it. The owner keeps that line as it is while
    // it is the line before; when it is to stay longer, it is copied.
    if (token_line_ == line_number_) {
        previous_ = line_;
        previous_owned_ = false;
    } else {
        Own_Previous();
    }
    if constexpr (std::is_void_v<O>) {
        line_ = {};
        line_number = 1;
    } else if constexpr (Owner_Delivers_Views()) {
        try {
            self().Kernel_Read_Line(W::Line_Limit, "\"", line_, line_number);
        } catch (...) {
            Own_Previous();
            throw;
        }
    } else {
        // The owner fills line_store_: the line before moves out first.
        if (!previous_owned_) {
            // The line being left is all of line_store_: its text changes
            // places, so that nothing is copied.
            const std::string_view old = previous_;
            std::swap(previous_store_, line_store_);
            previous_ = previous_store_;
            Rebase_Token(old, previous_);
            previous_owned_ = true;
        }
        self().Kernel_Read_Line(W::Line_Limit, "\"", line_store_, line_number);
        line_ = line_store_;
    }
    line_number_ = line_number;
    line = line_;
}

template <class W, class O>
void Keyword_Parser<W, O>::Record_Lookahead()
{
    switch (parser_.Kind()) {
    case Text_Parser::Token_Kind::WORD: key_ = Word_Key; break;
    case Text_Parser::Token_Kind::NUMBER: key_ = Number_Key; break;
    case Text_Parser::Token_Kind::KEYWORD: key_ = parser_.Keyword(); break;
    case Text_Parser::Token_Kind::SYMBOL: key_ = Symbol_Base + parser_.Symbol(); break;
    default: key_ = Other_Key; break;
    }
    la_text_ = parser_.Token_View();
    la_line_ = parser_.Token_Line();
    la_column_ = parser_.Token_Column();
}

template <class W, class O>
void Keyword_Parser<W, O>::Scan()
{
    if (!parser_.Try_Next_Token()) end_of_source_ = true;
    Record_Lookahead();
}

template <class W, class O>
void Keyword_Parser<W, O>::Advance()
{
    // The lookahead is a view of the current line, unless the tokenizer
    // holds it (a token kept over a Set_Text): that one is copied.
    if (la_text_.empty()) {
        token_ = {};
    } else if (Within(la_text_, line_)) {
        token_ = la_text_;
    } else {
        token_store_.assign(la_text_.data(), la_text_.size());
        token_ = token_store_;
    }
    token_line_ = la_line_;
    token_column_ = la_column_;
    Scan();
}

template <class W, class O>
void Keyword_Parser<W, O>::Set_Source(int start_column)
{
    parser_.Set_Text(line_, start_column);
    end_of_source_ = false;
    Record_Lookahead();
    Advance();
}

template <class W, class O>
void Keyword_Parser<W, O>::Restart()
{
    line_ = {};
    Set_Source(1);
}

template <class W, class O>
void Keyword_Parser<W, O>::Set_Line(std::string_view line)
{
    // What refers to the kernel's line text keeps a copy of its own before
    // the text changes.
    parser_.Keep_Token();
    if (Within(token_, line_store_)) {
        token_store_.assign(token_.data(), token_.size());
        token_ = token_store_;
    }
    if (Within(previous_, line_store_)) {
        previous_owned_ = false;
        Own_Previous();
    }
    line_store_.assign(line.data(), line.size());
    line_ = line_store_;
    Set_Source(1);
}

template <class W, class O>
bool Keyword_Parser<W, O>::Is_Keyword_In(std::initializer_list<Keyword> list) const
{
    for (Keyword k : list)
        if (Is_Keyword(k)) return true;
    return false;
}

template <class W, class O>
bool Keyword_Parser<W, O>::Is_Symbol_In(std::initializer_list<Symbol> list) const
{
    for (Symbol s : list)
        if (Is_Symbol(s)) return true;
    return false;
}

template <class W, class O>
bool Keyword_Parser<W, O>::Contains_Keyword(std::initializer_list<Keyword> list, Keyword k)
{
    for (Keyword x : list)
        if (x == k) return true;
    return false;
}

template <class W, class O>
bool Keyword_Parser<W, O>::Contains_Symbol(std::initializer_list<Symbol> list, Symbol s)
{
    for (Symbol x : list)
        if (x == s) return true;
    return false;
}

template <class W, class O>
void Keyword_Parser<W, O>::Identifier_Accepted()
{
    if constexpr (!std::is_void_v<O>) self().Identifier_Action();
}

template <class W, class O>
void Keyword_Parser<W, O>::Keyword_Accepted()
{
    if constexpr (!std::is_void_v<O>) self().Keyword_Action();
}

template <class W, class O>
bool Keyword_Parser<W, O>::Accept_Identifier()
{
    if (key_ != Word_Key) return false;
    Advance();
    Identifier_Accepted();
    return true;
}

template <class W, class O>
void Keyword_Parser<W, O>::Expect_Identifier()
{
    if (!Accept_Identifier()) Expected("Identifier");
}

template <class W, class O>
bool Keyword_Parser<W, O>::Accept_Number()
{
    if (key_ != Number_Key) return false;
    Advance();
    return true;
}

template <class W, class O>
bool Keyword_Parser<W, O>::Accept_Word()
{
    if (!Is_Word()) return false;
    Advance();
    return true;
}

template <class W, class O>
bool Keyword_Parser<W, O>::Accept_Keyword(Keyword k)
{
    if (!Is_Keyword(k)) return false;
    Advance();
    Keyword_Accepted();
    return true;
}

template <class W, class O>
void Keyword_Parser<W, O>::Expect_Keyword(Keyword k)
{
    if (!Accept_Keyword(k)) Expected(Keyword_Text(k));
}

template <class W, class O>
bool Keyword_Parser<W, O>::Accept_Keyword_In(std::initializer_list<Keyword> list)
{
    if (!Is_Keyword_In(list)) return false;
    Advance();
    Keyword_Accepted();
    return true;
}

template <class W, class O>
bool Keyword_Parser<W, O>::Accept_Symbol(Symbol s)
{
    if (!Is_Symbol(s)) return false;
    Advance();
    return true;
}

template <class W, class O>
void Keyword_Parser<W, O>::Expect_Symbol(Symbol s)
{
    if (!Accept_Symbol(s)) Expected("Symbol " + std::string(W::Symbol_Image(s)));
}

template <class W, class O>
bool Keyword_Parser<W, O>::Accept_Symbol_In(std::initializer_list<Symbol> list)
{
    if (!Is_Symbol_In(list)) return false;
    Advance();
    return true;
}

// A character literal is an apostrophe, one character and an apostrophe on
// the raw line at the lookahead's column; the tokenizer sees only the
// apostrophe symbol.
template <class W, class O>
bool Keyword_Parser<W, O>::Is_Character_Literal()
{
    std::size_t col = static_cast<std::size_t>(la_column_);
    if (col < 1 || col > line_.size() || line_[col - 1] != '\'') return false;
    if (line_.size() <= col + 1 || line_[col + 1] != '\'') return false;
    restart_column_ = static_cast<int>(col) + 3;
    return true;
}

template <class W, class O>
bool Keyword_Parser<W, O>::Accept_Character_Literal()
{
    if (!Is_Character_Literal()) return false;
    Set_Source(restart_column_);
    return true;
}

// Reads the string literal that starts at the lookahead's column of the raw
// line into String_Value, a doubled delimiter standing for one.
template <class W, class O>
bool Keyword_Parser<W, O>::Find_String_Literal()
{
    std::size_t col = static_cast<std::size_t>(la_column_);
    if (col < 1 || col > line_.size()) return false;
    const char quote = line_[col - 1];
    if (quote != '"') return false;
    std::size_t from = col + 1; // position after the delimiter, from 1
    bool first = true;
    for (;;) {
        std::size_t p = line_.find(quote, from - 1); // 0-based
        if (p == std::string::npos) return false;
        std::size_t position = p + 1; // from 1
        restart_column_ = static_cast<int>(position) + 1;
        if (first) {
            string_value_.clear();
            first = false;
        }
        string_value_.append(line_.data() + (from - 1), position - from);
        std::size_t restart = position + 1;
        if (restart < line_.size() && line_[restart - 1] == quote) {
            string_value_ += quote;
            from = restart + 1;
            continue;
        }
        return true;
    }
}

template <class W, class O>
bool Keyword_Parser<W, O>::Is_String_Literal()
{
    return Find_String_Literal();
}

template <class W, class O>
bool Keyword_Parser<W, O>::Accept_String_Literal()
{
    if (!Is_String_Literal()) return false;
    Set_Source(restart_column_);
    return true;
}

template <class W, class O>
void Keyword_Parser<W, O>::Syntax_Error(std::string_view message)
{
    syntax_message_.assign(message.data(), message.size());
    throw Syntax_Error_Exception(Syntax_Error_Name());
}

template <class W, class O>
void Keyword_Parser<W, O>::Expected(std::string_view what)
{
    Advance();
    if (what.empty()) Syntax_Error("Syntax error");
    std::string message(what);
    message += " expected";
    Syntax_Error(message);
}

template <class W, class O>
std::string_view Keyword_Parser<W, O>::Token_Line_Text() const
{
    // A delivered line is never empty; the empty line is the end of the
    // input, after which the token's line is the one left last.
    return token_line_ == line_number_ && !line_.empty() ? line_ : previous_;
}

// --- Combinators -------------------------------------------------------------

template <class W, class O>
template <class R>
bool Keyword_Parser<W, O>::Try(R (Self::*p)())
{
    static_assert(std::is_same_v<R, bool>, "Try of a Status production: use its result");
    return Run(p);
}

template <class W, class O>
template <class R>
auto Keyword_Parser<W, O>::Optional(R (Self::*p)())
{
    if constexpr (std::is_same_v<R, bool>) {
        (void)Run(p);
    } else {
        Status s = Run(p);
        return s == Status::NOT_PARSED ? Status::OK : s;
    }
}

template <class W, class O>
template <class R>
auto Keyword_Parser<W, O>::Must(R (Self::*p)())
{
    if constexpr (std::is_same_v<R, bool>) {
        if (!Run(p)) Expected("");
    } else {
        Status s = Run(p);
        if (s == Status::NOT_PARSED) Expected("");
        return s;
    }
}

template <class W, class O>
template <class R>
auto Keyword_Parser<W, O>::Zero_Or_More(R (Self::*p)())
{
    if constexpr (std::is_same_v<R, bool>) {
        while (Run(p)) {}
    } else {
        for (;;) {
            Status s = Run(p);
            if (s == Status::NOT_PARSED) return Status::OK;
            if (s != Status::OK) return s;
        }
    }
}

template <class W, class O>
template <class R>
auto Keyword_Parser<W, O>::One_Or_More(R (Self::*p)())
{
    if constexpr (std::is_same_v<R, bool>) {
        Must(p);
        Zero_Or_More(p);
    } else {
        Status s = Must(p);
        if (s != Status::OK) return s;
        return Zero_Or_More(p);
    }
}

template <class W, class O>
template <class R>
auto Keyword_Parser<W, O>::Lead_One_Or_More(R (Self::*p)())
{
    if constexpr (std::is_same_v<R, bool>) {
        if (!Run(p)) return false;
        Zero_Or_More(p);
        return true;
    } else {
        Status s = Run(p);
        if (s != Status::OK) return s;
        return Zero_Or_More(p);
    }
}

template <class W, class O>
template <class... R>
auto Keyword_Parser<W, O>::Try_Any_Of(R (Self::*... p)())
{
    if constexpr ((std::is_same_v<R, bool> && ...)) {
        return (Run(p) || ...);
    } else {
        Status s = Status::NOT_PARSED;
        // Stops at the first alternative that does not answer NOT_PARSED.
        (void)((s = To_Result(Run(p)), s != Status::NOT_PARSED) || ...);
        return s;
    }
}

template <class W, class O>
template <class... R>
auto Keyword_Parser<W, O>::Any_Of(R (Self::*... p)())
{
    return Try_Any_Of(p...);
}

template <class W, class O>
template <class... R>
auto Keyword_Parser<W, O>::Must_Any_Of(R (Self::*... p)())
{
    if constexpr ((std::is_same_v<R, bool> && ...)) {
        if (!Try_Any_Of(p...)) Expected("");
    } else {
        Status s = Try_Any_Of(p...);
        if (s == Status::NOT_PARSED) Expected("");
        return s;
    }
}

} // namespace Ada95

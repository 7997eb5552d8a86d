/*
 * Exercises the Keyword_Parser template on a toy language of three keywords and seven symbols,
 * small enough to check by hand. Test_Words supplies the words and limits; Test_Kernel feeds lines
 * from a vector through Kernel_Read_Line, logs its keyword and identifier actions and lends small
 * productions to the combinators. A test calls Start first and then the Is_, Accept_ and Expect_
 * forms, which look at the next token, while Token_Text and Token_Column tell of the last one
 * consumed. The final test leaves the toy words and compares two sets of Ada tables.
 */
#include "parser/keyword_parser.hpp"

#include "parser/ada_words.hpp"
#include "parser/testing/kernel_tables.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ada95;

namespace {

enum class Word : std::uint8_t { KEYWORD_BEGIN, KEYWORD_END, KEYWORD_IF };
enum class Mark : std::uint8_t { Semicolon, Comma, Left, Right, Assign, Quote, Apostrophe };

// Images are looked up by enumerator value, so both arrays must keep the order of Word and Mark,
// and the two counts must equal the number of enumerators.
struct Test_Words {
    using Keyword = Word;
    using Symbol = Mark;
    static constexpr int Keyword_Count = 3;
    static constexpr int Symbol_Count = 7;
    static constexpr int Line_Limit = 80;
    static constexpr bool Latin_1 = false;
    static std::string_view Keyword_Image(Keyword k)
    {
        static const char* const images[] = {"KEYWORD_BEGIN", "KEYWORD_END", "KEYWORD_IF"};
        return images[static_cast<int>(k)];
    }
    static std::string_view Symbol_Image(Symbol s)
    {
        static const char* const images[] = {";", ",", "(", ")", ":=", "\"", "'"};
        return images[static_cast<int>(s)];
    }
};

// A kernel over inline lines that logs its two actions and has a few
// productions for the combinators.
class Test_Kernel : public Keyword_Parser<Test_Words, Test_Kernel> {
public:
    Test_Kernel() : Keyword_Parser("TEST.AP") {}

    std::vector<std::string> lines;
    // Zero-based index of the line to deliver next; after the increment it is also the one-based
    // number of the line just delivered.
    std::size_t next = 0;
    std::string log;

    void Kernel_Read_Line(int max_length, std::string_view quotes, std::string& line, int& number)
    {
        EXPECT_EQ(80, max_length);
        EXPECT_EQ("\"", quotes);
        if (next < lines.size()) {
            line = lines[next++];
            number = static_cast<int>(next);
        } else {
            // Past the last line the text comes back empty and number keeps its value; the tests
            // reach At_End through this.
            line.clear();
        }
    }
    void Keyword_Action() { log += "K"; }
    void Identifier_Action() { log += "I"; }

    void Start(std::vector<std::string> source)
    {
        lines = std::move(source);
        next = 0;
        // Restart comes last, so that reading begins with the first line of the new source and not
        // with what the previous one left.
        Restart();
    }

    // begin_end ::= BEGIN END
    bool Begin_End()
    {
        // A missing BEGIN returns false, which lets a combinator try another production; once
        // BEGIN is taken, a missing END raises a syntax error instead.
        if (!Lead_Keyword(Word::KEYWORD_BEGIN)) return false;
        Expect_Keyword(Word::KEYWORD_END);
        return true;
    }
    // two_then_fail ::= identifier identifier, then NOT_PARSED
    bool Two_Then_Fail()
    {
        if (!Accept_Identifier()) return false;
        Skip_Identifier();
        return false;
    }
    // Gives the accept call the form of a Test_Kernel member without arguments, so that its
    // address can be handed to a combinator.
    bool Identifier() { return Accept_Identifier(); }
    bool Any_Word() { return Accept_Word(); }
    // Shows a third outcome besides success and NOT_PARSED: a signal that the combinators have to
    // hand on to their caller.
    Status Signal_At_If()
    {
        if (!Accept_Keyword(Word::KEYWORD_IF)) return Status::NOT_PARSED;
        return Status::HAS_TASK_BODY;
    }
};

// Runs the steps and returns the message kept in the parser, after checking the exception's name.
// A run that raises nothing gives "no error", which then fails the caller's comparison. As run is
// a plain function pointer, the lambdas passed here can't capture and get the parser as their
// argument.
std::string Message_Of(Test_Kernel& k, void (*run)(Test_Kernel&))
{
    try {
        run(k);
    } catch (const Syntax_Error_Exception& e) {
        EXPECT_STREQ("TEST.AP.SYNTAX_ERROR", e.name());
        return k.Syntax_Error_Message();
    }
    return "no error";
}

} // namespace

TEST(Keyword_Parser, Builds_The_Tokenizer_Lists)
{
    using AP = Keyword_Parser<Test_Words>;
    EXPECT_EQ("$begin$end$if$", AP::Build_Keyword_List());
    EXPECT_EQ("$;$,$($)$:=$\"$'$", AP::Build_Symbol_List());
    EXPECT_EQ("end", AP::Keyword_Text(Word::KEYWORD_END));
    // The prefix serves by its length: 9 characters off KEYWORD_BEGIN leave EGIN, and the 10
    // digits below take away all of KEYWORD_IF though they match none of it.
    EXPECT_EQ("EGIN", AP::Keyword_Image(Word::KEYWORD_BEGIN, "KEYWORD_B", true));
    EXPECT_EQ("", AP::Keyword_Image(Word::KEYWORD_IF, "0123456789", true));
}

TEST(Keyword_Parser, Tests_And_Accepts_Tokens_And_Runs_The_Actions)
{
    Test_Kernel k;
    k.Start({"Begin x 42 ( := ;", "end"});
    EXPECT_TRUE(k.Is_Keyword(Word::KEYWORD_BEGIN));
    EXPECT_FALSE(k.Is_Identifier());
    EXPECT_TRUE(k.Accept_Keyword_In({Word::KEYWORD_IF, Word::KEYWORD_BEGIN}));
    EXPECT_EQ("Begin", k.Token_Text());
    EXPECT_EQ(1, k.Token_Line());
    EXPECT_EQ(1, k.Token_Column());
    // A failed accept consumes nothing, so x is still there for the next call.
    EXPECT_FALSE(k.Accept_Number());
    EXPECT_TRUE(k.Accept_Identifier());
    // The next token is 42 here, so a number counts as a word too.
    EXPECT_TRUE(k.Is_Word());
    EXPECT_TRUE(k.Accept_Number());
    EXPECT_EQ("42", k.Token_Text());
    EXPECT_TRUE(k.Is_Symbol_In({Mark::Comma, Mark::Left}));
    EXPECT_TRUE(k.Accept_Symbol(Mark::Left));
    EXPECT_TRUE(k.Accept_Symbol_In({Mark::Assign}));
    EXPECT_EQ(":=", k.Token_Text());
    k.Expect_Symbol(Mark::Semicolon);
    EXPECT_EQ(17, k.Token_Column());
    EXPECT_FALSE(k.At_End());
    k.Expect_Keyword(Word::KEYWORD_END);
    EXPECT_EQ(2, k.Token_Line());
    EXPECT_TRUE(k.At_End());
    // One letter each for Begin, x and end; accepting the number and the symbols runs neither
    // action.
    EXPECT_EQ("KIK", k.log);
}

TEST(Keyword_Parser, Expect_Forms_Name_What_Is_Missing_At_The_Offending_Token)
{
    Test_Kernel k;
    k.Start({"x ) y"});
    EXPECT_EQ("Symbol ; expected", Message_Of(k, [](Test_Kernel& k) {
                  k.Skip_Identifier();
                  k.Expect_Symbol(Mark::Semicolon);
              }));
    // The failed Expect_Symbol has consumed the parenthesis, so the error position is that of the
    // offending token and the next call starts at y.
    EXPECT_EQ(")", k.Token_Text());
    EXPECT_EQ(3, k.Token_Column());
    EXPECT_EQ("if expected", Message_Of(k, [](Test_Kernel& k) { k.Expect_Keyword(Word::KEYWORD_IF); }));
    EXPECT_EQ("y", k.Token_Text());
    k.Start({"("});
    EXPECT_EQ("Identifier expected", Message_Of(k, [](Test_Kernel& k) { k.Expect_Identifier(); }));
    k.Start({";"});
    k.Skip_Identifier();
    EXPECT_EQ("Syntax error", Message_Of(k, [](Test_Kernel& k) { k.Syntax_Error("Syntax error"); }));
}

TEST(Keyword_Parser, Combinators_Keep_What_Failed_Alternatives_Consumed)
{
    Test_Kernel k;
    k.Start({"a b c begin end"});
    EXPECT_FALSE(k.Try(&Test_Kernel::Two_Then_Fail));
    EXPECT_EQ("b", k.Token_Text()) << "no position is restored";
    EXPECT_TRUE(k.Try_Any_Of(&Test_Kernel::Begin_End, &Test_Kernel::Identifier,
                             &Test_Kernel::Any_Word));
    EXPECT_EQ("c", k.Token_Text()) << "the first alternative that applies wins";
    // The next token is begin, so this matches zero times and leaves it for Any_Of.
    k.Zero_Or_More(&Test_Kernel::Identifier);
    EXPECT_TRUE(k.Any_Of(&Test_Kernel::Identifier, &Test_Kernel::Begin_End));
    EXPECT_TRUE(k.At_End());

    k.Start({"begin"});
    EXPECT_EQ("Syntax error", Message_Of(k, [](Test_Kernel& k) { k.One_Or_More(&Test_Kernel::Identifier); }));
    k.Start({"begin end"});
    // With nothing to match, the Lead_ form returns false where One_Or_More raises, and it leaves
    // begin in place for Must.
    EXPECT_FALSE(k.Lead_One_Or_More(&Test_Kernel::Identifier));
    EXPECT_EQ("Syntax error", Message_Of(k, [](Test_Kernel& k) { k.Must(&Test_Kernel::Identifier); }));
    EXPECT_EQ("begin", k.Token_Text()) << "Must consumes the offending token";
    k.Start({"end"});
    EXPECT_EQ("Syntax error", Message_Of(k, [](Test_Kernel& k) {
                  k.Must_Any_Of(&Test_Kernel::Identifier, &Test_Kernel::Begin_End);
              }));
}

TEST(Keyword_Parser, Status_Productions_Pass_Their_Signals_Out)
{
    Test_Kernel k;
    k.Start({"if x if"});
    // The signal ends the choice at once: if is consumed and x is left for the next call, where
    // Signal_At_If doesn't apply and Identifier gives OK.
    EXPECT_EQ(Status::HAS_TASK_BODY, k.Any_Of(&Test_Kernel::Signal_At_If, &Test_Kernel::Identifier));
    EXPECT_EQ(Status::OK, k.Any_Of(&Test_Kernel::Signal_At_If, &Test_Kernel::Identifier));
    EXPECT_EQ("x", k.Token_Text());
    // The repetition stops at the signal too and does not turn it into OK; with the input used up,
    // both calls below match nothing and give OK.
    EXPECT_EQ(Status::HAS_TASK_BODY, k.Zero_Or_More(&Test_Kernel::Signal_At_If));
    EXPECT_EQ(Status::OK, k.Optional(&Test_Kernel::Signal_At_If));
    EXPECT_EQ(Status::OK, k.Zero_Or_More(&Test_Kernel::Signal_At_If));
}

TEST(Keyword_Parser, Reads_String_And_Character_Literals_From_The_Line)
{
    Test_Kernel k;
    k.Start({"\"a\"\"b\" 'x' ''' 'y \"open"});
    EXPECT_TRUE(k.Accept_String_Literal());
    EXPECT_EQ("a\"b", k.String_Value());
    EXPECT_EQ("\"", k.Token_Text()) << "the delimiter, not the literal";
    // The literal fills columns 1 to 6, so the column after accepting it is the one just behind
    // its closing quote; likewise 11 for 'x' in columns 8 to 10.
    EXPECT_EQ(7, k.Token_Column());
    EXPECT_TRUE(k.Accept_Character_Literal());
    EXPECT_EQ(11, k.Token_Column());
    EXPECT_EQ("'", k.Token_Text());
    EXPECT_TRUE(k.Is_Character_Literal()) << "an apostrophe between apostrophes";
    EXPECT_TRUE(k.Accept_Character_Literal());
    EXPECT_FALSE(k.Is_Character_Literal()) << "'y is no literal";
    // Steps over the lone apostrophe, so that y can be read as an identifier.
    k.Advance();
    EXPECT_TRUE(k.Accept_Identifier());
    EXPECT_FALSE(k.Is_String_Literal()) << "a literal not closed on its line";
    // The rejected literal leaves the value of the last accepted one.
    EXPECT_EQ("a\"b", k.String_Value());
}

TEST(Keyword_Parser, Token_Line_Text_Is_The_Line_Of_The_Last_Accepted_Token)
{
    Test_Kernel k;
    k.Start({"a", "   ", "  ", "b c"});
    k.Skip_Identifier();
    EXPECT_EQ("a", k.Token_Line_Text()) << "the lookahead b is already on line 4";
    k.Skip_Identifier();
    EXPECT_EQ("b c", k.Token_Line_Text());
    k.lines = {"x y"};
    k.next = 0;
    k.Restart();
    k.Skip_Identifier();
    k.Skip_Identifier();
    EXPECT_TRUE(k.At_End());
    EXPECT_EQ("x y", k.Token_Line_Text()) << "at the end of the input";
}

TEST(Keyword_Parser, Command_Parsers_Scan_One_Text_Without_A_Line_Source)
{
    Keyword_Parser<Test_Words> cmd("TEST.CMD");
    cmd.Set_Line("if , end");
    EXPECT_TRUE(cmd.Accept_Keyword(Word::KEYWORD_IF));
    EXPECT_TRUE(cmd.Accept_Symbol(Mark::Comma));
    EXPECT_FALSE(cmd.At_End());
    EXPECT_TRUE(cmd.Accept_Keyword_In({Word::KEYWORD_END}));
    EXPECT_TRUE(cmd.At_End());
    cmd.Set_Line("begin");
    EXPECT_TRUE(cmd.Is_Keyword(Word::KEYWORD_BEGIN));
}

TEST(Keyword_Parser, The_Constant_Tables_Of_Ada_Read_As_Its_Lists)
{
    using AP = Keyword_Parser<Ada_Words>;
    Text_Parser::Built_Tables built;
    // One set of tables is built at run time from the word lists; the same text read with the
    // constant tables must give the same tokens.
    built.Set_Keywords(Kernel_Options, AP::Build_Keyword_List());
    built.Set_Symbols(AP::Build_Symbol_List(), Text_Parser::Alphabet::LATIN_1_ALPHABET);
    std::string line;
    for (int k = 0; k < Ada_Keyword_Count; ++k) {
        const std::string text = AP::Keyword_Text(static_cast<Ada_Keyword>(k));
        std::string mixed = text;
        mixed[0] = Text::Upper_Of(mixed[0]);
        // Each keyword comes as it is, with a capital, with an s added and with an underscore in
        // front, so that near misses are compared as well.
        line += text + " " + mixed + " " + text + "s _" + text + " ";
    }
    for (int s = 0; s < Ada_Symbol_Count; ++s) {
        const std::string text(AP::Symbol_Image(static_cast<Ada_Symbol>(s)));
        // Doubling a symbol tests the longest match: > gives ">x>>", whose end can be read as one
        // symbol.
        line += text + "x" + text + text + " ";
    }
    line += "X := 16#FF#E2 + Y'Length ** 2.0E-3; <<L>> A..B /= C => D";
    const auto Read = [&](const Text_Parser::Tables& Tables) {
        return Testing::Token_Images(Tables, line, 2000, Text_Parser::Alphabet::LATIN_1_ALPHABET);
    };
    const std::string listed = Read(built.View());
    EXPECT_EQ(listed, Read(Ada_Kernel_Tables()));
    // Equal results could both be wrong, so two known tokens must also turn up in the text.
    EXPECT_NE(listed.find("K68'Separate'"), std::string::npos);
    EXPECT_NE(listed.find("S26'>>'"), std::string::npos);
}

/*
 * Drives the tokenizer through a fixture and compares what it yields, as short text traces, with
 * expected strings. A test makes a parser, installs keyword and symbol lists, then feeds lines
 * that the fixture's reader hands over from one buffer that it overwrites on each call, so a token
 * that outlives its line has to be copied by the parser. The trace loop pulls tokens until
 * End_Of_String and writes kind, list index, text and, if asked, line and column. The same trace
 * serves to compare lists parsed at run time with tables built by the compiler or shared between
 * parsers. List validation and the splitting of file names are tested without the fixture.
 */
#include "foundation/text_parser.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace TP = Text_Parser;
using TP::Token_Kind;

namespace {

// The values are positional: whole items only, case folded, a line end read as a blank, no test
// for capitals. A field inserted in Options would shift them without an error, since all four are
// bool.
const TP::Options Standard{true, false, true, false}; // what every parser of the system uses

// No items give "$", not the empty text that stands for a list without items, so tests that want
// an empty list pass "" themselves.
std::string List_Of(const std::vector<std::string>& Items)
{
    std::string list = "$";
    for (const std::string& item : Items) list += item + "$";
    return list;
}

// The order is part of the expected results: the traces name keywords by their place here, so end
// is K0, begin is K5 and null is K12. Add new words at the end only, and adjust the count of 69 in
// Every_Item_Has_Its_List_Index.
std::string Ada_Keywords()
{
    return List_Of({"end", "if", "then", "else", "elsif", "begin", "procedure", "is", "loop", "while",
                    "for", "new", "null", "function", "return", "constant", "all", "with", "not",
                    "abs", "and", "or", "xor", "mod", "rem", "in", "out", "others", "when", "array",
                    "of", "case", "exit", "exception", "raise", "record", "reverse", "type",
                    "subtype", "range", "package", "body", "private", "renames", "requeue", "use",
                    "access", "declare", "accept", "do", "select", "task", "entry", "delay",
                    "limited", "generic", "abort", "delta", "digits", "at", "goto", "pragma",
                    "aliased", "abstract", "tagged", "terminate", "until", "protected", "separate"});
}

// As with the keywords, the traces hold the positions: ":=" is S3, "<" is S9, "**" is S18 and ">>"
// is S26. Several items begin like others (".", "..", "<", "<=", "<>", "<<") so that the longest
// match is put to the test.
std::string Ada_Symbols()
{
    return List_Of({";", ".", ",", ":=", "=>", "=", "/=", ">", ">=", "<", "<=", "&", "+", "-", "*",
                    "/", "(", ")", "**", ":", "'", "|", "\"", "..", "<>", "<<", ">>"});
}

// A parser over lines held in the test, read through a caller-owned text
// that the reader refills and hands over as a view.
class Tokenizer : public ::testing::Test {
protected:
    // Replaces any parser made before, together with its lists and options, but leaves Lines, Next
    // and Reads as they are. Lists have to be installed again and Feed called before tokens are
    // read.
    void Make(int Max_Line_Length = 400, TP::Number_Style Style = TP::Number_Style::BASED_LITERALS,
              TP::Alphabet Letters = TP::Alphabet::LATIN_1_ALPHABET)
    {
        P = std::make_unique<TP::Parser>(Max_Line_Length, Style, Letters);
        // The line is copied into the member Line and handed over as a view of it, so each call
        // destroys the text of the previous line. An empty string among Lines would read as the
        // end of the input; a blank line has to hold blanks.
        P->Set_Reader([this](TP::Parser&, std::string_view& View, int& Number) {
            ++Reads;
            if (Next < Lines.size()) {
                Line = Lines[Next++];
                // Next has already moved on, so the first line is 10, the second 20 and so on.
                // Numbers unlike plain counting show that the parser reports the reader's numbers
                // and not its own.
                Number = static_cast<int>(Next) * 10; // the reader's own numbering
            } else {
                // The empty text tells the parser that the input is used up. The 99 delivered with
                // it does not change the line of the last token, but tokens of a text given later
                // by Set_Text carry it, as Start_Column shows.
                Line.clear();
                Number = 99;
            }
            View = Line;
        });
    }

    // Uses the parser that is there, so a test that wants another limit, number style or alphabet
    // calls Make first. The options go in before Feed, because they decide whether Set_Text
    // already calls the reader.
    void Ada(std::vector<std::string> Input, TP::Options With = Standard)
    {
        if (!P) Make();
        P->Set_Keywords(With, Ada_Keywords());
        P->Set_Symbols(Ada_Symbols());
        Feed(std::move(Input));
    }

    // Installs the lists without feeding anything, for tests that feed one parser many times. Make
    // has to come first, as no parser is made here.
    void P_Ada_Lists()
    {
        P->Set_Keywords(Standard, Ada_Keywords());
        P->Set_Symbols(Ada_Symbols());
    }

    // Starts on an empty text at column 1, which is its length + 1 and so allowed; the first
    // character then comes from the reader. Lines and Next are set before Set_Text because without
    // Line_End_As_Blank that call reads the first line at once.
    void Feed(std::vector<std::string> Input)
    {
        Lines = std::move(Input);
        Next = 0;
        Line.clear();
        P->Set_Text(Line, 1);
    }

    // Writes a keyword begin at the start of the first line as K5'begin'@10:1. The index is asked
    // for only in the matching case, since Keyword and Symbol raise Wrong_Token for other kinds;
    // positions need a Set_Text before, or Token_Column fails.
    static std::string Image(const TP::Parser& Parser, bool With_Position)
    {
        std::string image;
        switch (Parser.Kind()) {
        case Token_Kind::WORD: image = "W"; break;
        case Token_Kind::NUMBER: image = "N"; break;
        case Token_Kind::KEYWORD: image = "K" + std::to_string(Parser.Keyword()); break;
        case Token_Kind::SYMBOL: image = "S" + std::to_string(Parser.Symbol()); break;
        case Token_Kind::OTHER: image = "O"; break;
        }
        image += "'" + std::string(Parser.Token_View()) + "'";
        if (With_Position) {
            image += "@" + std::to_string(Parser.Token_Line()) + ":"
                   + std::to_string(Parser.Token_Column());
        }
        return image;
    }

    // Every token up to the end of the input, then "|" and the state that
    // End_Of_String leaves.
    std::string Trace(bool With_Position = false)
    {
        std::string trace;
        for (;;) {
            try {
                // Only End_Of_String ends the loop. Line_Too_Long or an exception of the reader
                // leaves Trace and fails the test, unless the test expects it.
                P->Next_Token();
            } catch (const TP::End_Of_String&) {
                break;
            }
            if (!trace.empty()) trace += ' ';
            trace += Image(*P, With_Position);
        }
        // The end state is added only with positions. Its column is the one just past the last
        // token, so W'x'@10:1 is followed by |O''@10:2.
        if (With_Position) trace += " |" + Image(*P, true);
        return trace;
    }

    std::unique_ptr<TP::Parser> P;
    std::vector<std::string> Lines;
    std::size_t Next = 0;
    // Counts the reader's calls over the whole test; neither Make nor Feed sets it back. Tests use
    // it to prove when a line is fetched and that the reader is not called again after the end.
    int Reads = 0;
    // The parser reads this text in place. A test that assigns to it has to call Set_Text before
    // it asks for the next token.
    std::string Line;
};

} // namespace

// Object and line input ------------------------------------------------------

TEST_F(Tokenizer, New_Parser_Has_No_Token)
{
    Make();
    EXPECT_EQ(Token_Kind::OTHER, P->Kind());
    EXPECT_EQ("", P->Token_Text());
    EXPECT_EQ(0, P->Token_Line());
    // Column 0 marks a parser that has had no text. The line number has no such check and simply
    // reads 0.
    EXPECT_THROW(P->Token_Column(), std::logic_error);
    EXPECT_THROW(P->Keyword(), TP::Wrong_Token);
    EXPECT_THROW(TP::Parser(0, TP::Number_Style::BASED_LITERALS, TP::Alphabet::BASIC_ALPHABET),
                 std::logic_error);
    // The module keeps this parser until the program ends, so the test must not delete it.
    TP::Parser* made = TP::Create(255, TP::Number_Style::BASED_LITERALS, TP::Alphabet::BASIC_ALPHABET);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(255, made->Max_Line_Length());
}

TEST_F(Tokenizer, Empty_Text_Pulls_The_First_Line_Lazily_With_Line_End_As_Blank)
{
    Make();
    P->Set_Keywords(Standard, "");
    Feed({});
    // The end of the empty text reads as a blank, so Set_Text has its first character without a
    // line from the reader. The first call comes when End_Of_Input has to look past that blank,
    // and the later questions are answered without another.
    EXPECT_EQ(0, Reads);
    EXPECT_TRUE(P->End_Of_Input());
    EXPECT_EQ(1, Reads);
    EXPECT_TRUE(P->End_Of_Input());
    EXPECT_FALSE(P->Try_Next_Token());
    EXPECT_THROW(P->Next_Token(), TP::End_Of_String);
    EXPECT_EQ(1, Reads);
}

TEST_F(Tokenizer, Empty_Text_Pulls_The_First_Line_At_Once_Without_Line_End_As_Blank)
{
    Make();
    P->Set_Keywords(TP::Options{true, false, false, false}, "");
    Feed({"ab", "cd"});
    // Here the character after the empty text is the first one of the next line, so Set_Text has
    // to fetch that line. The token made of both lines keeps the position of its first character,
    // 10:1, and with 4 characters the end column is 5.
    EXPECT_EQ(1, Reads);
    // Without line ends as blanks the next line follows directly.
    EXPECT_EQ("W'abcd'@10:1 |O''@10:5", Trace(true));
}

TEST_F(Tokenizer, Line_Limit)
{
    Make(5);
    P->Set_Keywords(Standard, "");
    // The first line has exactly the 5 characters allowed, the second one more. The first token
    // does not need the second line, because the line end closes it as a blank; the error
    // therefore comes with the second call.
    Feed({"abcde", "abcdef"});
    P->Next_Token();
    EXPECT_EQ("abcde", P->Token_Text());
    try {
        P->Next_Token();
        FAIL() << "a line of 6 characters was accepted";
    } catch (const TP::Line_Too_Long& e) {
        EXPECT_STREQ("TEXT_PARSER.LINE_TOO_LONG", e.name());
    }

    // A text handed to Set_Text is not held to the limit.
    Line = "abcdefgh ij";
    // The text has 11 characters against a limit of 5. Set_Text also puts the parser back to work
    // after Line_Too_Long.
    Lines.clear();
    P->Set_Text(Line, 1);
    EXPECT_EQ("W'abcdefgh' W'ij'", Trace());
}

TEST_F(Tokenizer, Start_Column)
{
    Ada({"x"});
    Line = "abc";
    // For 3 characters the columns 1 to 4 are allowed, 4 meaning just past the end. Column 5 is
    // End_Of_String, whereas 0 is an error of the caller and raises std::logic_error.
    EXPECT_THROW(P->Set_Text(Line, 5), TP::End_Of_String);
    EXPECT_THROW(P->Set_Text(Line, 0), std::logic_error);
    Next = 0;
    P->Set_Text(Line, 4); // used up at once: the next token comes from the reader
    EXPECT_EQ(0, Reads);
    EXPECT_EQ("W'x'@10:1 |O''@10:2", Trace(true));

    Line = "a := b";
    // Starting at the colon leaves out the word a. Set_Text takes no line number, so these tokens
    // show 99, which the reader gave with the end of the input.
    P->Set_Text(Line, 3);
    EXPECT_EQ(Token_Kind::OTHER, P->Kind());
    EXPECT_EQ(3, P->Token_Column());
    EXPECT_EQ("S3':='@99:3 W'b'@99:6 |O''@99:7", Trace(true)); // the last number delivered
}

TEST_F(Tokenizer, Line_Ends_Read_As_Blanks)
{
    // The lines are numbered 10 to 40. Joined, the first two would give "<=" (S10) instead of S9
    // and S5; the line of blanks uses up number 30 without yielding a token.
    Ada({"a<", "=b   ", "     ", "\tc  d"});
    // A symbol never continues across a line end, a line of blanks is skipped,
    // a tab is no blank.
    EXPECT_EQ("W'a'@10:1 S9'<'@10:2 S5'='@20:1 W'b'@20:2 O'\tc'@40:1 W'd'@40:5 |O''@40:6",
              Trace(true));
}

TEST_F(Tokenizer, End_Of_Input_Keeps_Its_State)
{
    Ada({"begin  null;"});
    // begin takes columns 1 to 5, null 8 to 11 and the semicolon 12, so the end state stands at
    // 13.
    EXPECT_EQ("K5'begin'@10:1 K12'null'@10:8 S0';'@10:12 |O''@10:13", Trace(true));
    // Again: the column does not move, the reader is not called again.
    const int reads = Reads;
    EXPECT_THROW(P->Next_Token(), TP::End_Of_String);
    EXPECT_EQ(13, P->Token_Column());
    EXPECT_EQ(10, P->Token_Line());
    EXPECT_EQ(Token_Kind::OTHER, P->Kind());
    EXPECT_TRUE(P->End_Of_Input());
    EXPECT_EQ(reads, Reads);
}

TEST_F(Tokenizer, Set_Text_Keeps_The_Token_Text)
{
    Ada({"Value := 10;"});
    P->Next_Token();
    P->Next_Token();
    EXPECT_EQ(":=", P->Token_Text());
    // The owner rescans its line from an earlier column, or hands over a new
    // text after emptying its own.
    P->Set_Text(Line, 1);
    EXPECT_EQ(":=", P->Token_View());
    EXPECT_EQ(Token_Kind::OTHER, P->Kind());
    EXPECT_EQ(10, P->Token_Line());
    EXPECT_EQ("W'Value'@10:1 S3':='@10:7 N'10'@10:10 S0';'@10:12 |O''@10:13", Trace(true));

    // The blank at column 4 is skipped, which puts style at 5 and torvane at 11 to 17. The text is
    // a local that has to live until the trace is done, while the fixture's Line is overwritten to
    // show that the parser no longer depends on it.
    std::string comment = "--> style torvane";
    Line = "scratched";
    P->Set_Text(comment, 4);
    EXPECT_EQ("", P->Token_View()); // the token that End_Of_String left
    EXPECT_EQ("W'style'@99:5 W'torvane'@99:11 |O''@99:18", Trace(true));
}

TEST_F(Tokenizer, Reader_Exceptions_Pass_Through)
{
    // A type of its own, unrelated to the parser's errors, so that the test passes only if the
    // reader's exception comes through unchanged.
    struct Stop {};
    Make();
    P->Set_Keywords(Standard, "");
    P->Set_Reader([](TP::Parser&, std::string_view&, int&) { throw Stop(); });
    Line = "a";
    P->Set_Text(Line, 1);
    // The word is complete without the reader because its line end reads as a blank; the next call
    // is the first that needs a line.
    P->Next_Token();
    EXPECT_THROW(P->Next_Token(), Stop);
}

// Symbols and keywords -------------------------------------------------------

TEST_F(Tokenizer, Symbols_Match_Longest_First)
{
    // In 1..2 the first point does not start a fraction, since ".." is in the symbol list.
    // Quotation marks and apostrophes are plain symbols here: the tokenizer knows no string or
    // character literals, so the s between quotes is a word.
    Ada({"x:=y : z:w", "a<=b<<c<d<>..e.f=>g**h*", "1..2<", "<.  '\"' \"s\""});
    EXPECT_EQ("W'x' S3':=' W'y' S19':' W'z' S19':' W'w' "
              "W'a' S10'<=' W'b' S25'<<' W'c' S9'<' W'd' S24'<>' S23'..' W'e' S1'.' W'f' "
              "S4'=>' W'g' S18'**' W'h' S14'*' "
              "N'1' S23'..' N'2' S9'<' "
              "S9'<' S1'.' S20''' S22'\"' S20''' S22'\"' W's' S22'\"'",
              Trace());
}

TEST_F(Tokenizer, Every_Item_Has_Its_List_Index)
{
    // The items of the lists, separated by blanks, come back in list order.
    std::string words = Ada_Keywords();
    std::string symbols = Ada_Symbols();
    for (std::string* list : {&words, &symbols}) {
        // With the leading separator gone and the others turned into blanks, each list becomes a
        // line such as "end if then ".
        list->erase(0, 1);
        for (char& c : *list) {
            if (c == '$') c = ' ';
        }
    }
    // The keyword line has 345 letters and 69 blanks, 414 characters in all, which is over the
    // default limit of 400.
    Make(1000);
    Ada({words, symbols});
    std::string expected;
    // 69 and 27 are the lengths of the two lists and have to follow any change to them.
    for (int i = 0; i < 69; ++i) expected += "K" + std::to_string(i) + " ";
    for (int i = 0; i < 27; ++i) expected += "S" + std::to_string(i) + " ";
    std::string kinds;
    while (P->Try_Next_Token()) {
        kinds += P->Kind() == Token_Kind::KEYWORD ? "K" + std::to_string(P->Keyword())
               : P->Kind() == Token_Kind::SYMBOL  ? "S" + std::to_string(P->Symbol())
                                                  : "?" + P->Token_Text();
        kinds += " ";
    }
    EXPECT_EQ(expected, kinds);
}

TEST_F(Tokenizer, Symbol_Before_A_Letter_Or_Blank_Is_One_Character)
{
    Make();
    P->Set_Keywords(Standard, "");
    P->Set_Symbols("$:$:=$<<$");
    Feed({":= :a : <<b <a"});
    // "<" alone is no symbol of this list.
    EXPECT_EQ("S1':=' S0':' W'a' S0':' S2'<<' W'b' O'<a'", Trace());
}

TEST_F(Tokenizer, Keywords_Fold_Case_And_Keep_Their_Text)
{
    // The underscore belongs to a word, so end_if and END_ are words of their own and not the
    // keyword end. A hex escape swallows all hex digits after it: \xC4 may be followed by n, but
    // not directly by a letter from a to f.
    Ada({"begin Begin BEGIN beginning end_if", "\xC4nd END_"});
    EXPECT_EQ("K5'begin' K5'Begin' K5'BEGIN' W'beginning' W'end_if' W'\xC4nd' W'END_'", Trace());
}

TEST_F(Tokenizer, Case_Sensitive_Keywords)
{
    Make();
    P->Set_Keywords(TP::Options{true, true, true, false}, "$Begin$end$");
    Feed({"Begin begin end END"});
    EXPECT_EQ("K0'Begin' W'begin' K1'end' W'END'", Trace());
}

TEST_F(Tokenizer, Prefix_Matching)
{
    Make();
    // A prefix is looked up with the count of items that share it. "in" is both item 3 and the
    // start of item 4, a count of 2, so even the fully written item is no keyword; "int" fits only
    // into and gives K4.
    P->Set_Keywords(TP::Options{false, false, true, false}, "$begin$body$end$in$into$");
    Feed({"b be Bod e end in into int x"});
    // b: two items; be: only begin; in: prefix of in and into.
    EXPECT_EQ("W'b' K0'be' K1'Bod' K2'e' K2'end' W'in' K4'into' K4'int' W'x'", Trace());
}

TEST_F(Tokenizer, Prefix_Matching_Of_A_Repeated_Item)
{
    // An item listed twice is an ambiguous prefix of itself.
    Make();
    // Case counts here, so Loop stands at 0 and 2 and loop only at 1. The prefix L fits two items
    // and is a word; l fits one and gives K1.
    P->Set_Keywords(TP::Options{false, true, true, false}, "$Loop$loop$Loop$");
    Feed({"Loop L loop l"});
    EXPECT_EQ("W'Loop' W'L' K1'loop' K1'l'", Trace());
    // When only whole items match, a repeated item is no longer ambiguous: the first occurrence
    // keeps its index, which gives K0.
    P->Set_Keywords(TP::Options{true, true, true, false}, "$Loop$loop$Loop$");
    Feed({"Loop L loop"});
    EXPECT_EQ("K0'Loop' W'L' K1'loop'", Trace());
}

TEST_F(Tokenizer, Capitals_Only)
{
    Make();
    P->Set_Keywords(TP::Options{true, true, true, true}, "$IS$Is$X$");
    Feed({"IS Is X"});
    // Is: its second letter is not a capital; X: no second character.
    EXPECT_EQ("K0'IS' W'Is' W'X'", Trace());
    // Without case sensitivity the second character is upper-cased before the test: "is" passes
    // with S, "i_s" fails on the underscore, and X still has no second character.
    P->Set_Keywords(TP::Options{true, false, true, true}, "$IS$X$");
    Feed({"is i_s X"});
    EXPECT_EQ("K0'is' W'i_s' W'X'", Trace());
}

TEST_F(Tokenizer, Words_And_Other_Tokens)
{
    // \xA0 is the Latin-1 no-break space, which the parser does not treat as a blank, and \xD7 the
    // multiplication sign, which is no letter. Together they make one OTHER token.
    Ada({"_x x1 x\ty;z x$begin 9z @ \xA0\xD7"});
    // A word followed by a character that is neither a word character, a
    // blank nor a symbol start runs on to the next blank, line end or symbol.
    EXPECT_EQ("W'_x' W'x1' O'x\ty' S0';' W'z' O'x$begin' O'9z' O'@' O'\xA0\xD7'", Trace());
}

TEST_F(Tokenizer, Basic_Alphabet)
{
    Make(255, TP::Number_Style::BASED_LITERALS, TP::Alphabet::BASIC_ALPHABET);
    P->Set_Keywords(Standard, "$style$");
    P->Set_Symbols("$,$:$");
    // \xC6 and \xDF have no diacritical mark and are letters of the basic alphabet too, so they
    // start words. \xC4 has one, which makes its token OTHER although plain letters follow.
    Feed({"STYLE:\xC6sir \xC4ger, \xDF"});
    EXPECT_EQ("K0'STYLE' S1':' W'\xC6sir' O'\xC4ger' S0',' W'\xDF'", Trace());
}

TEST_F(Tokenizer, Empty_Lists_Are_Valid)
{
    Make();
    P->Set_Keywords(Standard, "");
    P->Set_Symbols("");
    // Without symbols nothing but a blank or the line end closes a token, so the semicolon stays
    // with x and turns the word into OTHER.
    Feed({"begin := x;"});
    EXPECT_EQ("W'begin' O':=' O'x;'", Trace());
}

TEST_F(Tokenizer, Wrong_Token_Kind)
{
    Ada({"; begin"});
    P->Next_Token();
    EXPECT_EQ(0, P->Symbol());
    try {
        P->Keyword();
        FAIL();
    } catch (const TP::Wrong_Token& e) {
        EXPECT_STREQ("TEXT_PARSER.WRONG_TOKEN", e.name());
    }
    P->Next_Token();
    EXPECT_EQ(5, P->Keyword());
    EXPECT_THROW(P->Symbol(), TP::Wrong_Token);
    EXPECT_EQ(Token_Kind::KEYWORD, P->Kind()); // unchanged
}

TEST_F(Tokenizer, Tokens_Holding_The_Separator_Are_Never_List_Items)
{
    // Looked up as plain text, "a$b" would spell the items a and b with the
    // separator between them, and ":$=" the symbols ":" and "=".
    Make();
    P->Set_Keywords(Standard, "$a$b$");
    // The item ":=:" raises the longest symbol length to 3, the length of ":$=", so length alone
    // does not rule that text out.
    P->Set_Symbols("$:$=$:=:$");
    Feed({"a$b b :$= a"});
    EXPECT_EQ("O'a$b' K1'b' S0':' O'$' S1'=' K0'a'", Trace());
}

namespace {

// The Ada lists as arrays, in list order, for tables made by the compiler.
constexpr std::string_view Fixed_Keyword_Images[] = {
    "kw_end", "kw_if", "kw_then", "kw_else", "kw_elsif", "kw_begin", "kw_procedure", "kw_is", "kw_loop",
    "kw_while", "kw_for", "kw_new", "kw_null", "kw_function", "kw_return", "kw_constant", "kw_all", "kw_with",
    "kw_not", "kw_abs", "kw_and", "kw_or", "kw_xor", "kw_mod", "kw_rem", "kw_in", "kw_out", "kw_others",
    "kw_when", "kw_array", "kw_of", "kw_case", "kw_exit", "kw_exception", "kw_raise", "kw_record",
    "kw_reverse", "kw_type", "kw_subtype", "kw_range", "kw_package", "kw_body", "kw_private", "kw_renames",
    "kw_requeue", "kw_use", "kw_access", "kw_declare", "kw_accept", "kw_do", "kw_select", "kw_task",
    "kw_entry", "kw_delay", "kw_limited", "kw_generic", "kw_abort", "kw_delta", "kw_digits", "kw_at",
    "kw_goto", "kw_pragma", "kw_aliased", "kw_abstract", "kw_tagged", "kw_terminate", "kw_until",
    "kw_protected", "kw_separate", "kw_end", // the last one twice: the first keeps its index
};
// The semicolon stands at both ends. Sorting puts equal items side by side by index and only the
// first is kept, so it stays S0 and never becomes S27.
constexpr std::string_view Fixed_Symbol_Texts[] = {";", ".", ",", ":=", "=>", "=", "/=", ">", ">=", "<",
                                                   "<=", "&", "+", "-", "*", "/", "(", ")", "**", ":",
                                                   "'", "|", "\"", "..", "<>", "<<", ">>", ";"};
constexpr std::size_t Fixed_Keywords = sizeof Fixed_Keyword_Images / sizeof *Fixed_Keyword_Images;
constexpr std::size_t Fixed_Symbols = sizeof Fixed_Symbol_Texts / sizeof *Fixed_Symbol_Texts;
// The character counts have to agree exactly with the stripped texts, or the constructor throws
// and the build stops; 3 drops the "kw_" prefix. The 70 keywords get 128 slots: 64 * 3 = 192 is
// below 70 * 4 = 280, and 128 * 3 = 384 is not.
constexpr TP::Fixed_Tables<Fixed_Keywords, TP::Characters_Of(Fixed_Keyword_Images, Fixed_Keywords, 3), Fixed_Symbols,
                           TP::Characters_Of(Fixed_Symbol_Texts, Fixed_Symbols, 0)>
    Fixed_Ada(Standard, Fixed_Keyword_Images, 3, Fixed_Symbol_Texts);
// The view holds pointers into Fixed_Ada. It can be a constant only because that object has static
// storage.
constexpr TP::Tables Fixed_Ada_View = Fixed_Ada.View();

} // namespace

TEST_F(Tokenizer, Tables_Made_By_The_Compiler_Read_As_The_Lists)
{
    std::vector<std::string> input;
    std::string every;
    for (const std::string_view image : Fixed_Keyword_Images) {
        std::string word(image.substr(3));
        every += word + " ";
        // Subtracting 32 makes capitals of 'a' to 'z', the only characters in these words. With x
        // or _1 appended they start like keywords but have to come out as words.
        for (char& c : word) c = static_cast<char>(c - 32);
        every += word + "x " + word + "_1 ";
    }
    // Neighbours run together: ">" and ">=" give ">a>>=a>=", whose middle reads as ">>" and "=".
    // The expected result is not spelled out, as both parsers only have to cut it alike.
    for (const std::string_view symbol : Fixed_Symbol_Texts) every += std::string(symbol) + "a" + std::string(symbol);
    input.push_back(every);
    input.push_back("x:=y : z:w a<=b<<c<d<>..e.f=>g**h* 1..2< <.  '\"' \"s\" End if 16#FF# 1.0E5 X'Img");
    input.push_back("procedure P is begin null; end P; ... <<<>>> ==> /=:=");
    std::string listed;
    {
        // The first input line has 1568 characters, far over the default limit.
        Make(2000);
        std::string keywords = "$";
        for (const std::string_view image : Fixed_Keyword_Images) keywords += std::string(image.substr(3)) + "$";
        std::string symbols = "$";
        for (const std::string_view symbol : Fixed_Symbol_Texts) symbols += std::string(symbol) + "$";
        P->Set_Keywords(Standard, keywords);
        P->Set_Symbols(symbols);
        Feed(input);
        listed = Trace(true);
    }
    Make(2000);
    P->Use_Tables(Fixed_Ada_View);
    Feed(input);
    EXPECT_EQ(listed, Trace(true));
    // Two equal traces could both be wrong, so this checks one known result: end is listed first
    // and again last, and has to keep index 0.
    EXPECT_NE(listed.find("K0'end'"), std::string::npos);
}

TEST_F(Tokenizer, Tables_Made_Once_Serve_Many_Parsers)
{
    TP::Built_Tables tables;
    tables.Set_Keywords(Standard, Ada_Keywords());
    tables.Set_Symbols(Ada_Symbols(), TP::Alphabet::LATIN_1_ALPHABET);
    const std::vector<std::string> input{"if X then Y := Z'First; end if; -- ok", "x..y <> 3"};
    Make();
    Ada(input);
    const std::string listed = Trace(true);
    // Each round makes a fresh parser on the same tables, so a parser that changed them would
    // spoil the second trace.
    for (int i = 0; i < 2; ++i) {
        Make();
        P->Use_Tables(tables.View());
        Feed(input);
        EXPECT_EQ(listed, Trace(true));
    }
    // A symbol list of the parser's own replaces the shared one.
    P->Set_Symbols("$;$");
    Feed({"a:=b;"});
    EXPECT_EQ("O'a:=b' S0';'", Trace());
}

TEST_F(Tokenizer, Words_Of_Every_Length_Anywhere_In_The_Line)
{
    // A word of N characters with a Latin-1 letter (a word character), a
    // sign (none) or none of them at position K, after P blanks and
    // before a semicolon or the line end: the first token is all of it.
    Make(400);
    P_Ada_Lists();
    // The loops make 17200 lines: 860 pairs of length and position, times 2 characters, 5 indents
    // and 2 endings. At position -1 the odd character is not used at all.
    for (int n = 1; n <= 40; ++n)
        for (int k = -1; k < n; ++k)
            for (const char odd : {'\xE9', '\xD7'})
                for (int p = 0; p <= 20; p += 5)
                    for (const bool semicolon : {false, true}) {
                        std::string word;
                        // The pattern runs through small letter, capital, underscore and digit,
                        // and spells no keyword at any length, so a plain word is expected as
                        // WORD.
                        for (int i = 0; i < n; ++i) word += i == k ? odd : static_cast<char>("aZ_9q"[i % 5]);
                        if (word[0] == '_' || word[0] == '9') word[0] = 'x';
                        Feed({std::string(static_cast<std::size_t>(p), ' ') + word + (semicolon ? ";" : "")});
                        ASSERT_TRUE(P->Try_Next_Token());
                        const bool plain = k < 0 || odd == '\xE9';
                        EXPECT_EQ(plain ? Token_Kind::WORD : Token_Kind::OTHER, P->Kind()) << word;
                        EXPECT_EQ(word, P->Token_View()) << word;
                        EXPECT_EQ(p + 1, P->Token_Column()) << word;
                    }
}

TEST(Text_Parser_Lists, Validation)
{
    struct Case {
        const char* List;
        bool Keywords_Accepted;
        bool Symbols_Accepted;
    };
    // One list text is tried as keywords and as symbols, since the form is shared but the items
    // allowed differ. In "a;a" the letter a is the separator and ";" the item, which is fine for
    // keywords but not for symbols.
    const Case cases[] = {
        {"", true, true},
        {"$a$", true, false},
        {"$;$", true, true},
        {"$$", false, false},        // shorter than three characters
        {"$a", false, false},
        {"$a$b", false, false},      // does not end with its separator
        {"$a$$b$", false, false},    // an empty item
        {"$$a$", false, false},
        {"$a b$", false, false},     // a blank
        {" a ", false, false},       // a blank separator
        {"$1a$", false, false},      // a keyword starts with a digit
        {"$a1_b$", true, false},     // a symbol holds a letter or digit
        {"$_$", true, true},
        {"$<$1$", false, false},
        {"a;a", true, false},        // the separator is a letter
        {"$:=$=>$", true, true},
    };
    TP::Parser parser(400, TP::Number_Style::BASED_LITERALS, TP::Alphabet::LATIN_1_ALPHABET);
    for (const Case& c : cases) {
        if (c.Keywords_Accepted) {
            EXPECT_NO_THROW(parser.Set_Keywords(Standard, c.List)) << c.List;
        } else {
            EXPECT_THROW(parser.Set_Keywords(Standard, c.List), TP::Incorrect_Keyword_List) << c.List;
        }
        if (c.Symbols_Accepted) {
            EXPECT_NO_THROW(parser.Set_Symbols(c.List)) << c.List;
        } else {
            EXPECT_THROW(parser.Set_Symbols(c.List), TP::Incorrect_Symbol_List) << c.List;
        }
    }
    EXPECT_STREQ("TEXT_PARSER.INCORRECT_KEYWORD_LIST", TP::Incorrect_Keyword_List().name());
    EXPECT_STREQ("TEXT_PARSER.INCORRECT_SYMBOL_LIST", TP::Incorrect_Symbol_List().name());
    // The Latin-1 letters count as letters in symbols of a Latin-1 parser only.
    EXPECT_THROW(parser.Set_Symbols("$\xE9$"), TP::Incorrect_Symbol_List);
    // In the basic alphabet \xE9 is not a letter and may therefore be a symbol, while \xC6 is a
    // letter in both alphabets and is refused.
    TP::Parser basic(400, TP::Number_Style::BASED_LITERALS, TP::Alphabet::BASIC_ALPHABET);
    EXPECT_NO_THROW(basic.Set_Symbols("$\xE9$"));
    EXPECT_THROW(basic.Set_Symbols("$\xC6$"), TP::Incorrect_Symbol_List);
}

// Numbers --------------------------------------------------------------------

namespace {

struct Number_Case {
    const char* Input;
    const char* Tokens;
};

} // namespace

TEST_F(Tokenizer, Based_Literals)
{
    // Digits are not checked against the base, so 8#9# is a number, and an exponent without digits
    // is accepted (1E, 7E-). A base needs its closing '#' and a point a digit after it, or the
    // token is OTHER. After one fraction the next point is a symbol: 1.2.3 gives 1.2, "." and 3.
    const Number_Case cases[] = {
        {"123 1_000 1__0_", "N'123' N'1_000' N'1__0_'"},
        {"16#FF# 16#ff#E2 2#1010.1#E-4 8#9#", "N'16#FF#' N'16#ff#E2' N'2#1010.1#E-4' N'8#9#'"},
        {"16#FF", "O'16#FF'"},
        {"16#FF);", "O'16#FF' S17')' S0';'"},
        {"16#F.1A# 16#F.A1# 16#a_b.C_d#e+1", "N'16#F.1A#' N'16#F.A1#' N'16#a_b.C_d#e+1'"},
        {"1.5 1.5E3 1.5e-3 3E+2 1_0.0_1E1_0", "N'1.5' N'1.5E3' N'1.5e-3' N'3E+2' N'1_0.0_1E1_0'"},
        {"1..10", "N'1' S23'..' N'10'"},
        {"X(1..N)", "W'X' S16'(' N'1' S23'..' W'N' S17')'"},
        {"12.", "O'12.'"},
        {"1.x", "O'1.' W'x'"},
        {"12abc 12+3 12 E5", "O'12abc' N'12' S12'+' N'3' N'12' W'E5'"},
        {"1E", "N'1E'"},
        {"1E 2", "N'1E' N'2'"},
        {"10#12#;", "N'10#12#' S0';'"},
        {"1.2.3", "N'1.2' S1'.' N'3'"},
        {"3.14;", "N'3.14' S0';'"},
        {"0.5**2", "N'0.5' S18'**' N'2'"},
        {"7E-", "N'7E-'"},
    };
    for (const Number_Case& c : cases) {
        // Without a parser Ada makes a new one, so no case starts with the state of the one
        // before.
        P.reset();
        Ada({c.Input});
        EXPECT_EQ(c.Tokens, Trace()) << c.Input;
    }
}

TEST_F(Tokenizer, Suffixed_Literals)
{
    // Here the exponent needs digits: 1.5E is OTHER, unlike 1E in the other style. The suffix also
    // limits the digits, as 17B is a number and 19B is not, and '_' is not accepted. A '#' ends
    // the token and stands alone, leaving 17B a number but 12 OTHER.
    const Number_Case cases[] = {
        {"17B 17C 0FFH 0ffh", "N'17B' N'17C' N'0FFH' N'0ffh'"},
        {"19B 12X 1_0", "O'19B' O'12X' O'1_0'"},
        {"1.5 1.5E3 1.5E+3", "N'1.5' N'1.5E3' N'1.5E+3'"},
        {"1.5E 1.5E3E4", "O'1.5E' O'1.5E3E4'"},
        {"1.5E", "O'1.5E'"},
        {"1..5", "N'1' S23'..' N'5'"},
        {"12# 17B#", "O'12' O'#' N'17B' O'#'"},
        {"12 ;", "N'12' S0';'"},
        {"1.2.3", "N'1.2' S1'.' N'3'"},
    };
    for (const Number_Case& c : cases) {
        Make(400, TP::Number_Style::SUFFIXED_LITERALS);
        Ada({c.Input});
        EXPECT_EQ(c.Tokens, Trace()) << c.Input;
    }
}

TEST_F(Tokenizer, Numbers_Without_Line_Ends_As_Blanks)
{
    // Without line ends as blanks a number goes on at the start of the next
    // line, and nothing is scanned beyond the end of the input.
    Make();
    P->Set_Symbols(Ada_Symbols());
    P->Set_Keywords(TP::Options{true, false, false, false}, Ada_Keywords());
    // The reader overwrites the first line when it delivers the second, so "16#" has to be copied
    // into the parser before the line is fetched.
    Feed({"16#", "FF#"});
    EXPECT_EQ("N'16#FF#'", Trace());
    Feed({"16#"});
    EXPECT_EQ("O'16#'", Trace());
    // The point is the last character of its line and the digit that makes it a fraction comes
    // with the next one. With line ends read as blanks, "12." is OTHER.
    Feed({"1.", "5"});
    EXPECT_EQ("N'1.5'", Trace());
}

// File names -----------------------------------------------------------------

TEST(Text_Parser_File_Names, Both_Targets)
{
    struct Case {
        const char* Name;
        const char* Base;
        const char* Extension;
        const char* Directory;
        // Where '/' separating folders on the Linux target changes the result.
        const char* Posix_Base = nullptr;
        // The three Linux fields are given together or not at all, because the loop looks only at
        // Posix_Base to choose between the sets.
        const char* Posix_Extension = nullptr;
        const char* Posix_Directory = nullptr;
    };
    const Case cases[] = {
        {"dir\\unit.ads", "unit", "ads", "dir"},
        {"c:\\src\\unit.ads", "unit", "ads", "c:\\src"},
        {"a.b.c", "a.b", "c", ""},
        {"dir\\", "", "", "dir"},
        {".profile", "", "profile", ""},
        {"unit.ads", "unit", "ads", ""},
        {"dir.x\\unit", "unit", "", "dir.x"},
        {"unit.", "unit", "", ""},
        {"unit", "unit", "", ""},
        {"\\unit", "unit", "", ""},
        {"a\\", "", "", "a"},
        {"", "", "", ""},
        {"src/pkg.adb", "src/pkg", "adb", "", "pkg", "adb", "src"},
        {"src.d/pkg", "src", "d/pkg", "", "pkg", "", "src.d"},
        {"a\\b/c.ads", "b/c", "ads", "a", "c", "ads", "a\\b"},
        {"/usr/src/", "/usr/src/", "", "", "", "", "/usr/src"},
    };
#ifdef _WIN32
    const bool posix = false;
#else
    const bool posix = true;
#endif
    for (const Case& c : cases) {
        // The test is for null and not for an empty text, since "/usr/src/" has an empty base name
        // on Linux that has to be compared too.
        const bool differs = posix && c.Posix_Base != nullptr;
        EXPECT_EQ(differs ? c.Posix_Base : c.Base, TP::Base_Name(c.Name)) << c.Name;
        EXPECT_EQ(differs ? c.Posix_Extension : c.Extension, TP::Extension(c.Name)) << c.Name;
        EXPECT_EQ(differs ? c.Posix_Directory : c.Directory, TP::Directory(c.Name)) << c.Name;
    }
    EXPECT_TRUE(TP::Is_Folder_Separator('\\'));
    EXPECT_EQ(posix, TP::Is_Folder_Separator('/'));
}

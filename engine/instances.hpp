#pragma once
// The engine's parser instances: the checks parser A95, the preparation
// parser A95_Prepare and the comment-command tokenizer Cmd, all created by
// Scrutor::Initialise, and the actions bound to each.

#include "engine/comment_commands.hpp"
#include "parser/ada95_parser.hpp"
#include "parser/keyword_parser.hpp"

#include <string>
#include <string_view>

namespace Scrutor::Vorn {

struct Checks_Actions;
struct Prepare_Actions;
using Checks_Parser = Ada95::Ada95_Parser<Checks_Actions>;
using Prepare_Parser = Ada95::Ada95_Parser<Prepare_Actions>;

// The actions of the checks parser. Events that no check uses yet stay the
// empty ones of Null_Actions.
struct Checks_Actions : Ada95::Null_Actions {
    void Read_Source_Line(Checks_Parser& P, int Max, std::string_view Quotes, std::string& Line,
                          int& Line_Number);
    void Report_Problem(Checks_Parser& P);
};

// The actions of the preparation parser: the line reader, no problems, the
// box default of a formal subprogram; its scope actions only call their
// continuations.
struct Prepare_Actions : Ada95::Null_Actions {
    void Read_Source_Line(Prepare_Parser& P, int Max, std::string_view Quotes, std::string& Line,
                          int& Line_Number);
    void Report_Problem(Prepare_Parser& P);
    void At_Box_Default(Prepare_Parser& P);
};

Checks_Parser& A95();
Prepare_Parser& A95_Prepare();

// What the comment-command tokenizer knows of its words.
struct Comment_Words {
    using Keyword = Comment_Keyword;
    using Symbol = Comment_Symbol;
    static constexpr int Keyword_Count = Comment_Keyword_Count;
    static constexpr int Symbol_Count = Comment_Symbol_Count;
    static constexpr int Line_Limit = 255;
    static constexpr bool Latin_1 = false;
    static std::string_view Keyword_Image(Keyword K) { return Image(K); }
    static std::string_view Symbol_Image(Symbol S) { return Vorn::Symbol_Image(S); }
};

// The comment-command tokenizer: its line source delivers nothing, so its
// input is exactly the text set into it.
using Comment_Parser = Ada95::Keyword_Parser<Comment_Words>;

Comment_Parser& Cmd();

// Creates the three instances (by Scrutor::Initialise).
void Create_Instances();

// The word lists of an Ada parser instance.
Ada95::Word_Lists Word_Tables();

} // namespace Scrutor::Vorn

extern template class Ada95::Ada95_Parser<Scrutor::Vorn::Checks_Actions>;
extern template class Ada95::Ada95_Parser<Scrutor::Vorn::Prepare_Actions>;

#include "engine/instances.hpp"

#include "engine/line_reader.hpp"
#include "engine/reporting.hpp"
#include "engine/units.hpp"
#include "parser/ada95_parser_impl.hpp"

#include <memory>

template class Ada95::Ada95_Parser<Scrutor::Vorn::Checks_Actions>;
template class Ada95::Ada95_Parser<Scrutor::Vorn::Prepare_Actions>;

namespace Scrutor::Vorn {

namespace {

struct Instances {
    Checks_Actions Checks;
    Prepare_Actions Prepare;
    std::unique_ptr<Checks_Parser> A95;
    std::unique_ptr<Prepare_Parser> A95_Prepare;
    std::unique_ptr<Comment_Parser> Cmd;
};

Instances& The_Instances()
{
    // Never destroyed: the program's end has nothing of it to release.
    static Instances& instances = *new Instances;
    return instances;
}

} // namespace

void Checks_Actions::Read_Source_Line(Checks_Parser&, int Max, std::string_view Quotes, std::string_view& Line,
                                      int& Line_Number)
{
    Vorn::Read_Source_Line(Max, Quotes, Line, Line_Number);
}

void Checks_Actions::Report_Problem(Checks_Parser&) { Vorn::Report_Problem(); }

void Prepare_Actions::Read_Source_Line(Prepare_Parser&, int Max, std::string_view Quotes, std::string_view& Line,
                                       int& Line_Number)
{
    Vorn::Read_Source_Line(Max, Quotes, Line, Line_Number);
}

void Prepare_Actions::Report_Problem(Prepare_Parser&) { Ignore_Problem(); }

void Prepare_Actions::At_Box_Default(Prepare_Parser& P) { Units::Add_Box_Default_Name(P.Operand_Name()); }

Checks_Parser& A95() { return *The_Instances().A95; }

Prepare_Parser& A95_Prepare()
{
    // Made on first use: a run that never prepares (the console program)
    // does not pay for its tables at start-up.
    Instances& i = The_Instances();
    if (!i.A95_Prepare)
        i.A95_Prepare = std::make_unique<Prepare_Parser>(i.Prepare, Word_Tables(), "SCRUTOR.VORN.A95_PREPARE");
    return *i.A95_Prepare;
}

Comment_Parser& Cmd() { return *The_Instances().Cmd; }

void Create_Instances()
{
    Instances& i = The_Instances();
    // Each parser copies the word lists into tables of its own.
    i.A95 = std::make_unique<Checks_Parser>(i.Checks, Word_Tables(), "SCRUTOR.VORN.A95");
    i.A95_Prepare.reset();
    i.Cmd = std::make_unique<Comment_Parser>("SCRUTOR.VORN.CMD");
}

} // namespace Scrutor::Vorn

// Tokenizer throughput over a generated 10 MB Ada-like text, handed over line
// by line as views, as the parsers' line sources do. Reports MB/s.

#include "foundation/text_parser.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The list is one string: adjacent literals join, and "$" stands before, between and after the
// words. The first row ends in "return" without a "$", so the next must start with one, or return
// and constant would run together.
const char* const Ada_Keywords =
    "$end$if$then$else$elsif$begin$procedure$is$loop$while$for$new$null$function$return"
    "$constant$all$with$not$abs$and$or$xor$mod$rem$in$out$others$when$array$of$case$exit"
    "$exception$raise$record$reverse$type$subtype$range$package$body$private$renames"
    "$requeue$use$access$declare$accept$do$select$task$entry$delay$limited$generic$abort"
    "$delta$digits$at$goto$pragma$aliased$abstract$tagged$terminate$until$protected"
    "$separate$";

// Delimited by "$" like the keywords. Several symbols begin with a shorter one that is also
// listed, such as ":=" with ":" and "**" with "*".
const char* const Ada_Symbols =
    "$;$.$,$:=$=>$=$/=$>$>=$<$<=$&$+$-$*$/$($)$**$:$'$|$\"$..$<>$<<$>>$";

// A small deterministic generator, so every run tokenizes the same text.
class Generator {
public:
    // Unsigned arithmetic wraps at 2^32, which serves as the generator's modulus. The low bits of
    // such a state repeat after short periods, so the shift drops eight of them and leaves a
    // 24-bit value. From 12345 the state becomes 87628868 and the first result is 342300.
    std::uint32_t Next()
    {
        State = State * 1664525u + 1013904223u;
        return State >> 8;
    }
    // From must not be empty, since a remainder by zero is undefined. With the 15 names below, the
    // first result, 342300, gives index 0, "Count".
    const char* Pick(const std::vector<const char*>& From) { return From[Next() % From.size()]; }

private:
    std::uint32_t State = 12345;
};

// Adds whole procedures of 56 lines each until Bytes is reached, so the text can run past it by
// less than one procedure. Zero gives no lines.
std::vector<std::string> Ada_Like_Lines(std::size_t Bytes)
{
    const std::vector<const char*> names = {
        "Count", "Index", "Total_Size", "Buffer", "Next_Item", "Result", "Value_Of", "Line_Length",
        "A", "B", "Customer_Record", "Ada.Text_IO.Put_Line", "Status", "Item_Count", "Is_Valid"};
    const std::vector<const char*> numbers = {"0", "1", "10", "1_000", "16#FF#", "2#1010#", "3.14",
                                              "1.5E-3", "255", "8#777#E2"};
    const std::vector<const char*> operators = {" + ", " - ", " * ", " / ", " & ", " ** ",
                                                " mod ", " and then ", " or else "};
    const std::vector<const char*> compare = {" = ", " /= ", " < ", " <= ", " > ", " >= "};
    Generator g;
    std::vector<std::string> lines;
    std::size_t size = 0;
    int unit = 0;
    // The length is taken before the move, which leaves the string's content unspecified. The
    // extra 1 counts a newline that is not stored.
    auto add = [&](std::string line) {
        size += line.size() + 1;
        lines.push_back(std::move(line));
    };
    while (size < Bytes) {
        const std::string name = std::string("Process_") + std::to_string(++unit);
        add("   procedure " + name + " (" + g.Pick(names) + " : in Integer; " + g.Pick(names)
            + " : out Natural) is");
        add("      " + std::string(g.Pick(names)) + " : constant Natural := " + g.Pick(numbers) + ";");
        add("      Table : array (1 .. " + std::string(g.Pick(numbers)) + ") of Float;");
        add("   begin");
        for (int s = 0; s < 6; ++s) {
            add("      for I in 1 .. " + std::string(g.Pick(names)) + "'Last loop");
            add("         if " + std::string(g.Pick(names)) + " (I)" + g.Pick(compare) + g.Pick(numbers)
                + " then");
            add("            " + std::string(g.Pick(names)) + " := " + g.Pick(names) + g.Pick(operators)
                + g.Pick(numbers) + g.Pick(operators) + g.Pick(names) + " (I, " + g.Pick(numbers)
                + ");");
            add("         elsif " + std::string(g.Pick(names)) + g.Pick(compare) + "null then");
            add("            Put_Line (\"value \" & Integer'Image (" + std::string(g.Pick(names))
                + "));");
            add("         end if;");
            add("      end loop;");
            add("");
        }
        add("   exception");
        add("      when Constraint_Error => raise;");
        add("   end " + name + ";");
        add("");
    }
    return lines;
}

const std::vector<std::string>& Source()
{
    // Built on the first call and kept until the program ends, so both benchmarks read the same
    // lines and the views handed to the parser stay valid.
    static const std::vector<std::string> lines = Ada_Like_Lines(10 * 1024 * 1024);
    return lines;
}

void BM_Tokenize(benchmark::State& State)
{
    // The work before the State loop, generating the text included, is not timed.
    const std::vector<std::string>& lines = Source();
    std::size_t bytes = 0;
    for (const std::string& l : lines) bytes += l.size() + 1;

    Text_Parser::Parser parser(400, Text_Parser::Number_Style::BASED_LITERALS,
                               Text_Parser::Alphabet::LATIN_1_ALPHABET);
    parser.Set_Keywords(Text_Parser::Options{true, false, true, false}, Ada_Keywords);
    parser.Set_Symbols(Ada_Symbols);
    std::size_t next = 0;
    int line_number = 0;
    // The parsers' line sources never deliver an empty line before the end
    // of the input: an empty source line is read as one blank.
    parser.Set_Reader([&](Text_Parser::Parser&, std::string_view& Line, int& Number) {
        if (next < lines.size()) {
            const std::string& l = lines[next++];
            Line = l.empty() ? std::string_view(" ") : std::string_view(l);
        } else {
            Line = {};
        }
        Number = ++line_number;
    });

    const std::string line;
    std::int64_t tokens = 0;
    std::int64_t keywords = 0;
    for (auto _ : State) {
        // The reader holds these two by reference. A finished pass leaves next at lines.size(), so
        // without the reset the following pass would meet the end of the input at once.
        next = 0;
        line_number = 0;
        parser.Set_Text(line, 1);
        while (parser.Try_Next_Token()) {
            ++tokens;
            // The comparison adds 1 for a keyword and 0 for another kind.
            keywords += parser.Kind() == Text_Parser::Token_Kind::KEYWORD;
            benchmark::DoNotOptimize(parser.Token_View().data());
        }
    }
    // One pass covers bytes, so it is multiplied by the number of passes; tokens already adds up
    // over them and needs no factor.
    State.SetBytesProcessed(static_cast<std::int64_t>(bytes) * State.iterations());
    State.counters["tokens"] =
        benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
    State.counters["keyword_share"] = static_cast<double>(keywords) / static_cast<double>(tokens);
}

// The same line traffic without tokenizing: what the reader itself costs.
void BM_Read_Lines_Only(benchmark::State& State)
{
    const std::vector<std::string>& lines = Source();
    std::size_t bytes = 0;
    for (const std::string& l : lines) bytes += l.size() + 1;
    std::string line;
    for (auto _ : State) {
        for (const std::string& l : lines) {
            // Copies each line into one reused string, while the reader in BM_Tokenize hands out
            // views without copying.
            line.assign(l);
            benchmark::DoNotOptimize(line.data());
        }
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(bytes) * State.iterations());
}

} // namespace

BENCHMARK(BM_Tokenize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_Lines_Only)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

#include "engine/testing/check_script.hpp"

#include "foundation/text.hpp"

#include <algorithm>

namespace Engine_Testing {

void Script::Statement(Script_State& S, Arg Kind)
{
    for (int Code = 0; Code <= static_cast<int>(Ada95::Statement_Kind::While_Loop); ++Code) {
        const auto K = static_cast<Ada95::Statement_Kind>(Code);
        if (Ada95::Name_Of(K) == Kind) {
            CNR::At_Statement(K);
            return;
        }
    }
    S.Fail("no statement kind " + Kind);
}

void Script::Declaration_Class(Script_State& S, Arg Class)
{
    const std::pair<const char*, Ada95::Declaration_Kind> Classes[] = {
        {"const", Ada95::Declaration_Kind::Constant},
        {"exc", Ada95::Declaration_Kind::Exception},
        {"ren", Ada95::Declaration_Kind::Exception_Renaming},
        {"var", Ada95::Declaration_Kind::Variable},
    };
    for (const auto& c : Classes) {
        if (Class == c.first) {
            D::At_Declaration(c.second);
            return;
        }
    }
    S.Fail("no declaration class " + Class);
}

// "N(P,Q)": the name N and the parameter names P and Q ("_" the empty name);
// "N" alone has no parameter list.
void Script::Entry_Or_Call(Script_State&, Arg Profile, bool Is_Entry)
{
    std::vector<std::string> Parameters;
    std::string Name = Profile;
    const auto open = Profile.find('(');
    if (open != std::string::npos) {
        Name = Profile.substr(0, open);
        const std::string inner = Profile.substr(open + 1, Profile.size() - open - 2);
        std::string::size_type from = 0;
        for (;;) {
            const auto comma = inner.find(',', from);
            const std::string p = inner.substr(from, comma - from);
            Parameters.push_back(p == "_" ? "" : p);
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
    }
    if (Is_Entry) REC::At_Entry(Name, REC::Parameter_Names::Of(Parameters));
    else REC::At_Call(Name, REC::Parameter_Names::Of(Parameters));
}

void Script::Subunit_Stub(Script_State& S, Arg Uses)
{
    Scrutor::Subunit_Names Names;
    std::string::size_type from = 0;
    while (from < Uses.size()) {
        const auto comma = std::min(Uses.find(',', from), Uses.size());
        const std::string use = Uses.substr(from, comma - from);
        from = comma + 1;
        const std::string name = Text::To_Lower(use.substr(std::min<std::size_t>(2, use.size())));
        if (use.size() < 3 || use[1] != '=') S.Fail("no use " + use);
        else if (use[0] == 'o') ++Names.Objects[name];
        else if (use[0] == 't') ++Names.Types[name];
        else if (use[0] == 'e') ++Names.Exceptions[name];
        else if (use[0] == 'r') Names.References.insert(name);
        else S.Fail("no use " + use);
    }
    D::At_Subunit(Names);
    U::At_Subunit(Names);
}

std::string Script_Help()
{
    std::size_t width = 0;
    for (const Script_Word& w : Script::Words) width = std::max(width, w.Form().size());
    std::string help;
    for (const Script_Word& w : Script::Words) {
        const std::string form = w.Form();
        help += "  " + form + std::string(width + 2 - form.size(), ' ') + w.Help + "\n";
    }
    return help;
}

void Check_Script_Test::Event(const std::string& Word)
{
    std::string argument;
    for (const Script_Word& w : Script::Words) {
        if (w.Matches(Word, argument)) {
            w.Play(Played, argument);
            return;
        }
    }
    Played.Fail("unknown script event " + Word + "\nthe words of a script:\n" + Script_Help());
}

} // namespace Engine_Testing

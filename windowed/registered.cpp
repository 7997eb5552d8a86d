/*
 * Brings the window up with its stored geometry and stores it again at the end, with the widths of
 * the registered columns. Start reads the geometry and hands Terminate to the toolkit; Terminate
 * stores the metrics and then runs the routine that Start was given. That routine and the columns
 * are shared state under one lock, which is taken inside the settings guard where both are held.
 */
#include "windowed/registered.hpp"

#include "engine/generic_list.hpp"
#include "foundation/log.hpp"
#include "windowed/settings.hpp"

#include <algorithm>
#include <mutex>

namespace Gui::Registered {

namespace {

struct Column {
    List_View List;
    int Position = 1;
    int Number = 1;
    std::string Name;

    bool operator==(const Column& Other) const
    {
        return Position == Other.Position && Number == Other.Number && Name == Other.Name;
    }
};

struct Column_Traits : Generic_List::Default_Traits<Column> {
    static constexpr const char* Name = "GUI.REGISTERED.LIST_VIEW_DATA";
};
using List_View_Data = Generic_List::Item<Column, Column_Traits>;

struct State {
    std::mutex Lock;
    Termination_Routine Termination;
    List_View_Data Columns;
};

// Never deleted, so the lock and the list still exist while the program's static objects are
// destroyed.
State& The_State()
{
    static State* S = new State;
    return *S;
}

void Store_Metrics()
{
    State& S = The_State();
    Settings::Guard Hold;
    Settings::Set_Section("Metrics");
    int X = 0, Y = 0, Width = 0, Height = 0;
    Gui::Main_Window_Geometry(X, Y, Width, Height);
    Settings::Write_Dword("X-Position", X);
    Settings::Write_Dword("Y-Position", Y);
    Settings::Write_Dword("Width", Width);
    Settings::Write_Dword("Height", Height);
    std::lock_guard<std::mutex> Lock(S.Lock);
    for (auto* N = S.Columns.First_Node(); N != nullptr; N = N->Next)
        Settings::Write_Dword(Column_Value_Name(N->Value.Number, N->Value.Name),
                              N->Value.List.Column_Width(N->Value.Position));
}

} // namespace

// Number 2 of a list "Files" gives "LV 2: Files". Another format would leave the widths stored so
// far under names that are no longer written.
std::string Column_Value_Name(int Number, const std::string& List_Name)
{
    return "LV " + std::to_string(Number) + ": " + List_Name;
}

void Register_Column(const List_View& List, int Position, int Number, const std::string& List_Name)
{
    State& S = The_State();
    std::lock_guard<std::mutex> Hold(S.Lock);
    S.Columns.Append(Column{List, Position, Number, List_Name});
}

void Start(int Company_Selector, const std::string& Product_Name, const std::string& Product_Version,
           Termination_Routine Termination, int Width, int Height, int X, int Y, const std::string& Icon_Name,
           bool Topmost)
{
    int W = 0;
    int H = 0;
    {
        // Held only to the end of this block: Gui::Start gets Terminate, which takes the same
        // guard through Store_Metrics.
        Settings::Guard Hold;
        Settings::Initialize(Company_Selector, Product_Name);
        {
            std::lock_guard<std::mutex> Lock(The_State().Lock);
            The_State().Termination = std::move(Termination);
        }
        Settings::Set_Section("Metrics");
        Y = Settings::Read_Integer("Y-Position", Y);
        X = Settings::Read_Integer("X-Position", X);
        H = Settings::Read_Integer("Height", Height);
        W = Settings::Read_Integer("Width", Width);
    }
    // A negative size stored by hand gives the system's default size.
    Gui::Start(Product_Name + " " + Product_Version, Terminate, std::max(W, 0), std::max(H, 0), X, Y, Icon_Name,
               Topmost);
}

void Terminate()
{
    // The program's routine runs even when the metrics cannot be stored.
    try {
        // The size of a minimised or maximised window is not its normal one; the earlier metrics
        // then stay as they are, column widths included.
        if (!Gui::Is_Iconic() && !Gui::Is_Zoomed()) Store_Metrics();
    } catch (...) {
        Log::Put_Exception("Gui.Registered.Terminate", std::current_exception());
    }
    // Copied under the lock and run outside it, so that the routine may itself call
    // Register_Column without waiting for ever.
    Termination_Routine Routine;
    {
        std::lock_guard<std::mutex> Lock(The_State().Lock);
        Routine = The_State().Termination;
    }
    if (Routine) Routine();
}

} // namespace Gui::Registered

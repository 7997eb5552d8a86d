#pragma once
// Package Gui.Registered: joins the window toolkit to the settings. It
// starts the toolkit with the window geometry stored in the section
// "Metrics", and when the window closes it stores the geometry and the
// column widths of every registered list view before it runs the program's
// own termination routine.

#include "toolkit/gui.hpp"

#include <string>

namespace Gui::Registered {

// Initialises the settings for the product, reads the stored geometry
// (each missing value is stored with the default given) and starts the
// toolkit with the title Product_Name & " " & Product_Version.
void Start(int Company_Selector, const std::string& Product_Name, const std::string& Product_Version,
           Termination_Routine Termination, int Width, int Height, int X, int Y, const std::string& Icon_Name,
           bool Topmost);

// The termination routine given to the toolkit: unless the window is
// minimised or maximised, the geometry and the column widths are stored;
// then the program's routine runs.
void Terminate();

// A list-view column whose width is stored when the window closes, under
// the value name "LV" & Integer'Image (Number) & ": " & List_Name.
void Register_Column(const List_View& List, int Position, int Number, const std::string& List_Name);
std::string Column_Value_Name(int Number, const std::string& List_Name);

} // namespace Gui::Registered

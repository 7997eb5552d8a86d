#pragma once
// Package Control: the windowed program Marlock. One main window with one
// tab page ("Display": the Search button, the "Look in:" box, the
// "Reference Path:" box with the rule book, the result tree), the menus
// File, Options, Style and Help, and a status line. The menu and button
// actions run on the toolkit's action task, change the switches, save the
// settings and start or stop a search, which runs on the job task.

#include "toolkit/gui.hpp"

#include <string>

namespace Control {

// The package's initialisation: the version texts, the job task, the log
// and the idle priority of the process. Runs before Start.
void Initialise();

// The parts of Initialise: the version texts read from the version block,
// and the job task made ready for its first Start (again after Finish).
void Read_Version_Texts();
void Activate_Job();

// The ProductName and ProductVersion texts of the version block.
const std::string& Product_Name();
const std::string& Product_Version();

// Builds the window, its menus and its controls from the stored settings.
void Start();

// After the toolkit's tasks have ended: waits for the job task.
void Finish();

// The actions.
void Search_Or_Stop();
void Save_As(int Tag);
void Close(int Tag);
void About(int Tag);
void Toggle_Style(int Tag);
void Toggle_Option(int Tag);
void Select_Style_Mode(int Tag);

// The termination routine: stops a search and ends the job task.
void Terminate();

// Adds the rule-book controls once, when the settings hold the rule book
// or the "List Unchecked Style" item exists.
void Add_Rule_Book();
bool Rule_Book_Present();

// Writes the window's state into the settings.
void Save_Settings();

// A search is under way: set by Search, cleared by Stop, by closing the
// window and by the job at the end of the search. Polled by the job.
bool Running();

// The end of every search: the flag cleared, the button back to "Search"
// and enabled, the menu bar enabled, the rule book added, "Save As..."
// enabled when the search found something. Runs on the job task.
void End_Of_Search();

// The controls and items the job needs.
struct Window_Parts {
    Gui::Tab_Page* Page = nullptr;
    Gui::Button Search_Button;
    Gui::Plain_Edit_Box Look_In;
    Gui::Plain_Edit_Box Reference_Path;
    Gui::Menu_Item Save_As_Item = nullptr;
};
Window_Parts& Window();

// For the tests: the package state as at program start (no window, no rule
// book, the initial switches, no search), and the same for package Error.
void Reset_Package_State();

} // namespace Control

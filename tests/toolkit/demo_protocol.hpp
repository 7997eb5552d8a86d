#pragma once
// What the toolkit's demonstration program and the probe that checks it
// from a second process agree on: the title, the menu commands in the order
// the demonstration adds its items, and the event that releases its slow
// action. Both are test programs, built with the tests and not shipped.

namespace Demo {

constexpr const char* Title = "Toolkit Demonstration";
constexpr const char* Release_Event = "ScrutorToolkitDemoRelease";

// Command ids of the menu items (the toolkit numbers items from 1000 in the
// order they are added).
enum Command : int {
    Slow_Action = 1000, // first item of the first popup: the probe clicks it with the mouse
    Quick_Action,
    Save_As,
    Cancel_Save,
    Open_Shell,
    Report_Texts,
    About,
    Hide_Reference,
    Show_Reference,
    Toggle_Check,
    Gray_Bar,
    Enable_Bar,
};

constexpr int Quick_Tag = 42;
constexpr int Slow_Tag = 7;

// Control ids: the toolkit numbers controls and labels from 100 in the
// order they are created.
enum Control : int {
    Search_Button = 100,
    Look_In_Label,
    Look_In_Box,
    Reference_Label,
    Reference_Box,
    Findings_Tree,
    // Second page.
    Progress,
    Level_Label,
    Level_Track,
    Verbose_Box,
    Limit_Check,
    Limit_Box,
    Style_Label,
    Style_Combo,
    Mode_Check,
    Mode_Combo,
    Counts_List,
    Log_Rich,
};

constexpr int Long_Text_Length = 300;

} // namespace Demo

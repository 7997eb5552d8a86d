#pragma once
// The fixture of the tests on Linux that run the program's packages with
// the stand-in of the window toolkit: a fresh registry, a fresh window, the
// package state of program start and a job task ready for searches.

#include "engine/initialise.hpp"
#include "unit_analysis/torvane_unit.hpp"
#include "windowed/control.hpp"
#include "windowed/testing/gui_stand_in.hpp"
#include "windowed/search_job.hpp"
#include "windowed/settings.hpp"
#include "windowed/testing/test_support.hpp"

#include <gtest/gtest.h>

namespace Windowed_Test {

class Program : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static const bool Initialised = [] {
            Torvane_Unit::Initialise();
            Scrutor::Initialise();
            Control::Read_Version_Texts();
            return true;
        }();
        (void)Initialised;
    }

    void SetUp() override
    {
        Fresh_Registry();
        Settings::Set_Machine_Wide(false);
        Gui_Stand_In::Reset();
        Control::Reset_Package_State();
        Control::Activate_Job();
    }

    void TearDown() override
    {
        Control::Finish();
        Gui_Stand_In::Reset();
        Fresh_Registry();
    }

    // Waits until the job has ended the search it runs (the job takes the
    // quit call only between searches), then readies it for the next.
    static void Await_Search()
    {
        Control::Finish();
        Control::Activate_Job();
    }

    // Types Look_In into the "Look in:" box, clicks Search and waits for
    // the end of the search.
    static void Search(const std::string& Look_In)
    {
        Gui_Stand_In::Set_Text("Look in:", Look_In);
        Gui_Stand_In::Click_Button();
        Await_Search();
    }
};

} // namespace Windowed_Test

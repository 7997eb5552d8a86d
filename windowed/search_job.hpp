#pragma once
// The search job: the task Control.Job, which runs one search per Start
// call so that the window stays responsive. A search checks the reference
// path, splits the "Look in:" text into a folder and a file pattern, walks
// the folder (with SEARCH_SUBFOLDERS every folder below it) once for the
// preparation pass when PREPARATION_PHASE is on and once for the checks,
// pairs each specification with its body by file name within its folder,
// hands each file or pair to the windowed check driver, shows its progress
// in the status line (the first progress of a walk at once, later ones at
// most every 50 milliseconds), with each progress the findings so far in
// the result tree, and ends with the last findings and a summary.

#include "foundation/named_error.hpp"
#include "foundation/windows_files.hpp"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Control {

// The task itself: a thread with the two synchronous calls Start and Quit,
// each of which returns as soon as the job has taken it; the job takes a
// call only between searches.
class Job_Task {
public:
    Job_Task() = default;
    Job_Task(const Job_Task&) = delete;
    Job_Task& operator=(const Job_Task&) = delete;
    ~Job_Task();

    // Creates the thread, which runs Search for each Start it takes. An
    // exception that escapes Search is handed to Failure and the job goes on.
    void Activate(std::function<void()> Search, std::function<void(std::exception_ptr)> Failure);
    // The synchronous calls. After Quit (or before Activate) Start does
    // nothing and Quit returns at once.
    void Start();
    void Quit();
    // Waits for the thread to end (after Quit).
    void Join();

private:
    enum class Call { None, Start, Quit };
    void Body();
    bool Call_Taken(Call What);

    std::mutex Lock;
    std::condition_variable Changed;
    Call Pending = Call::None;
    bool Waiting = false; // the job waits for a call
    bool Ended = true;    // no thread serves the calls
    std::function<void()> Search_Body;
    std::function<void(std::exception_ptr)> Failure_Body;
    std::thread Thread;
};

Job_Task& Job();

// The status texts of a search. Numbers keep the blank of Integer'Image.
std::string Plural(int N);
std::string Skipped_Text(int Skipped);
// " 3 potential bugs found in search of 12 files ( 2 Read-Only files skipped )"
std::string Summary_Text(int Found, int Files, int Skipped);
// "Searching... 12 files processed." ("Preparation..." while preparing).
std::string Progress_Text(bool Preparing, int Files, int Skipped);

// The "Look in:" text as a folder and a pattern ("*.*" when it names a
// folder); Acceptable is false when it names neither an existing folder nor
// a pattern in one.
struct Search_Root {
    bool Acceptable = false;
    std::string Folder;
    std::string Pattern;
};
Search_Root Split_Look_In(const std::string& Look_In);

// A reference path is valid when each of its elements between ";" names an
// existing folder (an element ending in "\*" its folder); an empty element
// between two ";" makes it invalid, an empty path is valid.
bool Check_Reference_Path(const std::string& Path);
bool Check_Folder(const std::string& Element);

// What one source file of the walk asks for, in one pass.
struct Source_Work {
    enum class Kind { Nothing, Prepare, Single, Pair };
    Kind What = Kind::Nothing;
    std::string File;    // the file to prepare or check alone, or the specification
    std::string Body;    // the body of a pair
    bool Is_Adq = false;
    int Files_Added = 0;    // files handed to the driver
    int Skipped_Change = 0; // -1 when a read-only specification skipped before is checked now
};
Source_Work Work_For(const std::string& Name, bool Preparing, bool Skip_Read_Only);

// The search of one "Look in:" text: false when it is not acceptable
// (nothing is searched). The counters of the last pass stay readable.
bool Search(const std::string& Look_In);
int Files_Count();
int Skipped_Count();

// The body of the job for one Start: the reference path, the search, the
// summary, and the end of the search, after which the window is ready for
// the next one.
void Run_Search();

// Folders below the search root that the walk enters at most.
constexpr int Max_Walk_Depth = 128;

} // namespace Control

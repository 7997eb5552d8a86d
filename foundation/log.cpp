/*
 * Writes diagnostic records to one text file, if the registry names a path for it. Start picks the
 * product name, Open looks up the key and makes the file, and from then on each message goes
 * through Write to Write_Record, which rotates a full file before it adds the line. Opened decides
 * whether anything is written; it is changed and tested under Lock, and a failed write clears it.
 * The free functions at the end forward to a single object that the process shares.
 */
#include "foundation/log.hpp"

#include "foundation/text.hpp"
#include "foundation/unsigned.hpp"
#include "foundation/windows_files.hpp"
#include "foundation/windows_registry.hpp"
#include "foundation/windows_version.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace Log {

namespace {

namespace Io = Windows::Files::Io;

// Applies when no limit can be read; a stored limit of 0 is something else and turns rotation off.
constexpr std::uint32_t Default_Limit = 100000;

// Four digits as the record form has them; eight for an id that does not
// fit, rather than a wrong one.
std::string Thread_Image(std::uint32_t Thread)
{
    return Thread <= 0xFFFF ? Unsigned::Hex_Image_16(static_cast<std::uint16_t>(Thread)) : Unsigned::Hex_Image_32(Thread);
}

// Eight digits; sixteen for an address above 4 GB.
std::string Address_Image(std::uint64_t Address)
{
    std::string Low = Unsigned::Hex_Image_32(static_cast<std::uint32_t>(Address));
    if (Address <= 0xFFFFFFFFu) return Low;
    // The low half keeps its leading zeros: 0x180000000 gives "00000001" and "80000000".
    return Unsigned::Hex_Image_32(static_cast<std::uint32_t>(Address >> 32)) + Low;
}

// E is a reference to a polymorphic type, so typeid gives the type that was thrown, not
// std::exception. If the name cannot be demangled, the raw one is used.
std::string Type_Name(const std::exception& E)
{
    const char* Raw = typeid(E).name();
    int Status = 0;
    char* Readable = abi::__cxa_demangle(Raw, nullptr, nullptr, &Status);
    std::string Name = Status == 0 && Readable ? Readable : Raw;
    // __cxa_demangle allocates its result with malloc and leaves it to the caller, so it is freed
    // here, after Name has its copy; freeing a null pointer does nothing.
    std::free(Readable);
    return Name;
}

Log_Object& The_Log()
{
    // Never destroyed, so that records written while the program ends find
    // it; its file is finished when the program exits.
    static Log_Object* The = [] {
        Log_Object* Object = new Log_Object;
        // Registered inside the initialiser, so it happens once. When the handler runs, The is
        // already set and The_Log returns the same object.
        std::atexit([] { The_Log().Finish(); });
        return Object;
    }();
    return *The;
}

} // namespace

std::string Information(const std::exception& E)
{
    // what() of a named error is its name again, so adding it as below would print the name twice.
    if (dynamic_cast<const Exceptions::Named_Error*>(&E)) return Exceptions::Name_Of(E);
    return Type_Name(E) + ": " + E.what();
}

std::string Overflow_Name(const std::string& Path)
{
    std::size_t Folder_End = Path.find_last_of("\\/");
    std::size_t Dot = Path.rfind('.');
    // The last "." counts only behind the last separator: in D:\my.logs\check the "." is at 5 and
    // the separator at 10, so "_2" goes at the end.
    if (Dot == std::string::npos || (Folder_End != std::string::npos && Dot < Folder_End)) return Path + "_2";
    return Path.substr(0, Dot) + "_2" + Path.substr(Dot);
}

std::string Record_Line(const Windows::System_Time& Time, std::uint32_t Thread, const std::string& Message)
{
    // The clock in units of 1/16384 s (milliseconds truncated to that unit),
    // shown rounded to four decimals.
    std::uint64_t Seconds = Time.Hour * 3600u + Time.Minute * 60u + Time.Second;
    // For 13:05:07.005 the seconds are 47107 and the 5 ms become 81 units (81.92 truncated). These
    // 81 units give (810000 + 8192) / 16384 = 49 ten-thousandths, so the time reads 47107.0049.
    std::uint64_t Units = Seconds * 16384 + Time.Milliseconds * 16384u / 1000;
    std::uint64_t Ten_Thousandths = (Units * 10000 + 8192) / 16384;
    std::string Decimals = std::to_string(Ten_Thousandths % 10000);
    // Pads 49 to "0049". The remainder is below 10000 and has at most four digits, so the
    // subtraction cannot wrap.
    Decimals.insert(0, 4 - Decimals.size(), '0');
    std::string Line;
    // What precedes the message takes at most 26 characters for a time within the day, with an
    // eight-digit thread id.
    Line.reserve(Message.size() + 32);
    Line += ' ';
    Line += std::to_string(Ten_Thousandths / 10000);
    Line += '.';
    Line += Decimals;
    Line += " (";
    Line += Thread_Image(Thread);
    Line += ") => ";
    // The record's line end is the only one it holds.
    Text::Append_Printable(Line, Message);
    return Line;
}

// The product name selects the registry key. A module without version information uses its module
// name instead and gets no version line; any other failure to find the name leaves the log closed.
void Log_Object::Start(bool Flush)
{
    // The module that holds the log's code; its failure is the only one
    // that leaves Start.
    Windows::Module_Information Module = Windows::Module_Info_At(reinterpret_cast<const void*>(&Log::Start));
    // Becomes true only when this call makes the file, so a repeated Start adds no second header.
    bool Just_Opened = false;
    try {
        std::string Product = Windows::Version::Product_Name();
        Open(Product, Flush, Just_Opened);
        if (Just_Opened) {
            try {
                // Without problems, so that the header lines stay at the top; Write_Problems adds
                // what is pending after them.
                Write(Product + " version " + Windows::Version::Product_Version(), false);
            } catch (...) {
            }
        }
    } catch (const Windows::Version::No_Version_Info&) {
        try {
            Open(Windows::Module_Name(Module), Flush, Just_Opened);
        } catch (...) {
            return;
        }
    } catch (...) {
        return;
    }
    if (!Just_Opened) return;
    try {
        Write("Log created " + Windows::Date_Time_Image(Windows::Local_Time()), false);
        if (Windows::Is_Dll(Module.Module_Handle)) Write("DLL Loaded at 0x" + Address_Image(Module.Base_Address), false);
        Write_Problems();
    } catch (...) {
    }
}

void Log_Object::Put(const std::string& Message) { Write(Message); }

bool Log_Object::Is_Open()
{
    std::lock_guard<std::mutex> Hold(Lock);
    return Opened;
}

void Log_Object::Finish()
{
    std::lock_guard<std::mutex> Hold(Lock);
    Opened = false;
    try {
        // Replacing the handle by an empty one gives up the file. Opened is already false, so even
        // if this fails no later record reaches the handle.
        Log_File = Windows::Files::Io::Handle();
    } catch (...) {
    }
}

void Log_Object::Open(const std::string& Product_Name, bool Flush, bool& Just_Opened)
{
    namespace Registry = Windows::Registry;
    // The registry's lock first, as every other user of the registry that
    // also logs takes them.
    Registry::Guard Registry_Hold;
    std::lock_guard<std::mutex> Hold(Lock);
    // Only ever switched on: a later Start(false) does not undo an earlier request to flush.
    if (Flush) Flush_Each_Record = true;
    Just_Opened = false;
    if (Opened) {
        // Records already buffered by the open log are brought to the disk too.
        if (Flush) {
            try {
                Log_File.Flush();
            } catch (...) {
            }
        }
        return;
    }
    // The search below changes the registry's current root and key, which other code may be using.
    // If they cannot be saved, the log stays closed rather than lose them.
    Registry::Root_Key Saved_Root;
    std::u16string Saved_Key;
    try {
        Saved_Root = Registry::Current_Root();
        Saved_Key = Registry::Current_Key_Name();
    } catch (...) {
        return;
    }
    const std::string Key = "Software\\Ossory\\" + Product_Name;
    bool Found = false;
    for (Registry::Root_Key Root : {Registry::Root_Key::Current_User, Registry::Root_Key::Local_Machine}) {
        try {
            // Without the key there is no log, which is the usual case.
            Registry::Set_Root(Root);
            if (!Registry::Try_Open_Key(Key)) continue;
            // A key without a readable path ends up in the catch, and the next root is tried.
            Log_File_Name = Registry::Get_String("Log");
            Found = true;
            break;
        } catch (...) {
        }
    }
    // The search ended at the first path found; if its file cannot be made, the other root is not
    // asked.
    if (Found) {
        try {
            Create_File(Log_File_Name);
            Just_Opened = Opened;
            Record_Count = 0;
            // Reads from the key that the loop left open, so the limit comes from the same root as
            // the path. It must stay ahead of the restoring below.
            Read_Limit();
            if (Record_Limit != 0) {
                Overflow_File_Name = Overflow_Name(Log_File_Name);
                try {
                    // An overflow file left by an earlier run would not belong to this log. With a
                    // limit of 0 no such file is used, and it is left alone.
                    Windows::Files::Delete(Overflow_File_Name);
                } catch (...) {
                }
            }
        } catch (...) {
        }
    }
    try {
        Registry::Set_Root(Saved_Root);
        Registry::Open_Key_Wide(Saved_Key);
    } catch (...) {
    }
}

void Log_Object::Create_File(const std::string& Path)
{
    try {
        Log_File = Io::Handle::Create(Path, Io::Existing_File::Empty, Io::Sharing::Read);
        Opened = true;
    } catch (...) {
        Opened = false;
    }
}

void Log_Object::Read_Limit()
{
    try {
        Record_Limit = Windows::Registry::Get_Dword("Log Limit");
    } catch (...) {
        Record_Limit = Default_Limit;
    }
}

void Log_Object::Write(const std::string& Message, bool With_Problems)
{
    std::lock_guard<std::mutex> Hold(Lock);
    if (!Opened) return;
    try {
        // Pending problems arose before this message, so they are recorded first.
        if (With_Problems) Write_Problem_Records();
        Write_Record(Message);
    } catch (...) {
        // The log is switched off for the rest of the run; the handle still
        // writes what it holds when it is finished.
        Opened = false;
    }
}

void Log_Object::Write_Problems()
{
    std::lock_guard<std::mutex> Hold(Lock);
    if (!Opened) return;
    try {
        Write_Problem_Records();
    } catch (...) {
        Opened = false;
    }
}

// Problems of the registry store come to light before any log is open;
// they are recorded with the next record.
void Log_Object::Write_Problem_Records()
{
    // Calls Write_Record directly because the caller holds Lock; Write would lock the same
    // non-recursive mutex again.
    for (const std::string& Problem : Windows::Registry::Take_Problems()) Write_Record(Problem);
}

void Log_Object::Write_Record(const std::string& Message)
{
    // Tested before the record is added: with a limit of 5, the sixth record is the one that
    // starts a new file.
    if (Record_Limit != 0 && Record_Count >= Record_Limit) {
        // Closed before the renaming, as Windows does not rename a file held open without delete
        // sharing. The new file then takes over the old name.
        Log_File.Close();
        Windows::Files::Rename(Log_File_Name, Overflow_File_Name);
        Log_File = Io::Handle::Create(Log_File_Name, Io::Existing_File::Empty, Io::Sharing::Read);
        Log_File.Put_Line("The log file reached it's maximum size of" + Text::Integer_Image(Record_Limit) +
                          " records");
        Log_File.Put_Line("These records are now stored in the file " + Text::Printable(Overflow_File_Name));
        // The two lines just put count as records, so a limit of 5 leaves room for three more.
        Record_Count = 2;
    }
    Log_File.Put_Line(Record_Line(Windows::Local_Time(), Windows::Thread_Id(), Message));
    if (Flush_Each_Record) Log_File.Flush();
    ++Record_Count;
}

void Start(bool Flush_Each_Record) { The_Log().Start(Flush_Each_Record); }

void Put(const std::string& Message)
{
    try {
        The_Log().Put(Message);
    } catch (...) {
    }
}

bool Is_Open()
{
    try {
        return The_Log().Is_Open();
    } catch (...) {
        return true; // as though a record might be written
    }
}

// Falls back step by step, as building the longer text may itself fail: name with detail, then the
// name alone, then a fixed text. A failed write does not throw out of Put, so it is not retried
// here.
void Log_Object::Put_Exception(const std::string& Where, const std::exception& Occurrence)
{
    try {
        Put(Where + ": Exception = " + Information(Occurrence));
        return;
    } catch (...) {
    }
    try {
        Put(Where + ": Exception = " + Exceptions::Name_Of(Occurrence));
        return;
    } catch (...) {
    }
    try {
        Put(Where + ": Unknown Exception");
    } catch (...) {
    }
}

void Log_Object::Put_Exception(const std::string& Where, std::exception_ptr Occurrence)
{
    try {
        // Rethrowing is the way to get at the exception behind the pointer. A null pointer throws
        // nothing and goes on to the unknown case, as does a type not derived from std::exception.
        if (Occurrence) std::rethrow_exception(Occurrence);
    } catch (const std::exception& E) {
        Put_Exception(Where, E);
        return;
    } catch (...) {
    }
    try {
        Put(Where + ": Unknown Exception");
    } catch (...) {
    }
}

void Put_Exception(const std::string& Where, const std::exception& Occurrence)
{
    try {
        The_Log().Put_Exception(Where, Occurrence);
    } catch (...) {
    }
}

void Put_Exception(const std::string& Where, std::exception_ptr Occurrence)
{
    try {
        The_Log().Put_Exception(Where, Occurrence);
    } catch (...) {
    }
}

} // namespace Log
